#include "game/gamepaths.h"

#include "files/fileread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <sys/stat.h>
#include <ctime>
#endif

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

// Qt reads user-dirs.dirs again at every question, a regular expression per line,
// and the window asks for the documents folder at every click. The answers are
// kept while the file (its identity, size and times), the environment that finds
// it and Qt's test mode stay the same. A file changed in the last two seconds is
// read at every question: a change within the resolution of its time stamps
// would not show.
struct DesktopFolders {
    QString configHome; // $XDG_CONFIG_HOME
    QString home;       // $HOME
    bool testMode = false;
    QString userDirs;   // the file, found from the three above
    bool haveFile = false;
    struct stat file = {};
    QHash<int, QString> answers;
};

// The same file, unchanged: its identity, type, size and times.
bool unchanged(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_mode == b.st_mode && a.st_size == b.st_size
           && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec
           && a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

QString readDesktopFolder(const QString &userDirs, QStandardPaths::StandardLocation location)
{
    // Qt would read the file with a blocking open and no limit.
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
    return QStandardPaths::writableLocation(location);
}

} // namespace
#endif

QString desktopFolder(QStandardPaths::StandardLocation location)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    thread_local DesktopFolders known;
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString home = qEnvironmentVariable("HOME");
    const bool testMode = QStandardPaths::isTestModeEnabled();
    if (configHome != known.configHome || home != known.home || testMode != known.testMode
        || known.userDirs.isEmpty()) {
        known = DesktopFolders();
        known.configHome = configHome;
        known.home = home;
        known.testMode = testMode;
        known.userDirs = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                         + QStringLiteral("/user-dirs.dirs");
    }
    struct stat now = {};
    const bool haveFile = ::stat(QFile::encodeName(known.userDirs).constData(), &now) == 0;
    if (haveFile != known.haveFile || (haveFile && !unchanged(now, known.file))) {
        known.answers.clear();
        known.haveFile = haveFile;
        known.file = now;
    }
    const auto answer = known.answers.constFind(int(location));
    if (answer != known.answers.constEnd())
        return *answer;
    const QString folder = readDesktopFolder(known.userDirs, location);
    const bool settled = !haveFile || ::time(nullptr) - now.st_mtim.tv_sec >= 2;
    if (settled)
        known.answers.insert(int(location), folder);
    return folder;
#else
    return QStandardPaths::writableLocation(location);
#endif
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
