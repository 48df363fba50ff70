#pragma once

#include <QString>

// Shell folder number of the user's documents folder: the only one the program uses.
inline constexpr qint32 PersonalFolder = 5;

// Path of a special folder, exactly as the platform gives it (no separator added
// or removed), or an empty string for a number this program does not know.
// Never shows a message.
QString specialFolder(qint32 folder);

// The game's locations under the documents folder. Each call looks the documents
// folder up again, so a moved folder is followed at once; nothing is cached and no
// folder is ever created. When the documents folder is unknown the tail stands alone.
namespace GamePaths {
// The documents folder the game's files are looked for under: the one set when
// the game is used elsewhere (a Wine prefix, the command line, the player's
// choice), otherwise the platform's documents folder, looked up afresh.
void setDocumentsFolder(const QString &folder);
QString documentsFolder();

inline constexpr auto MusicTail = "/EA Games/The Sims 2/Music";
inline constexpr auto MoviesTail = "/EA Games/The Sims 2/Movies/Broadcast";
inline constexpr auto CheatFileTail = "/EA Games/The Sims 2/Config/userStartup.cheat";
inline constexpr auto BackgroundTail = "/EA Games/The Sims 2/userBkg.bmp";

QString musicFolder();
QString moviesFolder();
QString cheatFile();
QString backgroundBitmap();
} // namespace GamePaths
