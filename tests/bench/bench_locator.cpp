// The search for the game against the least any search of the same folders must
// do, in two kinds of home: one Steam library with 1, 50 and 500 Proton
// prefixes, and 64 and 256 Steam libraries named by libraryfolders.vdf.
//
// The floor is bare listings: opendir and readdir of each folder the search
// reads, the missing ones included, and for the libraries one read of the
// library list and one stat of each library (the least that tells a library
// reached through a link from one named twice). It leaves out what no plain
// program needs: reading the library paths out of the list's text (it is handed
// them), the search's text for the places it looked in, and telling which game
// folder is the newest. The two run in turns, each pair giving one ratio, judged
// on processor time (the work is the process's own and the kernel's on its
// behalf). Fails when the search does not find the one game of each home, or the
// listing does not see every folder.
//
// Linear: what the 192 libraries beyond 64 cost the search, against the floor.
// Under callgrind (tests/bench/callgrind.sh) each search and floor is counted,
// and the search's instructions per library judged; (Ir at 256 - Ir at 64) / 192
// is what one more library costs.
// Run: tavelin_bench_locator [--full] [--runs N] [scratch folder]
#include "game/gamesearch.h"
#include "tests/bench/pairedruns.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr double PrefixGoal = 1.5;  // the search over many prefixes against the bare reads
constexpr double LibraryGoal = 1.2; // the search over many libraries against the bare reads
constexpr double LinearGoal = 1.2;  // what 192 more libraries cost, against what they cost the floor
// The search's own instructions for each library, the list's text read and the
// places named included: about 11,000 at 64 and at 256 when linear. (The floor's
// work is the kernel's, which callgrind does not count: no ratio of instructions
// says anything here.)
constexpr double LibraryInstructions = 15000;

// Entries of a folder, not counting hidden ones; -1 when it cannot be read.
int bareListing(const char *folder)
{
    DIR *d = opendir(folder);
    if (!d)
        return -1;
    int n = 0;
    while (const dirent *e = readdir(d))
        n += e->d_name[0] != '.';
    closedir(d);
    return n;
}

struct Home {
    QTemporaryDir dir;
    QString expected;             // the game folder the search must find
    QByteArrayList fixedFolders;  // read once each, whatever the number of prefixes
    QByteArray vdf;               // the library list
    QByteArrayList libraries;     // the libraries it names, beyond Steam's own root
    QByteArrayList compatdatas;   // every library's prefixes folder
    int expectedEntries = 0;      // what the bare reads must see
};

void mkpath(const QString &path)
{
    QDir().mkpath(path);
}

// A Steam root as the client leaves it: ~/.steam/steam links to it, and its
// library list names it and `libraries` - 1 more libraries, each with its
// (empty) prefixes folder. Every prefix has the two users Proton makes. The
// Legacy Collection is in one prefix, three quarters of the way down: of the
// root's `prefixes` when there is one library, else of the libraries, in a
// library of its own prefix.
bool makeHome(Home &h, int prefixes, int libraries)
{
    if (!h.dir.isValid())
        return false;
    const QString home = h.dir.path();
    const QString root = home + QStringLiteral("/.local/share/Steam");
    const auto addPrefix = [&](const QString &compatdata, int app) {
        const QString users = compatdata + QStringLiteral("/%1/pfx/drive_c/users").arg(app);
        mkpath(users + QStringLiteral("/steamuser/Documents"));
        mkpath(users + QStringLiteral("/Public/Documents"));
        mkpath(users + QStringLiteral("/../windows/system32"));
        h.expectedEntries += 2;
        if (app == 3314070) {
            const QString game = users + QStringLiteral("/steamuser/Documents/EA Games/The Sims 2 Legacy");
            mkpath(game + QStringLiteral("/Music"));
            mkpath(game + QStringLiteral("/Config"));
            h.expected = game;
            ++h.expectedEntries;
        }
    };
    const QString rootCompatdata = root + QStringLiteral("/steamapps/compatdata");
    mkpath(rootCompatdata);
    for (int i = 0; i < prefixes; ++i)
        addPrefix(rootCompatdata, libraries == 1 && i == prefixes * 3 / 4 ? 3314070 : 2000000 + i * 1010);
    // The root is read as ~/.steam/steam, the spelling found first.
    mkpath(home + QStringLiteral("/.steam"));
    QFile::link(root, home + QStringLiteral("/.steam/steam"));
    const QByteArray linkedRoot = QFile::encodeName(home + QStringLiteral("/.steam/steam"));
    h.compatdatas.append(linkedRoot + "/steamapps/compatdata");
    if (libraries == 1 && !h.expected.isEmpty())
        h.expected.replace(root, QFile::decodeName(linkedRoot));

    QByteArray text = "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + root.toUtf8() + "\"\n\t}\n";
    for (int i = 1; i < libraries; ++i) {
        const QString library = home + QStringLiteral("/mnt/disk%1/SteamLibrary").arg(i);
        const QString compatdata = library + QStringLiteral("/steamapps/compatdata");
        mkpath(compatdata);
        if (i == libraries * 3 / 4)
            addPrefix(compatdata, 3314070);
        h.libraries.append(QFile::encodeName(library));
        h.compatdatas.append(QFile::encodeName(compatdata));
        text += "\t\"" + QByteArray::number(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + library.toUtf8()
            + "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"312\"\n\t\t}\n\t}\n";
    }
    QFile vdf(root + QStringLiteral("/steamapps/libraryfolders.vdf"));
    if (!vdf.open(QIODevice::WriteOnly) || vdf.write(text + "}\n") != text.size() + 2)
        return false;
    vdf.close();
    h.vdf = QFile::encodeName(vdf.fileName());
    for (const char *fixed : {"/Documents/EA Games", "/.wine/drive_c/users",
                              "/.var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata", "/Games",
                              "/.local/share/bottles/bottles", "/.var/app/com.usebottles.bottles/data/bottles/bottles",
                              "/.PlayOnLinux/wineprefix"})
        h.fixedFolders.append(QFile::encodeName(home) + fixed);
    return true;
}

// A path built in place, as a plain C program builds it: no allocation.
class PathBuffer
{
public:
    size_t size() const { return m_size; }
    const char *c_str() const { return m_path; }
    void truncate(size_t size)
    {
        m_size = size;
        m_path[size] = 0;
    }
    // False when the path would not fit.
    bool append(const char *part, size_t length)
    {
        if (m_size + length >= sizeof m_path)
            return false;
        std::memcpy(m_path + m_size, part, length);
        truncate(m_size + length);
        return true;
    }
    bool append(const char *part) { return append(part, std::strlen(part)); }

private:
    char m_path[PATH_MAX] = {};
    size_t m_size = 0;
};

// What the floor keeps from one run to the next, as a program would.
struct FloorBuffers {
    std::vector<char> vdf = std::vector<char>(64 * 1024);
    std::vector<std::pair<dev_t, ino_t>> identities;
    PathBuffer path;
};

// What the search reads, read bare: the library list once (read whole, as the
// search does, its paths not taken out of it), a stat of each library, their
// identities sorted to find any seen twice, each fixed place, each prefixes
// folder, each prefix's users folder, each user's two documents folders' "EA
// Games", and the one game's folder name. Returns the number of entries seen.
int bareReads(const Home &h, FloorBuffers &buffers)
{
    const int vdf = ::open(h.vdf.constData(), O_RDONLY | O_CLOEXEC);
    if (vdf < 0)
        return -1;
    while (::read(vdf, buffers.vdf.data(), buffers.vdf.size()) > 0) {
    }
    ::close(vdf);
    buffers.identities.clear();
    for (const QByteArray &library : h.libraries) {
        struct stat st;
        if (::stat(library.constData(), &st) != 0)
            return -1;
        buffers.identities.emplace_back(st.st_dev, st.st_ino);
    }
    std::sort(buffers.identities.begin(), buffers.identities.end());
    if (std::adjacent_find(buffers.identities.begin(), buffers.identities.end()) != buffers.identities.end())
        return -1;
    int entries = 0;
    for (const QByteArray &folder : h.fixedFolders)
        entries += std::max(0, bareListing(folder.constData()));
    PathBuffer &path = buffers.path;
    for (const QByteArray &compatdata : h.compatdatas) {
        path.truncate(0);
        path.append(compatdata.constData(), size_t(compatdata.size()));
        const size_t compatdataEnd = path.size();
        DIR *d = opendir(path.c_str());
        if (!d)
            return -1;
        while (const dirent *e = readdir(d)) {
            if (e->d_name[0] == '.')
                continue;
            path.truncate(compatdataEnd);
            if (!path.append("/") || !path.append(e->d_name) || !path.append("/pfx/drive_c/users"))
                continue;
            const size_t usersEnd = path.size();
            DIR *u = opendir(path.c_str());
            if (!u)
                continue;
            while (const dirent *user = readdir(u)) {
                if (user->d_name[0] == '.')
                    continue;
                ++entries;
                for (const char *documents : {"/Documents/EA Games", "/My Documents/EA Games"}) {
                    path.truncate(usersEnd);
                    if (path.append("/") && path.append(user->d_name) && path.append(documents))
                        entries += std::max(0, bareListing(path.c_str()));
                }
            }
            closedir(u);
        }
        closedir(d);
    }
    return entries;
}

struct Measured {
    PairedRuns runs;
    bool ok = false;
};

// The search in a home of `prefixes` prefixes in `libraries` libraries against
// the bare reads of the same folders.
Measured measure(const QString &scratch, int prefixes, int libraries, int pairs, const QByteArray &step)
{
    Measured m;
    Home h{QTemporaryDir(scratch + QStringLiteral("/bench-XXXXXX")), {}, {}, {}, {}, {}, {}};
    if (!makeHome(h, prefixes, libraries)) {
        std::fprintf(stderr, "could not make the home\n");
        return m;
    }
    GameSearch::Inputs inputs;
    inputs.standardDocuments = h.dir.filePath(QStringLiteral("Documents"));
    inputs.home = h.dir.path();
    inputs.scanPrefixes = true;
    if (GameSearch::steamLibraries(inputs.home).size() != libraries + 1) { // and the missing Flatpak root
        std::fprintf(stderr, "%d libraries: the search sees %lld\n", libraries,
                     qlonglong(GameSearch::steamLibraries(inputs.home).size()));
        return m;
    }
    FloorBuffers buffers;
    bool checked = true;
    QString found;
    m.runs = runTimedPairs(
        pairs,
        [&](int) {
            Times took;
            GameSearch::Result r;
            {
                const CountedStep counted(step);
                const Stopwatch watch;
                r = GameSearch::locate(inputs);
                took = watch.elapsed();
            }
            found = r.gameFolder;
            checked = checked && r.outcome == GameSearch::Outcome::Found && r.gameFolder == h.expected;
            return took;
        },
        [&](int) {
            Times took;
            int entries = 0;
            {
                const CountedStep counted(step + " floor");
                const Stopwatch watch;
                entries = bareReads(h, buffers);
                took = watch.elapsed();
            }
            checked = checked && entries == h.expectedEntries;
            return took;
        });
    if (!checked) {
        std::fprintf(stderr, "%s: the search or the listing went wrong (found \"%s\", expected \"%s\")\n",
                     step.constData(), qPrintable(found), qPrintable(h.expected));
        return m;
    }
    m.ok = true;
    return m;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const BenchArguments args = benchArguments(argc, argv);
    const int pairs = args.runs > 0 ? args.runs : args.full ? 201 : 41;

    std::printf("The search for the game against bare listings of the same folders, %d pairs each\n", pairs);
    for (const int prefixes : {1, 50, 500}) {
        const QByteArray step = "search, " + QByteArray::number(prefixes) + " prefixes";
        const Measured m = measure(args.folder, prefixes, 1, pairs, step);
        if (!m.ok)
            return 1;
        reportPairs(step.constData(), m.runs, Goal{PrefixGoal, Judged::Processor}, "search / bare listings");
    }

    constexpr int Fewer = 64;
    constexpr int More = 256; // as many as one library list is read for
    PairedRuns fewer;
    for (const int libraries : {Fewer, More}) {
        const QByteArray step = "search, " + QByteArray::number(libraries) + " Steam libraries";
        const Measured m = measure(args.folder, 0, libraries, pairs, step);
        if (!m.ok)
            return 1;
        instructionGoal(step.constData(), LibraryInstructions, libraries);
        reportPairs(step.constData(), m.runs, Goal{LibraryGoal, Judged::Processor}, "search / bare listings");
        std::printf("%-50s per library: search %.2f us, floor %.2f us (processor time)\n", "",
                    median(m.runs.oursCpu) * 1e3 / libraries, median(m.runs.floorCpu) * 1e3 / libraries);
        if (libraries == Fewer) {
            fewer = m.runs;
            continue;
        }
        // Pair by pair: what the 192 libraries more cost the search, against what
        // they cost the floor. A search that does more for each library the more
        // there are grows faster than the floor's bare reads.
        std::vector<double> growth;
        for (size_t i = 0; i < std::min(fewer.oursCpu.size(), m.runs.oursCpu.size()); ++i)
            growth.push_back((m.runs.oursCpu[i] - fewer.oursCpu[i])
                             / std::max(m.runs.floorCpu[i] - fewer.floorCpu[i], 1e-6));
        printGoal("linear: the 192 more libraries' processor time / the floor's <= 1.20", growth,
                  LinearGoal);
        std::fflush(stdout);
    }
    return benchExitStatus();
}
