#pragma once

// What screen readers are told of the main window beyond Qt's own account: the
// window is a frame whose controls come in reading order, and each row of the
// option tree is a check box, ticked or not. Installed once, before the first
// window is made; calling it again does nothing.
void installAccessibility();
