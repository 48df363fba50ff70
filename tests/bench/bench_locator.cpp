// The search for the game over a home with 1, 50 and 500 Proton prefixes, against
// the least any search of the same folders must do: one bare listing (opendir and
// readdir) of each folder the search reads, the ones that are missing included.
// The two run in turns, each pair giving one ratio; the figure is the median
// ratio with its least and greatest. Fails when the search does not find the one
// game of each home, or the listing does not see every folder.
// Run: tavelin_bench_locator [--full] [scratch folder]
#include "game/gamesearch.h"
#include "tests/bench/pairedruns.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <dirent.h>

namespace {

constexpr double SearchGoal = 1.5; // the search against the bare reads of the same folders

// Entries of a folder, not counting hidden ones; -1 when it cannot be read.
int bareListing(const QByteArray &folder)
{
    DIR *d = opendir(folder.constData());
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
    QByteArray compatdata;
};

// A Steam root as the client leaves it: ~/.steam/steam links to it, its library
// list names it, and every prefix has the two users Proton makes. The Legacy
// Collection is in one prefix, three quarters of the way down.
bool makeHome(Home &h, int prefixes)
{
    if (!h.dir.isValid())
        return false;
    const QString home = h.dir.path();
    const QString root = home + QStringLiteral("/.local/share/Steam");
    const QString compatdata = root + QStringLiteral("/steamapps/compatdata");
    for (int i = 0; i < prefixes; ++i) {
        const int app = i == prefixes * 3 / 4 ? 3314070 : 2000000 + i * 1010;
        const QString users = compatdata + QStringLiteral("/%1/pfx/drive_c/users").arg(app);
        QDir().mkpath(users + QStringLiteral("/steamuser/Documents"));
        QDir().mkpath(users + QStringLiteral("/Public/Documents"));
        QDir().mkpath(users + QStringLiteral("/../windows/system32"));
        if (app == 3314070) {
            const QString game = users + QStringLiteral("/steamuser/Documents/EA Games/The Sims 2 Legacy");
            QDir().mkpath(game + QStringLiteral("/Music"));
            QDir().mkpath(game + QStringLiteral("/Config"));
            h.expected = home + QStringLiteral("/.steam/steam/steamapps/compatdata/3314070/pfx/drive_c/users/"
                                               "steamuser/Documents/EA Games/The Sims 2 Legacy");
        }
    }
    QDir().mkpath(home + QStringLiteral("/.steam"));
    QFile::link(root, home + QStringLiteral("/.steam/steam"));
    QFile vdf(root + QStringLiteral("/steamapps/libraryfolders.vdf"));
    if (!vdf.open(QIODevice::WriteOnly))
        return false;
    vdf.write(QStringLiteral("\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"%1\"\n\t}\n}\n").arg(root).toUtf8());
    vdf.close();
    h.compatdata = QFile::encodeName(home + QStringLiteral("/.steam/steam/steamapps/compatdata"));
    for (const char *fixed : {"/Documents/EA Games", "/.wine/drive_c/users",
                              "/.var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata", "/Games",
                              "/.local/share/bottles/bottles", "/.var/app/com.usebottles.bottles/data/bottles/bottles",
                              "/.PlayOnLinux/wineprefix"})
        h.fixedFolders.append(QFile::encodeName(home) + fixed);
    return true;
}

// What the search reads, read bare: each fixed place, the compatdata folder, each
// prefix's users folder, each user's two documents folders' "EA Games", and the
// one game's folder name. Returns the number of entries seen.
int bareReads(const Home &h)
{
    int entries = 0;
    for (const QByteArray &folder : h.fixedFolders)
        entries += std::max(0, bareListing(folder));
    DIR *d = opendir(h.compatdata.constData());
    if (!d)
        return -1;
    while (const dirent *e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        const QByteArray users = h.compatdata + '/' + e->d_name + "/pfx/drive_c/users";
        DIR *u = opendir(users.constData());
        if (!u)
            continue;
        while (const dirent *user = readdir(u)) {
            if (user->d_name[0] == '.')
                continue;
            ++entries;
            for (const char *documents : {"/Documents/EA Games", "/My Documents/EA Games"})
                entries += std::max(0, bareListing(users + '/' + user->d_name + documents));
        }
        closedir(u);
    }
    closedir(d);
    return entries;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const BenchArguments args = benchArguments(argc, argv);
    const int pairs = args.full ? 201 : 41;

    std::printf("The search for the game against bare listings of the same folders, %d pairs each\n", pairs);
    for (const int prefixes : {1, 50, 500}) {
        Home h{QTemporaryDir(args.folder + QStringLiteral("/bench-XXXXXX")), {}, {}, {}};
        if (!makeHome(h, prefixes)) {
            std::fprintf(stderr, "could not make the home\n");
            return 1;
        }
        GameSearch::Inputs inputs;
        inputs.standardDocuments = h.dir.filePath(QStringLiteral("Documents"));
        inputs.home = h.dir.path();
        inputs.scanPrefixes = true;

        QElapsedTimer first;
        first.start();
        const GameSearch::Result cold = GameSearch::locate(inputs);
        const double firstMs = double(first.nsecsElapsed()) / 1e6;
        const int expectedEntries = prefixes * 2 + 1; // two users a prefix, and the game's folder
        bool checked = true;
        const PairedRuns runs = runPairs(
            pairs,
            [&](int) {
                QElapsedTimer t;
                t.start();
                const GameSearch::Result r = GameSearch::locate(inputs);
                const double ms = double(t.nsecsElapsed()) / 1e6;
                checked = checked && r.outcome == GameSearch::Outcome::Found && r.gameFolder == h.expected;
                return ms;
            },
            [&](int) {
                QElapsedTimer t;
                t.start();
                const int entries = bareReads(h);
                const double ms = double(t.nsecsElapsed()) / 1e6;
                checked = checked && entries == expectedEntries;
                return ms;
            });
        if (!checked || cold.gameFolder != h.expected) {
            std::fprintf(stderr, "%d prefixes: the search or the listing went wrong (found \"%s\")\n", prefixes,
                         qPrintable(cold.gameFolder));
            return 1;
        }
        char what[80];
        std::snprintf(what, sizeof what, "%d prefix%s (first search %.2f ms)", prefixes, prefixes == 1 ? "" : "es",
                      firstMs);
        reportPairs(what, runs, SearchGoal);
    }
    return 0; // a figure to read: machines differ
}
