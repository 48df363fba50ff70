#include "game/gamesearch.h"

#include "game/programsettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

namespace GameSearch {

namespace {

const QLatin1String GameTail("EA Games/The Sims 2");
const QLatin1String SettingsKey("gameDocuments");

QString join(const QString &folder, QLatin1String name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// Names only: the listing takes the entry types from the directory itself where the
// file system gives them, so a prefix costs one read of drive_c/users and a stat
// per game folder tried.
QStringList subfolders(const QString &folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
}

// The same folder reached through a link counts once; a missing one is known by
// its spelling.
QString identity(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

void appendOnce(QStringList &list, const QString &path)
{
    if (!path.isEmpty() && !list.contains(path))
        list.append(path);
}

struct PrefixScan {
    QStringList places;
    QStringList found; // documents folders holding the game, in search order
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
        for (QLatin1String documents : {QLatin1String("Documents"), QLatin1String("My Documents")}) {
            const QString path = join(user, documents);
            if (holdsGame(path))
                scan.found.append(path);
        }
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

// Without duplicates (the same game folder through a link counts once), the most
// recently changed game folder first; equal times keep the search order.
QStringList newestFirst(const QStringList &documents)
{
    struct Entry {
        QString documents;
        QDateTime modified;
    };
    QList<Entry> entries;
    QSet<QString> seen;
    for (const QString &d : documents) {
        const QFileInfo game(gameFolder(d));
        const QString id = identity(game.filePath());
        if (seen.contains(id))
            continue;
        seen.insert(id);
        entries.append({d, game.lastModified()});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.modified > b.modified; });
    QStringList sorted;
    for (const Entry &e : entries)
        sorted.append(e.documents);
    return sorted;
}

// The tokens of a VDF text: quoted or bare strings and braces; comments and
// conditions ("[$LINUX]") are dropped.
struct VdfToken {
    enum Kind { String, Open, Close } kind;
    QString text;
};

QList<VdfToken> vdfTokens(const QString &text)
{
    QList<VdfToken> tokens;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && text.at(i + 1) == QLatin1Char('/')) {
            while (i < n && text.at(i) != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('{')) {
            tokens.append(VdfToken{VdfToken::Open, {}});
            ++i;
        } else if (c == QLatin1Char('}')) {
            tokens.append(VdfToken{VdfToken::Close, {}});
            ++i;
        } else if (c == QLatin1Char('"')) {
            QString value;
            for (++i; i < n && text.at(i) != QLatin1Char('"'); ++i) {
                const QChar ch = text.at(i);
                if (ch != QLatin1Char('\\') || i + 1 == n) {
                    value.append(ch);
                    continue;
                }
                const QChar next = text.at(++i);
                if (next == QLatin1Char('n'))
                    value.append(QLatin1Char('\n'));
                else if (next == QLatin1Char('t'))
                    value.append(QLatin1Char('\t'));
                else if (next == QLatin1Char('\\') || next == QLatin1Char('"'))
                    value.append(next);
                else // not an escape: kept as written
                    value.append(ch).append(next);
            }
            ++i; // the closing quote, or past the end of an unterminated string
            tokens.append(VdfToken{VdfToken::String, value});
        } else {
            const qsizetype start = i;
            while (i < n && !text.at(i).isSpace() && text.at(i) != QLatin1Char('{')
                   && text.at(i) != QLatin1Char('}') && text.at(i) != QLatin1Char('"'))
                ++i;
            const QString bare = text.mid(start, i - start);
            if (!bare.startsWith(QLatin1Char('[')))
                tokens.append(VdfToken{VdfToken::String, bare});
        }
    }
    return tokens;
}

bool isNumber(const QString &s)
{
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

QString gameFolder(const QString &documents)
{
    return join(documents, GameTail);
}

bool holdsGame(const QString &documents)
{
    return !documents.isEmpty() && QFileInfo(gameFolder(documents)).isDir();
}

QString documentsForPickedFolder(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (holdsGame(path))
        return path;
    const QFileInfo picked(path);
    if (!picked.isDir())
        return {};
    const QString parent = picked.dir().path();
    if (picked.fileName() == QLatin1String("EA Games") && holdsGame(parent))
        return parent;
    if (picked.fileName() == QLatin1String("The Sims 2") && QFileInfo(parent).fileName() == QLatin1String("EA Games"))
        return QFileInfo(parent).dir().path();
    return {};
}

Inputs inputsFromEnvironment(const QString &commandLineDocuments)
{
    Inputs inputs;
    inputs.commandLineDocuments = commandLineDocuments;
    inputs.rememberedDocuments = rememberedDocuments();
    inputs.standardDocuments = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    inputs.home = QDir::homePath();
    inputs.winePrefix = qEnvironmentVariable("WINEPREFIX");
#ifdef Q_OS_LINUX
    inputs.scanPrefixes = true;
#endif
    return inputs;
}

Result locate(const Inputs &inputs)
{
    Result result;
    const auto tryFolder = [&result](const QString &documents, Source source) {
        if (documents.isEmpty())
            return false;
        appendOnce(result.lookedIn, documents);
        if (!holdsGame(documents))
            return false;
        result.outcome = Outcome::Found;
        result.source = source;
        result.documents = documents;
        return true;
    };
    if (tryFolder(inputs.commandLineDocuments, Source::CommandLine)
        || tryFolder(inputs.rememberedDocuments, Source::Remembered)
        || tryFolder(inputs.standardDocuments, Source::Standard) || !inputs.scanPrefixes)
        return result;

    const PrefixScan scan = scanPrefixes(inputs.home, inputs.winePrefix);
    for (const QString &place : scan.places)
        appendOnce(result.lookedIn, place);
    result.prefixCount = scan.prefixCount;
    result.candidates = newestFirst(scan.found);
    if (result.candidates.size() == 1) {
        result.outcome = Outcome::Found;
        result.source = Source::WinePrefix;
        result.documents = result.candidates.constFirst();
    } else if (result.candidates.size() > 1) {
        result.outcome = Outcome::Ask;
    }
    return result;
}

QStringList foundDocuments(const Inputs &inputs)
{
    QStringList found;
    for (const QString &documents : {inputs.rememberedDocuments, inputs.standardDocuments}) {
        if (holdsGame(documents))
            found.append(documents);
    }
    if (inputs.scanPrefixes)
        found += scanPrefixes(inputs.home, inputs.winePrefix).found;
    return newestFirst(found);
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
        QFile vdf(join(root, QLatin1String("steamapps/libraryfolders.vdf")));
        if (!vdf.open(QIODevice::ReadOnly))
            continue;
        for (const QString &library : libraryPathsFromVdf(vdf.readAll()))
            add(library);
    }
    return libraries;
}

QStringList libraryPathsFromVdf(const QByteArray &text)
{
    // "libraryfolders" { "0" { "path" "/home/me/.local/share/Steam" ... "apps" { ... } } }
    // and, from older clients, "LibraryFolders" { "TimeNextStatsReport" "..." "1" "/mnt/games" }.
    QStringList paths;
    int depth = 0;
    QString key;
    bool haveKey = false;
    for (const VdfToken &token : vdfTokens(QString::fromUtf8(text))) {
        switch (token.kind) {
        case VdfToken::Open:
            ++depth;
            haveKey = false;
            break;
        case VdfToken::Close:
            depth = std::max(0, depth - 1);
            haveKey = false;
            break;
        case VdfToken::String:
            if (!haveKey) {
                key = token.text;
                haveKey = true;
                break;
            }
            haveKey = false;
            if ((depth == 2 && key.compare(QLatin1String("path"), Qt::CaseInsensitive) == 0)
                || (depth == 1 && isNumber(key))) {
                if (QDir::isAbsolutePath(token.text))
                    appendOnce(paths, token.text);
            }
            break;
        }
    }
    return paths;
}

QString rememberedDocuments()
{
    return programSettings().value(SettingsKey).toString();
}

void rememberDocuments(const QString &documents)
{
    QSettings settings = programSettings();
    if (documents.isEmpty())
        settings.remove(SettingsKey);
    else
        settings.setValue(SettingsKey, documents);
}

QString NotFoundText::details() const
{
    return QCoreApplication::translate("GameSearch", "Looked for “EA Games/The Sims 2” in:")
        + QLatin1Char('\n') + places.join(QLatin1Char('\n'));
}

NotFoundText notFoundText(const QStringList &lookedIn, const QString &home)
{
    NotFoundText text;
    text.line = QCoreApplication::translate(
        "GameSearch", "No game folder found. Start the game once, or right-click to choose it.");
    const QString base = QDir::cleanPath(home);
    const bool shorten = !home.isEmpty() && base != QLatin1String("/");
    for (const QString &place : lookedIn) {
        if (shorten && place == base)
            text.places.append(QStringLiteral("~"));
        else if (shorten && place.startsWith(base + QLatin1Char('/')))
            text.places.append(QLatin1Char('~') + place.mid(base.size()));
        else
            text.places.append(place);
    }
    return text;
}

} // namespace GameSearch
