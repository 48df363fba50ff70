// The cheat file's line rules: reading, queries, setters, writing.
#include "options/cheatlines.h"
#include "options/cheatstates.h"
#include "files/fileread.h"
#include "files/filewrite.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/gamefolder.h"
#include "tests/support/otherwriter.h"
#include "tests/support/notacheatfile.h"
#include "tests/support/pipewatch.h"
#include "options/optioncatalogue.h"

#include <QtTest>
#include <sys/wait.h>
#include <algorithm>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Lines = QList<QByteArray>;
using State = CheatLineList::FileState;

// Every line gets a CR LF, the last one too, so {"a", "b"} becomes "a\r\nb\r\n" and fromBytes
// gives two lines back, and an empty list becomes no bytes and no lines. A test that needs other
// line ends, or a last line without one, must build its bytes itself.
static CheatLineList listOf(const Lines &lines)
{
    QByteArray bytes;
    for (const QByteArray &l : lines)
        bytes += l + "\r\n";
    return CheatLineList::fromBytes(bytes);
}

namespace {

// A device holding `data` that fails once `failAt` bytes have been read: with a
// read error, or with an early end. The system hands out a file in pieces.
class FailingDevice : public QIODevice
{
public:
    // The two ways of failing are told apart by `endEarly`: true gives an early end, false a read
    // error. A `failAt` equal to the size of the data means that nothing fails, which is how the
    // rows for whole files are written.
    FailingDevice(QByteArray data, qint64 failAt, bool endEarly)
        : m_data(std::move(data)), m_failAt(failAt), m_endEarly(endEarly)
    {
        // The device opens itself so that readToEnd can use it straight away. Unbuffered keeps
        // QIODevice from reading ahead into a buffer of its own, so the reader meets the failure
        // at the read where readData reports it.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // A sequential device has no size of its own to offer and cannot seek, so the reader learns
    // where the data ends only from what readData returns.
    bool isSequential() const override { return true; }

protected:
    // One call hands out at most 4096 bytes and stops exactly at the failing position. With 10000
    // bytes and a failure at 9999, a reader that asks for enough gets 4096, 4096 and 1807 bytes,
    // and the fourth call fails.
    qint64 readData(char *out, qint64 max) override
    {
        // The second condition keeps a failure position at the end of the data from counting as
        // one: the code then falls through, `n` becomes 0 and the device reports a plain end. An
        // empty device with `failAt` 0 takes the same path.
        if (m_pos == m_failAt && m_failAt < m_data.size()) {
            if (m_endEarly)
                return 0;
            // readsAWholeFileOrNothing looks for this text in the reason readToEnd returns, so the
            // two must stay the same.
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        // The inner minimum is the nearer of the failing position and the end of the data. `m_pos`
        // never passes it, so `n` is never negative and the copy stays inside `m_data`.
        const qint64 n = std::min({max, qint64(4096), std::min(m_failAt, qint64(m_data.size())) - m_pos});
        std::memcpy(out, m_data.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    // QIODevice declares this pure virtual, so it has to exist although the device is opened for
    // reading only.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_failAt;
    bool m_endEarly;
    // A sequential QIODevice reports position 0 throughout, so the bytes handed out are counted
    // here.
    qint64 m_pos = 0;
};

// The numbered keys make every whole line different, so a piece that was lost, doubled or put in
// the wrong place shows up when the bytes are compared. The cut gives exactly `size` bytes and may
// fall in the middle of a line; a size of 0 gives no bytes.
QByteArray sample(qsizetype size)
{
    QByteArray bytes;
    for (int i = 0; bytes.size() < size; ++i)
        bytes += "boolProp key" + QByteArray::number(i) + " true\r\n";
    bytes.truncate(size);
    return bytes;
}

} // namespace

// Qt Test runs each private slot as a test; where a slot of the same name ending in `_data`
// exists, it fills a table first and the test runs once per row, fetching the columns by name. The
// class has no fields, so a test gets its list and its folder from its own local variables and
// passes nothing on through the object.
class TestCheatLines : public QObject
{
    Q_OBJECT

private slots:
    void splitsLinesAtEveryKindOfEnd_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Lines>("lines");
        QTest::newRow("empty file") << QByteArray() << Lines{};
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << Lines{"a", "b"};
        QTest::newRow("LF only") << QByteArray("a\nb\n") << Lines{"a", "b"};
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << Lines{"a", "b"};
        QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd") << Lines{"a", "b", "c", "d"};
        QTest::newRow("last line without end") << QByteArray("a\r\nb") << Lines{"a", "b"};
        QTest::newRow("blank lines kept") << QByteArray("\r\na\r\n\r\n") << Lines{"", "a", ""};
        // Only CR followed by LF counts as one end. Here the LF ends "a", and the CR after it ends
        // an empty line before "b" begins.
        QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << Lines{"a", "", "b"};
        QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << Lines{"a", "", "b"};
        QTest::newRow("lone CR last") << QByteArray("a\r\nb\r") << Lines{"a", "b"};
        // This splits as LF, a lone CR and then CR LF, which makes three ends and so three empty
        // lines. No fourth line follows the last end, just as "a\r\nb\r\n" gives two lines and not
        // three.
        QTest::newRow("only ends") << QByteArray("\n\r\r\n") << Lines{"", "", ""};
        QTest::newRow("byte-order mark is no part of a line")
            << QByteArray("\xEF\xBB\xBF\r\na") << Lines{"", "a"};
    }
    // Only the split is checked here, from bytes in memory. The byte-order mark is missing from
    // lines() but not lost: the list remembers it apart, as the tests that save such a file show.
    void splitsLinesAtEveryKindOfEnd()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Lines, lines);
        QCOMPARE(CheatLineList::fromBytes(bytes).lines(), lines);
    }

    void keepsEveryUnchangedByteAndWritesCrLf()
    {
        // Comments, blank lines, leading blanks before "#", trailing blanks,
        // Latin-1 and UTF-8 bytes, a tab, an end-less last line, LF-only ends.
        const QByteArray original = "# my settings\n"
                                    "\n"
                                    "  # indented note\r\n"
                                    "boolProp lotWater true \r\n"
                                    "caf\xe9 \xc3\xa9t\xc3\xa9\tvalue\r"
                                    "boolProp carsEnabled false";
        GameFolder game;
        GameFolder::write(game.cheatFile(), original);
        CheatLineList list;
        QCOMPARE(list.load(game.cheatFile()), State::Read);
        QCOMPARE(list.lines().size(), 6);
        // The file has no line for useEffects, so the setter appends one and the six lines read
        // before must come through the save with their text untouched. The last of them had no end
        // and must be given one, or the new line would run on from it.
        list.setBoolpropCheat("useEffects", false);
        // save returns the reason for a failure as text, so an empty string means that the file
        // was written.
        QCOMPARE(list.save(game.cheatFile()), QString());
        QCOMPARE(GameFolder::read(game.cheatFile()),
                 QByteArray("# my settings\r\n"
                            "\r\n"
                            "  # indented note\r\n"
                            "boolProp lotWater true \r\n"
                            "caf\xe9 \xc3\xa9t\xc3\xa9\tvalue\r\n"
                            "boolProp carsEnabled false\r\n"
                            "boolProp useEffects false\r\n"));
    }

    // Each row gives the answer for an option that is off by default and for one that is on by
    // default. A line that is read makes both the same; a line that is not understood leaves the
    // default, which shows as false and true. So "false, true" in a row means that the line was
    // passed over.
    void queries_data()
    {
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("whenDefaultOff");
        QTest::addColumn<bool>("whenDefaultOn");
        QTest::newRow("no line") << Lines{} << "lotWater" << false << true;
        QTest::newRow("true") << Lines{"boolProp lotWater true"} << "lotWater" << true << true;
        QTest::newRow("false") << Lines{"boolProp lotWater false"} << "lotWater" << false << false;
        QTest::newRow("upper-case line") << Lines{"BOOLPROP LOTWATER TRUE"} << "lotWater" << true
                                         << true;
        QTest::newRow("other key case") << Lines{"boolprop snapobjectstogrid false"}
                                        << "snapObjectstoGrid" << false << false;
        QTest::newRow("key case in the query") << Lines{"boolProp lotWater true"} << "LOTWATER"
                                               << true << true;
        // The list is read to its end and a later line replaces the answer of an earlier one. Only
        // a line that is understood does so: a later line with the value 1 would leave the earlier
        // answer standing.
        QTest::newRow("later line decides") << Lines{"boolProp lotWater false", "boolProp lotWater true"}
                                            << "lotWater" << true << true;
        // The value has to be exactly true or false up to the end of the line. "true " with a
        // blank behind it is neither, so the default stays, although the setter does count such a
        // line as belonging to the key.
        QTest::newRow("trailing blank") << Lines{"boolProp lotWater true "} << "lotWater" << false
                                        << true;
        QTest::newRow("value 1") << Lines{"boolProp lotWater 1"} << "lotWater" << false << true;
        // Exactly one blank, a space, between the key and the value.
        QTest::newRow("= before the value") << Lines{"boolProp lotWater=true"} << "lotWater" << false
                                            << true;
        QTest::newRow("tab before the value") << Lines{"boolProp lotWater\ttrue"} << "lotWater"
                                              << false << true;
        QTest::newRow("tab before false") << Lines{"boolProp lotWater\tfalse"} << "lotWater" << false
                                          << true;
        QTest::newRow("nothing before the value") << Lines{"boolProp lotWatertrue"} << "lotWater"
                                                  << false << true;
        QTest::newRow("no value") << Lines{"boolprop lotwater"} << "lotWater" << false << true;
        QTest::newRow("two blanks") << Lines{"boolProp  lotWater false"} << "lotWater" << false
                                    << true;
        QTest::newRow("commented out") << Lines{"#boolProp lotWater false"} << "lotWater" << false
                                       << true;
        QTest::newRow("longer key") << Lines{"boolProp lotWaterX false"} << "lotWater" << false
                                    << true;
        QTest::newRow("linked line alone") << Lines{"boolProp PetActionCancel true"}
                                           << "ControlPets" << false << true;
        // Only ASCII letters fold: Latin-1 folding would take C3 for E3 here.
        QTest::newRow("non-ASCII bytes keep their case")
            << Lines{"boolProp \xE3\x80 true"} << QString::fromUtf8("\xC3\x80") << false << true;
        QTest::newRow("non-ASCII bytes exactly") << Lines{"BOOLPROP \xC3\x80 TRUE"}
                                                 << QString::fromUtf8("\xC3\x80") << true << true;
    }
    void queries()
    {
        QFETCH(Lines, lines);
        QFETCH(QString, key);
        QFETCH(bool, whenDefaultOff);
        QFETCH(bool, whenDefaultOn);
        const CheatLineList list = listOf(lines);
        QCOMPARE(list.isBoolpropCheatOn(key), whenDefaultOff);
        // Leaving out the default is the same as passing false, so this must agree with the call
        // above.
        QCOMPARE(list.isBoolpropCheatOn(key, false), whenDefaultOff);
        QCOMPARE(list.isBoolpropCheatOn(key, true), whenDefaultOn);

        // Several keys in one pass give each the same answer.
        const QByteArray name = key.toUtf8();
        // The keys are views, so `name` has to outlive the call. It stands in the list twice with
        // different starting values, which shows that a key given twice is answered in both places
        // and that each place keeps its own default.
        const QByteArrayView keys[] = {"other", name, "lotWater", name};
        // The array carries values both ways: it goes in holding each key's default and comes out
        // holding its state. An entry whose key has no readable line is left as it was, so
        // position 1 answers for default off and position 3 for default on.
        bool states[] = {false, false, true, true};
        list.boolpropStates(keys, states);
        QCOMPARE(states[1], whenDefaultOff);
        QCOMPARE(states[3], whenDefaultOn);
        QCOMPARE(states[2], list.isBoolpropCheatOn("lotWater", true));
    }

    // A basic cheat is written as its key, one blank and on or off, without boolProp before it.
    // Letter case is ignored in both key and value, and a later line wins, as with the boolProp
    // lines.
    void basicQueries()
    {
        const CheatLineList list = listOf({"MoveObjects ON", "aging off", "aging on", "other off "});
        QVERIFY(list.isBasicCheatOn("moveObjects"));
        QVERIFY(list.isBasicCheatOn("Aging"));          // the later line
        QVERIFY(list.isBasicCheatOn("other", true));    // trailing blank: not read
        QVERIFY(!list.isBasicCheatOn("missing"));
    }

    void setters_data()
    {
        QTest::addColumn<Lines>("before");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("state");
        QTest::addColumn<Lines>("after");
        QTest::newRow("append to empty") << Lines{} << "lotWater" << true
                                         << Lines{"boolProp lotWater true"};
        // The line is written anew rather than edited: boolProp gets its usual spelling and the
        // key the letters the caller used, whatever case the file had. The lines around it keep
        // their places.
        QTest::newRow("replace any case, key as called")
            << Lines{"a", "BOOLPROP LOTWATER TRUE", "b"} << "lotWater" << false
            << Lines{"a", "boolProp lotWater false", "b"};
        // All lines of the key are changed, not just the last one that decides the state. None is
        // removed, so the number and order of the lines stay as they were.
        QTest::newRow("every matching line, in place")
            << Lines{"boolProp lotWater false", "x", "boolProp lotWater true"} << "lotWater" << false
            << Lines{"boolProp lotWater false", "x", "boolProp lotWater false"};
        // The setter looks at the key alone and ignores what follows it. A value of 1, a blank
        // after the value and a missing value are all passed over by the query, yet each of these
        // lines is rewritten, so no odd old line for the key is left beside the new one.
        QTest::newRow("prefix rule takes what the query ignores")
            << Lines{"boolprop lotwater 1", "boolProp lotWater true ", "boolprop lotwater"}
            << "lotWater" << true
            << Lines{"boolProp lotWater true", "boolProp lotWater true", "boolProp lotWater true"};
        // The setter also wants exactly one blank between boolProp and the key. With two blanks
        // the line belongs to no key, so it stays as it is and a new line is appended.
        QTest::newRow("two blanks neither read nor replaced")
            << Lines{"boolProp  lotWater true"} << "lotWater" << false
            << Lines{"boolProp  lotWater true", "boolProp lotWater false"};
        QTest::newRow("comments and blanks pass")
            << Lines{"# boolProp lotWater true", "", "boolProp lotWater true"} << "lotWater" << false
            << Lines{"# boolProp lotWater true", "", "boolProp lotWater false"};
        // A key ends at a blank, a tab or the end of the line. "lotWater=true" has none of these
        // after the key and is kept, while the line with the tab is replaced in place, so nothing
        // needs to be appended.
        QTest::newRow("a player's key that begins with the option's stays")
            << Lines{"boolProp useEffectsOnLots true", "boolProp lotWater=true", "boolProp lotWater\tfalse"}
            << "lotWater" << true
            << Lines{"boolProp useEffectsOnLots true", "boolProp lotWater=true", "boolProp lotWater true"};
        QTest::newRow("useEffectsOnLots is no line of useEffects")
            << Lines{"boolProp useEffectsOnLots true"} << "useEffects" << false
            << Lines{"boolProp useEffectsOnLots true", "boolProp useEffects false"};
        QTest::newRow("caller's letter case written")
            << Lines{"boolprop snapobjectstogrid false"} << "snapObjectstoGrid" << true
            << Lines{"boolProp snapObjectstoGrid true"};
    }
    void setters()
    {
        QFETCH(Lines, before);
        QFETCH(QString, key);
        QFETCH(bool, state);
        QFETCH(Lines, after);
        CheatLineList list = listOf(before);
        list.setBoolpropCheat(key, state);
        QCOMPARE(list.lines(), after);
    }

    // Three of the six lines belong to the key: the one with a blank after it, the one with a tab
    // and the one that ends there. "AGINGX" is a longer key, "boolProp aging" is another kind of
    // line and "#aging" is a comment, so those three stay. A list without the key gets its line
    // appended.
    void basicSetterReplacesLinesOfTheWholeKey()
    {
        CheatLineList list = listOf({"aging on", "AGINGX whatever", "aging\twhatever", "boolProp aging true",
                                     "#aging", "aging"});
        list.setBasicCheat("Aging", false);
        QCOMPARE(list.lines(), (Lines{"Aging off", "AGINGX whatever", "Aging off", "boolProp aging true",
                                      "#aging", "Aging off"}));
        CheatLineList empty;
        empty.setBasicCheat("moveObjects", true);
        QCOMPARE(empty.lines(), Lines{"moveObjects on"});
    }

    // applyOptionToggle works on the catalogue's keys, where one option may stand for more than
    // one line: ControlPets writes PetActionCancel along with itself, both ways. A key that begins
    // with "?" is written as a basic cheat, without the "?" and with on or off as its value.
    void toggles()
    {
        CheatLineList list;
        applyOptionToggle(list, "ControlPets", true);
        QCOMPARE(list.lines(), (Lines{"boolProp ControlPets true", "boolProp PetActionCancel true"}));
        applyOptionToggle(list, "ControlPets", false);
        QCOMPARE(list.lines(),
                 (Lines{"boolProp ControlPets false", "boolProp PetActionCancel false"}));
        applyOptionToggle(list, "?moveObjects", true);
        // constLast must not be called on an empty list, so this check has to come before the next
        // one.
        QVERIFY(!list.lines().isEmpty());
        QCOMPARE(list.lines().constLast(), QByteArray("moveObjects on"));
    }

    // A toggle saved over the file replaces its key's lines in place and
    // leaves every other byte as the save writes it (each line ended by CR
    // LF); toggled back, the same line changes again. The line first, last,
    // without an end, twice, missing, among long lines.
    void toggleSavedOverTheFile_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("after"); // toggled off
        QTest::newRow("first line") << QByteArray("boolProp lotWater true\r\n# a\r\n") << "lotWater"
                                    << QByteArray("boolProp lotWater false\r\n# a\r\n");
        QTest::newRow("last line without an end") << QByteArray("# a\r\nboolProp lotWater true") << "lotWater"
                                                  << QByteArray("# a\r\nboolProp lotWater false\r\n");
        QTest::newRow("LF ends") << QByteArray("# a\nboolProp lotWater true\n# b\n") << "lotWater"
                                 << QByteArray("# a\r\nboolProp lotWater false\r\n# b\r\n");
        QTest::newRow("lone CR and mixed ends")
            << QByteArray("# a\rboolProp lotWater true\r\n# b\n\n") << "lotWater"
            << QByteArray("# a\r\nboolProp lotWater false\r\n# b\r\n\r\n");
        // The mark is kept in a literal of its own because a hex escape takes every hex digit that
        // follows it. Joined to "boolProp", the last escape would swallow the "b" as well.
        QTest::newRow("byte-order mark, the key first")
            << QByteArray("\xEF\xBB\xBF" "boolProp lotWater true\r\n") << "lotWater"
            << QByteArray("\xEF\xBB\xBF" "boolProp lotWater false\r\n");
        QTest::newRow("twice, any case, a tab")
            << QByteArray("boolProp lotWater true\r\n# x\r\nBOOLPROP LOTWATER\t1\r\n") << "lotWater"
            << QByteArray("boolProp lotWater false\r\n# x\r\nboolProp lotWater false\r\n");
        QTest::newRow("missing: appended") << QByteArray("# a\r\n") << "lotWater"
                                           << QByteArray("# a\r\nboolProp lotWater false\r\n");
        // The line without an end must be ended before the new one is added, or the file would
        // hold "# aboolProp lotWater false", a comment that switches nothing.
        QTest::newRow("missing, the last line without an end")
            << QByteArray("# a") << "lotWater" << QByteArray("# a\r\nboolProp lotWater false\r\n");
        QTest::newRow("empty file") << QByteArray("") << "lotWater"
                                    << QByteArray("boolProp lotWater false\r\n");
        QTest::newRow("only a byte-order mark") << QByteArray("\xEF\xBB\xBF") << "lotWater"
                                                << QByteArray("\xEF\xBB\xBF" "boolProp lotWater false\r\n");
        QTest::newRow("a longer key and a note stay")
            << QByteArray("boolProp lotWaterDepth 3\r\n#boolProp lotWater true\r\n") << "lotWater"
            << QByteArray("boolProp lotWaterDepth 3\r\n#boolProp lotWater true\r\nboolProp lotWater false\r\n");
        QTest::newRow("basic cheat") << QByteArray("moveobjects on\nx\n") << "?moveObjects"
                                     << QByteArray("moveObjects off\r\nx\r\n");
        // The 300 lines come to 21190 bytes, so the option's line starts that far into the file
        // and as much text follows it. As "false" is one byte longer than "true", everything
        // behind the line has to move by one byte without being damaged.
        QByteArray around;
        for (int i = 0; i < 300; ++i)
            around += "intProp setting" + QByteArray::number(i) + " " + QByteArray(50, 'w') + "\r\n";
        QTest::newRow("among long lines") << around + "boolProp lotWater true\r\n" + around << "lotWater"
                                          << around + "boolProp lotWater false\r\n" + around;
    }
    // The same list goes through three updates of the same file: off, on, and off again. The first
    // builds on the load, the others on what the update before them saved.
    void toggleSavedOverTheFile()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, key);
        QFETCH(QByteArray, after);
        GameFolder game;
        const QString path = game.cheatFile();
        GameFolder::write(path, before);
        CheatLineList list;
        QCOMPARE(list.load(path), State::Read);
        QByteArray back = after;
        // `back` is the file expected once the option is on again, made from the expected "off"
        // file by changing only the value. A new row whose key is neither lotWater nor moveObjects
        // needs its own replacement here, or `back` would stay equal to `after`.
        back.replace("lotWater false", "lotWater true").replace("moveObjects off", "moveObjects on");
        // The last round must arrive at the same bytes as the first, which shows that toggling to
        // and fro adds no lines and moves none.
        for (const auto &[on, expected] : {std::pair{false, after}, std::pair{true, back}, std::pair{false, after}}) {
            const CheatLineList::Update done =
                list.update(path, [&](CheatLineList &l) { applyOptionToggle(l, key, on); });
            QCOMPARE(done.result, CheatLineList::Update::Saved);
            // Nobody else writes to the file here. A reread would mean that the list took its own
            // last save for another program's change.
            QVERIFY(!done.reread);
            QCOMPARE(GameFolder::read(path), expected);
            // After a save the list in memory stands for exactly the bytes in the file, line ends
            // included, since the next update compares the file with it.
            QCOMPARE(list.toBytes(), expected);
        }
    }

    // Lower case is compared because lines are matched without regard to case. Only the very same
    // entry is skipped, so two entries whose keys are equal or differ only in case fail as well,
    // as each is then a prefix of the other.
    void noOptionKeyIsThePrefixOfAnother()
    {
        for (const GameOption &a : optionCatalogue)
            for (const GameOption &b : optionCatalogue)
                if (&a != &b)
                    QVERIFY2(!QByteArray(b.key).toLower().startsWith(QByteArray(a.key).toLower()),
                             b.key);
    }

    // optionStates answers for the whole catalogue in one pass, in the catalogue's order, and each
    // answer must match a single query with that option's default. The line "lotWater 1" is not
    // readable, so the earlier "LOTWATER false" still decides.
    void optionStatesFollowTheCatalogue()
    {
        const CheatLineList list = listOf({"boolProp testingCheatsEnabled true",
                                           "boolprop LOTWATER false", "boolProp lotWater 1",
                                           "boolProp PetActionCancel true"});
        const auto states = optionStates(list);
        for (size_t i = 0; i < optionCatalogue.size(); ++i) {
            const GameOption &option = optionCatalogue[i];
            QCOMPARE(states[i], list.isBoolpropCheatOn(option.key, option.defaultOn));
        }
        // The positions 0, 4 and 11 are fixed places in the catalogue. When options are moved or
        // added before them, these three checks must be moved along.
        QVERIFY(states[0]);
        QVERIFY(!states[4]);
        QVERIFY(!states[11]); // the linked line alone says nothing of Control Pets
    }

    void byteOrderMarkIsKeptAndNeverHidesTheFirstLine()
    {
        GameFolder game;
        GameFolder::write(game.cheatFile(), "\xEF\xBB\xBF" "boolProp lotWater false\n# note");
        CheatLineList list;
        QCOMPARE(list.load(game.cheatFile()), State::Read);
        QVERIFY(list.startsWithByteOrderMark());
        // The query passes a default of true, so only a line that was really read can answer
        // false. If the three bytes of the mark were left on the first line, it would not begin
        // with boolProp and the default would come back.
        QVERIFY(!list.isBoolpropCheatOn("lotWater", true));
        list.setBoolpropCheat("lotWater", true);
        QCOMPARE(list.save(game.cheatFile()), QString());
        QCOMPARE(GameFolder::read(game.cheatFile()),
                 QByteArray("\xEF\xBB\xBF" "boolProp lotWater true\r\n# note\r\n"));
    }

    void loadOfMissingFileEmptiesTheList_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("no file") << "file";
        QTest::newRow("no Config folder") << "folder";
        QTest::newRow("a file in the folder's place") << "parent";
        QTest::newRow("a link that leads nowhere") << "dangling";
    }
    // A file that cannot be there counts as missing, not as a failure: the list is empty, no
    // reason is given and a later save may create the file. The four rows reach this by a missing
    // name, a missing folder, a path that leads through a plain file, and a link without a target.
    void loadOfMissingFileEmptiesTheList()
    {
        QFETCH(QString, how);
        GameFolder game;
        const QString path = game.cheatFile();
        if (how == "parent")
            GameFolder::write(game.game() + "/Config", "boolProp lotWater false\r\n");
        else
            game.makeDir(how == "folder" ? "" : "Config");
        if (how == "dangling")
            QVERIFY(QFile::link(game.game() + "/gone.cheat", path));
        // The list starts out with a line so that the check for emptiness shows that load clears
        // what was there before.
        CheatLineList list = listOf({"boolProp lotWater false"});
        QCOMPARE(list.load(path), State::Missing);
        QVERIFY(list.lines().isEmpty());
        QVERIFY(list.failure().isEmpty());
        const QByteArrayView keys[] = {"lotWater"};
        // The state goes in as true and has to come out as true, because a missing file leaves the
        // defaults alone.
        bool states[] = {true};
        CheatStateReader reader;
        QCOMPARE(reader.read(path, keys, states), State::Missing);
        QVERIFY(states[0]);
        QVERIFY(reader.failure().isEmpty());
    }

    // Anything but a plain file counts as a file that could not be read, and is
    // never opened in a way that waits or reads for ever.
    void specialFilesAreNeverRead_data() { addUnreadableCheatFileRows(); }
    // The test goes through all the ways to the file in turn: load, save, update on the loaded
    // list, the reader of states and an update that builds on that reader. Each has to refuse, and
    // afterwards the thing at the path must be what it was.
    void specialFilesAreNeverRead()
    {
        QFETCH(QString, what);
        QFETCH(QString, says);
        GameFolder game;
        game.makeDir("Config");
        const QString path = game.cheatFile();
        if (what == "device" && !canMakeDevices())
            QSKIP("Only root can make a device node.");
        // The returned bytes are what was put there; for the kinds that can be read back they are
        // compared after the refused save and update.
        const QByteArray bytes = putUnreadableCheatFile(path, what);

        CheatLineList list;
        {
            // A pipe is never opened: a reader that waited on it would be let go
            // and seen.
            std::optional<PipeWatch> watch;
            if (what == "pipe")
                watch.emplace(path);
            QCOMPARE(list.load(path), State::Unreadable);
            QVERIFY(!watch || !watch->sawOpen());
        }
        QVERIFY2(list.failure().contains(says), qPrintable(list.failure()));
        QVERIFY(list.lines().isEmpty());

        // Neither a save nor a toggle goes over it.
        QCOMPARE(list.save(path), list.failure());
        // The flag shows whether the change was called. A refusal has to come before that, so that
        // no caller's change is ever worked out on lines that were not read.
        bool changed = false;
        const CheatLineList::Update done =
            list.update(path, [&](CheatLineList &) { changed = true; });
        QCOMPARE(done.result, CheatLineList::Update::Refused);
        QCOMPARE(done.reason, list.failure());
        QVERIFY(!changed);
        const QFileInfo after(path);
        // A folder, a pipe and a device are checked by their kind, since reading the last two back
        // could wait or go on without end. The large file is checked by its size, one byte over
        // the limit, and the remaining kinds byte for byte.
        if (what == "folder")
            QVERIFY(after.isDir());
        else if (what == "pipe" || what == "device")
            QVERIFY(!after.isFile());
        else if (what == "large")
            QCOMPARE(after.size(), CheatLineList::MaxFileSize + 1);
        else
            QCOMPARE(GameFolder::read(path), bytes);
        // The device case puts a link at the path and the device node beside it, so both are
        // checked: the link was not replaced by a file, and the node it leads to is still a
        // device.
        if (what == "device")
            QVERIFY(after.isSymLink() && isCharDevice(deviceBeside(path)));

        // Reading only the states finds the same, and the defaults stay.
        const QByteArrayView keys[] = {"lotWater", "carsOnRight"};
        // One default is off and the other on, so a reader that reset its states to either value
        // would be noticed.
        bool states[] = {false, true};
        CheatStateReader statesOnly;
        QCOMPARE(statesOnly.read(path, keys, states), State::Unreadable);
        QCOMPARE(statesOnly.failure(), list.failure());
        QVERIFY(!states[0] && states[1]);
        CheatLineList afterStates;
        // `afterStates` has loaded nothing itself; what is known of the file comes in through the
        // reader.
        QCOMPARE(afterStates.update(path, statesOnly, [&](CheatLineList &) { changed = true; }).result,
                 CheatLineList::Update::Refused);
        QVERIFY(!changed);
        if (what != "folder" && what != "pipe" && what != "device" && what != "large")
            QCOMPARE(GameFolder::read(path), bytes);
    }

    // The limit itself is still allowed; one byte more is the "large" case of
    // specialFilesAreNeverRead.
    void fileAtTheSizeLimitIsRead()
    {
        GameFolder game;
        game.makeDir("Config");
        const QByteArray name = QFile::encodeName(game.cheatFile());
        GameFolder::write(game.cheatFile(), "boolProp lotWater false\r\n");
        // truncate also makes a file longer and fills the new part with zero bytes, so the file
        // gets its full size without that much being written.
        QCOMPARE(::truncate(name.constData(), CheatLineList::MaxFileSize), 0);
        const FileRead read = readRegularFile(game.cheatFile(), CheatLineList::MaxFileSize);
        QCOMPARE(read.status, FileRead::Read);
        QCOMPARE(read.bytes.size(), CheatLineList::MaxFileSize);
    }

    // A file read a piece at a time that changes size after its first piece:
    // one that shrank is not taken for whole, one that grew is read to its end.
    void fileChangingSizeWhileReadInPieces_data()
    {
        QTest::addColumn<qint64>("sizeAfterFirstPiece");
        QTest::addColumn<bool>("whole");
        QTest::newRow("shrinks") << qint64(6000) << false;
        QTest::newRow("grows") << qint64(20000) << true;
    }
    // The callback changes the file's size while it is being read. After a cut to 6000, the reader
    // gets the first 4096 bytes and then only 1904 more, and must report that against the 16000 it
    // started with. Grown to 20000, it must go on past 16000 to the new end.
    void fileChangingSizeWhileReadInPieces()
    {
        QFETCH(qint64, sizeAfterFirstPiece);
        QFETCH(bool, whole);
        GameFolder game;
        game.makeDir("Config");
        const QString path = game.cheatFile();
        GameFolder::write(path, QByteArray(16000, 'x'));
        QByteArray buffer(4096, Qt::Uninitialized);
        qint64 seen = 0;
        const FileRead read = readRegularFileInPieces(
            path, CheatLineList::MaxFileSize, buffer, [&](const char *, qsizetype size, bool) {
                // QCOMPARE leaves its function with a bare return when it fails, which does not
                // compile in a lambda that returns a size. The inner lambda returns nothing and so
                // gives it a place to return from; the reading goes on, but the failure is
                // recorded.
                if (seen == 0)
                    [&] { QCOMPARE(::truncate(QFile::encodeName(path).constData(), sizeAfterFirstPiece), 0); }();
                seen += size;
                return size;
            });
        QCOMPARE(read.status, whole ? FileRead::Read : FileRead::Unreadable);
        if (whole)
            QCOMPARE(seen, sizeAfterFirstPiece);
        else
            QVERIFY2(read.reason.startsWith("Only 6000 of the file's 16000 bytes"), qPrintable(read.reason));
    }

    // Reading through the device the file is opened as: a part of a file is
    // never taken for the whole of it.
    void readsAWholeFileOrNothing_data()
    {
        QTest::addColumn<qint64>("size");     // what the device holds
        QTest::addColumn<qint64>("expected"); // what the file's size said
        QTest::addColumn<qint64>("failAt");
        QTest::addColumn<bool>("endEarly");
        QTest::addColumn<qint64>("maxSize");
        QTest::addColumn<QString>("reason");
        const qint64 big = 1 << 20;
        // The "ll" is needed: a table column takes only values of exactly its declared type, and
        // qint64 is long long. A plain 10000 would be an int and stop the test. The "" at the end
        // is turned into a QString by Qt Test.
        QTest::newRow("whole file") << 10000ll << 10000ll << 10000ll << false << big << "";
        QTest::newRow("empty file") << 0ll << 0ll << 0ll << false << big << "";
        // More bytes than expected are no failure as long as the device ends by itself and the
        // limit is kept. Only fewer bytes than expected are.
        QTest::newRow("grew while read") << 10000ll << 6000ll << 10000ll << false << big << "";
        QTest::newRow("error at once") << 10000ll << 10000ll << 0ll << false << big
                                       << "Input/output error";
        QTest::newRow("error part way") << 10000ll << 10000ll << 4096ll << false << big
                                        << "Input/output error";
        QTest::newRow("error before the last byte") << 10000ll << 10000ll << 9999ll << false << big
                                                    << "Input/output error";
        // The 6000 expected bytes have all arrived when the error comes at 8000. The reader may
        // not stop content at the expected size, or this error and the bytes behind it would go
        // unnoticed.
        QTest::newRow("error after the expected end") << 10000ll << 6000ll << 8000ll << false << big
                                                      << "Input/output error";
        QTest::newRow("short read") << 10000ll << 10000ll << 4096ll << true << big
                                    << "Only 4096 of the file's 10000 bytes";
        QTest::newRow("too large") << 10000ll << 10000ll << 10000ll << false << 5000ll << "too large";
        // The expected 4000 bytes are within the limit of 8000, so a check before reading lets
        // this pass. Only counting the bytes as they come finds that the file has outgrown it.
        QTest::newRow("grew past the limit") << 10000ll << 4000ll << 10000ll << false << 8000ll
                                             << "too large";
    }
    // readToEnd returns the reason for a failure, empty when all went well, and puts the bytes
    // into its last argument. The failing rows go on to hand that reason to a list and check that
    // it blocks every way of writing.
    void readsAWholeFileOrNothing()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, expected);
        QFETCH(qint64, failAt);
        QFETCH(bool, endEarly);
        QFETCH(qint64, maxSize);
        QFETCH(QString, reason);
        const QByteArray data = sample(size);
        FailingDevice device(data, failAt, endEarly);
        QByteArray bytes;
        const QString got = readToEnd(device, expected, maxSize, bytes);
        if (reason.isEmpty()) {
            QCOMPARE(got, QString());
            QCOMPARE(bytes, data);
            return;
        }
        QVERIFY2(got.contains(reason), qPrintable(got));

        // A list given that reading keeps the file as it is.
        GameFolder game;
        // The file on disk is whole and could be read perfectly well. The update is refused all
        // the same, because the list stands on a reading that failed; a new reading is needed
        // before it may write.
        GameFolder::write(game.cheatFile(), data);
        FileRead read;
        read.status = FileRead::Unreadable;
        read.reason = got;
        CheatLineList list;
        QCOMPARE(list.take(read), State::Unreadable);
        QVERIFY(list.lines().isEmpty());
        QCOMPARE(list.update(game.cheatFile(), [](CheatLineList &l) { l.setBoolpropCheat("lotWater", true); })
                     .result,
                 CheatLineList::Update::Refused);
        QCOMPARE(list.save(game.cheatFile()), got);
        QCOMPARE(GameFolder::read(game.cheatFile()), data);
    }

    // Before a save the file is read again: another program's change stays.
    void changeIsAppliedToWhatTheFileHoldsNow_data()
    {
        QTest::addColumn<QByteArray>("before");   // empty: no file
        QTest::addColumn<QByteArray>("between");  // empty: removed
        QTest::addColumn<bool>("sameTime");
        QTest::addColumn<bool>("reread");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("statesOnly"); // only the options' states were read first
        // This line is in every expected result, so each row shows both that the toggle was made
        // and what became of the other program's text.
        const QByteArray ours = "boolProp testingCheatsEnabled true\r\n";
        for (bool statesOnly : {false, true}) {
            const char *how = statesOnly ? ", states read" : "";
            QTest::addRow("unchanged%s", how) << QByteArray("# a\n") << QByteArray("# a\n") << true << false
                                              << "# a\r\n" + ours << statesOnly;
            QTest::addRow("line added%s", how)
                << QByteArray("# a\r\n") << QByteArray("# a\r\nintProp x 15\r\n") << false << true
                << "# a\r\nintProp x 15\r\n" + ours << statesOnly;
            // Both keys have eleven letters, so both files are 28 bytes long and, with the time
            // set back, have the same stamp. The change shows only when the contents are compared,
            // or the states of the options where the bytes were not kept.
            QTest::addRow("same size, same time%s", how)
                << QByteArray("boolProp carsOnRight false\r\n") << QByteArray("boolProp carsEnabled false\r\n")
                << true << true << "boolProp carsEnabled false\r\n" + ours << statesOnly;
            // The removed file is made again with the toggle's line alone. "# a" must not come
            // back from what the list remembers.
            QTest::addRow("removed%s", how) << QByteArray("# a\r\n") << QByteArray() << false << true << ours
                                            << statesOnly;
            QTest::addRow("made%s", how) << QByteArray() << QByteArray("# b\r\n") << false << true
                                         << "# b\r\n" + ours << statesOnly;
        }
        // Without the bytes, a change of the same size at the same time that
        // leaves every option's state is not seen as one; the change is still
        // applied to what the file holds now.
        QTest::newRow("same size, same time, no state changed")
            << QByteArray("# a\r\n") << QByteArray("# b\r\n") << true << true << "# b\r\n" + ours << false;
        QTest::newRow("same size, same time, no state changed, states read")
            << QByteArray("# a\r\n") << QByteArray("# b\r\n") << true << false << "# b\r\n" + ours << true;
    }
    // The order matters: read the file, take its stamp, let the other program write, then toggle.
    // The list or the reader still holds the old contents at the time of the update and has to
    // notice by itself.
    void changeIsAppliedToWhatTheFileHoldsNow()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, between);
        QFETCH(bool, sameTime);
        QFETCH(bool, reread);
        QFETCH(QByteArray, after);
        QFETCH(bool, statesOnly);
        GameFolder game;
        game.makeDir("Config");
        const QString path = game.cheatFile();
        if (!before.isEmpty())
            GameFolder::write(path, before);
        CheatLineList list;
        CheatStateReader shown;
        if (statesOnly)
            readOptionStates(shown, path);
        else
            list.load(path);
        const FileStamp stamp = fileStamp(path);
        if (between.isEmpty()) {
            QFile::remove(path);
        } else {
            GameFolder::write(path, between);
            if (sameTime) {
                // UTIME_OMIT leaves the access time alone. The modification time is split into
                // seconds and the rest, so 1500000000 ns becomes 1 s and 500000000 ns.
                const timespec times[2] = {{0, UTIME_OMIT},
                                           {stamp.modifiedNs / 1000000000, stamp.modifiedNs % 1000000000}};
                QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
                // Without this the row could pass for the wrong reason: if the stamp still
                // differed, the change would be noticed without any look at the contents.
                QCOMPARE(fileStamp(path), stamp);
            }
        }
        const auto change = [](CheatLineList &l) { l.setBoolpropCheat("testingCheatsEnabled", true); };
        // With `shown`, the list itself has read nothing. It must take the file's lines from disk
        // before changing them, and `reread` then tells whether the file differs from what the
        // reader saw.
        const CheatLineList::Update done = statesOnly ? list.update(path, shown, change) : list.update(path, change);
        QCOMPARE(done.result, CheatLineList::Update::Saved);
        QCOMPARE(done.reread, reread);
        QCOMPARE(GameFolder::read(path), after);
        QCOMPARE(list.toBytes(), after);

        // What was saved is what is compared with next time.
        const CheatLineList::Update again =
            list.update(path, [](CheatLineList &l) { l.setBoolpropCheat("lotWater", false); });
        QVERIFY(!again.reread);
        QCOMPARE(GameFolder::read(path), after + "boolProp lotWater false\r\n");
    }

    // Lines of the options go, all others stay. When nothing but blank lines or a byte-order mark
    // would be left, the file itself is removed; a comment or a foreign setting is enough to keep
    // it, and then its blank lines stay too.
    void restoreDefaultsKeepsThePlayersLines_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after"); // empty: the file is gone
        QTest::newRow("only options, duplicates, any case, the linked cheat")
            << QByteArray("boolProp lotWater false\r\n\r\nBOOLPROP LOTWATER TRUE\n \t\r\n"
                          "boolprop controlpets true\r\nboolProp PetActionCancel true\r\n"
                          "boolProp lotWater 1\r\nboolprop debugcinematics\r\n")
            << QByteArray();
        QTest::newRow("the player's lines and comments stay in place")
            << QByteArray("# mine\nboolProp lotWater false\nintProp maxNumOfVisitingSims 15\n\n"
                          " boolProp useEffects false\nboolProp  carsEnabled false\n"
                          "boolProp useEffects true\r\n#boolProp carsEnabled false")
            << QByteArray("# mine\r\nintProp maxNumOfVisitingSims 15\r\n\r\n"
                          " boolProp useEffects false\r\nboolProp  carsEnabled false\r\n"
                          "#boolProp carsEnabled false\r\n");
        // With no line to take away the file is not written at all. That is why the LF and the
        // last line without an end survive here, while a save would have turned both into CR LF.
        QTest::newRow("nothing of the options: byte for byte")
            << QByteArray("intProp x 1\n# note") << QByteArray("intProp x 1\n# note");
        QTest::newRow("only comments stay") << QByteArray("# a\r\n") << QByteArray("# a\r\n");
        QTest::newRow("byte-order mark and options") << QByteArray("\xEF\xBB\xBF" "boolProp lotWater false\r\n")
                                                     << QByteArray();
        QTest::newRow("byte-order mark kept")
            << QByteArray("\xEF\xBB\xBF" "boolProp lotWater false\r\nintProp x 1\r\n")
            << QByteArray("\xEF\xBB\xBF" "intProp x 1\r\n");
        QTest::newRow("empty file") << QByteArray("") << QByteArray();
        // Only a line whose key is exactly an option's goes: followed by a blank
        // or the end of the line.
        QTest::newRow("keys that only begin with an option's stay")
            << QByteArray("boolProp useEffectsOnLots true\r\nboolProp useEffects false\r\n"
                          "boolProp lotWaterDepth 3\r\nboolProp lotWater\ttrue\r\n"
                          "boolProp carsEnabled=false\r\nboolProp carsEnabled\r\n")
            << QByteArray("boolProp useEffectsOnLots true\r\nboolProp lotWaterDepth 3\r\n"
                          "boolProp carsEnabled=false\r\n");
    }
    void restoreDefaultsKeepsThePlayersLines()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        GameFolder game;
        GameFolder::write(game.cheatFile(), before);
        CheatLineList list;
        // The list is passed in without a load, so restoreOptionDefaults has to read the file
        // itself. Afterwards the list must agree with the file, as the states below show.
        const DefaultsRestored done = restoreOptionDefaults(list, game.cheatFile());
        QCOMPARE(done.result, DefaultsRestored::Done);
        QCOMPARE(QFileInfo::exists(game.cheatFile()), !after.isEmpty());
        QCOMPARE(GameFolder::read(game.cheatFile()), after);
        const auto states = optionStates(list);
        for (size_t i = 0; i < optionCatalogue.size(); ++i)
            QCOMPARE(states[i], optionCatalogue[i].defaultOn);
    }

    // A NUL here and there is 8-bit text all the same: kept byte for byte.
    void strayNulIsKept_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The length is given because QByteArray would otherwise stop at the first NUL. It counts
        // the NUL itself, so whoever edits the text must count again: 13 bytes for the first line
        // and its end, 6 for "name a", 1 for the NUL, 1 for "b" and 2 for the end make 23.
        QTest::newRow("inside a line") << QByteArray("intProp x 1\r\nname a\0b\r\n", 23);
        // The LF stands at the even position 12 with the NUL right behind it. In little-endian
        // UTF-16 this pair would be one line feed, yet the text is 8-bit and must be read as such.
        QTest::newRow("aligned after a line end") << QByteArray("intProp x 12\n\0name ab\r\n", 23);
        QTest::newRow("before a line end") << QByteArray("intProp x 1\r\nname a\0\r\n", 22);
        QTest::newRow("two") << QByteArray("intProp x 1\r\n# note\0\r\nboolProp lotWater true\r\n# other\0\r\n", 56);
    }
    void strayNulIsKept()
    {
        QFETCH(QByteArray, bytes);
        GameFolder game;
        GameFolder::write(game.cheatFile(), bytes);
        CheatLineList list;
        QCOMPARE(list.load(game.cheatFile()), State::Read);
        // The expected bytes are taken before the update, with the line ends already as a save
        // writes them, so the row with an LF needs no second version.
        const QByteArray expected = list.toBytes() + "boolProp carsEnabled false\r\n";
        QCOMPARE(list.update(game.cheatFile(), [](CheatLineList &l) { l.setBoolpropCheat("carsEnabled", false); })
                     .result,
                 CheatLineList::Update::Saved);
        QCOMPARE(GameFolder::read(game.cheatFile()), expected);
        // This check does not depend on toBytes. The first nine bytes lie before any line end or
        // NUL in all rows, so they must reach the file exactly as they were.
        QVERIFY(GameFolder::read(game.cheatFile()).startsWith(bytes.first(9)));
    }

    // Two copies of the program toggling at the same moment: each toggle lands,
    // the second applied to what the first wrote. Processes, as two windows are.
    void twoWritersAtOnceLoseNothing()
    {
        GameFolder game;
        game.makeDir("Config");
        const QString path = game.cheatFile();
        GameFolder::write(path, "# the player's\r\n");
        constexpr int Rounds = 8;
        constexpr int Toggles = 25;
        int roundsLosing = 0;
        for (int round = 0; round < Rounds; ++round) {
            // Each round starts from the same small file, so the toggles of an earlier round
            // cannot hide one that is lost in this one.
            GameFolder::write(path, "# the player's\r\n");
            pid_t writers[2];
            for (int w = 0; w < 2; ++w) {
                writers[w] = ::fork();
                QVERIFY(writers[w] >= 0);
                // The child does nothing but toggle and then leaves through _exit. That skips the
                // exit handlers and the buffered output it shares with the parent, and keeps it
                // from running on into the remaining tests.
                if (writers[w] == 0) {
                    CheatLineList list;
                    list.load(path);
                    for (int i = 0; i < Toggles; ++i) {
                        // The names differ for every writer and toggle, from w0k0 to w1k24. Each
                        // successful update therefore leaves a line of its own, and a lost one can
                        // be counted.
                        const QString key = QStringLiteral("w%1k%2").arg(w).arg(i);
                        // The other writer's lock: tried again until it is free.
                        while (list.update(path, [&](CheatLineList &l) { l.setBoolpropCheat(key, true); })
                                   .result
                               == CheatLineList::Update::Busy)
                            ::usleep(1000);
                    }
                    ::_exit(0);
                }
            }
            // Both children must have ended before the file is read, or toggles still to come
            // would be counted as lost.
            for (const pid_t writer : writers) {
                int status = 0;
                QCOMPARE(::waitpid(writer, &status, 0), writer);
                QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            }
            CheatLineList result;
            QCOMPARE(result.load(path), State::Read);
            // Complete means 50, two writers with 25 toggles each. Only Busy is tried again in the
            // children, so an update that fails in another way also shows up as a missing line
            // here.
            int present = 0;
            for (int w = 0; w < 2; ++w)
                for (int i = 0; i < Toggles; ++i)
                    present += result.isBoolpropCheatOn(QStringLiteral("w%1k%2").arg(w).arg(i));
            QVERIFY(result.lines().contains("# the player's"));
            if (present != 2 * Toggles)
                ++roundsLosing;
        }
        // The count is printed in a good run as well. Losing rounds are added up instead of
        // stopping at the first, so the output shows how often it happens.
        qInfo("%d of %d rounds lost a toggle", roundsLosing, Rounds);
        QCOMPARE(roundsLosing, 0);
    }

    // Another writer holds the lock: nothing is read, changed or written, and
    // the caller is told to try again; once it is free the change is made.
    void busyLockIsNeverWrittenPast_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("toggle") << "toggle";
        QTest::newRow("toggle after reading the states only") << "states";
        QTest::newRow("Restore Defaults") << "restore";
    }
    void busyLockIsNeverWrittenPast()
    {
        QFETCH(QString, what);
        GameFolder game;
        const QString path = game.cheatFile();
        const QByteArray before = "# mine\r\nboolProp lotWater false\r\n";
        GameFolder::write(path, before);
        CheatLineList list;
        CheatStateReader shown;
        if (what == "states")
            readOptionStates(shown, path);
        else
            QCOMPARE(list.load(path), State::Read);
        // The three ways of writing report their results in different types, so this boils each
        // down to one answer: was it turned away because of the lock?
        const auto act = [&] {
            const auto change = [](CheatLineList &l) { l.setBoolpropCheat("useEffects", false); };
            if (what == "toggle")
                return list.update(path, change).result == CheatLineList::Update::Busy;
            if (what == "states")
                return list.update(path, shown, change).result == CheatLineList::Update::Busy;
            return restoreOptionDefaults(list, path).result == DefaultsRestored::Busy;
        };
        {
            OtherWriter other(path, "here");
            // This makes sure that the other writer really has the lock; otherwise the next check
            // would say nothing about it.
            QVERIFY(other.held());
            QVERIFY(act());
            QCOMPARE(GameFolder::read(path), before);
        }
        // The other writer is gone with the block above, so the same call with the same list now
        // goes through. The list must still be usable after having been turned away.
        QVERIFY(!act());
        QCOMPARE(GameFolder::read(path), what == "restore" ? QByteArray("# mine\r\n")
                                                           : before + "boolProp useEffects false\r\n");
    }

    // The lock's name taken by something that is no lock file: it is never
    // opened through a link, never waited on, and the save goes on without it.
    void lockNameTakenByOtherThings_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("link to a file elsewhere") << "link";
        QTest::newRow("link that leads nowhere") << "dangling";
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("folder") << "folder";
    }
    void lockNameTakenByOtherThings()
    {
        QFETCH(QString, what);
        GameFolder game;
        game.makeDir("Config");
        const QString path = game.cheatFile();
        // The name is taken from WriterLock itself, so the obstacle is put exactly where update
        // will look for the lock.
        const QString lock = WriterLock::lockPathFor(path);
        const QString elsewhere = game.home() + "/elsewhere/target";
        QDir().mkpath(game.home() + "/elsewhere");
        if (what == "link") {
            GameFolder::write(elsewhere, "theirs\n");
            QVERIFY(QFile::link(elsewhere, lock));
        } else if (what == "dangling") {
            QVERIFY(QFile::link(elsewhere, lock));
        } else if (what == "pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0644), 0);
        } else {
            QVERIFY(QDir().mkpath(lock));
        }
        CheatLineList list;
        QCOMPARE(list.load(path), State::Missing);
        // The cheat file does not exist yet, so this update has to create it while the lock's name
        // is taken.
        const CheatLineList::Update done =
            list.update(path, [](CheatLineList &l) { l.setBoolpropCheat("lotWater", true); });
        QCOMPARE(done.result, CheatLineList::Update::Saved);
        QCOMPARE(GameFolder::read(path), QByteArray("boolProp lotWater true\r\n"));
        // Only the "link" row has a file at the far end, and its text must be unchanged. In the
        // other rows the name must still be free, since opening the dangling link for writing
        // could have made a file there.
        if (what == "link")
            QCOMPARE(GameFolder::read(elsewhere), QByteArray("theirs\n"));
        else
            QVERIFY(!QFileInfo::exists(elsewhere)); // nothing made where the link leads
        // Restoring the defaults has to get by without the lock too. The file holds only the
        // option's line, so it is removed.
        QCOMPARE(restoreOptionDefaults(list, path).result, DefaultsRestored::Done);
        QVERIFY(!QFileInfo::exists(path));
    }

    // A program that takes no lock appends a line after the file was read and
    // before the new one takes its place: the file is looked at again just
    // before, read again, and the change applied to what it holds now.
    void lineAppendedBeforeTheRenameStays_data()
    {
        QTest::addColumn<int>("appends"); // how many of the attempts see an append
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("statesOnly"); // the first toggle after reading the states only
        QTest::newRow("once") << 1 << true << false;
        // This is the largest number of disturbed attempts that still ends in a save: the last
        // attempt has to be an undisturbed one. The row's name fits as long as MaxWriteAttempts is
        // 4.
        QTest::newRow("three times") << CheatLineList::MaxWriteAttempts - 1 << true << false;
        QTest::newRow("at every attempt") << CheatLineList::MaxWriteAttempts << false << false;
        QTest::newRow("once, after the states") << 1 << true << true;
        QTest::newRow("at every attempt, after the states") << CheatLineList::MaxWriteAttempts << false << true;
    }
    void lineAppendedBeforeTheRenameStays()
    {
        QFETCH(int, appends);
        QFETCH(bool, saved);
        QFETCH(bool, statesOnly);
        GameFolder game;
        const QString path = game.cheatFile();
        GameFolder::write(path, "# mine\r\n");
        CheatLineList list;
        CheatStateReader shown;
        // No keys are asked for, so no states come back. The reader still takes note of the file,
        // which is all the update needs to build on.
        if (statesOnly)
            QCOMPARE(shown.read(path, {}, {}), State::Read);
        else
            QCOMPARE(list.load(path), State::Read);
        int calls = 0;
        QByteArray appended;
        // The change is called once for each attempt, after the file has been read and before the
        // new one is put in its place. Writing to the file from inside it therefore lands in
        // exactly the gap under test.
        const auto change = [&](CheatLineList &l) {
            l.setBoolpropCheat("lotWater", false);
            // The count goes up before it is used in the name, so the lines are appended1,
            // appended2 and so on. From attempt `appends` + 1 on the file is left alone.
            if (calls++ < appends) {
                const QByteArray line = "intProp appended" + QByteArray::number(calls) + " 1\r\n";
                QFile file(path);
                QVERIFY(file.open(QIODevice::Append));
                QCOMPARE(file.write(line), line.size());
                appended += line;
            }
        };
        const CheatLineList::Update done = statesOnly ? list.update(path, shown, change) : list.update(path, change);
        // One append takes two attempts, the disturbed one and the one that succeeds. With an
        // append at every attempt there is no further try, so the number stops at
        // MaxWriteAttempts.
        QCOMPARE(calls, std::min(appends + 1, CheatLineList::MaxWriteAttempts));
        QVERIFY(done.reread);
        if (saved) {
            QCOMPARE(done.result, CheatLineList::Update::Saved);
            // The other program's lines come first because they are in the file when the last
            // attempt reads it. The toggle's line appears once, although the change was made anew
            // in each attempt.
            QCOMPARE(GameFolder::read(path), "# mine\r\n" + appended + "boolProp lotWater false\r\n");
        } else {
            QCOMPARE(done.result, CheatLineList::Update::ChangedMeanwhile);
            QVERIFY(done.reason.contains("changed"));
            QCOMPARE(GameFolder::read(path), "# mine\r\n" + appended);
        }
        // No temporary is left beside it.
        QCOMPARE(QDir(game.game() + "/Config").entryList(QDir::Files | QDir::Hidden),
                 QStringList({".userStartup.cheat.tavelin-lock", "userStartup.cheat"}));
    }

    // A toggle never makes a file this program could not read back.
    void saveOverTheSizeLimitIsRefused()
    {
        GameFolder game;
        game.makeDir("Config");
        const QString path = game.cheatFile();
        const QByteArray name = QFile::encodeName(path);
        GameFolder::write(path, "boolProp lotWater false\r\n");
        QCOMPARE(::truncate(name.constData(), CheatLineList::MaxFileSize), 0); // sparse, ends in NULs
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The last two bytes become a line end, so a save has none to add. Otherwise the
            // shorter value at the end of this test would save one byte, the missing end would
            // cost two, and the file would be one byte over the limit.
            QVERIFY(file.seek(CheatLineList::MaxFileSize - 2));
            QCOMPARE(file.write("\r\n"), 2);
        }
        const FileStamp before = fileStamp(path);
        CheatLineList list;
        QCOMPARE(list.load(path), State::Read);
        // The key is missing, so its line is appended: 27 bytes on top of a file that already has
        // the largest size allowed.
        const CheatLineList::Update done =
            list.update(path, [](CheatLineList &l) { l.setBoolpropCheat("useEffects", false); });
        QCOMPARE(done.result, CheatLineList::Update::SaveFailed);
        QVERIFY2(done.reason.contains("read back"), qPrintable(done.reason));
        QCOMPARE(fileStamp(path), before);
        // Taking a line away still works, with no read in between: the change
        // that failed is not kept and saved along with it (the file would be
        // over the limit again).
        QCOMPARE(list.update(path, [](CheatLineList &l) { l.setBoolpropCheat("lotWater", true); }).result,
                 CheatLineList::Update::Saved);
        // "true" is one byte shorter than "false" and nothing else has changed, so the file ends
        // up one byte below the limit.
        QCOMPARE(QFileInfo(path).size(), CheatLineList::MaxFileSize - 1);
    }

    // The file has 468890 bytes and ends its lines with CR LF already, so reading and saving it
    // without a change must give back the same bytes.
    void longFileLosesNothing()
    {
        GameFolder game;
        QByteArray bytes;
        for (int i = 0; i < 40000; ++i)
            bytes += "line " + QByteArray::number(i) + "\r\n";
        GameFolder::write(game.cheatFile(), bytes);
        CheatLineList list;
        QCOMPARE(list.load(game.cheatFile()), State::Read);
        QCOMPARE(list.lines().size(), 40000);
        QCOMPARE(list.save(game.cheatFile()), QString());
        QCOMPARE(GameFolder::read(game.cheatFile()), bytes);
    }

    void failedSaveLeavesTheOldFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("missing Config folder") << "missing";
        QTest::newRow("folder in the file's place") << "folder";
        QTest::newRow("file in the folder's place") << "parent is a file";
        QTest::newRow("disk full") << "disk full";
    }
    // save is called on a list that never read the file, which is allowed. Each row puts a
    // different obstacle in the way; what was there must remain, and a reason must come back.
    void failedSaveLeavesTheOldFile()
    {
        QFETCH(QString, how);
        GameFolder game;
        const QByteArray old = "boolProp lotWater true\r\n# note\r\n";
        QString path = game.cheatFile();
        if (how == "folder") {
            QDir().mkpath(path);
        } else if (how == "parent is a file") {
            GameFolder::write(game.game() + "/Config", old);
            path = game.game() + "/Config/userStartup.cheat";
        } else if (how == "disk full") {
            GameFolder::write(path, old);
        }
        CheatLineList list;
        // The 200 lines make 4290 bytes, far more than the limit of 100 set below, so the write
        // cannot be finished.
        for (int i = 0; i < 200; ++i)
            list.setBoolpropCheat("key" + QString::number(i), true);

        QString reason;
        if (how == "disk full") {
            // The limit lives only for the block with the save, and active() makes sure that it
            // took hold; without it the save would simply succeed.
            FileSizeLimit full(100); // below the new file's size
            QVERIFY(full.active());
            reason = list.save(path);
        } else {
            reason = list.save(path);
        }
        QVERIFY2(!reason.isEmpty(), qPrintable(how));
        if (how == "disk full" || how == "parent is a file")
            QCOMPARE(GameFolder::read(how == "disk full" ? path : game.game() + "/Config"), old);
        if (how == "missing")
            QVERIFY(!QFileInfo::exists(game.game())); // no folder was made
        // No temporary file is left behind beside the target.
        const QDir folder(QFileInfo(path).absolutePath());
        // Where the folder is missing or is a plain file there is nothing to list. With the disk
        // full the one entry is the old file; with a folder in the file's place there is none, as
        // only files are counted.
        if (folder.exists())
            QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden).size(), how == "disk full" ? 1 : 0);
    }

    // The text has to name the path and the system's reason, and to stay on one line.
    void saveMessageNamesFileAndReason()
    {
        const QString text = cheatSaveFailedText("/x/userStartup.cheat", "No space left on device");
        QVERIFY(text.contains("/x/userStartup.cheat"));
        QVERIFY(text.contains("No space left on device"));
        QVERIFY(!text.contains('\n'));
    }
};

// This main makes an application object without a window system, so the tests also run where there
// is no display. The include after it brings in the moc output that Q_OBJECT needs when the class
// is declared in a source file.
QTEST_GUILESS_MAIN(TestCheatLines)
#include "tst_cheatlines.moc"
