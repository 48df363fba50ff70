// Writes the program's icon as PNG files for the desktop's icon theme.
#include "app/icon.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SIZE OUTPUT.png\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int size = QByteArray(argv[1]).toInt();
    return drawTavelinIcon(size).save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
