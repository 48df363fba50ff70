// Change Colour as the player waits for it, in an offscreen window, from the
// click on Change Colour (the colour dialog answered at once) to two points:
// until idle (the event loop has nothing left of it: the preview painted, the
// player's wait), and until durable (the folder synced as well, which makes the
// rename itself survive a crash: the program does that on a worker after the
// save returns, and finishFolderSyncs() waits for it).
//
// The floor is a careful editor: it makes the same picture in a buffer it
// keeps, takes a lock (a lock file beside the target, flock), writes the picture
// to a new file, fdatasync, close, rename, paints the same solid preview into a
// bare label of the preview's size and runs the event loop until idle; then, for
// "until durable", fsync of the folder. It leaves out the window's click and
// colour dialog, the look at the old file for its colour, the new file without a
// name until it is complete and the old file's permissions and attributes. (The
// program takes no lock for this file; the floor's costs a few microseconds
// against milliseconds of disk.) Judged on wall time: the wait is for the disk.
// Every run's file is checked, and every run starts with nothing of the one
// before still on its way to the disk. Under callgrind (tests/bench/callgrind.sh)
// the click until durable and its floor are counted.
// Run: tavelin_bench_bitmap [--full] [scratch folder]
#include "bodyshop/backgroundbitmap.h"
#include "files/filewrite.h"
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
#include <QtEndian>
#include <QtTest>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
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

constexpr double IdleGoal = 1.3;    // Change Colour until idle against the floor
constexpr double DurableGoal = 1.2; // until durable

// The floor's file, to the point where it is in its place: a lock, a new file,
// its bytes on the disk, the rename. Returns false on any failure.
bool carefulWrite(const QByteArray &path, const QByteArray &bytes)
{
    const QByteArray lockPath = path + ".lock";
    const int lock = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
        if (lock >= 0)
            ::close(lock);
        return false;
    }
    const QByteArray temporary = path + ".tmp";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    qsizetype done = 0;
    while (fd >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    const bool written = fd >= 0 && done == bytes.size() && ::fdatasync(fd) == 0;
    const bool closed = fd >= 0 && ::close(fd) == 0;
    const bool renamed = written && closed && ::rename(temporary.constData(), path.constData()) == 0;
    ::close(lock); // and with it the lock
    return renamed;
}

bool syncFolderOf(const QByteArray &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0)
        ::close(dir);
    return synced;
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

    // The floor's preview: a bare label of the preview's size, in a window of its own.
    QLabel bare;
    bare.setFixedSize(preview->size());
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare))
        return failed("the floor's label was not shown");
    PaintCounter bareCounter;
    bare.installEventFilter(&bareCounter);

    const int pairs = args.full ? 31 : 5;
    const auto colourOf = [](int run) { return quint32(0x102030 * (run + 1)) & 0xFFFFFF; };
    const auto colorOf = [](quint32 rgb) { return QColor(int(rgb & 0xFF), int(rgb >> 8 & 0xFF), int(rgb >> 16 & 0xFF)); };
    const auto shows = [](const QLabel &label, const QColor &colour) {
        const QImage shown = label.pixmap().toImage();
        return !shown.isNull() && shown.pixelColor(shown.width() / 2, shown.height() / 2) == colour;
    };
    int failures = 0;
    EventTally tally;
    untilIdle(tally, Stopwatch());
    EarlierPoint idle(pairs);
    const auto ours = [&](int run) {
        const quint32 rgb = colourOf(run);
        dialogs.colorAnswers.enqueue({true, rgb});
        const int before = counter.paints;
        finishFolderSyncs();
        ::sync(); // nothing of the run before still on its way to the disk
        Times took;
        {
            const CountedStep counted("Change Colour");
            const Stopwatch watch;
            QTest::mouseClick(changeColour, Qt::LeftButton);
            idle.ours[size_t(run)] = untilIdle(tally, watch);
            finishFolderSyncs();
            took = watch.elapsed();
        }
        // What the player sees and what the game reads.
        if (counter.paints == before || !shows(*preview, colorOf(rgb))
            || !checkBitmap(readFile(background), rgb).isEmpty() || !dialogs.messages.isEmpty())
            ++failures;
        return took;
    };
    const QByteArray floorPath = QFile::encodeName(game + QStringLiteral("/floor.bmp"));
    // The floor's picture: the headers once, the pixels of each colour made in a
    // buffer kept from run to run, one row and then copies of it.
    QByteArray floorBytes = backgroundBitmapBytes(0);
    const qsizetype pixelsAt = qFromLittleEndian<quint32>(floorBytes.constData() + 10);
    const auto floorPicture = [&](quint32 rgb) -> const QByteArray & {
        char *pixels = floorBytes.data() + pixelsAt;
        const qsizetype row = qsizetype(BackgroundWidth) * 3;
        for (qsizetype x = 0; x < row; x += 3) {
            pixels[x] = char(rgb >> 16 & 0xFF);
            pixels[x + 1] = char(rgb >> 8 & 0xFF);
            pixels[x + 2] = char(rgb & 0xFF);
        }
        for (char *at = pixels + row; at < floorBytes.data() + floorBytes.size(); at += row)
            std::memcpy(at, pixels, size_t(row));
        return floorBytes;
    };
    const auto floor = [&](int run) {
        const quint32 rgb = colourOf(run);
        const QByteArray expectedBytes = backgroundBitmapBytes(rgb);
        const int before = bareCounter.paints;
        finishFolderSyncs();
        ::sync();
        Times took;
        bool ok = false;
        {
            const CountedStep counted("Change Colour floor");
            const Stopwatch watch;
            ok = carefulWrite(floorPath, floorPicture(rgb));
            QPixmap solid(bare.size());
            solid.fill(colorOf(rgb));
            bare.setPixmap(solid);
            idle.floor[size_t(run)] = untilIdle(tally, watch);
            ok = syncFolderOf(floorPath) && ok;
            took = watch.elapsed();
        }
        if (!ok || bareCounter.paints == before || !shows(bare, colorOf(rgb))
            || readFile(QFile::decodeName(floorPath)) != expectedBytes)
            ++failures;
        return took;
    };
    std::printf("Change Colour against a careful editor, %d pairs\n", pairs);
    const PairedRuns durable = runTimedPairs(pairs, ours, floor);
    if (failures)
        return failed("a colour was not written or not shown");
    reportPairs("Change Colour, until idle", idle.pairs(), Goal{IdleGoal, Judged::Wall},
                "Change Colour / careful editor");
    reportPairs("Change Colour, until durable", durable, Goal{DurableGoal, Judged::Wall},
                "Change Colour / careful editor");

    // The file alone, for where the time goes: the save until it returns, against
    // the careful editor's file until it is in its place.
    const PairedRuns write = runTimedPairs(
        pairs,
        [&](int run) {
            finishFolderSyncs();
            ::sync();
            const Stopwatch watch;
            const QString failure = writeBackgroundBitmap(background, colourOf(run));
            const Times took = watch.elapsed();
            if (!failure.isEmpty() || !checkBitmap(readFile(background), colourOf(run)).isEmpty())
                ++failures;
            return took;
        },
        [&](int run) {
            const QByteArray expectedBytes = backgroundBitmapBytes(colourOf(run));
            finishFolderSyncs();
            ::sync();
            const Stopwatch watch;
            const bool ok = carefulWrite(floorPath, floorPicture(colourOf(run)));
            const Times took = watch.elapsed();
            if (!ok || readFile(QFile::decodeName(floorPath)) != expectedBytes)
                ++failures;
            return took;
        });
    if (failures)
        return failed("the bitmap was not written");
    reportPairs("  of which the bitmap's save", write);
    return benchExitStatus();
}
