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
#include <cstring>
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

// Paths as the file system takes them. On Unix these are the bytes of the names,
// so that walking many prefixes converts no text until a game folder is found.
#ifdef Q_OS_UNIX
using NativePath = QByteArray;
NativePath nativePath(const QString &path)
{
    return QFile::encodeName(path);
}
QString fromNative(const NativePath &path)
{
    return QFile::decodeName(path);
}
NativePath joinNative(const NativePath &folder, QByteArrayView name)
{
    // One allocation and two copies: a path is built for every folder of every prefix.
    const qsizetype slash = folder.endsWith('/') ? 0 : 1;
    NativePath path(folder.size() + slash + name.size(), Qt::Uninitialized);
    char *out = path.data();
    std::memcpy(out, folder.constData(), size_t(folder.size()));
    if (slash)
        out[folder.size()] = '/';
    std::memcpy(out + folder.size() + slash, name.data(), size_t(name.size()));
    return path;
}
#else
using NativePath = QString;
NativePath nativePath(const QString &path)
{
    return path;
}
QString fromNative(const NativePath &path)
{
    return path;
}
NativePath joinNative(const NativePath &folder, const char *name)
{
    return join(folder, QLatin1String(name));
}
NativePath joinNative(const NativePath &folder, const NativePath &name)
{
    return join(folder, name);
}
#endif

// The sub-folders of a folder, links followed, read once. The entry types come
// from the directory itself where the file system gives them, so a folder costs
// one listing and a stat only per link.
QList<NativePath> subfolders(const NativePath &folder)
{
    QList<NativePath> names;
#ifdef Q_OS_UNIX
    DIR *dir = ::opendir(folder.constData());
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
            names.append(NativePath(name));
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
bool holdsOwnFolders(const QList<NativePath> &names)
{
    int found = 0;
    for (const NativePath &name : names) {
        if (gameOwnFolders.contains(fromNative(name), Qt::CaseInsensitive) && ++found == 2)
            return true;
    }
    return false;
}

// The game folders in an "EA Games" folder: one listing of it, and one of each
// folder whose name only looks like the game's.
void addGameFoldersIn(const NativePath &eaGames, QStringList &found)
{
    for (const NativePath &entry : subfolders(eaGames)) {
        const QString name = fromNative(entry);
        const NativePath folder = joinNative(eaGames, entry);
        if (editionNamed(name) || (looksLikeTheGamesName(name) && holdsOwnFolders(subfolders(folder))))
            found.append(fromNative(folder));
    }
}

// The same folder reached through a link counts once; a missing one is known by
// its spelling. One stat, not a walk through every folder of the path.
struct FolderIdentity {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    QString path; // a missing folder's clean spelling; elsewhere than Unix, the canonical path

    friend bool operator==(const FolderIdentity &, const FolderIdentity &) = default;
    friend size_t qHash(const FolderIdentity &id, size_t start = 0)
    {
        return qHashMulti(start, id.exists, id.device, id.inode, id.path);
    }
};

FolderIdentity identity(const NativePath &path)
{
    FolderIdentity id;
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(path.constData(), &st) == 0) {
        id.exists = true;
        id.device = quint64(st.st_dev);
        id.inode = quint64(st.st_ino);
    } else {
        id.path = QDir::cleanPath(fromNative(path));
    }
#else
    const QString canonical = QFileInfo(path).canonicalFilePath();
    id.exists = !canonical.isEmpty();
    id.path = id.exists ? canonical : QDir::cleanPath(path);
#endif
    return id;
}

// A list without repeats, in the order of first appearance: a search of many
// Steam libraries names hundreds of places.
class OnceList
{
public:
    void append(const QString &path)
    {
        if (path.isEmpty() || m_seen.contains(path))
            return;
        m_seen.insert(path);
        m_list.append(path);
    }
    const QStringList &list() const { return m_list; }

private:
    QStringList m_list;
    QSet<QString> m_seen;
};

struct PrefixScan {
    QStringList places;
    QStringList found; // game folders, in search order
    int prefixCount = 0;
};

void scanPrefix(const NativePath &prefix, PrefixScan &scan)
{
    const NativePath users = joinNative(prefix, "drive_c/users");
    const QList<NativePath> names = subfolders(users);
    if (names.isEmpty())
        return;
    ++scan.prefixCount;
    // Wine before 5.0 named the folder "My Documents"; prefixes made then keep it.
    for (const NativePath &name : names) {
        const NativePath user = joinNative(users, name);
        for (const char *documents : {"Documents/EA Games", "My Documents/EA Games"})
            addGameFoldersIn(joinNative(user, documents), scan.found);
    }
}

// A folder whose every sub-folder is a prefix (Lutris, Bottles, PlayOnLinux, Proton).
void scanPrefixParent(const NativePath &parent, const char *below, PrefixScan &scan)
{
    scan.places.append(fromNative(parent));
    for (const NativePath &name : subfolders(parent)) {
        const NativePath prefix = joinNative(parent, name);
        scanPrefix(below ? joinNative(prefix, below) : prefix, scan);
    }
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

// The Steam libraries as the file system names them; see steamLibraries().
QList<NativePath> nativeSteamLibraries(const QString &home)
{
    if (home.isEmpty())
        return {};
    const NativePath nativeHome = nativePath(home);
    QList<NativePath> libraries;
    QSet<NativePath> spellings; // every path looked at
    QSet<FolderIdentity> seen;  // and the folders they named
    // True when the library was not seen before, under any spelling. The library
    // lists usually name a root again: its spelling is known, and not looked up twice.
    const auto add = [&](const NativePath &library, bool *exists = nullptr) {
        if (spellings.contains(library))
            return false;
        spellings.insert(library);
        const FolderIdentity id = identity(library);
        if (exists)
            *exists = id.exists;
        if (seen.contains(id))
            return false;
        seen.insert(id);
        libraries.append(library);
        return true;
    };
    QList<NativePath> roots;
    for (const char *root : {".steam/steam", ".local/share/Steam", ".var/app/com.valvesoftware.Steam/.local/share/Steam"}) {
        const NativePath path = joinNative(nativeHome, root);
        bool exists = false;
        if (add(path, &exists) && exists) // a missing root has no library list
            roots.append(path);
    }
    for (const NativePath &root : roots) {
        for (const QString &library : librariesOfVdf(fromNative(joinNative(root, "steamapps/libraryfolders.vdf"))))
            add(nativePath(library));
    }
    return libraries;
}

PrefixScan scanPrefixes(const QString &home, const QString &winePrefix)
{
    PrefixScan scan;
    const bool haveHome = !home.isEmpty();
    const NativePath nativeHome = nativePath(home);

    // $WINEPREFIX is often ~/.wine itself: then it is read once.
    const NativePath wine = haveHome ? joinNative(nativeHome, ".wine") : NativePath();
    const NativePath given = nativePath(winePrefix);
    const bool same = !given.isEmpty() && !wine.isEmpty() && identity(given) == identity(wine);
    for (const NativePath &prefix : {given, same ? NativePath() : wine}) {
        if (prefix.isEmpty())
            continue;
        scan.places.append(fromNative(prefix));
        scanPrefix(prefix, scan);
    }
    if (!haveHome)
        return scan;

    for (const NativePath &library : nativeSteamLibraries(home))
        scanPrefixParent(joinNative(library, "steamapps/compatdata"), "pfx", scan);
    for (const char *parent : {"Games", ".local/share/bottles/bottles",
                               ".var/app/com.usebottles.bottles/data/bottles/bottles", ".PlayOnLinux/wineprefix"})
        scanPrefixParent(joinNative(nativeHome, parent), nullptr, scan);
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
    if (folders.size() < 2)
        return folders;
    struct Entry {
        QString folder;
        QDateTime modified;
    };
    QList<Entry> entries;
    QSet<FolderIdentity> seen;
    for (const QString &f : folders) {
        const FolderIdentity id = identity(nativePath(f));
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
           && holdsOwnFolders(subfolders(nativePath(info.filePath())));
}

QStringList gameFoldersIn(const QString &documents)
{
    QStringList found;
    if (!documents.isEmpty())
        addGameFoldersIn(joinNative(nativePath(documents), "EA Games"), found);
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
        addGameFoldersIn(nativePath(path), found);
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

namespace {
// The search of locate(); `lookedIn` gathers the places it looked in.
void search(const Inputs &inputs, Result &result, OnceList &lookedIn)
{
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
        lookedIn.append(gameFolder);
        if (!QFileInfo(gameFolder).isDir())
            return false;
        result.outcome = Outcome::Found;
        result.source = source;
        result.gameFolder = gameFolder;
        return true;
    };
    if (single(inputs.commandLineGameFolder, Source::CommandLine)
        || single(inputs.rememberedGameFolder, Source::Remembered))
        return;
    if (!inputs.standardDocuments.isEmpty()) {
        lookedIn.append(inputs.standardDocuments);
        if (take(gameFoldersIn(inputs.standardDocuments), Source::Standard))
            return;
    }
    if (inputs.scanMacFolders) {
        for (const QString &folder : macFolders(inputs.home))
            lookedIn.append(folder);
        if (take(macGameFolders(inputs.home), Source::Mac))
            return;
    }
    if (!inputs.scanPrefixes)
        return;

    const PrefixScan scan = scanPrefixes(inputs.home, inputs.winePrefix);
    for (const QString &place : scan.places)
        lookedIn.append(place);
    result.prefixCount = scan.prefixCount;
    take(scan.found, Source::WinePrefix);
}
} // namespace

Result locate(const Inputs &inputs)
{
    Result result;
    OnceList lookedIn;
    search(inputs, result, lookedIn);
    result.lookedIn = lookedIn.list();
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
    // The player's own documents folder by its own name, "Dokumente" on a German
    // desktop, as the file manager shows it.
    if (!standardDocuments.isEmpty() && documents == QDir::cleanPath(standardDocuments)) {
        const QString name = QFileInfo(documents).fileName();
        if (!name.isEmpty())
            return name;
    }
    return withTilde(documents, home);
}

QString describe(const QString &gameFolder, const QString &home, const QString &standardDocuments)
{
    return editionName(gameFolder) + QStringLiteral(" \u2014 ") + placeName(gameFolder, home, standardDocuments);
}

QStringList steamLibraries(const QString &home)
{
    QStringList libraries;
    for (const NativePath &library : nativeSteamLibraries(home))
        libraries.append(fromNative(library));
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
    // What the key before a value said; a key is kept only for that.
    bool haveKey = false;
    bool keyIsPath = false;
    bool keyIsNumber = false;
    const char *p = text.constData();
    const char *const end = p + text.size();
    QByteArray unescaped; // the few strings that hold an escape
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
            QByteArrayView value;
            if (c == '"') {
                // Most strings hold no escape: seen where they are, up to the quote.
                const char *start = ++p;
                while (p < end && *p != '"' && *p != '\\')
                    ++p;
                if (p < end && *p == '\\') {
                    unescaped = QByteArray(start, p - start);
                    for (; p < end && *p != '"'; ++p) {
                        if (*p != '\\' || p + 1 == end) {
                            unescaped.append(*p);
                            continue;
                        }
                        const char next = *++p;
                        if (next == 'n')
                            unescaped.append('\n');
                        else if (next == 't')
                            unescaped.append('\t');
                        else if (next == '\\' || next == '"')
                            unescaped.append(next);
                        else // not an escape: kept as written
                            unescaped.append('\\').append(next);
                    }
                    value = unescaped;
                } else {
                    value = QByteArrayView(start, p - start);
                }
                ++p; // the closing quote, or past the end of an unterminated string
            } else {
                const char *start = p;
                while (p < end && *p != ' ' && *p != '\t' && *p != '\n' && *p != '\r' && *p != '\f'
                       && *p != '\v' && *p != '{' && *p != '}' && *p != '"')
                    ++p;
                value = QByteArrayView(start, p - start);
                if (value.startsWith('['))
                    continue; // a condition ("[$LINUX]")
            }
            if (depth > DeepestUsed)
                continue;
            if (!haveKey) {
                haveKey = true;
                keyIsPath = value.compare("path", Qt::CaseInsensitive) == 0;
                keyIsNumber = !value.isEmpty() && std::all_of(value.begin(), value.end(), [](char k) {
                    return k >= '0' && k <= '9';
                });
                continue;
            }
            haveKey = false;
            if ((depth == 2 && keyIsPath) || (depth == 1 && keyIsNumber)) {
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
    setProgramSetting(OldSettingsKey, QVariant()); // writes nothing when it is not there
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
