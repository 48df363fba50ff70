// The colour dialog wrapper and the background bitmap.
#include "bodyshop/backgroundbitmap.h"
#include "tests/support/bitmapcheck.h"
#include "dialogs/commondialogs.h"
#include "tests/support/fakedialogs.h"

#include <QImage>
#include <QPalette>
#include <QtTest>
#include <QGuiApplication>


// Checks the colour helpers, the colour dialog wrapper and the generated background bitmap without
// a window. FakeDialogs stands in for the real dialogs: a test queues answers or errors, calls
// showColorDialog, then looks at the recorded requests and messages. Colours are numbers with red
// in the low byte throughout, so 0x3366CC means red 0xCC, green 0x66 and blue 0x33.
class TestBodyShopFiles : public QObject
{
    Q_OBJECT

private slots:
    void colourSplitting_data()
    {
        QTest::addColumn<qint32>("color");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("0x123456") << 0x123456 << true << 0x56 << 0x34 << 0x12;
        QTest::newRow("black") << 0 << true << 0 << 0 << 0;
        QTest::newRow("white") << 0xFFFFFF << true << 0xFF << 0xFF << 0xFF;
        // With the top bit set the value is no plain colour: it is refused, and the parts come out
        // as 0.
        QTest::newRow("top bit") << qint32(0x80FF00FF) << false << 0 << 0 << 0;
    }
    void colourSplitting()
    {
        QFETCH(qint32, color);
        QFETCH(bool, ok);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        // Starting at 9, a value no row expects, shows that splitColor writes all three parts even
        // when it refuses the colour.
        quint8 r = 9, g = 9, b = 9;
        QCOMPARE(splitColor(color, r, g, b), ok);
        QCOMPARE(int(r), red);
        QCOMPARE(int(g), green);
        QCOMPARE(int(b), blue);
    }

    // Plain colours pass through unchanged. A value with the top bit set names a system colour by
    // its low byte, and -1 reports one that cannot be translated.
    void systemColourTranslation()
    {
        QCOMPARE(translateColor(0x123456, 0), 0x123456);
        QCOMPARE(translateColor(0, 0), 0);
        const QColor window = QGuiApplication::palette().color(QPalette::Base);
        // The expected value is built from the palette in use, since the colour depends on the
        // desktop's theme.
        QCOMPARE(translateColor(qint32(0x80000005), 0),
                 qint32(window.red() | window.green() << 8 | window.blue() << 16));
        QCOMPARE(translateColor(qint32(0x800000FF), 0), -1);
        // The low byte is 5 as in the case that works, but the stray bits 0x1234 above it make the
        // value invalid.
        QCOMPARE(translateColor(qint32(0x80123405), 0), -1);
    }

    // The calls share flags, color and the parts, which are both input and output, so the order of
    // the steps matters. Requests are recorded in call order, cancelled ones included.
    void colourDialog()
    {
        FakeDialogs dialogs;
        qint32 flags = InitialColourFlag, color = 0x112233;
        quint8 r = 1, g = 2, b = 3;
        // Cancel, whatever the dialog pointed at: false and every output 0.
        QVERIFY(!showColorDialog(dialogs, nullptr, flags, color, r, g, b));
        // A cancel also wipes the caller's flags and colour, so a caller must keep its own copy if
        // it wants the old colour back.
        QCOMPARE(flags, 0);
        QCOMPARE(color, 0);
        QVERIFY(r == 0 && g == 0 && b == 0);
        QVERIFY(dialogs.colorRequests[0].preselect);
        QCOMPARE(dialogs.colorRequests[0].initial, 0x112233u);

        // Without InitialColourFlag the dialog does not start on the colour.
        dialogs.colorAnswers.enqueue({true, 0});
        flags = 0;
        color = 0x445566;
        // The return value alone tells a chosen black from a cancel, as both leave color at 0.
        QVERIFY(showColorDialog(dialogs, nullptr, flags, color, r, g, b)); // black is a choice
        QCOMPARE(color, 0);
        QVERIFY(!dialogs.colorRequests[1].preselect);

        dialogs.colorAnswers.enqueue({true, 0x3366CC});
        QVERIFY(showColorDialog(dialogs, nullptr, flags, color, r, g, b));
        QCOMPARE(color, 0x3366CC);
        QVERIFY(r == 0xCC && g == 0x66 && b == 0x33);
        QVERIFY(dialogs.messages.isEmpty());

        // A dialog error is reported and counts as a cancel.
        dialogs.colorAnswers.enqueue({true, 0x3366CC});
        // An accepted answer is queued as well, so the 0 below shows that the error wins over it.
        dialogs.dialogErrors.enqueue(2);
        QVERIFY(!showColorDialog(dialogs, nullptr, flags, color, r, g, b));
        QCOMPARE(color, 0);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text,
                 QString("COMDLG32.DLL encountered the following error while calling the "
                         "'DLG_ChooseColor' function:")
                     + CR + CR + "Error Number = 2" + CR
                     + "Error Description = The common dialog box function failed during "
                       "initialization. This error often occurs when sufficient memory is not "
                       "available.");
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("  Common Dialog Error"));
    }

    void colourDialogReportsAFailureInside()
    {
        FakeDialogs dialogs;
        // Unlike a dialog error code, this failure carries a text, which ends up in the message's
        // title while the body names the function.
        dialogs.failInside = "no colours";
        qint32 flags = 0, color = 0;
        quint8 r = 0, g = 0, b = 0;
        QVERIFY(!showColorDialog(dialogs, nullptr, flags, color, r, g, b));
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("  Error  -  no colours"));
        QVERIFY(dialogs.messages[0].text.startsWith(
            "Tavelin encountered the following error in the CD_ShowColor function:"));
    }

    void bitmapBytes()
    {
        // Black and white look the same with red and blue swapped; 0x010203, with three different
        // bytes, exposes such a mix-up.
        for (quint32 rgb : {0x000000u, 0xFFFFFFu, 0x3366CCu, 0x010203u}) {
            const QByteArray bytes = backgroundBitmapBytes(rgb);
            // checkBitmap returns an empty string when it finds nothing wrong; Qt's own BMP reader
            // then gives a second, independent opinion.
            QCOMPARE(checkBitmap(bytes, rgb), QString());
            QImage image;
            QVERIFY(image.loadFromData(bytes, "BMP"));
            QCOMPARE(image.size(), QSize(1024, 768));
            // QImage keeps red in the high byte, so the ends are swapped: 0x3366CC is expected as
            // 0xCC6633. The mask drops the alpha byte.
            QCOMPARE(image.pixel(0, 0) & 0xFFFFFF, (rgb & 0xFF) << 16 | (rgb & 0xFF00) | rgb >> 16);
            QCOMPARE(image.pixel(1023, 767), image.pixel(0, 0));
        }
    }
};

// The palette lookup needs a GUI application object, which the guiless main would not create.
QTEST_MAIN(TestBodyShopFiles)
#include "tst_bodyshop.moc"
