/*
 * Finds the desktop's folders, keeps track of the game folder in use and builds the paths below
 * it. Both setting and reading the game folder ask for the documents folder afresh through the
 * same lookup. On Unix other than Apple's, that lookup tests the desktop's folder list before Qt
 * may read it.
 */
#include "game/gamepaths.h"

#include "files/fileread.h"

#include <QDir>
#include <QFile>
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

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
namespace {

QString readDesktopFolder(const QString &userDirs, QStandardPaths::StandardLocation location)
{
    // Qt would read the file with a blocking open and no limit.
    if (readRegularFile(userDirs, MaxUserDirsSize).status == FileRead::Unreadable) {
        // Only Unreadable leads here; any other status goes on to Qt. These are fixed English
        // names, and a location not listed gives home itself.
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
    return QStandardPaths::writableLocation(location);
}

} // namespace
#endif

QString desktopFolder(QStandardPaths::StandardLocation location)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const QString userDirs = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                             + QStringLiteral("/user-dirs.dirs");
    return readDesktopFolder(userDirs, location);
#else
    return QStandardPaths::writableLocation(location);
#endif
}

void GameInUse::set(const QString &gameFolder)
{
    m_fixed = gameFolder;
    // Cleared before the early return, or path() would go on answering with the previous game's
    // place in the documents folder.
    m_inDocuments.clear();
    if (gameFolder.isEmpty())
        return;
    // Cleaning drops a trailing slash, which would otherwise leave fileName() empty.
    const QFileInfo game(QDir::cleanPath(gameFolder));
    const QFileInfo eaGames(game.path());
    const QString documents = specialFolder(PersonalFolder);
    // For /home/me/Documents/EA Games/The Sims 2, with /home/me/Documents as the documents folder,
    // "EA Games/The Sims 2" is kept. The comparison is of text and letter case counts, so a folder
    // reached by another spelling or through a link stays fixed.
    if (eaGames.fileName() == QLatin1String("EA Games") && !documents.isEmpty()
        && eaGames.path() == QDir::cleanPath(documents))
        m_inDocuments = QStringLiteral("EA Games/") + game.fileName();
}

QString GameInUse::path() const
{
    // Holds for a game folder outside the documents folder and for no game at all, where m_fixed
    // is empty too.
    if (m_inDocuments.isEmpty())
        return m_fixed;
    const QString documents = specialFolder(PersonalFolder);
    // The separator is added only when missing, as the platform's path is passed on unchanged and
    // may already end in one.
    return documents + (documents.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + m_inDocuments;
}

namespace GamePaths {
QString musicFolder(const QString &gameFolder) { return gameFolder + QLatin1String(MusicTail); }
QString moviesFolder(const QString &gameFolder) { return gameFolder + QLatin1String(MoviesTail); }
QString cheatFile(const QString &gameFolder) { return gameFolder + QLatin1String(CheatFileTail); }
QString backgroundBitmap(const QString &gameFolder) { return gameFolder + QLatin1String(BackgroundTail); }
} // namespace GamePaths
