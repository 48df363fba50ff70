#include "app/icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QImage drawTavelinIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 48.0, size / 48.0);

    // A rounded tile in teal with a folded corner: a folder of the game's files.
    QLinearGradient tile(0, 0, 0, 48);
    tile.setColorAt(0, QColor(0x2b, 0xa8, 0x9c));
    tile.setColorAt(1, QColor(0x17, 0x6b, 0x78));
    p.setPen(QPen(QColor(0x0f, 0x4a, 0x53), 1.5));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(2, 2, 44, 44), 8, 8);

    // A white eighth note on the left ...
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(9, 28, 11, 9));
    p.drawRect(QRectF(18, 10, 3, 23));
    QPainterPath flag;
    flag.moveTo(21, 10);
    flag.cubicTo(28, 13, 29, 18, 26, 22);
    flag.cubicTo(26, 18, 24, 16, 21, 16);
    flag.closeSubpath();
    p.drawPath(flag);

    // ... and a warm switch on the right, one of the start-up options.
    p.setBrush(QColor(0xff, 0xd1, 0x66));
    p.drawRoundedRect(QRectF(27, 27, 15, 9), 4.5, 4.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(34, 28, 7, 7));
    return image;
}

QIcon tavelinIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(QPixmap::fromImage(drawTavelinIcon(size)));
    return icon;
}
