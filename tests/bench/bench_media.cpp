// What a player waits for in the Music and Movies modes, timed in an offscreen
// window from the click until the list is filled and painted, as ratios to a raw
// floor measured in the same run on the same files: readdir, the pattern, and a
// strcasecmp sort. Program and floor alternate; each line gives the median of
// the per-pair ratios with its minimum and maximum. Every result is checked: a
// wrong list ends the run with a non-zero status. Copies: bench_copy.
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

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QStringListModel>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <string>
#include <strings.h>
#include <sys/stat.h>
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

// ---- Listing --------------------------------------------------------------------

// The floor's order: the C library's compare, case ignored.
bool floorLess(const std::string &a, const std::string &b)
{
    return strcasecmp(a.c_str(), b.c_str()) < 0;
}

double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// A step's wall time, and the processor time this process spent in it: on a
// busy machine the second one leaves out the time others took the processor.
struct Times {
    double wall = 0;
    double cpu = 0;
};
class Stopwatch
{
public:
    Stopwatch()
    {
        m_cpu = cpuMs();
        m_wall.start();
    }
    Times elapsed() const { return {msSince(m_wall), cpuMs() - m_cpu}; }
    static double cpuMs()
    {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }

private:
    QElapsedTimer m_wall;
    double m_cpu = 0;
};

[[noreturn]] void wrong(const char *what, const QString &detail)
{
    std::fprintf(stderr, "WRONG RESULT: %s: %s\n", what, qPrintable(detail));
    std::exit(2);
}

// The floor: the least any program does to show a folder's entries in order.
std::vector<std::string> floorListing(const QByteArray &folder, bool dirs, const char *suffix)
{
    std::vector<std::string> names;
    const std::size_t suffixSize = std::strlen(suffix);
    if (DIR *d = opendir(folder.constData())) {
        while (dirent *e = readdir(d)) {
            if (e->d_name[0] == '.')
                continue;
            const std::size_t size = std::strlen(e->d_name);
            if (size < suffixSize || strcasecmp(e->d_name + size - suffixSize, suffix) != 0)
                continue;
            unsigned char type = e->d_type;
            if (type == DT_UNKNOWN || type == DT_LNK) {
                struct stat st;
                if (fstatat(dirfd(d), e->d_name, &st, 0) != 0)
                    continue;
                type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
            }
            if (type == (dirs ? DT_DIR : DT_REG))
                names.emplace_back(e->d_name, size);
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end(), floorLess);
    return names;
}

// The floor, timed.
Times timeFloor(const QByteArray &step, const QByteArray &folder, bool dirs, const char *suffix,
                qsizetype expected)
{
    std::vector<std::string> names;
    Times times;
    {
        const Counted counted(step + " floor");
        const Stopwatch watch;
        names = floorListing(folder, dirs, suffix);
        times = watch.elapsed();
    }
    if (qsizetype(names.size()) != expected)
        wrong("floor", QStringLiteral("%1 entries instead of %2").arg(names.size()).arg(expected));
    return times;
}


// Counts the paints a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Paints the widget now, as the screen would show it. The paint is made rather
// than waited for: the platform paces its frames, and that wait is no work.
void paintNow(QWidget *widget, const PaintCounter &counter)
{
    const int before = counter.paints;
    widget->repaint();
    if (counter.paints == before)
        wrong("paint", QStringLiteral("the list was not painted"));
}

// Runs events until the widget has painted: a window just shown is painted
// whole when the platform exposes it.
void untilPainted(const PaintCounter &counter)
{
    QElapsedTimer guard;
    guard.start();
    while (counter.paints == 0) {
        QCoreApplication::processEvents();
        if (guard.elapsed() > 60000)
            wrong("paint", QStringLiteral("the window was never painted"));
    }
}

// Lets the window settle between the timed steps.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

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

// Medians of interleaved pairs: wall time, then processor time.
struct Pairs {
    std::vector<Times> program;
    std::vector<Times> floor;

    static double median(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    double programMedian(double Times::*clock) const { return median(values(program, clock)); }
    double floorMedian(double Times::*clock) const { return median(values(floor, clock)); }
    void print(const char *what, const char *goal) const
    {
        printLine(what, &Times::wall, goal);
        printLine("    processor time", &Times::cpu, "");
    }

private:
    static std::vector<double> values(const std::vector<Times> &times, double Times::*clock)
    {
        std::vector<double> out;
        for (const Times &t : times)
            out.push_back(t.*clock);
        return out;
    }
    void printLine(const char *what, double Times::*clock, const char *goal) const
    {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < program.size(); ++i)
            ratios.push_back(program[i].*clock / std::max(floor[i].*clock, 1e-6));
        std::printf("%-46s %9.3f ms  floor %8.3f ms  ratio %5.2f (min %5.2f, max %5.2f)%s%s\n",
                    what, programMedian(clock), floorMedian(clock), median(ratios),
                    *std::min_element(ratios.begin(), ratios.end()),
                    *std::max_element(ratios.begin(), ratios.end()), *goal ? "  goal " : "", goal);
    }
};

struct Expected {
    qsizetype count = 0;
    QString first;
    QString last;
};

Expected expectedTracks(const std::vector<std::string> &floor)
{
    const auto shown = [](const std::string &name) {
        return QString::fromUtf8(name.data(), qsizetype(name.size()) - 4);
    };
    return {qsizetype(floor.size()), floor.empty() ? QString() : shown(floor.front()),
            floor.empty() ? QString() : shown(floor.back())};
}

Expected expectedStations(const std::vector<std::string> &floor)
{
    const auto shown = [](const std::string &name) {
        return stationDisplayName(QString::fromUtf8(name.data(), qsizetype(name.size())));
    };
    return {qsizetype(floor.size()), floor.empty() ? QString() : shown(floor.front()),
            floor.empty() ? QString() : shown(floor.back())};
}

// One window on a home folder, shown and painted.
struct Window {
    FakeDialogs dialogs;
    MainWindow form{dialogs};
    QListView *stations = form.findChild<QListView *>(QStringLiteral("List2"));
    QListView *tracks = form.findChild<QListView *>(QStringLiteral("List3"));
    PaintCounter stationPaints{stations->viewport()};
    PaintCounter trackPaints{tracks->viewport()};

    Window()
    {
        form.load();
        form.show();
        untilPainted(stationPaints);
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

// The player clicks a station: its tracks are read, listed and painted.
Times programStationClick(const QByteArray &step, Window &w, int row)
{
    const Counted counted(step);
    const Stopwatch watch;
    w.pickStation(row);
    paintNow(w.tracks->viewport(), w.trackPaints);
    return watch.elapsed();
}

// The player clicks Music: the stations are read, listed and painted.
Times programModeClick(const QByteArray &step, Window &w)
{
    const Counted counted(step);
    const Stopwatch watch;
    w.click("Option1");
    paintNow(w.stations->viewport(), w.stationPaints);
    return watch.elapsed();
}

// The program starts: the window is made, Music is built, shown and painted.
Times programStartUp(const QByteArray &step, std::unique_ptr<Window> &w)
{
    const Counted counted(step);
    const Stopwatch watch;
    w = std::make_unique<Window>();
    return watch.elapsed();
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
    const double wall = msSince(t);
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

// The started process: the window as the program makes it at start-up; once it
// is painted, the station list's count, first and last entries and the
// processor time so far on one line.
int startedChild(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Window w;
    const QAbstractItemModel *rows = w.stations->model();
    const int count = rows->rowCount();
    const QString first = count > 0 ? rows->index(0, 0).data().toString() : QString();
    const QString last = count > 0 ? rows->index(count - 1, 0).data().toString() : QString();
    std::printf("%d\t%s\t%s\t%.3f\t%.0f\n", count, qPrintable(first), qPrintable(last),
                Stopwatch::cpuMs(), peakMemoryKb());
    std::fflush(stdout);
    return 0;
}

// The floor of a start-up: a bare Qt window of the same size with the same
// widgets (two list views, a tree, thirteen buttons, a label, a framed picture),
// and no game logic; it reports once painted, as the program's start does.
int bareChild(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(489, 369);
    QStringListModel noRows;
    QListView *lists[2];
    for (QListView *&list : lists) {
        list = new QListView(&window);
        list->setUniformItemSizes(true);
        list->setModel(&noRows);
    }
    lists[0]->setGeometry(8, 40, 473, 124);
    lists[1]->setGeometry(8, 168, 473, 135);
    auto *tree = new QTreeWidget(&window);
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
    PaintCounter painted(lists[0]->viewport());
    window.show();
    untilPainted(painted);
    std::printf("0\t\t\t%.3f\t%.0f\n", Stopwatch::cpuMs(), peakMemoryKb());
    std::fflush(stdout);
    return 0;
}

// Clicks on a station of `count` tracks (from an empty one), against the floor.
Pairs stationClicks(const QString &home, int count, int runs)
{
    const QByteArray step = "station click " + QByteArray::number(count);
    const QString big = musicOf(home) + "/Big";
    fillStation(big, count);
    QDir().mkpath(musicOf(home) + "/Small");
    useHome(home);
    Window w;
    const QByteArray bigBytes = QFile::encodeName(big);
    const Expected expected = expectedTracks(floorListing(bigBytes, false, ".mp3"));
    if (expected.count != count - (count + 9) / 10)
        wrong("floor", QStringLiteral("%1 tracks listed of %2").arg(expected.count).arg(count));
    Pairs pairs;
    for (int run = 0; run < runs; ++run) {
        w.pickStation(1); // Small
        settle();
        if (w.tracks->model()->rowCount() != 0)
            wrong("station click", QStringLiteral("the empty station lists tracks"));
        pairs.program.push_back(programStationClick(step, w, 0));
        settle();
        checkList("station click", w.tracks, expected.count, expected.first, expected.last);
        pairs.floor.push_back(timeFloor(step, bigBytes, false, ".mp3", expected.count));
    }
    return pairs;
}

struct Options {
    bool full = false;
    int runs = 0;
    QByteArray only; // one part: tracks, stations, start-up or scaling
    bool wants(const char *part) const { return only.isEmpty() || only == part; }
};

int mainListing(const QString &scratch, const Options &options)
{
    const bool full = options.full;
    const int runs = options.runs;
    const int trackCount = full ? 20000 : 2000;
    const int stationCount = full ? 1000 : 100;

    // A station of many tracks.
    if (options.wants("tracks")) {
        const Pairs pairs = stationClicks(scratch + "/tracks", trackCount, runs);
        const QByteArray what = "click on a station of " + QByteArray::number(trackCount) + " files";
        pairs.print(what.constData(), "<= 1.5");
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
        Window w;
        Pairs pairs;
        for (int run = 0; run < runs; ++run) {
            w.click("Option2");
            settle();
            checkList("Movies", w.stations, 2, "KidzTube", "The Yummy Channel");
            pairs.program.push_back(programModeClick("mode click", w));
            settle();
            checkList("mode click", w.stations, stations.count, stations.first, stations.last);
            pairs.floor.push_back(timeFloor("mode click", stationsBytes, true, "", stations.count));
        }
        const QByteArray what = "Music click, " + QByteArray::number(stationCount) + " stations";
        pairs.print(what.constData(), "<= 1.5");
    }

    // Start-up with those stations against start-up with none: the program as a
    // player starts it, a new process until its window is painted; then the
    // window alone, made again in a process that runs already.
    if (options.wants("start-up")) {
        const QString emptyHome = scratch + "/empty";
        QDir().mkpath(musicOf(emptyHome));
        Pairs started;
        for (int run = -1; run < runs; ++run) { // the first pair warms the disk cache up
            const Times many = programStarted(stationsHome, stations);
            const Times none = programStarted(emptyHome, {});
            if (run >= 0) {
                started.program.push_back(many);
                started.floor.push_back(none);
            }
        }
        const QByteArray what = "start-up, " + QByteArray::number(stationCount)
            + " stations vs none";
        started.print(what.constData(), "<= 1.2");

        Pairs pairs;
        std::unique_ptr<Window> w;
        for (int run = -1; run < runs; ++run) { // the first pair warms up
            useHome(stationsHome);
            const Times many = programStartUp(run < 0 ? "first start-up" : "start-up", w);
            checkList("start-up", w->stations, stations.count, stations.first, stations.last);
            w.reset();
            useHome(emptyHome);
            const Times none = programStartUp(run < 0 ? "first start-up" : "start-up floor", w);
            checkList("start-up, no stations", w->stations, 0, {}, {});
            w.reset();
            if (run >= 0) {
                pairs.program.push_back(many);
                pairs.floor.push_back(none);
            }
        }
        pairs.print("  the window alone, in a running process", "");

        // The program's start (no stations) against a bare Qt window with the same
        // widgets, each a new process until painted; and their peak memory.
        Pairs bare;
        std::vector<double> memoryRatios;
        for (int run = -1; run < runs; ++run) {
            double ourKb = 0;
            double bareKb = 0;
            const Times ours = programStarted(emptyHome, {}, "--started-child", &ourKb);
            const Times floor = programStarted(emptyHome, {}, "--bare-child", &bareKb);
            if (ourKb <= 0 || bareKb <= 0)
                wrong("start-up", QStringLiteral("no peak memory reported"));
            if (run >= 0) {
                bare.program.push_back(ours);
                bare.floor.push_back(floor);
                memoryRatios.push_back(ourKb / bareKb);
            }
        }
        bare.print("start-up vs a bare Qt window, same widgets", "stays ~1");
        std::sort(memoryRatios.begin(), memoryRatios.end());
        std::printf("    %-42s ratio %5.2f (min %5.2f, max %5.2f)\n", "peak memory",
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
        const Pairs pairs = stationClicks(home, size, std::max(3, runs / 2));
        const double tracks = size - (size + 9) / 10;
        const QByteArray what = "  " + QByteArray::number(size) + " files";
        pairs.print(what.constData(), "linear");
        std::printf("    %-42s %9.3f us/track  floor %6.3f us/track (processor time)\n", "",
                    pairs.programMedian(&Times::cpu) * 1000 / tracks,
                    pairs.floorMedian(&Times::cpu) * 1000 / tracks);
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
