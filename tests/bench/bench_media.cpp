// What a player waits for in the Music and Movies modes, timed in an offscreen
// window from the synthetic click until the event loop has nothing left of it
// (no posted event, no pending layout or update), as ratios to a floor measured
// in the same run on the same files. Program and floor run in ABBA order; each
// figure is the median of the per-pair ratios with its minimum and maximum, and
// the first (cold) pair is shown apart. Every result is checked: a wrong list
// ends the run with a non-zero status. Each operation also says how often each
// list was painted and laid out: once is the goal. Copies: bench_copy.
//
// Run: tavelin_bench_media [--full] [--runs N] [--only PART] [scratch folder]
// --full uses the sizes players reach (20,000 tracks, 1,000 stations, scaling up
// to 100,000 tracks); without it the sizes are small, so that the test run stays
// quick. --only runs one part: tracks, stations, start-up or scaling.
// Under callgrind, tests/bench/callgrind.sh counts the instructions of each step
// and of its floor.
#include "tests/support/fakedialogs.h"
#include "app/mainwindow.h"
#include "media/stations.h"
#include "media/tracks.h"

#include "tests/bench/benchutil.h"
#include "tests/bench/pairedruns.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(what) static_cast<void>(what)
#endif

namespace {

// Under callgrind --collect-atstart=no, each timed step is counted alone and
// written as a part of its own named after the step (callgrind.sh adds them up).
// Elsewhere it costs nothing.
class Counted
{
public:
    explicit Counted(const QByteArray &what)
        : m_what(what)
    {
        CALLGRIND_TOGGLE_COLLECT;
    }
    ~Counted()
    {
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(m_what.constData());
    }
    Counted(const Counted &) = delete;
    Counted &operator=(const Counted &) = delete;

private:
    QByteArray m_what;
};

[[noreturn]] void wrong(const char *what, const QString &detail)
{
    std::fprintf(stderr, "WRONG RESULT: %s: %s\n", what, qPrintable(detail));
    std::exit(2);
}

// ---- The floor -------------------------------------------------------------------

// Eight ASCII bytes at once, A to Z lowered.
inline quint64 lowerWord(quint64 word)
{
    const quint64 aboveZ = word + 0x2525252525252525u;
    const quint64 fromA = word + 0x3f3f3f3f3f3f3f3fu;
    return word | ((fromA & ~aboveZ & 0x8080808080808080u) >> 2);
}

// A folder's entries as plain C lists them: names in one block, in the list's
// order.
struct FloorListing {
    std::vector<char> names; // each followed by a 0 byte
    std::vector<const char *> sorted;
    std::string at(size_t i) const { return sorted[i]; }
};

// The floor: the least a program can do to show a folder's entries in the
// lists' order. The folder is read with getdents64 in large blocks, with the
// type the system gives (a link or an unknown type is looked up, as the program
// must); names are filtered as the program does (hidden ones out, the suffix
// with ASCII case ignored) and sorted by their first sixteen bytes lowered,
// then strcasecmp, then strcmp: the program's order for ASCII names, which are
// all the fixtures hold. What it leaves out: Unicode case folding of other
// names, the checks that a name is valid text, making a row's text, the model,
// the list's layout and paint, and the click itself.
FloorListing floorListing(const QByteArray &folder, bool dirs, const char *suffix)
{
    struct LinuxDirent64 {
        ino64_t d_ino;
        off64_t d_off;
        unsigned short d_reclen;
        unsigned char d_type;
        char d_name[1]; // as long as the record
    };
    FloorListing out;
    std::vector<size_t> offsets;
    const size_t suffixSize = std::strlen(suffix);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return out;
    alignas(8) static char buffer[1 << 18];
    for (;;) {
        const long got = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        for (long at = 0; at < got;) {
            const auto *e = reinterpret_cast<const LinuxDirent64 *>(buffer + at);
            at += e->d_reclen;
            if (e->d_name[0] == '.')
                continue;
            const size_t size = std::strlen(e->d_name);
            if (size < suffixSize || strcasecmp(e->d_name + size - suffixSize, suffix) != 0)
                continue;
            unsigned char type = e->d_type;
            if (type == DT_UNKNOWN || type == DT_LNK) {
                struct stat st;
                if (::fstatat(fd, e->d_name, &st, 0) != 0)
                    continue;
                type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
            }
            if (type != (dirs ? DT_DIR : DT_REG))
                continue;
            offsets.push_back(out.names.size());
            out.names.insert(out.names.end(), e->d_name, e->d_name + size + 1);
        }
    }
    ::close(fd);
    struct Key {
        quint64 prefix[2];
        const char *name;
    };
    std::vector<Key> keys(offsets.size());
    for (size_t i = 0; i < offsets.size(); ++i) {
        const char *name = out.names.data() + offsets[i];
        char first[16] = {};
        std::memcpy(first, name, std::min<size_t>(std::strlen(name), 16));
        keys[i] = {{lowerWord(qFromBigEndian<quint64>(first)),
                    lowerWord(qFromBigEndian<quint64>(first + 8))},
                   name};
    }
    std::sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
        if (a.prefix[0] != b.prefix[0])
            return a.prefix[0] < b.prefix[0];
        if (a.prefix[1] != b.prefix[1])
            return a.prefix[1] < b.prefix[1];
        const int c = strcasecmp(a.name, b.name);
        return c != 0 ? c < 0 : std::strcmp(a.name, b.name) < 0;
    });
    out.sorted.resize(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        out.sorted[i] = keys[i].name;
    return out;
}

// The floor, timed.
Times timeFloor(const QByteArray &step, const QByteArray &folder, bool dirs, const char *suffix,
                qsizetype expected)
{
    FloorListing listing;
    Times times;
    {
        const Counted counted(step + " floor");
        const Stopwatch watch;
        listing = floorListing(folder, dirs, suffix);
        times = watch.elapsed();
    }
    if (qsizetype(listing.sorted.size()) != expected)
        wrong("floor", QStringLiteral("%1 entries instead of %2").arg(listing.sorted.size()).arg(expected));
    return times;
}

// ---- The window ------------------------------------------------------------------

// The list holds `count` entries and starts and ends with the ones given.
void checkList(const char *what, const QListView *list, qsizetype count, const QString &first,
               const QString &last)
{
    const QAbstractItemModel *rows = list->model();
    if (rows->rowCount() != count)
        wrong(what, QStringLiteral("%1 entries instead of %2").arg(rows->rowCount()).arg(count));
    if (count == 0)
        return;
    const QString shownFirst = rows->index(0, 0).data().toString();
    const QString shownLast = rows->index(rows->rowCount() - 1, 0).data().toString();
    if (shownFirst != first || shownLast != last)
        wrong(what, QStringLiteral("\"%1\" .. \"%2\" instead of \"%3\" .. \"%4\"")
                        .arg(shownFirst, shownLast, first, last));
}

// The list's pixels show the first entry's text at the top: the paint that
// counted was of the new rows. (The first row is selected in none of the
// steps, so its text is drawn on the base colour.)
void checkPixels(const char *what, QListView *list)
{
    const QImage shown = list->viewport()->grab().toImage();
    const QRect firstRow = list->visualRect(list->model()->index(0, 0));
    const QColor base = list->palette().color(QPalette::Base);
    for (int y = firstRow.top(); y <= firstRow.bottom(); ++y)
        for (int x = firstRow.left(); x < std::min(firstRow.right(), shown.width()); ++x)
            if (shown.pixelColor(x, y) != base)
                return;
    wrong(what, QStringLiteral("the first row shows no text"));
}

// A home folder whose documents hold the game's folders; switching to it is
// what the program sees as another player's machine.
void useHome(const QString &home)
{
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/.config"));
}
QString musicOf(const QString &home)
{
    return home + "/Documents/EA Games/The Sims 2/Music";
}
QString moviesOf(const QString &home)
{
    return home + "/Documents/EA Games/The Sims 2/Movies/Broadcast";
}

void makeFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        wrong("setup", path);
}

// A station of `count` files, nine in ten of them tracks, in no particular order
// on disk, in mixed case.
void fillStation(const QString &station, int count)
{
    QDir().mkpath(station);
    for (int i = 0; i < count; ++i) {
        const int n = int((quint64(i) * 7919u) % quint64(count)); // scattered
        const char *ext = i % 10 == 0 ? ".txt" : (i % 3 ? ".mp3" : ".MP3");
        makeFile(station + QStringLiteral("/%1 %2 song%3")
                               .arg(n % 2 ? "Track" : "track")
                               .arg(n, 6, 10, QLatin1Char('0'))
                               .arg(QLatin1String(ext)));
    }
}

struct Expected {
    qsizetype count = 0;
    QString first;
    QString last;
};

Expected expectedTracks(const FloorListing &floor)
{
    const auto shown = [](const std::string &name) {
        return QString::fromUtf8(name.data(), qsizetype(name.size()) - 4);
    };
    const size_t n = floor.sorted.size();
    return {qsizetype(n), n ? shown(floor.at(0)) : QString(), n ? shown(floor.at(n - 1)) : QString()};
}

Expected expectedStations(const FloorListing &floor)
{
    const auto shown = [](const std::string &name) {
        return stationDisplayName(QString::fromUtf8(name.data(), qsizetype(name.size())));
    };
    const size_t n = floor.sorted.size();
    return {qsizetype(n), n ? shown(floor.at(0)) : QString(), n ? shown(floor.at(n - 1)) : QString()};
}

// How often a list was laid out and painted in the steps of one operation. A
// view lays its rows out from a zero timer a change starts, and every layout
// starts a second zero timer that asks the model for more rows: two timer
// events of the view are one layout.
struct Work {
    int paints = 0;
    int layouts = 0;
    void add(const EventTally &tally, const QListView *list)
    {
        paints = std::max(paints, tally.paints.value(list->viewport()));
        layouts = std::max(layouts, (tally.timers.value(list) + 1) / 2);
    }
};

// One window on a home folder, shown and painted.
struct Window {
    FakeDialogs dialogs;
    MainWindow form{dialogs};
    QListView *stations = form.findChild<QListView *>(QStringLiteral("List2"));
    QListView *tracks = form.findChild<QListView *>(QStringLiteral("List3"));

    Window(EventTally &tally)
    {
        const Stopwatch watch;
        form.load();
        form.show();
        untilIdle(tally, watch);
        if (tally.paints.value(stations->viewport()) == 0)
            wrong("start-up", QStringLiteral("the station list was never painted"));
    }
    void click(const char *button)
    {
        QTest::mouseClick(form.findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    }
    void pickStation(int row)
    {
        QTest::mouseClick(stations->viewport(), Qt::LeftButton, {},
                          stations->visualRect(stations->model()->index(row, 0)).center());
    }
};

// One operation from the click to the last event it caused; `list` must have
// been painted.
template<typename Click>
Times timeToLastFrame(const QByteArray &step, EventTally &tally, QListView *list, Work &work,
                      Click click)
{
    Times times;
    tally.clear();
    tally.trace = true;
    {
        const Counted counted(step);
        const Stopwatch watch;
        click();
        times = untilIdle(tally, watch);
    }
    tally.trace = false;
    if (tally.paints.value(list->viewport()) == 0)
        wrong(step.constData(), QStringLiteral("the list was not painted"));
    work.add(tally, list);
    return times;
}

// The processor time of painting the list once more as it is, nothing else
// (the median of `runs`).
double paintAlone(QListView *list, int runs)
{
    std::vector<double> paints;
    for (int i = 0; i < runs; ++i) {
        const Stopwatch watch;
        list->viewport()->repaint();
        paints.push_back(watch.elapsed().cpu);
    }
    return median(paints);
}

void printWork(const char *list, const Work &work)
{
    std::printf("    %s laid out %d time(s), painted %d time(s) in the worst run: %s\n", list,
                work.layouts, work.paints,
                work.paints <= 1 && work.layouts <= 1 ? "goal met" : "goal not met");
}

// A new process of this program makes the window on `home` and reports when
// it is painted (startedChild below); the time until then, with the list checked.
// Its processor time is the one the process reports, from its very start.
Times programStarted(const QString &home, const Expected &expected,
                     const char *childMode = "--started-child", double *peakKb = nullptr)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + "/.config");
    QProcess child;
    child.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childMode)});
    QByteArray report;
    while (!report.endsWith('\n')) {
        if (!child.waitForReadyRead(60000))
            wrong("start-up", QStringLiteral("the program did not start"));
        report += child.readAllStandardOutput();
    }
    const double wall = double(t.nsecsElapsed()) / 1e6;
    child.waitForFinished();
    const QList<QByteArray> fields = report.trimmed().split('\t');
    const auto field = [&fields](int i) {
        return i < fields.size() ? QString::fromUtf8(fields.at(i)) : QString();
    };
    if (field(0).toLongLong() != expected.count
        || (expected.count > 0 && (field(1) != expected.first || field(2) != expected.last)))
        wrong("start-up", QString::fromUtf8(report.trimmed()));
    if (peakKb)
        *peakKb = field(4).toDouble();
    return {wall, field(3).toDouble()};
}

// The process's peak memory so far, in kB (VmHWM), 0 where the system does not say.
double peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    return 0;
}

// The started process: the window as the program makes it at start-up; once the
// event loop has nothing left to do, the station list's count, first and last
// entries and the processor time so far on one line.
int startedChild(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EventTally tally;
    Window w(tally);
    const QAbstractItemModel *rows = w.stations->model();
    const int count = rows->rowCount();
    const QString first = count > 0 ? rows->index(0, 0).data().toString() : QString();
    const QString last = count > 0 ? rows->index(count - 1, 0).data().toString() : QString();
    std::printf("%d\t%s\t%s\t%.3f\t%.0f\n", count, qPrintable(first), qPrintable(last),
                processCpuMs(), peakMemoryKb());
    std::fflush(stdout);
    return 0;
}

// A bare Qt window of the same size with the same widgets (two list views, a
// tree, thirteen buttons, a label, a framed picture), and no game logic.
struct BareWindow {
    QWidget window;
    QStringListModel noRows;
    QListView *lists[2];
    QTreeWidget *tree;
    BareWindow()
    {
        window.setFixedSize(489, 369);
        for (QListView *&list : lists) {
            list = new QListView(&window);
            list->setUniformItemSizes(true);
            list->setModel(&noRows);
        }
        lists[0]->setGeometry(8, 40, 473, 124);
        lists[1]->setGeometry(8, 168, 473, 135);
        tree = new QTreeWidget(&window);
        tree->setGeometry(8, 40, 473, 265);
        tree->hide();
        for (int i = 0; i < 13; ++i) {
            auto *button = new QPushButton(QStringLiteral("Button"), &window);
            button->setGeometry(8 + (i % 4) * 120, i < 4 ? 8 : 312, 113, 25);
            button->setVisible(i < 7);
        }
        auto *hint = new QLabel(QStringLiteral("Use these buttons to add music files to the game."),
                                &window);
        hint->setGeometry(8, 344, 473, 17);
        auto *frame = new QFrame(&window);
        new QLabel(frame);
        frame->hide();
    }
};

// The floor of a start-up: the bare window, reporting once the event loop has
// nothing left to do, as the program's start does.
int bareChild(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EventTally tally;
    BareWindow bare;
    const Stopwatch watch;
    bare.window.show();
    untilIdle(tally, watch);
    if (tally.paints.value(bare.lists[0]->viewport()) == 0)
        wrong("bare start-up", QStringLiteral("never painted"));
    std::printf("0\t\t\t%.3f\t%.0f\n", processCpuMs(), peakMemoryKb());
    std::fflush(stdout);
    return 0;
}

struct Options {
    bool full = false;
    int runs = 0;
    QByteArray only; // one part: tracks, stations, start-up or scaling
    bool wants(const char *part) const { return only.isEmpty() || only == part; }
};

// Clicks on a station of `count` tracks (from an empty one), against the floor.
PairedRuns stationClicks(EventTally &tally, const QString &home, int count, int runs, Work &work)
{
    const QByteArray step = "station click " + QByteArray::number(count);
    const QString big = musicOf(home) + "/Big";
    fillStation(big, count);
    QDir().mkpath(musicOf(home) + "/Small");
    useHome(home);
    Window w(tally);
    const QByteArray bigBytes = QFile::encodeName(big);
    const Expected expected = expectedTracks(floorListing(bigBytes, false, ".mp3"));
    if (expected.count != count - (count + 9) / 10)
        wrong("floor", QStringLiteral("%1 tracks listed of %2").arg(expected.count).arg(count));
    return runTimedPairs(
        runs,
        [&](int) {
            w.pickStation(1); // Small
            untilIdle(tally, Stopwatch());
            if (w.tracks->model()->rowCount() != 0)
                wrong("station click", QStringLiteral("the empty station lists tracks"));
            const Times t = timeToLastFrame(step, tally, w.tracks, work, [&] { w.pickStation(0); });
            checkList("station click", w.tracks, expected.count, expected.first, expected.last);
            checkPixels("station click", w.tracks);
            return t;
        },
        [&](int) { return timeFloor(step, bigBytes, false, ".mp3", expected.count); });
}

int mainListing(const QString &scratch, const Options &options)
{
    const bool full = options.full;
    const int runs = options.runs;
    const int trackCount = full ? 20000 : 2000;
    const int stationCount = full ? 1000 : 100;
    EventTally tally;

    // A station of many tracks.
    if (options.wants("tracks")) {
        Work work;
        const PairedRuns pairs = stationClicks(tally, scratch + "/tracks", trackCount, runs, work);
        const QByteArray what = "Station click, " + QByteArray::number(trackCount) + " files";
        reportPairs(what.constData(), pairs, Goal{1.2});
        printWork("the track list", work);
    }

    // A media folder of many stations, a Movies folder of two channels.
    const QString stationsHome = scratch + "/stations";
    for (int i = 0; i < stationCount; ++i) {
        const int n = int((quint64(i) * 7919u) % quint64(stationCount)); // scattered
        QDir().mkpath(musicOf(stationsHome)
                      + QStringLiteral("/%1 %2")
                            .arg(n % 2 ? "Station" : "station")
                            .arg(n, 5, 10, QLatin1Char('0')));
    }
    for (const char *channel : {"tvChildren", "tvfood"})
        QDir().mkpath(moviesOf(stationsHome) + '/' + channel);
    const QByteArray stationsBytes = QFile::encodeName(musicOf(stationsHome));
    const Expected stations = expectedStations(floorListing(stationsBytes, true, ""));
    if (stations.count != stationCount)
        wrong("floor", QStringLiteral("%1 stations").arg(stations.count));
    if (options.wants("stations")) {
        useHome(stationsHome);
        Window w(tally);
        Work work;
        const PairedRuns pairs = runTimedPairs(
            runs,
            [&](int) {
                w.click("Option2");
                untilIdle(tally, Stopwatch());
                checkList("Movies", w.stations, 2, "KidzTube", "The Yummy Channel");
                const Times t = timeToLastFrame("mode click", tally, w.stations, work,
                                                [&] { w.click("Option1"); });
                checkList("mode click", w.stations, stations.count, stations.first, stations.last);
                checkPixels("mode click", w.stations);
                return t;
            },
            [&](int) { return timeFloor("mode click", stationsBytes, true, "", stations.count); });
        const QByteArray what = "Music click, " + QByteArray::number(stationCount) + " stations";
        reportPairs(what.constData(), pairs, Goal{1.5});
        printWork("the station list", work);
        // What the goal leaves the window beside the floor's listing, against
        // the station list's paint alone: the same rows painted once more.
        std::printf("    the station list's paint alone %.3f ms; the goal leaves %.3f ms over the floor"
                    " (processor time)\n",
                    paintAlone(w.stations, runs), 0.5 * median(pairs.floorCpu));
    }

    // Start-up with those stations against start-up with none: the window alone,
    // made, filled, shown and painted in a process that runs already; then the
    // program as a player starts it, a new process until the event loop rests.
    if (options.wants("start-up")) {
        const QString emptyHome = scratch + "/empty";
        QDir().mkpath(musicOf(emptyHome));
        std::unique_ptr<Window> w;
        const auto startUp = [&](const QString &home, const char *step) {
            useHome(home);
            const Counted counted(step);
            const Stopwatch watch;
            w = std::make_unique<Window>(tally);
            return watch.elapsed();
        };
        const PairedRuns window = runTimedPairs(
            runs,
            [&](int) {
                const Times t = startUp(stationsHome, "start-up");
                checkList("start-up", w->stations, stations.count, stations.first, stations.last);
                checkPixels("start-up", w->stations);
                w.reset();
                return t;
            },
            [&](int) {
                const Times t = startUp(emptyHome, "start-up floor");
                checkList("start-up, no stations", w->stations, 0, {}, {});
                w.reset();
                return t;
            });
        const QByteArray what = "Start-up window, " + QByteArray::number(stationCount)
            + " stations vs none (running process)";
        reportPairs(what.constData(), window, Goal{1.2});
        // What the goal leaves for the stations, against the least they must
        // cost: their plain-C listing, and the list's paint with them minus its
        // paint without (each list painted once more, nothing else).
        std::vector<double> listings;
        for (int i = 0; i < runs; ++i)
            listings.push_back(timeFloor("start-up listing", stationsBytes, true, "", stations.count).cpu);
        const auto listPaint = [&](const QString &home) {
            useHome(home);
            w = std::make_unique<Window>(tally);
            const double ms = paintAlone(w->stations, runs);
            w.reset();
            return ms;
        };
        const double rowsPaint = listPaint(stationsHome) - listPaint(emptyHome);
        std::printf("    the least the stations cost: plain-C listing %.3f ms + the rows' paint %.3f ms"
                    " = %.3f ms;\n    the goal leaves %.3f ms over none (processor time)\n",
                    median(listings), rowsPaint, median(listings) + rowsPaint, 0.2 * median(window.floorCpu));

        const PairedRuns started = runTimedPairs(
            runs, [&](int) { return programStarted(stationsHome, stations); },
            [&](int) { return programStarted(emptyHome, {}); });
        const QByteArray whole = "  the same, whole new processes";
        reportPairs(whole.constData(), started);

        // The program's start (no stations) against a bare Qt window with the same
        // widgets, each a new process until the event loop rests; and their peak memory.
        std::vector<double> memoryRatios;
        double ourKb = 0;
        double bareKb = 0;
        const PairedRuns bare = runTimedPairs(
            runs,
            [&](int) { return programStarted(emptyHome, {}, "--started-child", &ourKb); },
            [&](int) {
                const Times t = programStarted(emptyHome, {}, "--bare-child", &bareKb);
                if (ourKb <= 0 || bareKb <= 0)
                    wrong("start-up", QStringLiteral("no peak memory reported"));
                memoryRatios.push_back(ourKb / bareKb);
                return t;
            });
        reportPairs("Start-up vs a bare Qt window, same widgets", bare);
        std::sort(memoryRatios.begin(), memoryRatios.end());
        std::printf("    %-46s ratio %5.2f (min %5.2f, max %5.2f)\n", "peak memory",
                    memoryRatios[memoryRatios.size() / 2], memoryRatios.front(),
                    memoryRatios.back());
    }

    // How the click grows with the station: linear, n log n for the sort.
    if (!options.wants("scaling"))
        return 0;
    std::printf("\nscaling of a station click (per track: program, floor)\n");
    const std::vector<int> sizes = full ? std::vector<int>{1000, 10000, 100000}
                                        : std::vector<int>{100, 1000, 10000};
    for (int size : sizes) {
        const QString home = scratch + QStringLiteral("/scale%1").arg(size);
        Work work;
        const PairedRuns pairs = stationClicks(tally, home, size, std::max(3, runs / 2), work);
        const double tracks = size - (size + 9) / 10;
        const QByteArray what = "  " + QByteArray::number(size) + " files";
        reportPairs(what.constData(), pairs);
        std::printf("    %-46s %9.3f us/track  floor %6.3f us/track (processor time)\n", "",
                    median(pairs.oursCpu) * 1000 / tracks, median(pairs.floorCpu) * 1000 / tracks);
        QDir(home).removeRecursively();
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::strcmp(argv[1], "--started-child") == 0)
        return startedChild(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--bare-child") == 0)
        return bareChild(argc, argv);
    Options options;
    std::vector<char *> args = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--full") == 0)
            options.full = true;
        else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            options.runs = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
            options.only = argv[++i];
        else
            args.push_back(argv[i]);
    }
    if (options.runs <= 0)
        options.runs = options.full ? 21 : 5;
    argc = int(args.size());
    argv = args.data();

    QApplication app(argc, argv);
    QTemporaryDir scratch(scratchTemplate(argc, argv));
    if (!scratch.isValid())
        return 1;

    return mainListing(scratch.path(), options);
}
