#include "game/gamepaths.h"

#include "files/fileread.h"

#include <QDir>
#include <QFileInfo>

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

void GameInUse::set(const QString &gameFolder)
{
    m_fixed = gameFolder;
    m_inDocuments.clear();
    if (gameFolder.isEmpty())
        return;
    const QFileInfo game(QDir::cleanPath(gameFolder));
    const QFileInfo eaGames(game.path());
    const QString documents = specialFolder(PersonalFolder);
    if (eaGames.fileName() == QLatin1String("EA Games") && !documents.isEmpty()
        && eaGames.path() == QDir::cleanPath(documents))
        m_inDocuments = QStringLiteral("EA Games/") + game.fileName();
}

QString GameInUse::path() const
{
    if (m_inDocuments.isEmpty())
        return m_fixed;
    const QString documents = specialFolder(PersonalFolder);
    return documents + (documents.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + m_inDocuments;
}

namespace GamePaths {
QString musicFolder(const QString &gameFolder) { return gameFolder + QLatin1String(MusicTail); }
QString moviesFolder(const QString &gameFolder) { return gameFolder + QLatin1String(MoviesTail); }
QString cheatFile(const QString &gameFolder) { return gameFolder + QLatin1String(CheatFileTail); }
QString backgroundBitmap(const QString &gameFolder) { return gameFolder + QLatin1String(BackgroundTail); }
} // namespace GamePaths
