// What a player waits for in the Music and Movies modes, timed in an offscreen
// window from the synthetic click until the event loop has nothing left of it
// (no posted event, no pending layout or update), as ratios to a floor measured
// in the same run on the same files. The floor is the same click in a bare Qt
// window: a plain-C listing of the folder shown by a bare QListView, laid out
// and painted to its last frame as the program's lists are. Program and floor
// run in ABBA order; each figure is the median of the per-pair ratios with its
// minimum and maximum, and the first (cold) pair is shown apart. Every result
// is checked, the floor's too: a wrong list ends the run with a non-zero
// status. Each operation also says how often each list was painted and laid
// out: once is the goal. Copies: bench_copy.
//
// Run: tavelin_bench_media [--full] [--runs N] [--only PART] [scratch folder]
// --full uses the sizes players reach (stations of 20,000 and 100,000 files,
// 1,000 and 10,000 stations); without it the sizes are small, so that the test
// run stays quick. --only runs one part: tracks, stations or start-up.
// Under callgrind, tests/bench/callgrind.sh counts the instructions of each step
// and of its floor, and judges the instruction goals.
#include "tests/support/fakedialogs.h"
#include "app/mainwindow.h"
#include "media/folderlisting.h"
#include "media/stations.h"
#include "media/tracks.h"

#include "tests/bench/pairedruns.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QPushButton>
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

namespace {

[[noreturn]] void wrong(const char *what, const QString &detail)
{
    std::fprintf(stderr, "WRONG RESULT: %s: %s\n", what, qPrintable(detail));
    std::exit(2);
}

// ---- The floor's listing ---------------------------------------------------------

// Eight ASCII bytes at once, A to Z lowered.
inline quint64 lowerWord(quint64 word)
{
    const quint64 aboveZ = word + 0x2525252525252525u;
    const quint64 fromA = word + 0x3f3f3f3f3f3f3f3fu;
    return word | ((fromA & ~aboveZ & 0x8080808080808080u) >> 2);
}

// A folder's entries as plain C lists them: names in one block, in the list's
// order. Every buffer is kept from one listing to the next, as a program that
// lists the same folders again and again would keep it: fresh pages on each
// run would cost more than the listing.
struct FloorListing {
    struct Key {
        quint64 prefix[2];
        const char *name;
    };
    std::vector<char> names; // each followed by a 0 byte
    std::vector<size_t> offsets;
    std::vector<Key> keys;
    std::vector<const char *> sorted;
    std::string at(size_t i) const { return sorted[i]; }
};

// The least a program can do to list a folder in the lists' order. The folder
// is read with getdents64 in large blocks, with the type the system gives (a
// link or an unknown type is looked up, as the program must); names are
// filtered as the program does (hidden ones out, the suffix with ASCII case
// ignored) and sorted by their first sixteen bytes lowered, then strcasecmp,
// then strcmp: the program's order for ASCII names, which are all the fixtures
// hold. What it leaves out: Unicode case folding of other names, the checks
// that a name is valid text, and everything that is not the listing.
void floorListing(FloorListing &out, const char *folder, bool dirs, const char *suffix)
{
    struct LinuxDirent64 {
        ino64_t d_ino;
        off64_t d_off;
        unsigned short d_reclen;
        unsigned char d_type;
        char d_name[1]; // as long as the record
    };
    out.names.clear();
    out.offsets.clear();
    out.keys.clear();
    out.sorted.clear();
    const size_t suffixSize = std::strlen(suffix);
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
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
            out.offsets.push_back(out.names.size());
            out.names.insert(out.names.end(), e->d_name, e->d_name + size + 1);
        }
    }
    ::close(fd);
    for (const size_t offset : out.offsets) {
        const char *name = out.names.data() + offset;
        char first[16] = {};
        std::memcpy(first, name, std::min<size_t>(std::strlen(name), 16));
        out.keys.push_back({{lowerWord(qFromBigEndian<quint64>(first)),
                             lowerWord(qFromBigEndian<quint64>(first + 8))},
                            name});
    }
    std::sort(out.keys.begin(), out.keys.end(),
              [](const FloorListing::Key &a, const FloorListing::Key &b) {
                  if (a.prefix[0] != b.prefix[0])
                      return a.prefix[0] < b.prefix[0];
                  if (a.prefix[1] != b.prefix[1])
                      return a.prefix[1] < b.prefix[1];
                  const int c = strcasecmp(a.name, b.name);
                  return c != 0 ? c < 0 : std::strcmp(a.name, b.name) < 0;
              });
    for (const FloorListing::Key &key : out.keys)
        out.sorted.push_back(key.name);
}

// ---- The floor's window ----------------------------------------------------------

// The least model that shows a listing: its row count, and a row's text made
// from the name's bytes when the view asks (only the rows it shows and the one
// it measures). Stations show with their first letter raised, tracks without
// their suffix: what the program shows for the fixtures' names, which need none
// of the other display-name rules.
class FloorRows : public QAbstractListModel
{
public:
    FloorRows(bool stations, const char *suffix)
        : m_stations(stations)
        , m_suffix(suffix)
    {
    }
    void show(const QByteArray &folder)
    {
        beginResetModel();
        floorListing(m_listing, folder.constData(), m_stations, m_suffix);
        endResetModel();
    }
    void clear()
    {
        if (m_listing.sorted.empty())
            return;
        beginResetModel();
        m_listing.sorted.clear();
        endResetModel();
    }
    const FloorListing &listing() const { return m_listing; }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_listing.sorted.size());
    }
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        const char *name = m_listing.sorted[size_t(index.row())];
        QString text = QString::fromUtf8(name, qsizetype(std::strlen(name) - std::strlen(m_suffix)));
        if (m_stations && !text.isEmpty() && text.at(0) >= u'a' && text.at(0) <= u'z')
            text[0] = QChar(text.at(0).unicode() & ~0x20);
        return text;
    }

private:
    FloorListing m_listing;
    bool m_stations;
    const char *m_suffix;
};

// A bare Qt window of the program's size with its widgets where the program has
// them in the Music mode: two list views with one font for all rows (as the
// program's), a hidden tree, thirteen buttons (the mode buttons checkable, one
// of them checked), the hint line and a hidden framed picture. It works as the
// least program would: a mode button lists the media folder into the first
// list and empties the second; picking a station lists its tracks. What it
// leaves out: the program's game logic (finding the game, its settings, the
// display names' rules, the button states, the accessibility names), its own
// list class (the focus frame, tooltips, drops) and its delegate.
struct BareWindow {
    QWidget window;
    FloorRows stationRows{true, ""};
    FloorRows trackRows{false, ".mp3"};
    QListView *stations;
    QListView *tracks;
    QPushButton *music = nullptr;
    QPushButton *movies = nullptr;
    QLabel *hint;
    QTreeWidget *tree;
    QByteArray musicFolder;
    QByteArray moviesFolder;

    BareWindow(const QString &home)
        : musicFolder(QFile::encodeName(home + "/Documents/EA Games/The Sims 2/Music"))
        , moviesFolder(QFile::encodeName(home + "/Documents/EA Games/The Sims 2/Movies/Broadcast"))
    {
        window.setFixedSize(489, 369);
        stations = new QListView(&window);
        tracks = new QListView(&window);
        for (QListView *list : {stations, tracks}) {
            list->setUniformItemSizes(true);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
        }
        stations->setModel(&stationRows);
        tracks->setModel(&trackRows);
        stations->setGeometry(8, 40, 473, 124);
        tracks->setGeometry(8, 168, 473, 135);
        tree = new QTreeWidget(&window);
        tree->setGeometry(8, 40, 473, 265);
        tree->hide();
        auto *modes = new QButtonGroup(&window);
        for (int i = 0; i < 13; ++i) {
            auto *button = new QPushButton(QStringLiteral("Button"), &window);
            button->setGeometry(8 + (i % 4) * 120, i < 4 ? 8 : 312, 113, 25);
            button->setVisible(i < 7);
            if (i < 4) {
                button->setCheckable(true);
                modes->addButton(button, i);
            }
            if (i == 0)
                music = button;
            else if (i == 1)
                movies = button;
        }
        music->setChecked(true);
        hint = new QLabel(QStringLiteral("Use these buttons to add music files to the game."),
                          &window);
        hint->setGeometry(8, 344, 473, 17);
        auto *frame = new QFrame(&window);
        new QLabel(frame);
        frame->hide();

        QObject::connect(modes, &QButtonGroup::idToggled, &window, [this](int id, bool on) {
            if (!on || id > 1)
                return;
            hint->setText(id == 0 ? QStringLiteral("Use these buttons to add music files to the game.")
                                  : QStringLiteral("Use these buttons to add movie files to the game."));
            trackRows.clear();
            stationRows.show(id == 0 ? musicFolder : moviesFolder);
        });
        QObject::connect(stations->selectionModel(), &QItemSelectionModel::selectionChanged,
                         &window, [this] {
                             const QModelIndexList picked = stations->selectionModel()->selectedRows();
                             if (picked.isEmpty())
                                 return;
                             const char *name = stationRows.listing().sorted[size_t(picked[0].row())];
                             trackRows.show((music->isChecked() ? musicFolder : moviesFolder) + '/' + name);
                         });
    }
    // Lists the stations, as a start-up of the Music mode does.
    void load() { stationRows.show(musicFolder); }
};

// ---- Checks ----------------------------------------------------------------------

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

// ---- The program's window --------------------------------------------------------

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

// A media folder of `count` stations in mixed case and a Movies folder of two
// channels.
void fillStations(const QString &home, int count)
{
    for (int i = 0; i < count; ++i) {
        const int n = int((quint64(i) * 7919u) % quint64(count)); // scattered
        QDir().mkpath(musicOf(home)
                      + QStringLiteral("/%1 %2").arg(n % 2 ? "Station" : "station").arg(n, 5, 10, QLatin1Char('0')));
    }
    for (const char *channel : {"tvChildren", "tvfood"})
        QDir().mkpath(moviesOf(home) + '/' + channel);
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
};

void pickRow(QListView *list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(row, 0)).center());
}

// The bare window on a home folder, shown and painted.
struct Bare {
    BareWindow bare;
    Bare(EventTally &tally, const QString &home)
        : bare(home)
    {
        const Stopwatch watch;
        bare.load();
        bare.window.show();
        untilIdle(tally, watch);
        if (tally.paints.value(bare.stations->viewport()) == 0)
            wrong("bare window", QStringLiteral("the station list was never painted"));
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
        const CountedStep counted(step);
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

void printWork(const char *list, const Work &work, const Work &floorWork)
{
    std::printf("    %s laid out %d time(s), painted %d time(s) in the worst run: %s"
                " (the floor's: %d, %d)\n",
                list, work.layouts, work.paints,
                work.paints <= 1 && work.layouts <= 1 ? "goal met" : "goal not met",
                floorWork.layouts, floorWork.paints);
}

// A new process of this program makes the window on `home` and reports when
// it is painted (startedChild below); the time until then, with the list checked.
// Its processor time is the one the process reports, from its very start.
Times programStarted(const QString &home, const Expected &expected, const char *childMode,
                     double *peakKb)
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

// What a started process reports once the event loop has nothing left to do:
// the station list's count, first and last entries, the processor time and the
// peak memory so far, on one line.
int reportStarted(const QAbstractItemModel *rows)
{
    const int count = rows->rowCount();
    const QString first = count > 0 ? rows->index(0, 0).data().toString() : QString();
    const QString last = count > 0 ? rows->index(count - 1, 0).data().toString() : QString();
    std::printf("%d\t%s\t%s\t%.3f\t%.0f\n", count, qPrintable(first), qPrintable(last),
                processCpuMs(), peakMemoryKb());
    std::fflush(stdout);
    return 0;
}

// The started process: the window as the program makes it at start-up.
int startedChild(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EventTally tally;
    Window w(tally);
    return reportStarted(w.stations->model());
}

// The floor of a whole start-up: the bare window in a new process on the same
// home, reporting as the program's start does.
int bareChild(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EventTally tally;
    Bare bare(tally, qEnvironmentVariable("HOME"));
    return reportStarted(bare.bare.stations->model());
}

struct Options {
    bool full = false;
    int runs = 0;
    QByteArray only; // one part: tracks, stations or start-up
    bool wants(const char *part) const { return only.isEmpty() || only == part; }
};

// The listing alone, the program's against the floor's, for the instruction
// counts (callgrind.sh): the part of a click that the lean listing is about.
void timeListings(const QByteArray &step, const QByteArray &folder, bool dirs, const char *suffix,
                  qsizetype expected, int runs)
{
    FloorListing floor;
    const QString path = QFile::decodeName(folder);
    const PairedRuns pairs = runTimedPairs(
        runs,
        [&](int) {
            Times t;
            qsizetype count = 0;
            {
                const CountedStep counted(step);
                const Stopwatch watch;
                const FolderListing listing = FolderListing::read(
                    path, dirs ? FolderListing::Folders : FolderListing::Files, suffix);
                count = listing.count();
                t = watch.elapsed();
            }
            if (count != expected)
                wrong(step.constData(), QStringLiteral("%1 entries instead of %2").arg(count).arg(expected));
            return t;
        },
        [&](int) {
            Times t;
            {
                const CountedStep counted(step + " floor");
                const Stopwatch watch;
                floorListing(floor, folder.constData(), dirs, suffix);
                t = watch.elapsed();
            }
            if (qsizetype(floor.sorted.size()) != expected)
                wrong("floor", QStringLiteral("%1 entries instead of %2").arg(floor.sorted.size()).arg(expected));
            return t;
        });
    reportPairs(("  the listing alone, " + step).constData(), pairs);
}

// Clicks on a station of `count` files (from an empty one), against the same
// click in the bare window.
void stationClicks(EventTally &tally, const QString &home, int count, int runs)
{
    const QByteArray step = "station click " + QByteArray::number(count);
    const QString big = musicOf(home) + "/Big";
    fillStation(big, count);
    QDir().mkpath(musicOf(home) + "/Small");
    useHome(home);
    Window w(tally);
    Bare floor(tally, home);
    FloorListing listed;
    const QByteArray bigBytes = QFile::encodeName(big);
    floorListing(listed, bigBytes.constData(), false, ".mp3");
    const Expected expected = expectedTracks(listed);
    if (expected.count != count - (count + 9) / 10)
        wrong("floor", QStringLiteral("%1 tracks listed of %2").arg(expected.count).arg(count));
    Work work;
    Work floorWork;
    const PairedRuns pairs = runTimedPairs(
        runs,
        [&](int) {
            pickRow(w.stations, 1); // Small
            untilIdle(tally, Stopwatch());
            if (w.tracks->model()->rowCount() != 0)
                wrong("station click", QStringLiteral("the empty station lists tracks"));
            const Times t = timeToLastFrame(step, tally, w.tracks, work, [&] { pickRow(w.stations, 0); });
            checkList("station click", w.tracks, expected.count, expected.first, expected.last);
            checkPixels("station click", w.tracks);
            return t;
        },
        [&](int) {
            QListView *stations = floor.bare.stations;
            pickRow(stations, 1);
            untilIdle(tally, Stopwatch());
            if (floor.bare.tracks->model()->rowCount() != 0)
                wrong("floor's station click", QStringLiteral("the empty station lists tracks"));
            const Times t = timeToLastFrame(step + " floor", tally, floor.bare.tracks, floorWork,
                                            [&] { pickRow(stations, 0); });
            checkList("floor's station click", floor.bare.tracks, expected.count, expected.first,
                      expected.last);
            checkPixels("floor's station click", floor.bare.tracks);
            return t;
        });
    const QByteArray what = "Station click, " + QByteArray::number(count) + " files";
    reportPairs(what.constData(), pairs, Goal{1.3});
    instructionGoal(step.constData(), 1.2);
    printWork("the track list", work, floorWork);
    const double tracks = double(expected.count);
    std::printf("    %-46s %9.3f us/track  floor %6.3f us/track (processor time)\n", "",
                median(pairs.oursCpu) * 1000 / tracks, median(pairs.floorCpu) * 1000 / tracks);
    timeListings("track listing " + QByteArray::number(count), bigBytes, false, ".mp3",
                 expected.count, runs);
}

// The Music button pressed in the Movies mode, against the same in the bare window.
void musicClicks(EventTally &tally, const QString &home, int count, int runs)
{
    const QByteArray step = "music click " + QByteArray::number(count);
    useHome(home);
    Window w(tally);
    Bare floor(tally, home);
    const QByteArray stationsBytes = QFile::encodeName(musicOf(home));
    const Expected stations = expectedStations(floor.bare.stationRows.listing());
    if (stations.count != count)
        wrong("floor", QStringLiteral("%1 stations").arg(stations.count));
    Work work;
    Work floorWork;
    const PairedRuns pairs = runTimedPairs(
        runs,
        [&](int) {
            w.click("Option2");
            untilIdle(tally, Stopwatch());
            checkList("Movies", w.stations, 2, "KidzTube", "The Yummy Channel");
            const Times t = timeToLastFrame(step, tally, w.stations, work, [&] { w.click("Option1"); });
            checkList("music click", w.stations, stations.count, stations.first, stations.last);
            checkPixels("music click", w.stations);
            return t;
        },
        [&](int) {
            QTest::mouseClick(floor.bare.movies, Qt::LeftButton);
            untilIdle(tally, Stopwatch());
            checkList("floor's Movies", floor.bare.stations, 2, "TvChildren", "Tvfood");
            const Times t = timeToLastFrame(step + " floor", tally, floor.bare.stations, floorWork,
                                            [&] { QTest::mouseClick(floor.bare.music, Qt::LeftButton); });
            checkList("floor's music click", floor.bare.stations, stations.count, stations.first,
                      stations.last);
            checkPixels("floor's music click", floor.bare.stations);
            return t;
        });
    const QByteArray what = "Music click, " + QByteArray::number(count) + " stations";
    reportPairs(what.constData(), pairs, Goal{1.3});
    instructionGoal(step.constData(), 1.2);
    printWork("the station list", work, floorWork);
    timeListings("station listing " + QByteArray::number(count), stationsBytes, true, "",
                 stations.count, runs);
}

// The program's start against the bare window's on `home`, each in a new process
// until the event loop rests; and their peak memory, pair by pair.
void processStartUps(const char *what, const QString &home, const Expected &expected, int runs)
{
    std::vector<double> ourKb;
    std::vector<double> bareKb;
    const PairedRuns started = runTimedPairs(
        runs,
        [&](int) {
            double kb = 0;
            const Times t = programStarted(home, expected, "--started-child", &kb);
            ourKb.push_back(kb);
            return t;
        },
        [&](int) {
            double kb = 0;
            const Times t = programStarted(home, expected, "--bare-child", &kb);
            bareKb.push_back(kb);
            return t;
        });
    std::vector<double> memoryRatios;
    for (size_t i = 0; i < ourKb.size(); ++i) {
        if (ourKb[i] <= 0 || bareKb[i] <= 0)
            wrong("start-up", QStringLiteral("no peak memory reported"));
        memoryRatios.push_back(ourKb[i] / bareKb[i]);
    }
    reportPairs(what, started, Goal{1.2});
    const auto [least, most] = std::minmax_element(memoryRatios.begin(), memoryRatios.end());
    std::printf("    %-46s ratio %5.2f (min %5.2f, max %5.2f)\n", "peak memory",
                median(memoryRatios), *least, *most);
}

// The window made, filled, shown and painted in a process that runs already,
// against the bare window made, filled, shown and painted alike.
void startUps(EventTally &tally, const QString &home, int count, int runs)
{
    const QByteArray step = "start-up " + QByteArray::number(count);
    FloorListing listed;
    floorListing(listed, QFile::encodeName(musicOf(home)).constData(), true, "");
    const Expected stations = expectedStations(listed);
    if (stations.count != count)
        wrong("floor", QStringLiteral("%1 stations").arg(stations.count));
    useHome(home);
    std::unique_ptr<Window> w;
    std::unique_ptr<Bare> bare;
    const PairedRuns window = runTimedPairs(
        runs,
        [&](int) {
            Times t;
            {
                const CountedStep counted(step);
                const Stopwatch watch;
                w = std::make_unique<Window>(tally);
                t = watch.elapsed();
            }
            checkList("start-up", w->stations, stations.count, stations.first, stations.last);
            checkPixels("start-up", w->stations);
            w.reset();
            return t;
        },
        [&](int) {
            Times t;
            {
                const CountedStep counted(step + " floor");
                const Stopwatch watch;
                bare = std::make_unique<Bare>(tally, home);
                t = watch.elapsed();
            }
            checkList("bare start-up", bare->bare.stations, stations.count, stations.first,
                      stations.last);
            checkPixels("bare start-up", bare->bare.stations);
            bare.reset();
            return t;
        });
    const QByteArray what = "Start-up window, " + QByteArray::number(count) + " stations";
    reportPairs(what.constData(), window, Goal{1.2});
    instructionGoal(step.constData(), 1.2);

    // The same in whole new processes, until the event loop rests; and their peak memory.
    processStartUps("  the same, whole new processes", home, stations, runs);
}

int mainListing(const QString &scratch, const Options &options)
{
    const bool full = options.full;
    const int runs = options.runs;
    EventTally tally;

    // A station of many tracks.
    if (options.wants("tracks")) {
        for (const int count : full ? std::vector<int>{20000, 100000} : std::vector<int>{2000}) {
            const QString home = scratch + QStringLiteral("/tracks%1").arg(count);
            stationClicks(tally, home, count, count > 20000 ? std::max(3, runs / 2) : runs);
            QDir(home).removeRecursively();
        }
    }

    // A media folder of many stations.
    for (const int count : full ? std::vector<int>{1000, 10000} : std::vector<int>{100}) {
        if (!options.wants("stations") && !options.wants("start-up"))
            break;
        const QString home = scratch + QStringLiteral("/stations%1").arg(count);
        fillStations(home, count);
        if (options.wants("stations"))
            musicClicks(tally, home, count, runs);
        if (options.wants("start-up"))
            startUps(tally, home, count, runs);
        QDir(home).removeRecursively();
    }

    // The program's start with no stations against the bare window's, each a new
    // process until the event loop rests; and their peak memory.
    if (options.wants("start-up")) {
        const QString emptyHome = scratch + "/empty";
        QDir().mkpath(musicOf(emptyHome));
        processStartUps("Start-up vs a bare Qt window, no stations", emptyHome, {}, runs);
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
    // --only is this benchmark's own; the rest are every benchmark's.
    Options options;
    std::vector<char *> rest = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
            options.only = argv[++i];
        else
            rest.push_back(argv[i]);
    }
    argc = int(rest.size());
    argv = rest.data();
    const BenchArguments args = benchArguments(argc, argv);
    options.full = args.full;
    options.runs = args.runs > 0 ? args.runs : args.full ? 21 : 5;

    QApplication app(argc, argv);
    QTemporaryDir scratch(args.folder + QStringLiteral("/bench-XXXXXX"));
    if (!scratch.isValid())
        return 1;

    if (mainListing(scratch.path(), options) != 0)
        return 1;
    return benchExitStatus();
}
