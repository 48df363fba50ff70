// Writes the program's icon as PNG files for the desktop's icon theme, or as
// one Windows .ico holding it at the sizes Windows asks for.
#include "app/icon.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QtEndian>
#include <cstdio>

namespace {

// An .ico of PNG images (Windows Vista on): a directory of entries, then the
// images one after the other.
bool writeIco(const QString &path)
{
    const int sizes[] = {16, 24, 32, 48, 64, 256};
    QList<QByteArray> images;
    for (const int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!drawTavelinIcon(size).save(&buffer, "PNG"))
            return false;
        images.append(png);
    }
    QByteArray ico;
    const auto put16 = [&ico](quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        ico.append(bytes, 2);
    };
    const auto put32 = [&ico](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        ico.append(bytes, 4);
    };
    put16(0);
    put16(1); // an icon
    put16(quint16(images.size()));
    quint32 offset = quint32(6 + 16 * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int size = sizes[i];
        ico.append(char(size >= 256 ? 0 : size)); // 0 stands for 256
        ico.append(char(size >= 256 ? 0 : size));
        ico.append(char(0)); // no palette
        ico.append(char(0));
        put16(1);  // planes
        put16(32); // bits per pixel
        put32(quint32(images.at(i).size()));
        put32(offset);
        offset += quint32(images.at(i).size());
    }
    for (const QByteArray &image : images)
        ico.append(image);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(ico) == ico.size() && file.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SIZE OUTPUT.png\n       %s ico OUTPUT.ico\n", argv[0], argv[0]);
        return 2;
    }
#ifdef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "minimal");
#else
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QGuiApplication app(argc, argv);
    const QString output = QString::fromLocal8Bit(argv[2]);
    if (QByteArray(argv[1]) == "ico")
        return writeIco(output) ? 0 : 1;
    const int size = QByteArray(argv[1]).toInt();
    return drawTavelinIcon(size).save(output, "PNG") ? 0 : 1;
}
