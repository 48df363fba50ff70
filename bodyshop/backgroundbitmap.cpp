#include "bodyshop/backgroundbitmap.h"

#include "files/fileread.h"
#include "files/filewrite.h"
#include "dialogs/messages.h"

#include <QCoreApplication>
#include <QtEndian>
#include <cstring>

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr int RowSize = BackgroundWidth * 3; // already a multiple of four
constexpr int PixelBytes = RowSize * BackgroundHeight;
constexpr qint32 PixelsPerMetreAt96Dpi = 3780;

void put16(char *at, quint16 v) { qToLittleEndian(v, at); }
void put32(char *at, quint32 v) { qToLittleEndian(v, at); }

} // namespace

QByteArray backgroundBitmapBytes(quint32 rgb)
{
    QByteArray bytes(FileHeaderSize + InfoHeaderSize + PixelBytes, Qt::Uninitialized);
    char *p = bytes.data();
    // File header.
    p[0] = 'B';
    p[1] = 'M';
    put32(p + 2, quint32(bytes.size()));
    put32(p + 6, 0);
    put32(p + 10, FileHeaderSize + InfoHeaderSize);
    // Information header (BITMAPINFOHEADER).
    char *h = p + FileHeaderSize;
    put32(h + 0, InfoHeaderSize);
    put32(h + 4, BackgroundWidth);
    put32(h + 8, BackgroundHeight); // positive: rows bottom-up
    put16(h + 12, 1);               // planes
    put16(h + 14, 24);              // bits a pixel
    put32(h + 16, 0);               // no compression
    put32(h + 20, PixelBytes);
    put32(h + 24, PixelsPerMetreAt96Dpi);
    put32(h + 28, PixelsPerMetreAt96Dpi);
    put32(h + 32, 0);               // no colour table
    put32(h + 36, 0);
    // Pixels are stored blue, green, red. One row, then copies of it.
    char *pixels = h + InfoHeaderSize;
    const char blue = char((rgb >> 16) & 0xFF);
    const char green = char((rgb >> 8) & 0xFF);
    const char red = char(rgb & 0xFF);
    for (int x = 0; x < BackgroundWidth; ++x) {
        pixels[3 * x] = blue;
        pixels[3 * x + 1] = green;
        pixels[3 * x + 2] = red;
    }
    for (int y = 1; y < BackgroundHeight; ++y)
        std::memcpy(pixels + qsizetype(y) * RowSize, pixels, RowSize);
    return bytes;
}

QString writeBackgroundBitmap(const QString &path, quint32 rgb)
{
    return replaceFileContents(path, backgroundBitmapBytes(rgb));
}

QByteArray readBackgroundBitmap(const QString &path)
{
    // Bytes only when the whole file was read; anything else is no preview.
    return readRegularFile(path, LargestBackgroundFile).bytes;
}

QString backgroundSaveFailedText(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("BodyShop", "The background colour could not be saved to") + CR
        + path + CR + CR + reason;
}
