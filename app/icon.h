#pragma once

#include <QIcon>
#include <QImage>

// The program's icon, drawn in code so that the window and the installed theme
// icons come from the same drawing.
QImage drawTavelinIcon(int size);
QIcon tavelinIcon();
