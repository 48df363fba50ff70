#include "bodyshop/backgroundcolour.h"

#include "bodyshop/backgroundbitmap.h"
#include "files/fileread.h"

#include <QByteArray>
#include <QtEndian>
#include <cstring>

namespace {

constexpr int HeadersSize = 14 + 40; // file header, BITMAPINFOHEADER
constexpr int RowBytes = BackgroundWidth * 3; // 24 bits a pixel: no padding at this width

} // namespace

std::optional<quint32> backgroundColour(const QString &path)
{
    const QByteArray file = readRegularFile(path, LargestBackgroundFile).bytes;
    if (file.size() < HeadersSize || !file.startsWith("BM"))
        return std::nullopt;
    const char *h = file.constData();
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

    const qint64 pixelBytes = qint64(RowBytes) * BackgroundHeight;
    if (file.size() - qint64(pixelOffset) < pixelBytes)
        return std::nullopt;
    // One colour: every pixel of the first row equals the one before it, and
    // every row equals the first.
    const char *p = h + pixelOffset;
    if (std::memcmp(p, p + 3, RowBytes - 3) != 0)
        return std::nullopt;
    for (int y = 1; y < BackgroundHeight; ++y)
        if (std::memcmp(p + qsizetype(y) * RowBytes, p, RowBytes) != 0)
            return std::nullopt;
    // Pixels are stored blue, green, red.
    const auto byte = [p](int i) { return quint32(quint8(p[i])); };
    return byte(2) | byte(1) << 8 | byte(0) << 16;
}
