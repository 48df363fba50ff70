// Listing speed, printed as ratios to a plain baseline measured in the same run
// on the same files: a raw directory read and sort. Copies: bench_copy.
// Run: tavelin_bench_media [scratch folder]
#include "stations.h"
#include "tracks.h"

#include "benchutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <strings.h>
#include <vector>

namespace {

std::vector<std::string> rawList(const QByteArray &folder, bool dirs)
{
    std::vector<std::string> names;
    if (DIR *d = opendir(folder.constData())) {
        while (dirent *e = readdir(d)) {
            if (e->d_name[0] == '.')
                continue;
            if ((e->d_type == DT_DIR) != dirs)
                continue;
            names.emplace_back(e->d_name);
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end(),
              [](const std::string &a, const std::string &b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
    return names;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch(scratchTemplate(argc, argv));
    if (!scratch.isValid())
        return 1;

    // A station of 20,000 files, most of them tracks.
    const QString station = scratch.filePath("station");
    QDir().mkpath(station);
    for (int i = 0; i < 20000; ++i) {
        const char *ext = i % 10 == 0 ? ".txt" : (i % 3 ? ".mp3" : ".MP3");
        QFile f(station + QStringLiteral("/Track %1 song%2").arg(20000 - i).arg(QLatin1String(ext)));
        f.open(QIODevice::WriteOnly);
    }
    TrackFolder tracks;
    tracks.path = station;
    tracks.pattern = mediaPattern(false);
    const double oursTracks = bestOf(5, [&] { tracks.refresh(); });
    const double rawTracks = bestOf(5, [&] { rawList(QFile::encodeName(station), false); });
    report("track list of 20,000 files", oursTracks, rawTracks);

    // A media folder of 1,000 stations.
    const QString media = scratch.filePath("media");
    for (int i = 0; i < 1000; ++i)
        QDir().mkpath(media + QStringLiteral("/Station %1").arg(1000 - i));
    const double oursStations = bestOf(5, [&] { buildStationCatalogue(media); });
    const double rawStations = bestOf(5, [&] { rawList(QFile::encodeName(media), true); });
    report("station list of 1,000 folders", oursStations, rawStations);

    return 0;
}
