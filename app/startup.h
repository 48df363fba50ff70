#pragma once

#include "game/gamesearch.h"

#include <QString>

class Dialogs;
class MainWindow;

// Works on the game under documents from now on. The desktop's own documents
// folder is not pinned: it is looked up again at each use, so that the window
// follows it when the player moves it.
void useGameDocuments(const QString &documents);

// Finds the game as a start of the program does, before the window loads: the
// command line's folder, the player's remembered choice, the desktop's documents
// folder, then the Wine prefixes. When several prefixes hold the game the player
// is asked once, through dialogs, and the answer is remembered; a single one is
// used without a question and is not remembered, so that a game started later in
// the desktop's documents folder still comes first. When none holds it, the
// window's hint line says where the search looked. Returns what the search found.
GameSearch::Result findGameForWindow(MainWindow &window, Dialogs &dialogs,
                                      const QString &commandLineDocuments);
