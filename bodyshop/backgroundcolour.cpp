#include "backgroundcolour.h"

#include "backgroundbitmap.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr int HeadersSize = 14 + 40; // file header, BITMAPINFOHEADER
constexpr int RowBytes = BackgroundWidth * 3; // 24 bits a pixel: no padding at this width

// Opens `path` for reading only when it is a regular file, links followed.
bool openRegularFile(const QString &path, QFile &file)
{
#ifdef Q_OS_UNIX
    // Looked at before opening, since opening a FIFO waits for a writer and
    // opening a device may do something; checked again on the open file, which
    // may have been swapped meanwhile.
    const QByteArray name = QFile::encodeName(path);
    struct stat before;
    if (::stat(name.constData(), &before) != 0 || !S_ISREG(before.st_mode))
        return false;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened;
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return false;
    }
    return file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
#else
    if (!QFileInfo(path).isFile())
        return false;
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly);
#endif
}

} // namespace

std::optional<quint32> backgroundColour(const QString &path)
{
    QFile file;
    if (!openRegularFile(path, file))
        return std::nullopt;
    const QByteArray headers = file.read(HeadersSize);
    if (headers.size() != HeadersSize || !headers.startsWith("BM"))
        return std::nullopt;
    const char *h = headers.constData();
    const auto le16 = [h](int at) { return qFromLittleEndian<quint16>(h + at); };
    const auto le32 = [h](int at) { return qFromLittleEndian<quint32>(h + at); };
    const quint32 pixelOffset = le32(10);
    const quint32 infoSize = le32(14);
    const qint32 width = qint32(le32(18));
    const qint32 height = qint32(le32(22)); // negative: rows top-down
    if (infoSize < 40 || pixelOffset < 14 + infoSize || width != BackgroundWidth
        || (height != BackgroundHeight && height != -BackgroundHeight) || le16(26) != 1
        || le16(28) != 24 || le32(30) != 0 /* uncompressed */)
        return std::nullopt;

    if (!file.seek(pixelOffset))
        return std::nullopt;
    const qint64 pixelBytes = qint64(RowBytes) * BackgroundHeight;
    const QByteArray pixels = file.read(pixelBytes);
    if (pixels.size() != pixelBytes)
        return std::nullopt;
    // One colour: every pixel of the first row equals the one before it, and
    // every row equals the first.
    const char *p = pixels.constData();
    if (std::memcmp(p, p + 3, RowBytes - 3) != 0)
        return std::nullopt;
    for (int y = 1; y < BackgroundHeight; ++y)
        if (std::memcmp(p + qsizetype(y) * RowBytes, p, RowBytes) != 0)
            return std::nullopt;
    // Pixels are stored blue, green, red.
    const auto byte = [p](int i) { return quint32(quint8(p[i])); };
    return byte(2) | byte(1) << 8 | byte(0) << 16;
}
