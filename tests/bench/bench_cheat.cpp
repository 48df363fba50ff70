// What the player waits for in the Tweak mode with a large cheat file, in an
// offscreen window, as ratios to the floor measured in the same run, program
// and floor alternating:
//   entering Tweak: from the click on "Tweak" until the option tree is filled
//     and painted, against a raw read of the file's bytes (and the same
//     without the paint, the part that grows with the file);
//   one toggle: from an option's check mark, through the tree's own signal,
//     until the saved file is on the disk, against a durable raw write of the
//     same bytes (temporary file, write, fdatasync, rename).
// Prints the median of the per-pair ratios with their minimum and maximum.
// Every result is checked (the marks shown, the file's bytes after each
// toggle); a wrong one ends the run with exit status 1.
// Run: tavelin_bench_cheat [--full | --lines N] [scratch folder]
//   10,000 lines by default; --full adds 100,000 and 1,000,000 lines.
#include "tests/support/fakedialogs.h"
#include "game/gamepaths.h"
#include "app/mainwindow.h"
#include "options/optioncatalogue.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Pairs = 15;

struct Fixture {
    QByteArray bytes;   // the file as the player left it
    QByteArray toggled; // the same after toggling the first option
    std::array<bool, optionCatalogue.size()> states{};
};

// A player's file: notes, blank lines and cheats of their own, with one line
// for each option spread through it; every other option says its default.
Fixture makeFile(int lines)
{
    QList<QByteArray> text;
    text.reserve(lines);
    for (int i = 0; i < lines; ++i) {
        switch (i % 8) {
        case 0: text << "# a player's note, number " + QByteArray::number(i); break;
        case 4: text << QByteArray(); break;
        case 1: case 3: case 5: text << "intProp someSetting" + QByteArray::number(i) + " 15"; break;
        default: text << "boolProp playerCheat" + QByteArray::number(i) + " true"; break;
        }
    }
    Fixture f;
    qsizetype firstAt = 0;
    for (size_t i = 0; i < optionCatalogue.size(); ++i) {
        const GameOption &option = optionCatalogue[i];
        f.states[i] = i % 2 == 0 ? !option.defaultOn : option.defaultOn;
        const qsizetype at = qsizetype(i + 1) * lines / qsizetype(optionCatalogue.size() + 1);
        if (i == 0)
            firstAt = at;
        text[at] = QByteArray("boolProp ") + option.key + (f.states[i] ? " true" : " false");
    }
    for (const QByteArray &line : std::as_const(text))
        f.bytes += line + "\r\n";
    text[firstAt] = QByteArray("boolProp ") + optionCatalogue[0].key + (f.states[0] ? " false" : " true");
    for (const QByteArray &line : std::as_const(text))
        f.toggled += line + "\r\n";
    return f;
}

[[noreturn]] void wrong(const char *what)
{
    std::fprintf(stderr, "WRONG RESULT: %s\n", what);
    std::exit(1);
}

double msSince(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// This thread's processor time in milliseconds: what the work itself cost,
// whatever else the machine was running meanwhile.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Page faults so far: fresh memory costs more than the work on a virtual machine.
long pageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// The floor of entering: the file's bytes read once, raw.
void rawRead(const QByteArray &path, qsizetype expected)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0)
        wrong("raw read: open");
    char *buffer = static_cast<char *>(std::malloc(size_t(st.st_size) + 1));
    qsizetype done = 0;
    while (done < st.st_size) {
        const ssize_t n = ::read(fd, buffer + done, size_t(st.st_size - done));
        if (n <= 0)
            break;
        done += n;
    }
    ::close(fd);
    std::free(buffer);
    if (done != expected)
        wrong("raw read: size");
}

// The floor of a toggle: the same bytes written durably in the same folder.
void durableWrite(const QByteArray &temp, const QByteArray &target, const QByteArray &bytes)
{
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        wrong("raw write: open");
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            wrong("raw write: write");
        done += n;
    }
    if (::fdatasync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.constData(), target.constData()) != 0)
        wrong("raw write: sync or rename");
}

// One measured run of the program and of the floor: wall time, processor
// time, page faults.
struct Run {
    double ms = 0;
    double cpu = 0;
    long faults = 0;
    template<typename F>
    static Run of(F &&f)
    {
        Run r;
        const long faults = pageFaults();
        const double cpu = cpuMs();
        QElapsedTimer t;
        t.start();
        f();
        r.ms = msSince(t);
        r.cpu = cpuMs() - cpu;
        r.faults = pageFaults() - faults;
        return r;
    }
};

struct Ratios {
    std::vector<double> program, floor, ratio, cpuRatio;
    long programFaults = 0;
    long floorFaults = 0;
    void add(const Run &p, const Run &f)
    {
        program.push_back(p.ms);
        floor.push_back(f.ms);
        ratio.push_back(p.ms / f.ms);
        cpuRatio.push_back(p.cpu / std::max(f.cpu, 1e-3));
        programFaults += p.faults;
        floorFaults += f.faults;
    }
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void print(const char *what, int lines, const Ratios &r)
{
    std::printf("%-10s %8d lines  program %8.3f ms  floor %8.3f ms  ratio median %6.2f (min %6.2f, max %6.2f)"
                "  processor-time ratio %6.2f  page faults %ld / %ld\n",
                what, lines, median(r.program), median(r.floor), median(r.ratio),
                *std::min_element(r.ratio.begin(), r.ratio.end()),
                *std::max_element(r.ratio.begin(), r.ratio.end()), median(r.cpuRatio),
                r.programFaults / long(r.ratio.size()), r.floorFaults / long(r.ratio.size()));
    std::fflush(stdout);
}

QList<bool> marks(QTreeWidget *tree)
{
    QList<bool> out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << (tree->topLevelItem(i)->checkState(0) == Qt::Checked);
    return out;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void measure(const QString &scratch, int lines)
{
    const QString gameFolder = scratch + QStringLiteral("/Documents/EA Games/The Sims 2");
    const QString path = GamePaths::cheatFile(gameFolder);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const Fixture f = makeFile(lines);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(f.bytes) != f.bytes.size())
            wrong("writing the cheat file");
    }
    const QByteArray rawPath = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    QList<bool> expected;
    for (bool on : f.states)
        expected << on;

    FakeDialogs dialogs;
    MainWindow form(dialogs);
    form.setGameFolder(gameFolder);
    form.load();
    form.show();
    auto *tweak = form.findChild<QPushButton *>(QStringLiteral("Option3"));
    auto *music = form.findChild<QPushButton *>(QStringLiteral("Option1"));
    auto *tree = form.findChild<QTreeWidget *>(QStringLiteral("TreeView1"));
    QApplication::processEvents();

    // What the player waits for, and the same without the paint: the part
    // that grows with the file.
    for (const bool paint : {true, false}) {
        Ratios enter;
        for (int i = 0; i < Pairs + 1; ++i) {
            music->click();
            form.repaint();
            QApplication::processEvents();
            const Run program = Run::of([&] {
                tweak->click();
                if (paint)
                    form.repaint();
            });
            if (marks(tree) != expected)
                wrong("the marks shown after entering Tweak");
            const Run floor = Run::of([&] { rawRead(rawPath, f.bytes.size()); });
            if (i > 0) // the first pair warms the caches
                enter.add(program, floor);
        }
        print(paint ? "enter" : " unpainted", lines, enter);
    }

    Ratios toggle;
    for (int i = 0; i < Pairs + 1; ++i) {
        QTreeWidgetItem *first = tree->topLevelItem(0);
        const bool on = first->checkState(0) != Qt::Checked;
        const Run program = Run::of([&] {
            first->setCheckState(0, on ? Qt::Checked : Qt::Unchecked); // through itemChanged
        });
        const bool back = on == f.states[0];
        if (readFile(path) != (back ? f.bytes : f.toggled))
            wrong("the file's bytes after a toggle");
        QList<bool> now = expected;
        now[0] = on;
        if (marks(tree) != now)
            wrong("the marks shown after a toggle");
        const Run floor = Run::of([&] {
            durableWrite(folder + "/floor.tmp", folder + "/floor.cheat", back ? f.bytes : f.toggled);
        });
        if (i > 0)
            toggle.add(program, floor);
    }
    print("toggle", lines, toggle);
    if (!dialogs.messages.isEmpty())
        wrong(qPrintable(QStringLiteral("a message: ") + dialogs.messages.constFirst().text));
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<int> sizes = {10000};
    QString base = QDir::tempPath();
    const QStringList args = QApplication::arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--full"))
            sizes = {10000, 100000, 1000000};
        else if (args[i] == QLatin1String("--lines") && i + 1 < args.size())
            sizes = {args[++i].toInt()};
        else
            base = args[i];
    }
    QTemporaryDir scratch(base + QStringLiteral("/bench-XXXXXX"));
    if (!scratch.isValid())
        wrong("no scratch folder");
    std::printf("Tweak mode, ratio to the floor (raw read on entering; durable raw write on a toggle)\n");
    for (int lines : sizes)
        measure(scratch.path(), lines);
    return 0;
}
