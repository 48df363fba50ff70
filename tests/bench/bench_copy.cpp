// Import and Export of a large file as the player waits for them, to two points:
// until the program returns (the new file's bytes on the disk and the file in its
// place: what the player sees), and until durable (the folder synced too, so that
// the rename itself survives a crash: the program does that on a worker after it
// returns, and finishFolderSyncs() waits for it).
//
// The floor is the plainest durable copy, in this process: a new file beside the
// target, the bytes copied by the kernel (copy_file_range, or read and write
// where it cannot) in pieces of 4 MiB, each piece's way to the disk started as
// soon as it is copied, fdatasync, close, rename into place; then, for "until
// durable", fsync of the folder. (A copy that leaves the whole file to the last
// fdatasync waits for the disk after copying instead of while copying: at 200 MB
// the program beat such a floor by 14 %.) It leaves out what the program adds
// for safety: the checks of the source and the target, a new file without a
// name until it is complete, the old file's permissions and attributes, and
// waiting for each piece before the next, for the progress. Everything is synced
// before each run, so that no run pays for another's unwritten pages; every copy
// is checked byte for byte.
// Judged on wall time: the wait is for the disk.
// Run: tavelin_bench_copy [--full] [scratch folder]
// (--full: 200 MB and more pairs; point the folder at btrfs or XFS to see clones.)
#include "files/filewrite.h"
#include "media/filecopy.h"
#include "media/importrules.h"

#include "tests/bench/pairedruns.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr double CopyGoal = 1.2; // a copy until returned, and until durable, against the floor
constexpr size_t Piece = 4 << 20;  // the floor's piece, as large as the program's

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

// Copies by hand what the kernel would not copy, from where it is.
bool readAndWrite(int in, int out, std::vector<char> &buffer, off_t done)
{
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n == 0)
            return true;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        for (ssize_t at = 0; at < n;) {
            const ssize_t written = ::write(out, buffer.data() + at, size_t(n - at));
            if (written <= 0)
                return false;
            at += written;
        }
        ::sync_file_range(out, done, n, SYNC_FILE_RANGE_WRITE);
        done += n;
    }
}

// The floor: returns the time until durable, and in `returned` the time when the
// file was in its place.
Times plainDurableCopy(const QByteArray &source, const QByteArray &target, const QByteArray &folder,
                       std::vector<char> &buffer, Times *returned, bool *ok)
{
    const QByteArray temporary = target + ".new";
    const Stopwatch watch;
    const int in = ::open(source.constData(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    bool copied = in >= 0 && out >= 0;
    bool kernel = true;
    off_t done = 0;
    while (copied && kernel) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, Piece, 0);
        if (n == 0)
            break;
        if (n < 0 && errno != EINTR)
            kernel = false;
        if (n > 0) {
            ::sync_file_range(out, done, n, SYNC_FILE_RANGE_WRITE);
            done += n;
        }
    }
    if (copied && !kernel)
        copied = readAndWrite(in, out, buffer, done);
    copied = copied && ::fdatasync(out) == 0;
    if (in >= 0)
        ::close(in);
    if (out >= 0)
        copied = ::close(out) == 0 && copied;
    copied = copied && ::rename(temporary.constData(), target.constData()) == 0;
    *returned = watch.elapsed();
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    copied = copied && dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0)
        ::close(dir);
    *ok = copied;
    return watch.elapsed();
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

    bool ok = true;
    const auto prepare = [](const QString &target) {
        QFile::remove(target);
        finishFolderSyncs();
        ::sync();
    };
    std::vector<char> buffer(Piece);
    // The floor copies what the program copies, to a name of its own in the same folder.
    const auto floorFrom = [&](const QString &from, const QString &target, EarlierPoint &returned) {
        return [&, from, target](int run) {
            const QString copy = QFileInfo(target).absolutePath() + QStringLiteral("/floor copy.avi");
            prepare(copy);
            bool copied = false;
            Times atReturn;
            const Times took = plainDurableCopy(QFile::encodeName(from), QFile::encodeName(copy),
                                                QFile::encodeName(QFileInfo(copy).absolutePath()), buffer,
                                                &atReturn, &copied);
            returned.floor[size_t(run)] = atReturn;
            if (!copied || !sameBytes(from, copy)) {
                std::fprintf(stderr, "FAILED: the floor's copy to %s\n", qPrintable(copy));
                ok = false;
            }
            return took;
        };
    };
    const auto ours = [&](const QString &from, const QString &target, auto copy, EarlierPoint &returned) {
        return [&, from, target, copy](int run) {
            prepare(target);
            const Stopwatch watch;
            const CopyResult result = copy();
            returned.ours[size_t(run)] = watch.elapsed();
            finishFolderSyncs();
            const Times took = watch.elapsed();
            if (result.status != CopyResult::Copied || !sameBytes(from, target)) {
                std::fprintf(stderr, "FAILED: copy to %s: %s\n", qPrintable(target),
                             qPrintable(result.reason));
                ok = false;
            }
            return took;
        };
    };
    const auto measure = [&](const char *name, const QString &from, const QString &target, auto copy) {
        EarlierPoint returned(pairs);
        const PairedRuns durable = runTimedPairs(pairs, ours(from, target, copy, returned),
                                                 floorFrom(from, target, returned));
        if (!ok)
            return false;
        char what[96];
        std::snprintf(what, sizeof what, "%s of %d MB, until returned", name, megabytes);
        reportPairs(what, returned.pairs(), Goal{CopyGoal, Judged::Wall}, "copy / plain copy");
        std::snprintf(what, sizeof what, "%s of %d MB, until durable", name, megabytes);
        reportPairs(what, durable, Goal{CopyGoal, Judged::Wall}, "copy / plain copy");
        return true;
    };

    std::printf("Copies against a plain durable copy in this process, %d pairs each\n", pairs);
    if (!measure("Import", source, imported,
                 [&] { return copyIntoStation({QFile::encodeName(source), imported}); }))
        return 1;
    if (!measure("Export", imported, exported, [&] { return copyFileReplacing(imported, exported); }))
        return 1;
    return benchExitStatus();
}
