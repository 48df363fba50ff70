// Writing the background bitmap, printed as a ratio to a raw write of the same
// number of bytes in the same run (and to a raw write that also waits for the
// disk, as the bitmap's safe replace does).
// Run: tavelin_bench_bitmap [scratch folder]
#include "backgroundbitmap.h"

#include "benchutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

void rawWrite(const QByteArray &path, const QByteArray &bytes, bool sync)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    if (sync)
        ::fdatasync(fd);
    ::close(fd);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch(scratchTemplate(argc, argv));
    if (!scratch.isValid())
        return 1;
    const QString ours = scratch.filePath("userBkg.bmp");
    const QByteArray raw = QFile::encodeName(scratch.filePath("raw.bmp"));
    const QByteArray sameSize(backgroundBitmapBytes(0).size(), 'x');

    const double write = bestOf(20, [&] { writeBackgroundBitmap(ours, 0x3366CC); });
    const double rawPlain = bestOf(20, [&] { rawWrite(raw, sameSize, false); });
    const double rawSynced = bestOf(20, [&] { rawWrite(raw, sameSize, true); });
    const double build = bestOf(20, [&] { (void)backgroundBitmapBytes(0x3366CC); });
    report("background bitmap (raw write)", write, rawPlain);
    report("background bitmap (raw write, then sync)", write, rawSynced);
    std::printf("%-44s %9.2f ms\n", "of which building the pixels", build);
    return 0;
}
