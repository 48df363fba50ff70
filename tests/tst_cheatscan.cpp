// The cheat file's fast paths against plain versions: the line scan that looks
// at sixteen bytes at a time, the word compare of "boolprop ", and the search
// for boolprop lines by their first letter, against reading the states from
// the lines split one by one; the states read a piece at a time against
// those of the whole text; and the search for a toggle's lines by their ends,
// and the test of the text a save writes, against walks over every line.
// Every line end at every place of a block, and every byte of the head
// changed in each way that must or must not still match.
#include "options/cheatlines.h"
#include "options/cheatstates.h"
#include "options/cheattext.h"

#include <QtTest>

namespace {

using Lines = QList<QByteArray>;

// A line ends at LF, at CR LF or at a lone CR; a last line without an end is a
// line too; a UTF-8 byte-order mark at the start is no part of the first line.
Lines plainLines(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    Lines out;
    QByteArray line;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        out << line;
        line.clear();
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
    }
    if (!line.isEmpty())
        out << line;
    return out;
}

// Text of `size` bytes, letters and non-ASCII bytes, none of them a line end.
QByteArray filler(qsizetype size)
{
    QByteArray out;
    for (qsizetype i = 0; i < size; ++i)
        out += i % 5 == 4 ? char(0x8D) : char('a' + i % 26); // 0x8D: CR with the high bit
    return out;
}

// The state of a boolprop key that the lines, read one by one, say.
bool plainState(const Lines &lines, QByteArrayView key, bool byDefault)
{
    const QByteArrayView keys[] = {key};
    bool states[] = {byDefault};
    const CheatText::StateReader reader(true, "true", "false", keys, states);
    for (const QByteArray &line : lines)
        reader.read(line.constData(), line.size());
    return states[0];
}

} // namespace

class TestCheatScan : public QObject
{
    Q_OBJECT

private slots:
    void everyEndAtEveryPlace()
    {
        // Two ends, each of every kind, at every pair of places across three
        // blocks and a tail, with and without a byte-order mark shifting them.
        const QList<QByteArray> ends = {"\n", "\r", "\r\n", "\n\r", "\r\r"};
        constexpr qsizetype Size = 50;
        int cases = 0;
        for (const char *mark : {"", "\xEF\xBB\xBF"}) {
            for (qsizetype first = 0; first < Size; ++first) {
                for (qsizetype second = first; second < Size; ++second) {
                    for (const QByteArray &a : ends) {
                        for (const QByteArray &b : {QByteArray("\n"), QByteArray("\r"),
                                                    QByteArray("\r\n")}) {
                            QByteArray text = mark + filler(Size);
                            const qsizetype base = qsizetype(std::strlen(mark));
                            text.replace(base + second, b.size(), b);
                            text.replace(base + first, a.size(), a);
                            const CheatLineList list = CheatLineList::fromBytes(text);
                            if (list.lines() != plainLines(text))
                                QFAIL(qPrintable(QStringLiteral("ends at %1 and %2 in %3")
                                                     .arg(first)
                                                     .arg(second)
                                                     .arg(QString::fromLatin1(text.toHex()))));
                            ++cases;
                        }
                    }
                }
            }
        }
        QVERIFY(cases > 10000);
    }

    void statesAreReadAcrossEveryBlockBoundary()
    {
        // The states are read from the text before it is split: a setter line
        // at each offset finds its key, ended by each kind of end, last
        // without one.
        for (qsizetype pad = 0; pad < 40; ++pad) {
            for (const char *end : {"\n", "\r", "\r\n", ""}) {
                const QByteArray text = QByteArray(pad, 'x') + "\r\nboolProp lotWater true" + end;
                const CheatLineList list = CheatLineList::fromBytes(text);
                QVERIFY2(list.isBoolpropCheatOn("lotWater"), qPrintable(QString::number(pad)));
                QVERIFY(!CheatLineList::fromBytes(QByteArray(pad, 'x') + "\rboolProp lotWater false"
                                                  + end)
                             .isBoolpropCheatOn("lotWater", true));
            }
        }
    }

    void boolpropLinesFoundByTheirFirstLetterAtEveryPlace()
    {
        // A state line at every offset of three blocks and a tail, after every
        // kind of line end and after a byte of the same line, its head in three
        // letter cases, its key short and longer than a block, ended in each way
        // or by the end of the text: the states read from the text must be those
        // read from the lines split one by one. Keys that begin with another
        // letter, or are longer, must find nothing.
        const QByteArray keys[] = {"lotWater", "displayNeighborhoodWater"};
        int cases = 0;
        int found = 0;
        for (const char *mark : {"", "\xEF\xBB\xBF"}) {
            // Up to 70 bytes before the head: it falls at every place of the
            // first round of 64 bytes and in the tail after it.
            for (qsizetype pad = 0; pad < 71; ++pad) {
                for (const char *before : {"", "x", "\n", "\r", "\r\n"}) {
                    for (const char *head : {"boolProp ", "BOOLPROP ", "bOOLPROp "}) {
                        for (const QByteArray &key : keys) {
                            for (const char *end : {"\n", "\r", "\r\n", ""}) {
                                const QByteArray text = mark + QByteArray(pad, 'b') + before
                                    + head + key + " true" + end;
                                const CheatLineList scanned = CheatLineList::fromBytes(text);
                                const Lines split = plainLines(text);
                                for (const QByteArray &asked :
                                     {key, QByteArray("z" + key), QByteArray(key + "s")}) {
                                    for (bool byDefault : {false, true}) {
                                        const QString k = QString::fromLatin1(asked);
                                        const bool on = scanned.isBoolpropCheatOn(k, byDefault);
                                        if (on != plainState(split, asked, byDefault))
                                            QFAIL(qPrintable(QStringLiteral("%1 in %2").arg(
                                                k, QString::fromLatin1(text.toHex()))));
                                        found += on && !byDefault;
                                        ++cases;
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
        QVERIFY(cases > 50000);
        QVERIFY(found > 1000); // not all of them lines of nothing
        // Text too short for a head after the last b: nothing is read past it.
        for (const char *tail : {"b", "bo", "boolprop", "boolprop ", "\nboolprop l"}) {
            QVERIFY(!CheatLineList::fromBytes(QByteArray(16, 'x') + '\n' + tail)
                         .isBoolpropCheatOn("lotWater"));
        }
    }

    void statesReadInPiecesAreThoseOfTheWholeText()
    {
        // On entering the options the file is read a piece at a time, and a line
        // may begin in one piece and end in the next. A state line at every
        // place across the end of the first piece (4 KiB, the least that tells
        // wide text) and of the next, after each kind of line end or inside a
        // line, ended in each way; a line longer than a piece; and a key longer
        // than one: the states read so must be those of the whole text.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("userStartup.cheat"));
        const QByteArray longKey(6000, 'k');
        const QByteArrayView keys[] = {"lotWater", "carsOnRight", longKey};
        const auto compare = [&](const QByteArray &text) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(text), text.size());
            file.close();
            bool whole[] = {false, true, false};
            CheatLineList::fromBytes(text).boolpropStates(keys, whole);
            bool pieces[] = {false, true, false};
            CheatStateReader reader;
            QCOMPARE(reader.read(path, keys, pieces, 64), CheatLineList::FileState::Read);
            if (!std::equal(std::begin(whole), std::end(whole), std::begin(pieces)))
                QFAIL(qPrintable(QString::fromLatin1(text.right(200).toHex())));
        };
        int cases = 0;
        for (const char *mark : {"", "\xEF\xBB\xBF"}) {
            for (qsizetype at : {qsizetype(4096), qsizetype(8192)}) {
                for (qsizetype pad = at - 40; pad <= at + 4; ++pad) {
                    for (const char *before : {"\n", "\r", "\r\n", "x"}) {
                        for (const char *end : {"\n", "\r", "\r\n", ""}) {
                            const QByteArray head = mark + filler(pad - 1) + before;
                            compare(head + "BoolProp lotWater true" + end + "boolprop carsOnRight false");
                            compare(head + "boolProp carsOnRight false" + end);
                            cases += 2;
                            if (QTest::currentTestFailed())
                                return;
                        }
                    }
                }
            }
        }
        QVERIFY(cases > 1000);
        // The first line, behind a byte-order mark or not.
        compare("boolProp lotWater true\r\n" + filler(5000));
        compare("\xEF\xBB\xBF" "boolProp lotWater true\r\n" + filler(5000));
        // Longer than a piece: a player's line, a state line, a key.
        compare(filler(10000) + "\r\nboolProp lotWater true\r\n");
        compare("boolProp lotWater true\r\n" + filler(10000) + "boolProp lotWater false\r\n");
        compare("# x\nboolProp " + longKey + " true\n" + filler(5000));
        compare("# x\nboolProp " + longKey + " true");
    }

    void writtenFormToldAtEveryPlace()
    {
        // Text is spliced only when it is as a save writes it: every line
        // ended by CR LF and no other CR or LF. One end of each kind at every
        // place across four blocks and a tail, with every other line ended
        // by CR LF, and a text without its last end.
        constexpr qsizetype Size = 80;
        int cases = 0;
        for (const QByteArray &end : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r"),
                                      QByteArray("\n\r"), QByteArray("\r\r\n")}) {
            for (qsizetype at = 0; at + end.size() <= Size; ++at) {
                QByteArray text = filler(Size);
                for (qsizetype i = 7; i + 2 <= Size; i += 9)
                    text.replace(i, 2, "\r\n");
                text.replace(at, end.size(), end);
                for (const QByteArray &last : {QByteArray("\r\n"), QByteArray()}) {
                    const QByteArray whole = text + last;
                    QByteArray written;
                    for (const QByteArray &line : plainLines(whole))
                        written += line + "\r\n";
                    if (CheatText::isWrittenForm(whole.constData(), 0, whole.size()) != (written == whole))
                        QFAIL(qPrintable(QString::fromLatin1(whole.toHex())));
                    ++cases;
                }
            }
        }
        QVERIFY(cases > 500);
        QVERIFY(CheatText::isWrittenForm("", 0, 0));
        QVERIFY(CheatText::isWrittenForm("\r\n", 0, 2));
        QVERIFY(!CheatText::isWrittenForm("\r", 0, 1));
    }

    void keyLinesFoundAtEveryPlace()
    {
        // The lines a toggle replaces are found by line ends with the key's
        // last letter in place: a line of the key, or one that only looks
        // like one there, at every place across two rounds of sixty-four
        // bytes and the tail, must give the lines a walk over every line
        // gives. Blank, tab or the line's end after the key; never a longer
        // key, another letter or the key inside a line.
        const QByteArray head = "boolprop lotwater";
        const auto plainFind = [&](const QByteArray &text) {
            QList<qsizetype> found;
            qsizetype at = 0;
            for (const QByteArray &line : plainLines(text)) {
                if (line.size() >= head.size() && line.first(head.size()).toLower() == head
                    && (line.size() == head.size() || line[head.size()] == ' '
                        || line[head.size()] == '\t'))
                    found << at;
                at += line.size() + 2;
            }
            return found;
        };
        const QByteArray lines[] = {"boolProp lotWater true", "BOOLPROP LOTWATER", "boolprop lotwateR\tx",
                                    "boolProp lotWaterR true", "boolProp lotWatex true",
                                    "xboolProp lotWater true", "boolProp  lotWater true", "# boolProp lotWater"};
        int cases = 0;
        int found = 0;
        for (qsizetype pad = 0; pad < 160; ++pad) {
            for (const QByteArray &line : lines) {
                // Lines before it end at every place too; a short one after it
                // has the key's last letter where a key would put it.
                const QByteArray text = filler(pad % 9) + "\r\n" + filler(pad) + "\r\n" + line
                    + "\r\nr\r\n" + QByteArray(head.size() - 1, ' ') + "r\r\n" + line + "\r\n";
                QList<qsizetype> fast;
                CheatText::findLinesBeginning(text.constData(), 0, text.size(), head,
                                              [&fast](qsizetype at) { fast << at; });
                if (fast != plainFind(text))
                    QFAIL(qPrintable(QString::fromLatin1(line) + " after " + QString::number(pad)));
                found += int(fast.size());
                ++cases;
            }
        }
        QVERIFY(cases > 1000);
        QVERIFY(found > 500);
        // The first line, and a line with no room for its end.
        QList<qsizetype> first;
        const QByteArray text = "BoolProp lotWater true\r\n";
        CheatText::findLinesBeginning(text.constData(), 0, text.size(), head,
                                      [&first](qsizetype at) { first << at; });
        QCOMPARE(first, QList<qsizetype>{0});
        first.clear();
        CheatText::findLinesBeginning(text.constData(), 0, 17, head, [&first](qsizetype at) { first << at; });
        QVERIFY(first.isEmpty());
    }

    void boolpropHeadInEveryCaseAndNoOtherByte()
    {
        const QByteArray head = "boolProp ";
        for (qsizetype i = 0; i < head.size(); ++i) {
            const char c = head[i];
            const bool letter = (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
            // Bit 5 flipped: the other case of a letter, for the blank a 0 byte.
            // Bit 7 added: a non-ASCII byte, which never folds to a letter. And
            // the byte just below and above.
            const struct {
                char byte;
                bool matches;
            } changes[] = {{char(c ^ 0x20), letter},
                           {char(c | 0x80), false},
                           {char(c ^ 0xA0), false},
                           {char(c - 1), false},
                           {char(c + 1), false}};
            for (const auto &change : changes) {
                QByteArray line = head + "lotWater true";
                line[i] = change.byte;
                const CheatLineList list = CheatLineList::fromBytes(line);
                QVERIFY2(list.isBoolpropCheatOn("lotWater") == change.matches,
                         qPrintable(QString::fromLatin1(line.toHex())));
            }
        }
        // Every letter upper case at once.
        QVERIFY(CheatLineList::fromBytes("BOOLPROP lotWater true").isBoolpropCheatOn("lotWater"));
        // Shorter than the head: nothing read past the line.
        QVERIFY(!CheatLineList::fromBytes("boolProp").isBoolpropCheatOn("lotWater"));
    }
};

QTEST_APPLESS_MAIN(TestCheatScan)
#include "tst_cheatscan.moc"
