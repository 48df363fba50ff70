#include "game/gamesearch.h"

#include "files/fileread.h"
#include "game/gamepaths.h"
#include "game/programsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <vector>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace GameSearch {

const QList<Edition> editions = {
    {u"The Sims 2", u"The Sims 2", 0}, // the disc releases, 2004 on
    {u"The Sims 2 Legacy", u"The Sims 2 Legacy", 3314070},
    {u"The Sims\u2122 2 Ultimate Collection", u"The Sims\u2122 2 Ultimate Collection", 0},
    {u"The Sims 2 Ultimate Collection", u"The Sims\u2122 2 Ultimate Collection", 0},
    {u"Die Sims 2", u"Die Sims 2", 0},
    {u"Les Sims 2", u"Les Sims 2", 0},
    {u"Los Sims 2", u"Los Sims 2", 0},
    {u"De Sims 2", u"De Sims 2", 0},
};

const QStringList gameOwnFolders = {
    QStringLiteral("Neighborhoods"), QStringLiteral("Config"),  QStringLiteral("Downloads"),
    QStringLiteral("Music"),         QStringLiteral("Movies"),  QStringLiteral("Thumbnails"),
    QStringLiteral("Cache"),         QStringLiteral("Collections"),
};

namespace {

const QLatin1String EaGames("EA Games");
const QLatin1String SettingsKey("gameFolder");
const QLatin1String OldSettingsKey("gameDocuments"); // a documents folder, from earlier versions
const QLatin1String MacStoreFolder("Library/Containers/com.aspyr.sims2.appstore/Data/Library/"
                                   "Application Support/Aspyr/The Sims 2");
const QLatin1String MacFolder("Library/Application Support/Aspyr/The Sims 2");

template<typename Name> // QLatin1String or QString
QString join(const QString &folder, const Name &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// The sub-folders of a folder, links followed, read once. The entry types come
// from the directory itself where the file system gives them, so a folder costs
// one listing and a stat only per link.
QStringList subfolders(const QString &folder)
{
    QStringList names;
#ifdef Q_OS_UNIX
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    const int fd = ::dirfd(dir);
    while (const dirent *e = ::readdir(dir)) {
        const char *name = e->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        bool isDir = e->d_type == DT_DIR;
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            struct stat st;
            isDir = ::fstatat(fd, name, &st, 0) == 0 && S_ISDIR(st.st_mode);
        }
        if (isDir)
            names.append(QFile::decodeName(name));
    }
    ::closedir(dir);
#else
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        names.append(it.fileName());
    }
#endif
    return names;
}

const Edition *editionNamed(QStringView name)
{
    for (const Edition &e : editions) {
        if (name.compare(QStringView(e.folderName), Qt::CaseInsensitive) == 0)
            return &e;
    }
    return nullptr;
}

bool looksLikeTheGamesName(QStringView name)
{
    return name.contains(u"Sims", Qt::CaseInsensitive) && name.contains(u'2');
}

// At least two of the game's own folders among these names.
bool holdsOwnFolders(const QStringList &names)
{
    int found = 0;
    for (const QString &name : names) {
        if (gameOwnFolders.contains(name, Qt::CaseInsensitive) && ++found == 2)
            return true;
    }
    return false;
}

// The game folders in an "EA Games" folder: one listing of it, and one of each
// folder whose name only looks like the game's.
void addGameFoldersIn(const QString &eaGames, QStringList &found)
{
    for (const QString &name : subfolders(eaGames)) {
        if (editionNamed(name)
            || (looksLikeTheGamesName(name) && holdsOwnFolders(subfolders(join(eaGames, name)))))
            found.append(join(eaGames, name));
    }
}

// The same folder reached through a link counts once; a missing one is known by
// its spelling. One stat, not a walk through every folder of the path.
QString identity(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        return QStringLiteral("%1:%2").arg(qulonglong(st.st_dev)).arg(qulonglong(st.st_ino));
    return QDir::cleanPath(path);
#else
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
#endif
}

void appendOnce(QStringList &list, const QString &path)
{
    if (!path.isEmpty() && !list.contains(path))
        list.append(path);
}

struct PrefixScan {
    QStringList places;
    QStringList found; // game folders, in search order
    int prefixCount = 0;
};

void scanPrefix(const QString &prefix, PrefixScan &scan)
{
    const QString users = join(prefix, QLatin1String("drive_c/users"));
    const QStringList names = subfolders(users);
    if (names.isEmpty())
        return;
    ++scan.prefixCount;
    // Wine before 5.0 named the folder "My Documents"; prefixes made then keep it.
    for (const QString &name : names) {
        const QString user = users + QLatin1Char('/') + name;
        for (QLatin1String documents : {QLatin1String("Documents/EA Games"), QLatin1String("My Documents/EA Games")})
            addGameFoldersIn(join(user, documents), scan.found);
    }
}

// A folder whose every sub-folder is a prefix (Lutris, Bottles, PlayOnLinux, Proton).
void scanPrefixParent(const QString &parent, QLatin1String below, PrefixScan &scan)
{
    scan.places.append(parent);
    for (const QString &name : subfolders(parent)) {
        const QString prefix = parent + QLatin1Char('/') + name;
        scanPrefix(below.isEmpty() ? prefix : join(prefix, below), scan);
    }
}

PrefixScan scanPrefixes(const QString &home, const QString &winePrefix)
{
    PrefixScan scan;
    const bool haveHome = !home.isEmpty();

    QSet<QString> single;
    for (const QString &prefix : {winePrefix, haveHome ? join(home, QLatin1String(".wine")) : QString()}) {
        if (prefix.isEmpty() || single.contains(identity(prefix)))
            continue;
        single.insert(identity(prefix));
        scan.places.append(prefix);
        scanPrefix(prefix, scan);
    }
    if (!haveHome)
        return scan;

    for (const QString &library : steamLibraries(home))
        scanPrefixParent(join(library, QLatin1String("steamapps/compatdata")), QLatin1String("pfx"), scan);
    scanPrefixParent(join(home, QLatin1String("Games")), {}, scan);
    scanPrefixParent(join(home, QLatin1String(".local/share/bottles/bottles")), {}, scan);
    scanPrefixParent(join(home, QLatin1String(".var/app/com.usebottles.bottles/data/bottles/bottles")), {}, scan);
    scanPrefixParent(join(home, QLatin1String(".PlayOnLinux/wineprefix")), {}, scan);
    return scan;
}

QStringList macFolders(const QString &home)
{
    if (home.isEmpty())
        return {};
    return {join(home, MacStoreFolder), join(home, MacFolder)};
}

// Aspyr's folders that exist, in order.
QStringList macGameFolders(const QString &home)
{
    QStringList found;
    for (const QString &folder : macFolders(home)) {
        if (QFileInfo(folder).isDir())
            found.append(folder);
    }
    return found;
}

// Without duplicates (the same game folder through a link counts once), the most
// recently changed first; equal times keep the search order.
QStringList newestFirst(const QStringList &folders)
{
    struct Entry {
        QString folder;
        QDateTime modified;
    };
    QList<Entry> entries;
    QSet<QString> seen;
    for (const QString &f : folders) {
        const QString id = identity(f);
        if (seen.contains(id))
            continue;
        seen.insert(id);
        entries.append({f, QFileInfo(f).lastModified()});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.modified > b.modified; });
    QStringList sorted;
    for (const Entry &e : entries)
        sorted.append(e.folder);
    return sorted;
}

QString withTilde(const QString &path, const QString &home)
{
    const QString base = QDir::cleanPath(home);
    if (home.isEmpty() || base == QLatin1String("/"))
        return path;
    if (path == base)
        return QStringLiteral("~");
    if (path.startsWith(base + QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(base.size());
    return path;
}

// The name of the folder that follows `marker` in path, or empty.
QString folderAfter(const QString &path, QLatin1String marker)
{
    const qsizetype at = path.indexOf(marker);
    if (at < 0)
        return {};
    const qsizetype start = at + marker.size();
    return path.mid(start, path.indexOf(QLatin1Char('/'), start) - start);
}

// Reads a libraryfolders.vdf of at most MaxVdfSize bytes: a pipe, a device or a
// larger file counts as absent.
QStringList librariesOfVdf(const QString &file)
{
    const FileRead read = readRegularFile(file, MaxVdfSize);
    if (read.status != FileRead::Read)
        return {};
    return libraryPathsFromVdf(read.bytes);
}

} // namespace

QString editionName(const QString &gameFolder)
{
    const QString name = QFileInfo(QDir::cleanPath(gameFolder)).fileName();
    const Edition *edition = editionNamed(name);
    return edition ? QString::fromUtf16(edition->shownName) : name;
}

bool isGameFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QFileInfo info(QDir::cleanPath(folder));
    if (!info.isDir())
        return false;
    const QString parent = QFileInfo(info.path()).fileName();
    if (editionNamed(info.fileName())
        && (parent.compare(EaGames, Qt::CaseInsensitive) == 0 || parent == QLatin1String("Aspyr")))
        return true;
    return (editionNamed(info.fileName()) || looksLikeTheGamesName(info.fileName()))
           && holdsOwnFolders(subfolders(info.filePath()));
}

QStringList gameFoldersIn(const QString &documents)
{
    QStringList found;
    if (!documents.isEmpty())
        addGameFoldersIn(join(documents, EaGames), found);
    return found;
}

QStringList gameFoldersForPickedFolder(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (isGameFolder(path))
        return {path};
    QStringList found;
    if (QFileInfo(path).fileName().compare(EaGames, Qt::CaseInsensitive) == 0)
        addGameFoldersIn(path, found);
    if (found.isEmpty())
        found = gameFoldersIn(path);
    return newestFirst(found);
}

Inputs inputsFromEnvironment(const QString &commandLineGameFolder)
{
    Inputs inputs;
    inputs.commandLineGameFolder = commandLineGameFolder;
    inputs.rememberedGameFolder = rememberedGameFolder();
    inputs.standardDocuments = specialFolder(PersonalFolder);
    inputs.home = QDir::homePath();
    inputs.winePrefix = qEnvironmentVariable("WINEPREFIX");
#ifdef Q_OS_MACOS
    inputs.scanMacFolders = true;
#endif
#ifdef Q_OS_LINUX
    inputs.scanPrefixes = true;
#endif
    return inputs;
}

Result locate(const Inputs &inputs)
{
    Result result;
    // One source's game folders: one is used, several are asked about.
    const auto take = [&result](const QStringList &found, Source source) {
        if (found.isEmpty())
            return false;
        result.source = source;
        result.candidates = newestFirst(found);
        if (result.candidates.size() == 1) {
            result.outcome = Outcome::Found;
            result.gameFolder = result.candidates.constFirst();
        } else {
            result.outcome = Outcome::Ask;
        }
        return true;
    };
    const auto single = [&](const QString &gameFolder, Source source) {
        if (gameFolder.isEmpty())
            return false;
        appendOnce(result.lookedIn, gameFolder);
        if (!QFileInfo(gameFolder).isDir())
            return false;
        result.outcome = Outcome::Found;
        result.source = source;
        result.gameFolder = gameFolder;
        return true;
    };
    if (single(inputs.commandLineGameFolder, Source::CommandLine)
        || single(inputs.rememberedGameFolder, Source::Remembered))
        return result;
    if (!inputs.standardDocuments.isEmpty()) {
        appendOnce(result.lookedIn, inputs.standardDocuments);
        if (take(gameFoldersIn(inputs.standardDocuments), Source::Standard))
            return result;
    }
    if (inputs.scanMacFolders) {
        for (const QString &folder : macFolders(inputs.home))
            appendOnce(result.lookedIn, folder);
        if (take(macGameFolders(inputs.home), Source::Mac))
            return result;
    }
    if (!inputs.scanPrefixes)
        return result;

    const PrefixScan scan = scanPrefixes(inputs.home, inputs.winePrefix);
    for (const QString &place : scan.places)
        appendOnce(result.lookedIn, place);
    result.prefixCount = scan.prefixCount;
    take(scan.found, Source::WinePrefix);
    return result;
}

QStringList foundGameFolders(const Inputs &inputs)
{
    QStringList found;
    if (QFileInfo(inputs.rememberedGameFolder).isDir())
        found.append(inputs.rememberedGameFolder);
    found += gameFoldersIn(inputs.standardDocuments);
    if (inputs.scanMacFolders)
        found += macGameFolders(inputs.home);
    if (inputs.scanPrefixes)
        found += scanPrefixes(inputs.home, inputs.winePrefix).found;
    return newestFirst(found);
}

QString placeName(const QString &gameFolder, const QString &home, const QString &standardDocuments)
{
    const QString path = QDir::cleanPath(gameFolder);
    if (path.contains(QLatin1String("/steamapps/compatdata/")))
        return QStringLiteral("Steam (Proton)");
    if (path.contains(QLatin1String("/com.aspyr.sims2.appstore/")))
        return QStringLiteral("Mac App Store");
    if (path.contains(QLatin1String("/Application Support/Aspyr/")))
        return QStringLiteral("Aspyr");
    if (!home.isEmpty()) {
        const QString games = join(QDir::cleanPath(home), QLatin1String("Games/"));
        if (path.startsWith(games))
            return QStringLiteral("Lutris (%1)").arg(path.mid(games.size()).section(QLatin1Char('/'), 0, 0));
    }
    const QString bottle = folderAfter(path, QLatin1String("/bottles/bottles/"));
    if (!bottle.isEmpty())
        return QStringLiteral("Bottles (%1)").arg(bottle);
    const QString playOnLinux = folderAfter(path, QLatin1String("/.PlayOnLinux/wineprefix/"));
    if (!playOnLinux.isEmpty())
        return QStringLiteral("PlayOnLinux (%1)").arg(playOnLinux);
    const qsizetype drive = path.indexOf(QLatin1String("/drive_c/users/"));
    if (drive > 0)
        return QStringLiteral("Wine (%1)").arg(withTilde(path.left(drive), home));
    // <documents>/EA Games/<edition>, or a game folder somewhere else
    const QFileInfo parent(QFileInfo(path).path());
    const QString documents =
        parent.fileName().compare(EaGames, Qt::CaseInsensitive) == 0 ? parent.path() : parent.filePath();
    if (!standardDocuments.isEmpty() && documents == QDir::cleanPath(standardDocuments))
        return QStringLiteral("Documents");
    return withTilde(documents, home);
}

QString describe(const QString &gameFolder, const QString &home, const QString &standardDocuments)
{
    return editionName(gameFolder) + QStringLiteral(" \u2014 ") + placeName(gameFolder, home, standardDocuments);
}

QStringList steamLibraries(const QString &home)
{
    if (home.isEmpty())
        return {};
    const QStringList roots = {
        join(home, QLatin1String(".steam/steam")),
        join(home, QLatin1String(".local/share/Steam")),
        join(home, QLatin1String(".var/app/com.valvesoftware.Steam/.local/share/Steam")),
    };
    QStringList libraries;
    QSet<QString> seen;
    const auto add = [&](const QString &library) {
        const QString id = identity(library);
        if (seen.contains(id))
            return;
        seen.insert(id);
        libraries.append(library);
    };
    for (const QString &root : roots)
        add(root);
    const QStringList uniqueRoots = libraries;
    for (const QString &root : uniqueRoots) {
        for (const QString &library : librariesOfVdf(join(root, QLatin1String("steamapps/libraryfolders.vdf"))))
            add(library);
    }
    return libraries;
}

QStringList libraryPathsFromVdf(const QByteArray &text)
{
    // "libraryfolders" { "0" { "path" "/home/me/.local/share/Steam" ... "apps" { ... } } }
    // and, from older clients, "LibraryFolders" { "TimeNextStatsReport" "..." "1" "/mnt/games" }.
    // One pass with a depth count, no token list: blocks deeper than Steam's
    // (libraryfolders, a library, its apps) are skipped, whatever their depth.
    constexpr int DeepestUsed = 3;
    QStringList paths;
    QSet<QString> seen;
    int depth = 0;
    QByteArray key;
    bool haveKey = false;
    const char *p = text.constData();
    const char *const end = p + text.size();
    QByteArray value;
    while (p < end && paths.size() < MaxSteamLibraries) {
        const char c = *p;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
            ++p;
        } else if (c == '/' && p + 1 < end && p[1] == '/') {
            while (p < end && *p != '\n')
                ++p;
        } else if (c == '{') {
            ++depth;
            haveKey = false;
            ++p;
        } else if (c == '}') {
            depth = std::max(0, depth - 1);
            haveKey = false;
            ++p;
        } else {
            value.clear();
            const bool bare = c != '"';
            if (!bare) {
                for (++p; p < end && *p != '"'; ++p) {
                    if (*p != '\\' || p + 1 == end) {
                        value.append(*p);
                        continue;
                    }
                    const char next = *++p;
                    if (next == 'n')
                        value.append('\n');
                    else if (next == 't')
                        value.append('\t');
                    else if (next == '\\' || next == '"')
                        value.append(next);
                    else // not an escape: kept as written
                        value.append('\\').append(next);
                }
                ++p; // the closing quote, or past the end of an unterminated string
            } else {
                const char *start = p;
                while (p < end && *p != ' ' && *p != '\t' && *p != '\n' && *p != '\r' && *p != '\f'
                       && *p != '\v' && *p != '{' && *p != '}' && *p != '"')
                    ++p;
                value = QByteArray(start, p - start);
                if (value.startsWith('['))
                    continue; // a condition ("[$LINUX]")
            }
            if (depth > DeepestUsed)
                continue;
            if (!haveKey) {
                key = value;
                haveKey = true;
                continue;
            }
            haveKey = false;
            const bool number = !key.isEmpty() && std::all_of(key.begin(), key.end(), [](char k) {
                return k >= '0' && k <= '9';
            });
            if ((depth == 2 && key.compare("path", Qt::CaseInsensitive) == 0) || (depth == 1 && number)) {
                const QString path = QString::fromUtf8(value);
                if (QDir::isAbsolutePath(path) && !seen.contains(path)) {
                    seen.insert(path);
                    paths.append(path);
                }
            }
        }
    }
    return paths;
}

QString rememberedGameFolder()
{
    const QString folder = programSetting(SettingsKey).toString();
    if (!folder.isEmpty())
        return folder;
    // Earlier versions kept the documents folder of the one game they knew.
    const QString documents = programSetting(OldSettingsKey).toString();
    return documents.isEmpty() ? QString() : join(documents, QLatin1String("EA Games/The Sims 2"));
}

void rememberGameFolder(const QString &gameFolder)
{
    setProgramSetting(SettingsKey, gameFolder.isEmpty() ? QVariant() : QVariant(gameFolder));
    if (programSetting(OldSettingsKey).isValid())
        setProgramSetting(OldSettingsKey, QVariant());
}

QString NotFoundText::details() const
{
    QStringList names;
    for (const Edition &e : editions)
        names.append(QStringLiteral("\u201c%1\u201d").arg(QString::fromUtf16(e.folderName)));
    return QCoreApplication::translate("GameSearch",
                                       "Looked in “EA Games” for %1, or a folder named with “Sims” "
                                       "and “2” that holds the game’s folders, in:")
               .arg(names.join(QStringLiteral(", ")))
           + QLatin1Char('\n') + places.join(QLatin1Char('\n'));
}

NotFoundText notFoundText(const QStringList &lookedIn, const QString &home)
{
    NotFoundText text;
    text.line = QCoreApplication::translate(
        "GameSearch", "No game folder found. Start the game once, or right-click to choose it.");
    for (const QString &place : lookedIn)
        text.places.append(withTilde(place, home));
    return text;
}

} // namespace GameSearch
