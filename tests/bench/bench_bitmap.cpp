// Change Colour as the player waits for it: in an offscreen window, from the
// click on Change Colour (the colour dialog answered at once) until the event
// loop has nothing left of it (the preview painted); against the floor, a durable raw write of the same bytes
// (temporary file, write, fdatasync, rename). Every run's file is checked, and
// every run starts with nothing of the one before still on its way to the disk. The
// program also syncs the folder after the rename; a last line compares with a
// floor that does the same.
// Run: tavelin_bench_bitmap [--full] [scratch folder]
#include "bodyshop/backgroundbitmap.h"
#include "tests/support/bitmapcheck.h"
#include "tests/support/fakedialogs.h"
#include "app/mainwindow.h"

#include "tests/bench/pairedruns.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Counts the paints of one widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The floor; with `syncFolder` the folder is synced after the rename as well,
// which makes the rename itself survive a crash, as the program does.
bool durableRawWrite(const QByteArray &path, const QByteArray &bytes, bool syncFolder = false)
{
    const QByteArray temporary = path + ".tmp";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    const bool ok = done == bytes.size() && ::fdatasync(fd) == 0;
    if (::close(fd) != 0 || !ok || ::rename(temporary.constData(), path.constData()) != 0)
        return false;
    if (syncFolder) {
        const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
        const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0 || ::fsync(dir) != 0)
            return false;
        ::close(dir);
    }
    return true;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int failed(const char *what)
{
    std::fprintf(stderr, "FAILED: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchArguments args = benchArguments(argc, argv);
    QTemporaryDir home(args.folder + QStringLiteral("/bench-XXXXXX"));
    if (!home.isValid())
        return failed("no scratch folder");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
    const QString game = home.path() + QStringLiteral("/Documents/EA Games/The Sims 2");
    QDir().mkpath(game);
    const QString background = game + QStringLiteral("/userBkg.bmp");

    FakeDialogs dialogs;
    MainWindow window(dialogs);
    window.load();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return failed("the window was not shown");
    auto *bodyShop = window.findChild<QPushButton *>(QStringLiteral("Option4"));
    auto *changeColour = window.findChild<QPushButton *>(QStringLiteral("Command4"));
    auto *preview = window.findChild<QLabel *>(QStringLiteral("Image1"));
    QTest::mouseClick(bodyShop, Qt::LeftButton);
    QCoreApplication::processEvents();
    PaintCounter counter;
    preview->installEventFilter(&counter);

    const int pairs = args.full ? 31 : 5;
    const auto colourOf = [](int run) { return quint32(0x102030 * (run + 1)) & 0xFFFFFF; };
    int failures = 0;
    EventTally tally;
    untilIdle(tally, Stopwatch());
    const auto ours = [&](int run) {
        const quint32 rgb = colourOf(run);
        dialogs.colorAnswers.enqueue({true, rgb});
        const int before = counter.paints;
        ::sync(); // nothing of the run before still on its way to the disk
        const Stopwatch watch;
        QTest::mouseClick(changeColour, Qt::LeftButton);
        const Times took = untilIdle(tally, watch);
        // What the player sees and what the game reads.
        const QImage shown = preview->pixmap().toImage();
        const QColor expected(int(rgb & 0xFF), int(rgb >> 8 & 0xFF), int(rgb >> 16 & 0xFF));
        if (counter.paints == before || shown.isNull()
            || shown.pixelColor(shown.width() / 2, shown.height() / 2) != expected
            || !checkBitmap(readFile(background), rgb).isEmpty()
            || !dialogs.messages.isEmpty())
            ++failures;
        return took;
    };
    const QByteArray floorPath = QFile::encodeName(game + QStringLiteral("/floor.bmp"));
    const auto floorWith = [&](bool syncFolder) {
        return [&, syncFolder](int run) {
            const QByteArray bytes = backgroundBitmapBytes(colourOf(run));
            ::sync();
            const Stopwatch watch;
            const bool ok = durableRawWrite(floorPath, bytes, syncFolder);
            const Times took = watch.elapsed();
            if (!ok || readFile(QFile::decodeName(floorPath)) != bytes)
                ++failures;
            return took;
        };
    };
    const auto floor = floorWith(false);
    const PairedRuns change = runTimedPairs(pairs, ours, floor);
    if (failures)
        return failed("a colour was not written or not shown");
    reportPairs("Change Colour to the painted preview", change, Goal{1.3, Judged::Wall});

    // The file alone, for where the time goes.
    const PairedRuns write = runTimedPairs(
        pairs,
        [&](int run) {
            ::sync();
            const Stopwatch watch;
            const QString failure = writeBackgroundBitmap(background, colourOf(run));
            const Times took = watch.elapsed();
            if (!failure.isEmpty() || !checkBitmap(readFile(background), colourOf(run)).isEmpty())
                ++failures;
            return took;
        },
        floor);
    if (failures)
        return failed("the bitmap was not written");
    reportPairs("  of which the durable bitmap write", write);
    const PairedRuns folderSynced = runTimedPairs(pairs, ours, floorWith(true));
    if (failures)
        return failed("a colour was not written or not shown");
    reportPairs("Change Colour vs the floor with the folder synced", folderSynced);
    return 0;
}
