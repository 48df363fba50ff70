// Compares two pictures of the program's icon, pixel by pixel: the scalable
// icon as a desktop renders it and the one the window draws. Antialiasing
// differs between renderers at the edges; a changed shape, place or colour
// does not stay within that.
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RENDERED.png DRAWN.png\n", argv[0]);
        return 2;
    }
    const QImage a = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    const QImage b = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_ARGB32);
    if (a.isNull() || b.isNull() || a.size() != b.size()) {
        std::fprintf(stderr, "cannot compare %s (%dx%d) with %s (%dx%d)\n", argv[1], a.width(),
                     a.height(), argv[2], b.width(), b.height());
        return 1;
    }
    double sum = 0;
    int far = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            sum += d;
            far += d > 64;
        }
    }
    const int pixels = a.width() * a.height();
    const double mean = sum / pixels;
    const bool same = mean <= 2.0 && far * 100 <= pixels;
    std::printf("%s at %d px: mean difference %.2f, %d of %d pixels differ by more than 64\n",
                same ? "alike" : "DIFFERENT", a.width(), mean, far, pixels);
    return same ? 0 : 1;
}
