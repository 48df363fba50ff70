#include "game/gamepaths.h"

#include "files/fileread.h"

#include <QDir>

QString specialFolder(qint32 folder)
{
    if (folder != PersonalFolder)
        return {};
    // Never checks or creates the folder: what the platform says is what the game's
    // files are looked for under (on Linux the XDG documents directory,
    // $HOME/Documents by default, where Wine puts "My Documents" too).
    return desktopFolder(QStandardPaths::DocumentsLocation);
}

QString desktopFolder(QStandardPaths::StandardLocation location)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Qt reads $XDG_CONFIG_HOME/user-dirs.dirs with a blocking open and no limit.
    const QString userDirs = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                             + QStringLiteral("/user-dirs.dirs");
    if (readRegularFile(userDirs, MaxUserDirsSize).status == FileRead::Unreadable) {
        const QString home = QDir::homePath();
        switch (location) {
        case QStandardPaths::DocumentsLocation:
            return home + QStringLiteral("/Documents");
        case QStandardPaths::MusicLocation:
            return home + QStringLiteral("/Music");
        case QStandardPaths::MoviesLocation:
            return home + QStringLiteral("/Videos");
        default:
            return home;
        }
    }
#endif
    return QStandardPaths::writableLocation(location);
}

namespace GamePaths {
QString musicFolder(const QString &gameFolder) { return gameFolder + QLatin1String(MusicTail); }
QString moviesFolder(const QString &gameFolder) { return gameFolder + QLatin1String(MoviesTail); }
QString cheatFile(const QString &gameFolder) { return gameFolder + QLatin1String(CheatFileTail); }
QString backgroundBitmap(const QString &gameFolder) { return gameFolder + QLatin1String(BackgroundTail); }
} // namespace GamePaths
