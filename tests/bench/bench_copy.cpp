// Import and Export of a large file as the player waits for them: the copy until
// the new file is on the disk in its place. The floor is as durable: cp, then a
// sync of that file. Everything is synced before each run, so that no run pays
// for another's unwritten pages; every copy is checked byte for byte.
// Run: tavelin_bench_copy [--full] [scratch folder]
// (--full: 200 MB and more pairs; point the folder at btrfs or XFS to see clones.)
#include "media/filecopy.h"
#include "media/importrules.h"

#include "tests/bench/pairedruns.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

namespace {

bool sameBytes(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd()) {
        if (fa.read(4 << 20) != fb.read(4 << 20))
            return false;
    }
    return true;
}

QByteArray quoted(const QString &path)
{
    return '\'' + QFile::encodeName(path) + '\'';
}

double childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const BenchArguments args = benchArguments(argc, argv);
    QTemporaryDir scratch(args.folder + QStringLiteral("/bench-XXXXXX"));
    if (!scratch.isValid())
        return 1;
    const int megabytes = args.full ? 200 : 8;
    const int pairs = args.full ? 7 : 3;

    const QString source = scratch.filePath(QStringLiteral("Downloads/Big Movie.avi"));
    const QString station = scratch.filePath(QStringLiteral("Movies/tvComedy"));
    QDir().mkpath(QFileInfo(source).absolutePath());
    QDir().mkpath(station);
    {
        QFile f(source);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (int i = 0; i < megabytes; ++i) {
            for (qsizetype j = 0; j < block.size(); ++j)
                block[j] = char((i * 131 + j * 7 + j / 4093) & 0xFF);
            f.write(block);
        }
    }
    const QString imported = station + QStringLiteral("/Big Movie.avi");
    const QString exported = scratch.filePath(QStringLiteral("exported.avi"));
    const QString floorCopy = scratch.filePath(QStringLiteral("cp.avi"));
    const QByteArray cp = "cp -f " + quoted(source) + ' ' + quoted(floorCopy) + " && sync "
        + quoted(floorCopy);

    bool ok = true;
    const auto prepare = [](const QString &target) {
        QFile::remove(target);
        ::sync();
    };
    const auto floor = [&](int) {
        prepare(floorCopy);
        // The processor time of cp and sync is their own, not this process's.
        const double childrenBefore = childrenCpuMs();
        const Stopwatch watch;
        const int status = std::system(cp.constData());
        Times took = watch.elapsed();
        took.cpu += childrenCpuMs() - childrenBefore;
        if (status != 0 || !sameBytes(source, floorCopy)) {
            std::fprintf(stderr, "FAILED: cp and sync\n");
            ok = false;
        }
        return took;
    };
    const auto ours = [&](const QString &target, auto copy) {
        return [&, target, copy](int) {
            prepare(target);
            const Stopwatch watch;
            const CopyResult result = copy();
            const Times took = watch.elapsed();
            if (result.status != CopyResult::Copied || !sameBytes(source, target)) {
                std::fprintf(stderr, "FAILED: copy to %s: %s\n", qPrintable(target),
                             qPrintable(result.reason));
                ok = false;
            }
            return took;
        };
    };

    char what[80];
    std::snprintf(what, sizeof what, "Import of %d MB (cp && sync)", megabytes);
    const PairedRuns import = runTimedPairs(
        pairs, ours(imported, [&] { return copyIntoStation({QFile::encodeName(source), imported}); }), floor);
    if (!ok)
        return 1;
    reportPairs(what, import, Goal{1.0, Judged::Wall});
    std::snprintf(what, sizeof what, "Export of %d MB (cp && sync)", megabytes);
    const PairedRuns exporting = runTimedPairs(
        pairs, ours(exported, [&] { return copyFileReplacing(imported, exported); }), floor);
    if (!ok)
        return 1;
    reportPairs(what, exporting, Goal{1.0, Judged::Wall});
    return benchExitStatus();
}
