#pragma once

#include <QStandardPaths>
#include <QString>

// Shell folder number of the user's documents folder: the only one the program uses.
inline constexpr qint32 PersonalFolder = 5;

// Path of a special folder, exactly as the platform gives it (no separator added
// or removed), or an empty string for a number this program does not know.
// Never shows a message.
QString specialFolder(qint32 folder);

// A folder of the desktop (documents, music, videos) as QStandardPaths gives it,
// except that the desktop's list of its folders (user-dirs.dirs on Linux) is
// looked at first: when it is not a small regular file Qt is not let read it,
// and the folder is the usual one under home. Read at every question, so that a
// change to it shows at once. Never checks or creates the folder.
QString desktopFolder(QStandardPaths::StandardLocation location);

// The desktop's list of its folders is not read when larger than this.
inline constexpr qint64 MaxUserDirsSize = 64 * 1024;

// The game folder the window works on, handed to it at start and when the player
// chooses another. A game folder in the desktop's own documents folder is kept
// by its place there, so that a move of the documents folder while the program
// runs is followed at the next use; any other is kept as it is. Empty: no game.
class GameInUse
{
public:
    void set(const QString &gameFolder);
    QString path() const;

private:
    QString m_fixed;
    QString m_inDocuments; // "EA Games/<edition>"
};

// The game's locations in its user folder (the game folder, which holds Music,
// Config…). Every edition lays its folder out alike. The game folder is given
// by the caller; nothing is cached and no folder is ever created. An empty game
// folder leaves the tail standing alone.
namespace GamePaths {
inline constexpr auto MusicTail = "/Music";
inline constexpr auto MoviesTail = "/Movies/Broadcast";
inline constexpr auto CheatFileTail = "/Config/userStartup.cheat";
inline constexpr auto BackgroundTail = "/userBkg.bmp";

QString musicFolder(const QString &gameFolder);
QString moviesFolder(const QString &gameFolder);
QString cheatFile(const QString &gameFolder);
QString backgroundBitmap(const QString &gameFolder);
} // namespace GamePaths
