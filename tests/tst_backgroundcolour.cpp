// Reading the colour of the Body Shop background back from its file.
#include "bodyshop/backgroundbitmap.h"
#include "bodyshop/backgroundcolour.h"
#include "tests/support/gamefolder.h"

#include <QtEndian>
#include "tests/support/devicenodes.h"

#include <QtTest>
#include <sys/stat.h>

namespace {

// Stores v low byte first, as BMP headers need, at any offset, aligned or not. Nothing checks the
// bounds: four bytes from `at` must lie inside b.
void put32(QByteArray &b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); }

// Ways to spoil the program's own file, or to vary it as other writers do.
enum Variant { AsWritten, TopDown, LongerHeader, SpotInFirstRow, SpotInLastRow, Depth32, Narrower,
               Compressed, Truncated, NotABitmap, Empty };

// Starts from the program's own bytes for rgb and changes only what v names. The offsets rely on a
// 14-byte file header and a 40-byte info header, which put the first pixel at byte 54.
QByteArray bitmapFile(Variant v, quint32 rgb)
{
    QByteArray b = backgroundBitmapBytes(rgb);
    switch (v) {
    case AsWritten: break;
    // A negative height means rows stored from the top; -768 is written as 0xFFFFFD00. With a
    // single colour the pixels need no reordering.
    case TopDown: put32(b, 22, quint32(-768)); break;
    case LongerHeader: // a BITMAPV5HEADER: the pixels start later
        // 84 extra bytes make the 40-byte header 124 long and move the pixels from 54 to 138, so
        // the three fields below must follow.
        b.insert(54, QByteArray(84, '\0'));
        put32(b, 2, quint32(b.size()));
        put32(b, 10, 138);
        put32(b, 14, 124);
        break;
    // Flips the lowest bit in the middle byte of pixel 700: for 0x3366CC, 0x66 becomes 0x67.
    case SpotInFirstRow: b[54 + 3 * 700 + 1] = char(b[54 + 3 * 700 + 1] ^ 1); break;
    case SpotInLastRow: b[b.size() - 1] = char(b[b.size() - 1] ^ 0x80); break;
    case Depth32: b[28] = 32; break;
    // A row of 1023 pixels takes 3069 bytes, padded to 3072, the same as 1024 pixels, so the
    // file's length does not give this away.
    case Narrower: put32(b, 18, 1023); break;
    case Compressed: put32(b, 30, 1); break;
    case Truncated: b.chop(1); break;
    case NotABitmap: b[0] = 'X'; break;
    case Empty: b.clear(); break;
    }
    return b;
}

} // namespace

// Each row of files() builds one variant, writes it as the background and reads it back directly
// and through a link; notAFile() puts other kinds of entry at such paths.
class TestBackgroundColour : public QObject
{
    Q_OBJECT

private slots:
    void files_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<quint32>("rgb");
        QTest::addColumn<bool>("read");
        QTest::newRow("as written") << int(AsWritten) << 0x3366CCu << true;
        // Black is the value 0, which must stay distinct from std::nullopt.
        QTest::newRow("black") << int(AsWritten) << 0u << true;
        QTest::newRow("white") << int(AsWritten) << 0xFFFFFFu << true;
        QTest::newRow("bytes in order") << int(AsWritten) << 0x010203u << true;
        QTest::newRow("rows top-down") << int(TopDown) << 0x00FF00u << true;
        QTest::newRow("longer header") << int(LongerHeader) << 0x123456u << true;
        QTest::newRow("spot in the first row") << int(SpotInFirstRow) << 0x3366CCu << false;
        QTest::newRow("spot in the last row") << int(SpotInLastRow) << 0x3366CCu << false;
        QTest::newRow("32 bits") << int(Depth32) << 0x3366CCu << false;
        QTest::newRow("1023 wide") << int(Narrower) << 0x3366CCu << false;
        QTest::newRow("compressed") << int(Compressed) << 0x3366CCu << false;
        QTest::newRow("a byte short") << int(Truncated) << 0x3366CCu << false;
        QTest::newRow("not a bitmap") << int(NotABitmap) << 0x3366CCu << false;
        QTest::newRow("empty") << int(Empty) << 0x3366CCu << false;
    }
    void files()
    {
        QFETCH(int, variant);
        QFETCH(quint32, rgb);
        QFETCH(bool, read);
        GameFolder game;
        GameFolder::write(game.background(), bitmapFile(Variant(variant), rgb));
        QCOMPARE(backgroundColour(game.background()), read ? std::optional<quint32>(rgb) : std::nullopt);
        // Through a link, as a game folder inside a Wine prefix often is.
        QVERIFY(QFile::link(game.background(), game.game() + "/link.bmp"));
        QCOMPARE(backgroundColour(game.game() + "/link.bmp"),
                 read ? std::optional<quint32>(rgb) : std::nullopt);
    }

    // Nothing but a regular file is read, and nothing waits.
    void notAFile()
    {
        GameFolder game;
        QCOMPARE(backgroundColour(game.background()), std::nullopt); // missing
        game.makeDir("userBkg.bmp");
        QCOMPARE(backgroundColour(game.background()), std::nullopt); // a folder
        // The folder has to go first, as mkfifo fails on a name already taken.
        QVERIFY(QDir(game.game()).rmdir("userBkg.bmp"));
        // A plain blocking open for reading would wait here for a writer and hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(game.background()).constData(), 0600), 0);
        QCOMPARE(backgroundColour(game.background()), std::nullopt); // a FIFO, no writer
        if (canMakeDevices()) {
            QVERIFY(makeCharDeviceAt(game.game() + "/device"));
            QVERIFY(QFile::link("device", game.game() + "/device.bmp"));
            QCOMPARE(backgroundColour(game.game() + "/device.bmp"), std::nullopt);
        }
    }
};

QTEST_GUILESS_MAIN(TestBackgroundColour)
#include "tst_backgroundcolour.moc"
