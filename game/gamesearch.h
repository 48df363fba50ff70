#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// Where the player's game lives. The game keeps its user files in a folder named
// after the edition that made it, under "EA Games" in a documents folder: "The
// Sims 2" for the disc release, "The Sims 2 Legacy", "The Sims™ 2 Ultimate
// Collection", a translated name… On Linux that documents folder is often inside
// a Wine prefix (Wine, Proton, Lutris, Bottles, PlayOnLinux) rather than the
// desktop's own; the Mac edition keeps it under Application Support. Every
// edition lays out its folder alike (Music, Movies/Broadcast, Config…), so the
// search finds game folders and the program works on the one chosen. Nothing here
// creates a file or a folder.
namespace GameSearch {

// An edition of the game by the name of its user folder.
struct Edition {
    const char16_t *folderName; // as the game names it; compared without regard to case
    const char16_t *shownName;  // what the player is shown
    int steamAppId;             // 0: not sold on Steam
};

// Every edition known by name, the disc release first.
extern const QList<Edition> editions;

// The folders every edition keeps in its user folder; a folder whose name is not
// an edition's counts as the game's when it holds at least two of them.
extern const QStringList gameOwnFolders;

// The name shown for a game folder: its edition's, or the folder's own name for
// an edition known only by its contents.
QString editionName(const QString &gameFolder);

// True when the folder is a game folder: a folder (links followed) whose name is an
// edition's and which lies in "EA Games" or Aspyr's folder, or holds the game's
// own folders; or whose name contains "Sims" and "2" and which holds at least two
// of the game's own folders.
bool isGameFolder(const QString &folder);

// The game folders in <documents>/EA Games, in the order of the listing.
QStringList gameFoldersIn(const QString &documents);

// The game folders a folder the player picked stands for: the game folder itself,
// or every game folder in it when it is an "EA Games" folder or a documents
// folder that holds one. Newest first; empty when it stands for none.
QStringList gameFoldersForPickedFolder(const QString &folder);

// Everything the search depends on, so that a test can run it in a fixture home.
struct Inputs {
    QString commandLineGameFolder; // --documents / --game-folder, resolved; empty when not given
    QString rememberedGameFolder;  // the player's stored choice; empty when none
    QString standardDocuments;     // the desktop's documents folder (XDG on Linux)
    QString home;                  // the prefixes of Wine and its front ends live here
    QString winePrefix;            // $WINEPREFIX; empty when unset
    bool scanMacFolders = false;   // only macOS has Aspyr's folders
    bool scanPrefixes = false;     // only Linux has Wine prefixes to look into
};

// The inputs of this process: the desktop's documents folder, QDir::homePath(),
// $WINEPREFIX, the remembered choice, Aspyr's folders on macOS and prefix scanning
// on Linux only.
Inputs inputsFromEnvironment(const QString &commandLineGameFolder = {});

enum class Outcome {
    Found,       // gameFolder is the folder to use
    Ask,         // one source holds several game folders: the player picks one of candidates
    NothingFound // no game anywhere: show where the search looked
};

enum class Source { None, CommandLine, Remembered, Standard, Mac, WinePrefix };

struct Result {
    Outcome outcome = Outcome::NothingFound;
    Source source = Source::None;   // where the game folder came from (Found, Ask)
    QString gameFolder;             // Found: the game folder to use
    QStringList candidates;         // the game folders of that source, newest first
    QStringList lookedIn;           // the places searched, in order; see locate()
    int prefixCount = 0;            // Wine prefixes looked into (those with drive_c/users)
};

// The search, in order, stopping at the first source that holds a game folder:
// the command line's game folder, the remembered one, the editions in the
// standard documents folder, (when scanMacFolders) Aspyr's two folders, then
// (when scanPrefixes) the editions in every Wine prefix's drive_c/users/*/Documents
// and drive_c/users/*/My Documents. One game folder there is used; several mean
// the player is asked once. lookedIn lists the folders of the first steps that
// were given, then the prefix places: $WINEPREFIX, ~/.wine, each Steam library's
// steamapps/compatdata, ~/Games, the two Bottles folders and PlayOnLinux's
// wineprefix folder, whether they exist or not. Each folder is read once.
Result locate(const Inputs &inputs);

// Every game folder among the remembered one, the standard documents folder's,
// Aspyr's and (when scanPrefixes) the prefixes', without duplicates, newest first:
// what a chooser offers once the program runs. The command line's is not included.
QStringList foundGameFolders(const Inputs &inputs);

// Where a game folder lies, in a player's words: "Documents", "Steam (Proton)",
// "Wine (~/.wine)", "Lutris (the-sims-2)", "Mac App Store"… home shortens paths.
QString placeName(const QString &gameFolder, const QString &home, const QString &standardDocuments);

// One line that names a game folder: "The Sims 2 Legacy — Steam (Proton)".
QString describe(const QString &gameFolder, const QString &home, const QString &standardDocuments);

// The Steam libraries: the three usual Steam roots under home, then every library
// path of their steamapps/libraryfolders.vdf. Each appears once, even when reached
// through a link or named by several files; missing ones are kept, since they are
// places the search looks in.
QStringList steamLibraries(const QString &home);

// At most this many libraries are read from one libraryfolders.vdf.
inline constexpr int MaxSteamLibraries = 256;
// A libraryfolders.vdf larger than this is not read.
inline constexpr qint64 MaxVdfSize = 1024 * 1024;

// The library paths of a libraryfolders.vdf text: the "path" of each numbered
// library, or a numbered entry's value in the older format. Quoted strings take
// the backslash escapes \\ \" \n \t; comments and conditions are skipped. Blocks
// nested deeper than a Steam file's are skipped whole.
QStringList libraryPathsFromVdf(const QByteArray &text);

// The remembered choice, in the program's own settings ("gameFolder" in
// Tavelin/Tavelin.conf; a documents folder stored as "gameDocuments" by earlier
// versions stands for its one game folder). Remembering an empty folder forgets.
QString rememberedGameFolder();
void rememberGameFolder(const QString &gameFolder);

// What an empty window says when no game was found. line fits the window's one-line
// hint; places are the searched places with the home folder written "~"; details
// names the editions looked for and the places, one a line, for a tooltip.
struct NotFoundText {
    QString line;
    QStringList places;
    QString details() const;
};
NotFoundText notFoundText(const QStringList &lookedIn, const QString &home);

} // namespace GameSearch
