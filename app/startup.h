#pragma once

#include "game/gamesearch.h"

#include <QString>

class Dialogs;
class MainWindow;

// Finds the game as a start of the program does, before the window loads: the
// command line's game folder, the player's remembered choice, the editions in the
// desktop's documents folder, Aspyr's folders on macOS, then the Wine prefixes.
// When one source holds several game folders the player is asked once, through
// dialogs, and the answer is remembered; a single one is used without a question
// and is not remembered, so that a game started later in the desktop's documents
// folder still comes first. When none holds it, the window's hint line says where
// the search looked. Hands the game folder to the window; returns what the search
// found.
GameSearch::Result findGameForWindow(MainWindow &window, Dialogs &dialogs, const QString &commandLineGameFolder);
