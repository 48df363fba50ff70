// What the player waits for in the Tweak mode with a large cheat file, in an
// offscreen window, each operation timed from the synthetic click until the
// event loop has nothing left of it (no posted event, no pending layout or
// update), against floors measured in the same run, in ABBA order:
//   entering Tweak with the file, minus entering it with no file (the part the
//     file costs), against a raw read of the file in the program's own pieces;
//   entering Tweak with no file, against a bare Qt window of the same widgets
//     making the same switch with the same layout (lists hidden, a tree of the
//     same fourteen checked rows shown, three buttons and the hint line
//     changed);
//   entering Tweak, click to last frame, against one 60 Hz frame (16 ms): the
//     first entry after start (a new process each time) and the steady ones;
//   one toggle: from an option's check mark, through the tree's own signal,
//     until the event loop rests ("until idle") and until the saved file and
//     its folder are on the disk ("until durable"), against the same check
//     mark changed in a bare window's tree and a careful editor writing the
//     same bytes (lock, write, fdatasync, rename, folder fsync);
//   the first toggle after entering Tweak, in a new process, against 100 ms;
//   Restore Defaults, with no goal.
// Prints the median of the per-pair ratios with their minimum and maximum, the
// cold pair apart, the load, and a "goal met", "goal not met" or "undecided
// (noise)" line per goal; a floor the program beats ends the run with status 3.
// Every result is checked (the marks shown, the file's bytes after each
// toggle); a wrong one ends the run with exit status 1.
// Run: tavelin_bench_cheat [--full | --lines N | --at-limit] [scratch folder]
//   10,000 lines by default; --full adds 100,000 and 1,000,000 lines and a file
//   at the 64 MiB limit; --pairs N runs N pairs instead of 15.
// Under callgrind, tests/bench/callgrind.sh counts the instructions of each step
// and its floor, and judges the toggle's instructions a line (run it with
// --pairs 3 or so: callgrind is slow). The first entry and the first toggle run
// in a process of their own, which callgrind does not follow; to count them,
// run that process alone under it:
//   tests/bench/callgrind.sh tavelin_bench_cheat --first-entry DOCUMENTS toggle
// (DOCUMENTS holding "EA Games/The Sims 2/Config/userStartup.cheat").
#include "tests/support/fakedialogs.h"
#include "game/gamepaths.h"
#include "app/mainwindow.h"
#include "files/filewrite.h"
#include "options/cheatlines.h"
#include "options/cheatstates.h"
#include "options/optioncatalogue.h"

#include "tests/bench/pairedruns.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QResizeEvent>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

int Pairs = 15;

struct Fixture {
    QByteArray bytes;   // the file as the player left it
    QByteArray toggled; // the same after toggling the first option
    QByteArray restored; // the same after Restore Defaults: the player's lines alone
    std::array<bool, optionCatalogue.size()> states{};
};

// What the file says of the option at index i: every other option the
// opposite of its default.
bool stateInFile(size_t i)
{
    return i % 2 == 0 ? !optionCatalogue[i].defaultOn : optionCatalogue[i].defaultOn;
}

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
    std::vector<bool> optionLine(size_t(lines), false);
    for (size_t i = 0; i < optionCatalogue.size(); ++i) {
        const GameOption &option = optionCatalogue[i];
        f.states[i] = stateInFile(i);
        const qsizetype at = qsizetype(i + 1) * lines / qsizetype(optionCatalogue.size() + 1);
        if (i == 0)
            firstAt = at;
        text[at] = QByteArray("boolProp ") + option.key + (f.states[i] ? " true" : " false");
        optionLine[size_t(at)] = true;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        f.bytes += text[i] + "\r\n";
        if (!optionLine[size_t(i)])
            f.restored += text[i] + "\r\n";
    }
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

// The floor of entering: the file's bytes read once, raw, in the pieces the
// program reads it in (CheatStateReader::PieceSize), into one piece of memory
// kept from one run to the next. It leaves out finding the options' states in
// the pieces, the tree, the switch of the window and its paint.
void rawRead(const QByteArray &path, qsizetype expected, const char *countedAs)
{
    const CountedStep counted(QByteArray(countedAs) + " floor");
    static std::vector<char> piece(size_t(CheatStateReader::PieceSize));
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        wrong("raw read: open");
    qsizetype done = 0;
    for (;;) {
        const ssize_t n = ::read(fd, piece.data(), piece.size());
        if (n < 0)
            wrong("raw read: read");
        if (n == 0)
            break;
        done += n;
    }
    ::close(fd);
    if (done != expected)
        wrong("raw read: size");
}

// The floor of a toggle's save: a careful editor saving the same bytes in the
// same folder until they are durable: it takes a lock beside the file, writes
// a temporary, syncs its data, renames it over the file and syncs the folder.
// The benchmark pairs it with the same change of a check mark in a bare
// window's tree, repainted. It leaves out reading the check mark, finding and
// changing the line, checking that no other program changed the file and
// keeping the old file's attributes.
void carefulSave(const QByteArray &folder, const QByteArray &bytes)
{
    const QByteArray lockPath = folder + "/.floor.cheat.lock";
    const QByteArray temp = folder + "/floor.tmp";
    const QByteArray target = folder + "/floor.cheat";
    const int lock = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0 || ::flock(lock, LOCK_EX | LOCK_NB) != 0)
        wrong("careful save: lock");
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        wrong("careful save: open");
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            wrong("careful save: write");
        done += n;
    }
    if (::fdatasync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.constData(), target.constData()) != 0)
        wrong("careful save: sync or rename");
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::fsync(dir) != 0)
        wrong("careful save: folder sync");
    ::close(dir);
    ::close(lock);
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

// The game's folder under a documents folder of the fixture.
QString gameFolderOf(const QString &documents)
{
    return documents + QStringLiteral("/EA Games/The Sims 2");
}

// Writes the fixture where the game keeps its cheat file under `documents`.
QString writeCheatFile(const QString &documents, const QByteArray &bytes)
{
    const QString path = GamePaths::cheatFile(gameFolderOf(documents));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        wrong("writing the cheat file");
    return path;
}

QList<bool> statesOf(const Fixture &f)
{
    QList<bool> out;
    for (bool on : f.states)
        out << on;
    return out;
}

QList<bool> defaults()
{
    QList<bool> out;
    for (const GameOption &option : optionCatalogue)
        out << option.defaultOn;
    return out;
}

// The window, and what entering Tweak costs in it.
struct Window {
    EventTally &tally;
    FakeDialogs dialogs;
    MainWindow form{dialogs};
    QPushButton *tweak = form.findChild<QPushButton *>(QStringLiteral("Option3"));
    QPushButton *music = form.findChild<QPushButton *>(QStringLiteral("Option1"));
    QTreeWidget *tree = form.findChild<QTreeWidget *>(QStringLiteral("TreeView1"));
    QByteArray countedAs = "enter";
    int entries = 0;
    int coldTreePaints = 0;
    int coldTreeLayouts = 0;
    int mostTreePaints = 0; // of the entries after the first
    int mostTreeLayouts = 0;

    Window(EventTally &t, const QString &documents)
        : tally(t)
    {
        QDir().mkpath(gameFolderOf(documents));
        form.setGameFolder(gameFolderOf(documents));
        form.load();
        form.show();
        untilIdle(tally, Stopwatch());
    }
    // Music first, untimed; then the click on Tweak until the event loop rests.
    Times enterTweak(const QList<bool> &expected)
    {
        QTest::mouseClick(music, Qt::LeftButton);
        untilIdle(tally, Stopwatch());
        tally.clear();
        tally.trace = true;
        Times t;
        {
            const CountedStep counted(countedAs);
            const Stopwatch watch;
            QTest::mouseClick(tweak, Qt::LeftButton);
            t = untilIdle(tally, watch);
        }
        tally.trace = false;
        if (marks(tree) != expected)
            wrong("the marks shown after entering Tweak");
        if (tally.paints.value(tree->viewport()) == 0)
            wrong("the tree was not painted");
        // A tree's layout is its zero timer and the one it starts for more rows.
        const int paints = tally.paints.value(tree->viewport());
        const int layouts = (tally.timers.value(tree) + 1) / 2;
        if (entries++ == 0) {
            coldTreePaints = paints;
            coldTreeLayouts = layouts;
        } else {
            mostTreePaints = std::max(mostTreePaints, paints);
            mostTreeLayouts = std::max(mostTreeLayouts, layouts);
        }
        if (!dialogs.messages.isEmpty())
            wrong(qPrintable(QStringLiteral("a message: ") + dialogs.messages.constFirst().text));
        return t;
    }
    void printWork() const
    {
        std::printf("    the tree laid out %d time(s), painted %d time(s) in the worst warm run: %s\n"
                    "    (the window's first entry: laid out %d time(s), painted %d time(s))\n",
                    mostTreeLayouts, mostTreePaints,
                    mostTreePaints <= 1 && mostTreeLayouts <= 1 ? "goal met" : "goal not met",
                    coldTreeLayouts, coldTreePaints);
    }
};

// A bare Qt window with the program's widgets, making the same switch as
// entering Tweak: the lists go, the tree comes with the fourteen options' rows
// and marks, three buttons show and the hint line changes. It makes the
// layout fixes the program makes: the hidden tree is told its size when it
// is made, and its rows are laid out as they are added, so that it is laid
// out and painted once. No file is read; no label is translated, no key kept
// with a row, no signal blocked.
struct BareWindow {
    QWidget window;
    QStringListModel noRows;
    QListView *lists[2];
    QTreeWidget *tree;
    QPushButton *tweakButtons[3];
    QLabel *hint;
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
        tree->setHeaderHidden(true);
        tree->setRootIsDecorated(false);
        tree->setUniformRowHeights(true);
        tree->hide();
        for (QWidget *widget : {static_cast<QWidget *>(tree), tree->viewport()}) {
            QResizeEvent sized(widget->size(), QSize());
            QCoreApplication::sendEvent(widget, &sized);
        }
        for (int i = 0; i < 7; ++i) {
            auto *button = new QPushButton(QStringLiteral("Button"), &window);
            button->setGeometry(8 + (i % 4) * 120, i < 4 ? 8 : 312, 113, 25);
        }
        for (int i = 0; i < 3; ++i) {
            tweakButtons[i] = new QPushButton(QStringLiteral("Tweak button"), &window);
            tweakButtons[i]->setGeometry(8 + i * 120, 312, 113, 25);
            tweakButtons[i]->hide();
        }
        hint = new QLabel(QStringLiteral("Use these buttons to add music files to the game."),
                          &window);
        hint->setGeometry(8, 344, 473, 17);
        window.show();
    }
    void showLists()
    {
        tree->hide();
        for (QPushButton *b : tweakButtons)
            b->hide();
        for (QListView *l : lists)
            l->show();
        hint->setText(QStringLiteral("Use these buttons to add music files to the game."));
    }
    void showTree(const QList<bool> &states)
    {
        for (QListView *l : lists)
            l->hide();
        for (QPushButton *b : tweakButtons)
            b->show();
        tree->show();
        hint->setText(QStringLiteral("Use these options to change how the game runs."));
        tree->clear();
        QList<QTreeWidgetItem *> rows;
        for (size_t i = 0; i < optionCatalogue.size(); ++i) {
            auto *row = new QTreeWidgetItem(QStringList{QString::fromLatin1(optionCatalogue[i].label)});
            row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            row->setCheckState(0, states[qsizetype(i)] ? Qt::Checked : Qt::Unchecked);
            rows << row;
        }
        tree->addTopLevelItems(rows);
        tree->doItemsLayout();
    }
};

// One line for an absolute goal: the median, least and greatest of a list of
// times against a number of milliseconds (none without mostMs).
void reportAbsolute(const char *what, const std::vector<Times> &runs, double mostMs = 0)
{
    std::vector<double> wall, cpu;
    for (const Times &t : runs) {
        wall.push_back(t.wall);
        cpu.push_back(t.cpu);
    }
    std::printf("%-50s wall  %9.3f ms (%.3f-%.3f)  cpu %9.3f ms (%.3f-%.3f), %zu runs\n", what,
                median(wall), *std::min_element(wall.begin(), wall.end()),
                *std::max_element(wall.begin(), wall.end()), median(cpu),
                *std::min_element(cpu.begin(), cpu.end()), *std::max_element(cpu.begin(), cpu.end()),
                runs.size());
    std::printf("%-50s load  %s\n", "", loadAverage().constData());
    if (mostMs > 0) {
        char goal[64];
        std::snprintf(goal, sizeof goal, "<= %.0f ms (processor time)", mostMs);
        printGoal(goal, median(cpu), mostMs);
    }
    std::fflush(stdout);
}

// The first entry after start: a new process reads the file into fresh memory.
// It prints the entry's wall and processor time.
// With `toggle`, the first toggle after that entry follows, timed until the
// event loop rests: the program reads the whole file for it, into fresh
// memory. It prints the entry's wall and processor time (and the toggle's).
int firstEntryChild(const QString &documents, bool toggle)
{
    // The marks the file's lines give, without building the file here: a
    // player's process has not just made and freed the file's size in memory
    // several times over before its first entry, and this one should not either.
    QList<bool> expected;
    for (size_t i = 0; i < optionCatalogue.size(); ++i)
        expected << stateInFile(i);
    EventTally tally;
    Window w(tally, documents);
    const Times t = w.enterTweak(expected);
    std::printf("%.3f\t%.3f", t.wall, t.cpu);
    if (toggle) {
        QTreeWidgetItem *first = w.tree->topLevelItem(0);
        Times toggled;
        {
            const CountedStep counted("first toggle");
            const Stopwatch watch;
            first->setCheckState(0, expected[0] ? Qt::Unchecked : Qt::Checked);
            toggled = untilIdle(tally, watch);
        }
        if (!w.dialogs.messages.isEmpty())
            wrong(qPrintable(QStringLiteral("a message: ") + w.dialogs.messages.constFirst().text));
        std::printf("\t%.3f\t%.3f", toggled.wall, toggled.cpu);
    }
    std::printf("\n");
    return 0;
}

// The first entry after start in a new process; with `toggle`, `toggled`
// gets the first toggle's times (the parent checks and mends the file).
Times firstEntry(const QString &documents, Times *toggled = nullptr)
{
    QProcess child;
    QStringList args = {QStringLiteral("--first-entry"), documents};
    if (toggled)
        args << QStringLiteral("toggle");
    child.start(QCoreApplication::applicationFilePath(), args);
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        wrong("the first entry's process failed");
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split('\t');
    if (fields.size() != (toggled ? 4 : 2))
        wrong("the first entry's process said nothing");
    if (toggled)
        *toggled = {fields[2].toDouble(), fields[3].toDouble()};
    return {fields[0].toDouble(), fields[1].toDouble()};
}

void measure(const QString &scratch, int lines, bool full)
{
    const QString documents = scratch + QStringLiteral("/Documents");
    const QString noFileDocuments = scratch + QStringLiteral("/NoFile");
    QDir().mkpath(noFileDocuments);
    const Fixture f = makeFile(lines);
    const QString path = writeCheatFile(documents, f.bytes);
    const QByteArray rawPath = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const QList<bool> expected = statesOf(f);
    const QList<bool> defaultStates = defaults();
    std::printf("\n%d lines, %.1f MB\n", lines, double(f.bytes.size()) / 1e6);

    // The first entry after start, each in a new process, and the first
    // toggle after it; the file is put back after each.
    {
        std::vector<Times> firsts;
        std::vector<Times> firstToggles;
        for (int i = 0; i < (full ? 5 : 2); ++i) {
            Times toggled;
            firsts.push_back(firstEntry(documents, &toggled));
            firstToggles.push_back(toggled);
            if (readFile(path) != f.toggled)
                wrong("the file's bytes after the first toggle");
            writeCheatFile(documents, f.bytes);
        }
        reportAbsolute("Enter Tweak, first after start", firsts, 16);
        reportAbsolute("Toggle, first after entering Tweak", firstToggles, 100);
    }

    EventTally tally;
    Window w(tally, documents);

    // Click to last frame, steady: the cold pair is this process's first entry.
    const QByteArray size = ", " + QByteArray::number(lines) + " lines";
    w.countedAs = "enter" + size;
    const PairedRuns entering = runTimedPairs(
        Pairs, [&](int) { return w.enterTweak(expected); },
        [&](int) {
            const Stopwatch watch;
            rawRead(rawPath, f.bytes.size(), w.countedAs);
            return watch.elapsed();
        });
    w.countedAs = "enter, with the file" + size;
    std::vector<Times> steady;
    for (size_t i = 0; i < entering.ours.size(); ++i)
        steady.push_back({entering.ours[i], entering.oursCpu[i]});
    reportAbsolute("Enter Tweak, steady, click to last frame", steady, 16);
    w.printWork();

    // What the file costs: entering with it minus entering with none, each in a
    // window of its own that has entered before (a window that last read no file
    // reads the next one into fresh memory: the cold figures show that), the
    // two entries in turns, against the raw read.
    Window noFileWindow(tally, noFileDocuments);
    noFileWindow.countedAs = "enter, no file";
    const PairedRuns fileCost = runTimedPairs(
        Pairs,
        [&](int run) {
            Times with, without;
            const auto withFile = [&] { with = w.enterTweak(expected); };
            const auto withoutFile = [&] { without = noFileWindow.enterTweak(defaultStates); };
            if (run % 2) {
                withFile();
                withoutFile();
            } else {
                withoutFile();
                withFile();
            }
            return Times{with.wall - without.wall, with.cpu - without.cpu};
        },
        [&](int) {
            const Stopwatch watch;
            rawRead(rawPath, f.bytes.size(), w.countedAs);
            return watch.elapsed();
        });
    const char *what = "Enter Tweak, with the file minus without";
    if (lines >= 100000)
        reportPairs(what, fileCost, Goal{3.0}, "(with - without) / raw read");
    else
        reportPairs(what, fileCost);

    // The toggle against a careful editor's save of the same bytes after the
    // same change of a check mark in a bare window's tree, until the event
    // loop rests (the row repainted) and until the file and its folder are on
    // the disk (the program syncs the folder on a worker).
    BareWindow bare;
    bare.showTree(expected);
    untilIdle(tally, Stopwatch());
    bool ok = true;
    const QByteArray toggleStep = "toggle" + size;
    EarlierPoint idle(Pairs);
    const PairedRuns toggleDurable = runTimedPairs(
        Pairs,
        [&](int run) {
            QTreeWidgetItem *first = w.tree->topLevelItem(0);
            const bool on = first->checkState(0) != Qt::Checked;
            Times durable;
            {
                const CountedStep counted(toggleStep);
                const Stopwatch watch;
                first->setCheckState(0, on ? Qt::Checked : Qt::Unchecked); // through itemChanged
                idle.ours[size_t(run)] = untilIdle(tally, watch);
                finishFolderSyncs();
                durable = watch.elapsed();
            }
            const bool back = on == f.states[0];
            QList<bool> now = expected;
            now[0] = on;
            ok = ok && readFile(path) == (back ? f.bytes : f.toggled) && marks(w.tree) == now;
            return durable;
        },
        [&](int run) {
            QTreeWidgetItem *first = bare.tree->topLevelItem(0);
            const bool on = first->checkState(0) != Qt::Checked;
            tally.clear();
            Times t;
            {
                const CountedStep counted(toggleStep + " floor");
                const Stopwatch watch;
                first->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
                carefulSave(folder, run % 2 ? f.bytes : f.toggled);
                t = untilIdle(tally, watch);
            }
            if (tally.paints.value(bare.tree->viewport()) == 0)
                wrong("the bare window's row was not repainted");
            // The careful editor's save is durable when the window rests.
            idle.floor[size_t(run)] = t;
            return t;
        });
    if (!ok)
        wrong("the file's bytes or the marks after a toggle");
    reportPairs("Toggle, until idle", idle.pairs(), Goal{1.5, Judged::Processor});
    reportPairs("Toggle, until durable", toggleDurable, Goal{1.2, Judged::Wall});
    instructionGoal(toggleStep.constData(), 15, lines);

    // Restore Defaults, from the click until the event loop rests, the file
    // put back before each run: read whole, every line looked at, the
    // options' lines dropped, the player's written back, and the tree
    // rebuilt. No goal and no floor: it shows what the line scan costs there.
    QPushButton *restore = w.form.findChild<QPushButton *>(QStringLiteral("Command5"));
    if (!restore)
        wrong("no Restore Defaults button");
    const QByteArray restoreStep = "restore defaults" + size;
    std::vector<Times> restores;
    for (int run = 0; run < Pairs; ++run) {
        writeCheatFile(documents, f.bytes);
        Times t;
        {
            const CountedStep counted(restoreStep);
            const Stopwatch watch;
            QTest::mouseClick(restore, Qt::LeftButton);
            t = untilIdle(tally, watch);
            finishFolderSyncs();
        }
        restores.push_back(t);
        if (readFile(path) != f.restored || marks(w.tree) != defaultStates)
            wrong("the file's bytes or the marks after Restore Defaults");
    }
    reportAbsolute("Restore Defaults, until idle", restores);
    if (!w.dialogs.messages.isEmpty())
        wrong(qPrintable(QStringLiteral("a message: ") + w.dialogs.messages.constFirst().text));
}

// Entering Tweak with no file against the bare window making the same switch.
void measureNoFile(const QString &scratch)
{
    const QString documents = scratch + QStringLiteral("/Empty");
    QDir().mkpath(documents);
    const QList<bool> defaultStates = defaults();
    EventTally tally;
    Window w(tally, documents);
    BareWindow bare;
    untilIdle(tally, Stopwatch());
    const PairedRuns pairs = runTimedPairs(
        Pairs, [&](int) { return w.enterTweak(defaultStates); },
        [&](int) {
            bare.showLists();
            untilIdle(tally, Stopwatch());
            const Stopwatch watch;
            bare.showTree(defaultStates);
            const Times t = untilIdle(tally, watch);
            if (marks(bare.tree) != defaultStates)
                wrong("the bare window's marks");
            return t;
        });
    std::printf("\n");
    reportPairs("Enter Tweak with no file vs a bare Qt window", pairs, Goal{1.1});
}

// The largest file the program reads, just under the limit: the first entry
// after start, in a new process.
void measureAtLimit(const QString &scratch)
{
    const Fixture sample = makeFile(100000);
    int lines = int(double(CheatLineList::MaxFileSize - 65536) / double(sample.bytes.size())
                          * 100000);
    const QString documents = scratch + QStringLiteral("/Limit");
    Fixture f = makeFile(lines);
    while (f.bytes.size() > CheatLineList::MaxFileSize) { // longer numbers further on
        lines -= lines / 50;
        f = makeFile(lines);
    }
    writeCheatFile(documents, f.bytes);
    std::printf("\n%d lines, %.1f MB (the limit is %lld MiB)\n", lines, double(f.bytes.size()) / 1e6,
                CheatLineList::MaxFileSize >> 20);
    std::vector<Times> firsts;
    for (int i = 0; i < 3; ++i)
        firsts.push_back(firstEntry(documents));
    reportAbsolute("Enter Tweak at the 64 MiB limit, first after start", firsts, 100);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments().mid(1);
    if (args.size() >= 2 && args[0] == QLatin1String("--first-entry"))
        return firstEntryChild(args[1], args.size() > 2);
    std::vector<int> sizes = {10000};
    bool full = false;
    QString base = QDir::tempPath();
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--full")) {
            sizes = {10000, 100000, 1000000};
            full = true;
        } else if (args[i] == QLatin1String("--at-limit")) {
            sizes = {};
            full = true;
        } else if (args[i] == QLatin1String("--pairs") && i + 1 < args.size()) {
            Pairs = std::max(2, args[++i].toInt());
        } else if (args[i] == QLatin1String("--lines") && i + 1 < args.size()) {
            sizes = {args[++i].toInt()};
        } else {
            base = args[i];
        }
    }
    QTemporaryDir scratch(base + QStringLiteral("/bench-XXXXXX"));
    if (!scratch.isValid())
        wrong("no scratch folder");
    std::printf("Tweak mode, to the last frame; floors: a raw read in the program's pieces on "
                "entering, a bare Qt window with the same layout for the switch, a careful "
                "editor's durable save on a toggle\n");
    if (!sizes.empty())
        measureNoFile(scratch.path());
    for (int lines : sizes)
        measure(scratch.path(), lines, full);
    if (full)
        measureAtLimit(scratch.path());
    return benchExitStatus();
}
