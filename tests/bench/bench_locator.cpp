// The Wine prefix search over a home with 50 Proton prefixes, against the least any
// search of them must do: read the compatdata folder and each prefix's users folder.
// Prints median times; fails when the search does not find the one game.
// Run: tavelin_bench_locator [scratch folder]
#include "game/gamesearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <vector>

namespace {

constexpr int Prefixes = 50;
constexpr int Runs = 201;

template<typename F>
double medianMs(F f)
{
    std::vector<double> times;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + Runs / 2, times.end());
    return times[Runs / 2];
}

int countEntries(const QByteArray &folder)
{
    int n = 0;
    if (DIR *d = opendir(folder.constData())) {
        while (const dirent *e = readdir(d))
            n += e->d_name[0] != '.';
        closedir(d);
    }
    return n;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QTemporaryDir home(base + QStringLiteral("/bench-XXXXXX"));
    if (!home.isValid())
        return 1;

    // A Steam root as the client leaves it: ~/.steam/steam links to it, its library
    // list names it, and every prefix has the two users Proton makes.
    const QString root = home.filePath(QStringLiteral(".local/share/Steam"));
    const QString compatdata = root + QStringLiteral("/steamapps/compatdata");
    QString expected;
    for (int i = 0; i < Prefixes; ++i) {
        const QString users = compatdata + QStringLiteral("/%1/pfx/drive_c/users").arg(2000000 + i * 1010);
        QDir().mkpath(users + QStringLiteral("/steamuser/Documents"));
        QDir().mkpath(users + QStringLiteral("/Public/Documents"));
        QDir().mkpath(users + QStringLiteral("/../windows/system32"));
        if (i == Prefixes * 3 / 4) {
            QDir().mkpath(GameSearch::gameFolder(users + QStringLiteral("/steamuser/Documents")));
            // Found through the first Steam root, the link.
            expected = home.filePath(QStringLiteral(".steam/steam/steamapps/compatdata/%1/pfx/drive_c/users/steamuser/Documents")
                                         .arg(2000000 + i * 1010));
        }
    }
    QDir().mkpath(home.filePath(QStringLiteral(".steam")));
    QFile::link(root, home.filePath(QStringLiteral(".steam/steam")));
    QFile vdf(root + QStringLiteral("/steamapps/libraryfolders.vdf"));
    vdf.open(QIODevice::WriteOnly);
    vdf.write(QStringLiteral("\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"%1\"\n\t}\n}\n").arg(root).toUtf8());
    vdf.close();

    GameSearch::Inputs inputs;
    inputs.standardDocuments = home.filePath(QStringLiteral("Documents"));
    inputs.home = home.path();
    inputs.scanPrefixes = true;

    QElapsedTimer first;
    first.start();
    GameSearch::Result result = GameSearch::locate(inputs);
    const double firstMs = double(first.nsecsElapsed()) / 1e6;
    if (result.outcome != GameSearch::Outcome::Found || result.documents != expected) {
        std::fprintf(stderr, "the search did not find the game: %s\n", qPrintable(result.documents));
        return 1;
    }

    const double search = medianMs([&] { result = GameSearch::locate(inputs); });
    int entries = 0;
    const QByteArray compat = QFile::encodeName(compatdata);
    const double listing = medianMs([&] {
        entries = 0;
        if (DIR *d = opendir(compat.constData())) {
            while (const dirent *e = readdir(d)) {
                if (e->d_name[0] != '.')
                    entries += countEntries(compat + '/' + e->d_name + "/pfx/drive_c/users");
            }
            closedir(d);
        }
    });
    if (entries != 2 * Prefixes)
        return 1;

    std::printf("%d Proton prefixes, median of %d runs (first search %.2f ms)\n", Prefixes, Runs, firstMs);
    std::printf("%-44s %9.3f ms   bare listing %9.3f ms   ratio %5.2f\n", "search of the prefixes", search, listing,
                search / listing);
    return 0;
}
