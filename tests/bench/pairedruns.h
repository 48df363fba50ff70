#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(what) static_cast<void>(what)
#define RUNNING_ON_VALGRIND 0
#endif

// The program and its floor run in turns, each pair giving one ratio, so that
// whatever else the machine does meanwhile weighs on both alike. The order is
// A B, B A, A B…: over any two pairs each side runs first once and last once
// (ABBA). The first pair is reported apart as the cold run: the first time an
// operation runs in a process it meets fresh memory and empty caches, and a
// player meets that too. The figure is the median of the warm pairs' ratios,
// with the least and the greatest beside it.

// A step's wall time, and the processor time this process spent in it: on a
// busy machine the second leaves out the time others took the processor.
struct Times {
    double wall = 0; // milliseconds
    double cpu = 0;
};

inline double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

class Stopwatch
{
public:
    Stopwatch()
        : m_cpu(processCpuMs())
    {
        m_wall.start();
    }
    Times elapsed() const { return {double(m_wall.nsecsElapsed()) / 1e6, processCpuMs() - m_cpu}; }

private:
    double m_cpu;
    QElapsedTimer m_wall;
};

// ---- Instructions ------------------------------------------------------------------

// Under callgrind --collect-atstart=no (tests/bench/callgrind.sh), each timed
// step is counted alone and written as a part of its own named after the step;
// a floor's step is named like the program's with " floor" after it.
// Elsewhere it costs nothing.
class CountedStep
{
public:
    explicit CountedStep(QByteArray what)
        : m_what(std::move(what))
    {
        CALLGRIND_TOGGLE_COLLECT;
    }
    ~CountedStep()
    {
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(m_what.constData());
    }
    CountedStep(const CountedStep &) = delete;
    CountedStep &operator=(const CountedStep &) = delete;

private:
    QByteArray m_what;
};

// Tells callgrind.sh the instruction goal of a step: at most `most` times its
// floor's count, or (with `units`) at most `most` instructions for each of
// `units` (lines of a file, say). callgrind.sh prints the verdict beside the
// counts; a plain run prints the goal so that the reader knows to count.
inline void instructionGoal(const char *step, double most, long long units = 0)
{
    if (units > 0)
        std::printf("instruction goal\t%s\tper\t%g\t%lld\n", step, most, units);
    else
        std::printf("instruction goal\t%s\tratio\t%g\n", step, most);
    std::fflush(stdout);
}

// ---- To the last frame -------------------------------------------------------------

// Counts the events the application delivers, and the paints and timer events
// of each object. An item view lays its rows out from a zero timer that a
// change starts, and paints from an update request the change posts: both
// come through here.
class EventTally : public QObject
{
public:
    EventTally() { QCoreApplication::instance()->installEventFilter(this); }
    ~EventTally() override { QCoreApplication::instance()->removeEventFilter(this); }
    EventTally(const EventTally &) = delete;
    EventTally &operator=(const EventTally &) = delete;

    quint64 delivered = 0;
    QHash<const QObject *, int> paints;
    QHash<const QObject *, int> timers;
    // BENCH_TRACE=1 prints every event delivered while `trace` is on (the
    // timed steps turn it on), for finding double work.
    bool trace = false;
    const bool traceWanted = qEnvironmentVariableIntValue("BENCH_TRACE") != 0;

    void clear()
    {
        paints.clear();
        timers.clear();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        ++delivered;
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        else if (event->type() == QEvent::Timer)
            ++timers[watched];
        if (trace && traceWanted)
            std::fprintf(stderr, "  event %d to %s %s\n", int(event->type()),
                         watched->metaObject()->className(),
                         qPrintable(watched->objectName()));
        return false;
    }
};

// Runs the event loop until a whole pass delivers nothing: no posted event, no
// due timer, no pending layout or update is left of what was done before.
// Returns the time of the end of the last pass that still did something.
inline Times untilIdle(const EventTally &tally, const Stopwatch &watch)
{
    Times last = watch.elapsed();
    for (int pass = 0;; ++pass) {
        const quint64 before = tally.delivered;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (tally.delivered == before)
            return last;
        last = watch.elapsed();
        if (pass > 100000 || last.wall > 60000) {
            std::fprintf(stderr, "WRONG RESULT: the event loop never came to rest\n");
            std::exit(2);
        }
    }
}

// What the machine was doing: the load averages over 1, 5 and 15 minutes.
inline QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return "?";
    const QList<QByteArray> fields = file.readAll().split(' ');
    return fields.size() >= 3 ? fields[0] + ' ' + fields[1] + ' ' + fields[2] : QByteArray("?");
}

// ---- Pairs -----------------------------------------------------------------------

struct PairedRuns {
    std::vector<double> ours; // milliseconds
    std::vector<double> floor;
    std::vector<double> ratios;
    // The processor time of each, where the runs measured it.
    std::vector<double> oursCpu;
    std::vector<double> floorCpu;
    // The cold pair, run first and kept out of the figures above.
    Times coldOurs;
    Times coldFloor;
    bool hasCold = false;
};

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// `ours` and `floor` each do one run and return the Times it took, so that
// they can leave their preparation out of the time. The first pair is the
// cold one; `pairs` warm pairs follow it.
template<typename Ours, typename Floor>
PairedRuns runTimedPairs(int pairs, Ours ours, Floor floor)
{
    PairedRuns runs;
    for (int i = 0; i <= pairs; ++i) {
        Times a, b;
        if (i % 2 == 0) {
            a = ours(i);
            b = floor(i);
        } else {
            b = floor(i);
            a = ours(i);
        }
        if (i == 0) {
            runs.coldOurs = a;
            runs.coldFloor = b;
            runs.hasCold = true;
            continue;
        }
        runs.ours.push_back(a.wall);
        runs.floor.push_back(b.wall);
        runs.ratios.push_back(a.wall / std::max(b.wall, 1e-6));
        runs.oursCpu.push_back(a.cpu);
        runs.floorCpu.push_back(b.cpu);
    }
    return runs;
}

// A second point in time of each run, taken before the one the run returns (the
// save returned, the window idle, while the run goes on until durable):
// recorded by the runs themselves, run by run, cold run first, and laid out
// as runTimedPairs() lays out the others.
struct EarlierPoint {
    explicit EarlierPoint(int pairs)
        : ours(size_t(pairs) + 1)
        , floor(size_t(pairs) + 1)
    {
    }
    std::vector<Times> ours;
    std::vector<Times> floor;

    PairedRuns pairs() const
    {
        PairedRuns runs;
        for (size_t i = 0; i < ours.size(); ++i) {
            if (i == 0) {
                runs.coldOurs = ours[0];
                runs.coldFloor = floor[0];
                runs.hasCold = true;
                continue;
            }
            runs.ours.push_back(ours[i].wall);
            runs.floor.push_back(floor[i].wall);
            runs.ratios.push_back(ours[i].wall / std::max(floor[i].wall, 1e-6));
            runs.oursCpu.push_back(ours[i].cpu);
            runs.floorCpu.push_back(floor[i].cpu);
        }
        return runs;
    }
};

// Which clock a goal is judged on: processor time where the work is the
// process's own (a busy machine leaves it alone), wall time where the wait is
// for the disk.
enum class Judged { Wall, Processor };

struct Goal {
    double most = 0; // the ratio must stay at or below this; 0: no goal
    Judged clock = Judged::Processor;
};

inline std::vector<double> cpuRatios(const PairedRuns &runs)
{
    std::vector<double> out;
    for (size_t i = 0; i < runs.oursCpu.size(); ++i)
        out.push_back(runs.oursCpu[i] / std::max(runs.floorCpu[i], 1e-6));
    return out;
}

inline void printRatioLine(const char *what, const char *clock, const std::vector<double> &ours,
                           const std::vector<double> &floor, const std::vector<double> &ratios)
{
    const auto [least, most] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("%-50s %-5s %9.3f ms  floor %9.3f ms  ratio %6.2f (%.2f-%.2f, %zu pairs)\n",
                what, clock, median(ours), median(floor), median(ratios), *least, *most,
                ratios.size());
}

// The pairs' spread: the distance between the first and the third quartile of
// the per-pair ratios. Half the pairs lie within it; a lone disturbed pair
// does not widen it.
struct Spread {
    double lower = 0;
    double upper = 0;
};

inline double quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = q * double(values.size() - 1);
    const size_t below = size_t(at);
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

inline Spread spreadOf(const std::vector<double> &ratios)
{
    return {quantile(ratios, 0.25), quantile(ratios, 0.75)};
}

// A floor is the least the operation can cost, so the program never beats it
// by more than a tenth: when three quarters of the pairs or more do, the floor
// does less work than the program and judges nothing. The run goes on and,
// given enough pairs, ends with a non-zero status (see benchExitStatus()).
constexpr size_t FloorJudgedFromPairs = 7;

inline bool &floorBeatenSeen()
{
    static bool seen = false;
    return seen;
}

inline int benchExitStatus()
{
    if (floorBeatenSeen()) {
        std::printf("A floor was beaten: it does less than the program and must be mended.\n");
        std::fflush(stdout);
        return 3;
    }
    return 0;
}

// Checks the ratios against the floor, printing "floor beaten" (and marking
// the run failed) when the program beats it by more than a tenth.
inline void checkFloor(const char *what, const std::vector<double> &ratios)
{
    // Under valgrind the times judge nothing: a system call costs next to
    // nothing there against the process's own work. callgrind.sh judges the
    // floors on instructions instead.
    if (ratios.empty() || RUNNING_ON_VALGRIND)
        return;
    const Spread spread = spreadOf(ratios);
    if (spread.upper >= 0.9)
        return;
    std::printf("    floor beaten: %s, ratio %.2f (quartiles %.2f-%.2f)\n", what, median(ratios),
                spread.lower, spread.upper);
    // A few pairs on a busy machine can all lean one way: the quick runs of
    // the test suite say so, and only a run of enough pairs fails for it.
    if (ratios.size() >= FloorJudgedFromPairs)
        floorBeatenSeen() = true;
    else
        std::printf("    (%zu pairs: too few to fail the run; --full has enough)\n", ratios.size());
}

// The verdict of a figure against its goal: "goal met", "goal not met", or
// "undecided (noise)" when the pairs' spread is wider than the figure's margin
// to the goal, so that the same machine could as well have said the other.
inline const char *verdict(double figure, double most, Spread spread)
{
    const double margin = std::abs(figure - most);
    if (spread.upper - spread.lower > margin)
        return "undecided (noise)";
    return figure <= most ? "goal met" : "goal not met";
}

// Prints the verdict of a figure without pairs (a count, a time of its own).
inline void printGoal(const char *goal, double figure, double most)
{
    std::printf("    goal %s: %.2f, %s\n", goal, figure,
                figure <= most ? "goal met" : "goal not met");
}

inline void printGoal(const char *goal, const std::vector<double> &ratios, double most)
{
    const Spread spread = spreadOf(ratios);
    std::printf("    goal %s: %.2f (quartiles %.2f-%.2f), %s\n", goal, median(ratios),
                spread.lower, spread.upper, verdict(median(ratios), most, spread));
}

// The lines of one operation: warm wall and processor time, the cold pair, the
// load while it ran, and the goal's verdict on the judged clock. The floor is
// checked on the judged clock too (on processor time where there is no goal).
inline void reportPairs(const char *what, const PairedRuns &runs, Goal goal = {},
                        const char *goalText = nullptr)
{
    if (runs.ratios.empty())
        return;
    printRatioLine(what, "wall", runs.ours, runs.floor, runs.ratios);
    const std::vector<double> cpu = cpuRatios(runs);
    if (!cpu.empty())
        printRatioLine("", "cpu", runs.oursCpu, runs.floorCpu, cpu);
    if (runs.hasCold)
        std::printf("%-50s cold  %9.3f ms  floor %9.3f ms  ratio %6.2f (cpu %.3f ms / %.3f ms)\n",
                    "", runs.coldOurs.wall, runs.coldFloor.wall,
                    runs.coldOurs.wall / std::max(runs.coldFloor.wall, 1e-6), runs.coldOurs.cpu,
                    runs.coldFloor.cpu);
    std::printf("%-50s load  %s\n", "", loadAverage().constData());
    const bool byCpu = goal.clock == Judged::Processor && !cpu.empty();
    checkFloor(what, byCpu ? cpu : runs.ratios);
    if (goal.most > 0) {
        char text[128];
        std::snprintf(text, sizeof text, "%s <= %.2fx (%s)", goalText ? goalText : "ratio",
                      goal.most, byCpu ? "processor time" : "wall time");
        printGoal(text, byCpu ? cpu : runs.ratios, goal.most);
    }
    std::fflush(stdout);
}

// The arguments every benchmark takes: --full for the sizes and run counts
// measured by hand, and a folder for the files (a disk to measure); the
// temporary folder when none is given. The benchmarks that let the run count
// be chosen read it from --runs N (0 when not given: their own default).
struct BenchArguments {
    bool full = false;
    int runs = 0;
    QString folder = QDir::tempPath();
};

inline BenchArguments benchArguments(int argc, char *argv[])
{
    BenchArguments args;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--full") == 0)
            args.full = true;
        else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            args.runs = std::atoi(argv[++i]);
        else
            args.folder = QString::fromLocal8Bit(argv[i]);
    }
    return args;
}
