#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Where the player's game lives. The game keeps its files in "EA Games/The Sims 2"
// under a documents folder; on Linux that documents folder is often inside a Wine
// prefix (Wine, Proton, Lutris, Bottles, PlayOnLinux) rather than the desktop's own.
// Nothing here creates a file or a folder.
namespace GameSearch {

// The game's folder under a documents folder, without a trailing separator.
QString gameFolder(const QString &documents);

// True when <documents>/EA Games/The Sims 2 is a folder (links followed).
bool holdsGame(const QString &documents);

// The documents folder for a folder the player picked: the documents folder itself,
// its "EA Games" folder or the game's folder "EA Games/The Sims 2". Empty when the
// folder is none of these (for example a documents folder without the game).
QString documentsForPickedFolder(const QString &folder);

// Everything the search depends on, so that a test can run it in a fixture home.
struct Inputs {
    QString commandLineDocuments; // --documents DIR; empty when not given
    QString rememberedDocuments;  // the player's stored choice; empty when none
    QString standardDocuments;    // the desktop's documents folder (XDG on Linux)
    QString home;                 // the prefixes of Wine and its front ends live here
    QString winePrefix;           // $WINEPREFIX; empty when unset
    bool scanPrefixes = false;    // only Linux has Wine prefixes to look into
};

// The inputs of this process: QStandardPaths' documents folder, QDir::homePath(),
// $WINEPREFIX, the remembered choice, and prefix scanning on Linux only.
Inputs inputsFromEnvironment(const QString &commandLineDocuments = {});

enum class Outcome {
    Found,       // documents is the folder to use
    Ask,         // several prefixes hold the game: the player picks one of candidates
    NothingFound // no game anywhere: show where the search looked
};

enum class Source { None, CommandLine, Remembered, Standard, WinePrefix };

struct Result {
    Outcome outcome = Outcome::NothingFound;
    Source source = Source::None;   // where the documents folder came from (Found)
    QString documents;              // Found: the documents folder to use
    QStringList candidates;         // documents folders in prefixes that hold the game,
                                    // newest game folder first (Ask; Found from a prefix)
    QStringList lookedIn;           // the places searched, in order; see locate()
    int prefixCount = 0;            // Wine prefixes looked into (those with drive_c/users)
};

// The search, in order, stopping at the first documents folder that holds the game:
// the command line's folder, the remembered folder, the standard documents folder,
// then (when scanPrefixes) every Wine prefix's drive_c/users/*/Documents and
// drive_c/users/*/My Documents. One prefix folder holding the game is used; several
// mean the player is asked. lookedIn lists the documents folders of the first three
// steps that were given, then the prefix places: $WINEPREFIX, ~/.wine, each Steam
// library's steamapps/compatdata, ~/Games, the two Bottles folders and PlayOnLinux's
// wineprefix folder, whether they exist or not.
Result locate(const Inputs &inputs);

// Every documents folder that holds the game among the remembered, the standard and
// (when scanPrefixes) the prefix folders, without duplicates, newest game folder
// first: what a chooser offers once the program runs. The command line's folder is
// not included.
QStringList foundDocuments(const Inputs &inputs);

// The Steam libraries: the three usual Steam roots under home, then every library
// path of their steamapps/libraryfolders.vdf. Each appears once, even when reached
// through a link or named by several files; missing ones are kept, since they are
// places the search looks in.
QStringList steamLibraries(const QString &home);

// The library paths of a libraryfolders.vdf text: the "path" of each numbered
// library, or a numbered entry's value in the older format. Quoted strings take
// the backslash escapes \\ \" \n \t; comments and conditions are skipped.
QStringList libraryPathsFromVdf(const QByteArray &text);

// The remembered choice, in the program's own settings ("gameDocuments" in
// Tavelin/Tavelin.conf). Remembering an empty folder forgets the choice.
QString rememberedDocuments();
void rememberDocuments(const QString &documents);

// What an empty window says when no game was found. line fits the window's one-line
// hint; places are the searched places with the home folder written "~"; details
// joins a heading and the places, one a line, for a tooltip.
struct NotFoundText {
    QString line;
    QStringList places;
    QString details() const;
};
NotFoundText notFoundText(const QStringList &lookedIn, const QString &home);

} // namespace GameSearch
