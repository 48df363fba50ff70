// The colour dialog wrapper, the background bitmap, and the Body Shop mode.
#include "backgroundbitmap.h"
#include "filesizelimit.h"
#include "windowfixture.h"
#include "modCOMDLG32.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QtEndian>
#include <QtTest>
#include <stdexcept>

namespace {

quint32 le32(const QByteArray &b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 le16(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

// Reads a file as the Body Shop would: checks the headers and that every pixel
// holds the colour; returns an empty string when it does, else what is wrong.
QString checkBitmap(const QByteArray &b, quint32 rgb)
{
    if (b.size() != 2359350) return QString("size %1").arg(b.size());
    if (!b.startsWith("BM")) return "signature";
    if (le32(b, 2) != 2359350) return "file size field";
    if (le32(b, 10) != 54) return "pixel offset";
    if (le32(b, 14) != 40) return "info header size";
    if (qint32(le32(b, 18)) != 1024 || qint32(le32(b, 22)) != 768) return "dimensions";
    if (le16(b, 26) != 1 || le16(b, 28) != 24) return "planes or depth";
    if (le32(b, 30) != 0) return "compression";
    if (le32(b, 34) != 1024 * 768 * 3) return "image size field";
    if (le32(b, 38) != 3780 || le32(b, 42) != 3780) return "resolution";
    if (le32(b, 46) != 0) return "colour table";
    const char bgr[3] = {char(rgb >> 16), char(rgb >> 8), char(rgb)};
    for (int i = 54; i < b.size(); i += 3)
        if (b[i] != bgr[0] || b[i + 1] != bgr[1] || b[i + 2] != bgr[2])
            return QString("pixel at byte %1").arg(i);
    return {};
}

} // namespace

class TestBodyShop : public QObject
{
    Q_OBJECT

private slots:
    void splitColor_data()
    {
        QTest::addColumn<qint32>("color");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("0x123456") << 0x123456 << true << 0x56 << 0x34 << 0x12;
        QTest::newRow("black") << 0 << true << 0 << 0 << 0;
        QTest::newRow("white") << 0xFFFFFF << true << 0xFF << 0xFF << 0xFF;
        QTest::newRow("top bit") << qint32(0x80FF00FF) << false << 0 << 0 << 0;
    }
    void splitColor()
    {
        QFETCH(qint32, color);
        QFETCH(bool, ok);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        quint8 r = 9, g = 9, b = 9;
        QCOMPARE(CD_SplitColor(color, r, g, b), ok);
        QCOMPARE(int(r), red);
        QCOMPARE(int(g), green);
        QCOMPARE(int(b), blue);
    }

    void translateColor()
    {
        QCOMPARE(CD_TranslateColor(0x123456, 0), 0x123456);
        QCOMPARE(CD_TranslateColor(0, 0), 0);
        const QColor window = QGuiApplication::palette().color(QPalette::Base);
        QCOMPARE(CD_TranslateColor(qint32(0x80000005), 0),
                 qint32(window.red() | window.green() << 8 | window.blue() << 16));
        QCOMPARE(CD_TranslateColor(qint32(0x800000FF), 0), -1);
        QCOMPARE(CD_TranslateColor(qint32(0x80123405), 0), -1);
    }

    void showColor()
    {
        FakeDialogs dialogs;
        qint32 flags = CC_RGBINIT, color = 0x112233;
        quint8 r = 1, g = 2, b = 3;
        // Cancel, whatever the dialog pointed at: false and every output 0.
        QVERIFY(!CD_ShowColor(dialogs, nullptr, flags, color, r, g, b));
        QCOMPARE(flags, 0);
        QCOMPARE(color, 0);
        QVERIFY(r == 0 && g == 0 && b == 0);
        QVERIFY(dialogs.colorRequests[0].preselect);
        QCOMPARE(dialogs.colorRequests[0].initial, 0x112233u);

        // Without CC_RGBINIT the dialog does not start on the colour.
        dialogs.colorAnswers.enqueue({true, 0});
        flags = 0;
        color = 0x445566;
        QVERIFY(CD_ShowColor(dialogs, nullptr, flags, color, r, g, b)); // black is a choice
        QCOMPARE(color, 0);
        QVERIFY(!dialogs.colorRequests[1].preselect);

        dialogs.colorAnswers.enqueue({true, 0x3366CC});
        QVERIFY(CD_ShowColor(dialogs, nullptr, flags, color, r, g, b));
        QCOMPARE(color, 0x3366CC);
        QVERIFY(r == 0xCC && g == 0x66 && b == 0x33);
        QVERIFY(dialogs.messages.isEmpty());

        // A dialog error is reported and counts as a cancel.
        dialogs.colorAnswers.enqueue({true, 0x3366CC});
        dialogs.dialogErrors.enqueue(2);
        QVERIFY(!CD_ShowColor(dialogs, nullptr, flags, color, r, g, b));
        QCOMPARE(color, 0);
        QCOMPARE(dialogs.messages.size(), 1);
        const QChar CR(13);
        QCOMPARE(dialogs.messages[0].text,
                 QString("COMDLG32.DLL encountered the following error while calling the "
                         "'DLG_ChooseColor' function:")
                     + CR + CR + "Error Number = 2" + CR
                     + "Error Description = The common dialog box function failed during "
                       "initialization. This error often occurs when sufficient memory is not "
                       "available.");
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("  Common Dialog Error"));
    }

    void showColorReportsAFailureInside()
    {
        struct Throwing : FakeDialogs {
            ColorAnswer chooseColor(const ColorRequest &) override { throw std::runtime_error("no colours"); }
        } dialogs;
        qint32 flags = 0, color = 0;
        quint8 r = 0, g = 0, b = 0;
        QVERIFY(!CD_ShowColor(dialogs, nullptr, flags, color, r, g, b));
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("  Error  -  no colours"));
        QVERIFY(dialogs.messages[0].text.startsWith(
            "Tavelin encountered the following error in the CD_ShowColor function:"));
    }

    void bitmapBytes()
    {
        for (quint32 rgb : {0x000000u, 0xFFFFFFu, 0x3366CCu, 0x010203u}) {
            const QByteArray bytes = BackgroundBitmapBytes(rgb);
            QCOMPARE(checkBitmap(bytes, rgb), QString());
            QImage image;
            QVERIFY(image.loadFromData(bytes, "BMP"));
            QCOMPARE(image.size(), QSize(1024, 768));
            QCOMPARE(image.pixel(0, 0) & 0xFFFFFF, (rgb & 0xFF) << 16 | (rgb & 0xFF00) | rgb >> 16);
            QCOMPARE(image.pixel(1023, 767), image.pixel(0, 0));
        }
    }

    // Through the window.
    void init()
    {
        if (QByteArray(QTest::currentTestFunction()).startsWith("window"))
            m_w.start([](GameFolder &game) { game.makeDir(""); });
    }
    void cleanup() { m_w.stop(); }

    void windowWithoutABackground()
    {
        click("Option4");
        QVERIFY(previewColor() == QColor());
        for (const char *name : {"Command4", "Command6", "Command9"})
            QVERIFY2(m_w.form->findChild<QWidget *>(name)->isVisible(), name);
        QVERIFY(m_w.dialogs->messages.isEmpty());
    }

    void windowChangeColour()
    {
        click("Option4");
        m_w.dialogs->colorAnswers.enqueue({true, 0x3366CC});
        click("Command4");
        QCOMPARE(checkBitmap(GameFolder::read(m_w.game->background()), 0x3366CC), QString());
        QCOMPARE(previewColor(), QColor(0xCC, 0x66, 0x33));
        // A second change replaces the first.
        m_w.dialogs->colorAnswers.enqueue({true, 0});
        click("Command4");
        QCOMPARE(checkBitmap(GameFolder::read(m_w.game->background()), 0), QString());
        QCOMPARE(previewColor(), QColor(Qt::black));
        QVERIFY(!m_w.dialogs->colorRequests.constLast().preselect);
        QVERIFY(m_w.dialogs->messages.isEmpty());
        // Entering the mode again shows the file; after another program removed it, nothing.
        click("Option1");
        click("Option4");
        QCOMPARE(previewColor(), QColor(Qt::black));
        QFile::remove(m_w.game->background());
        click("Option1");
        click("Option4");
        QVERIFY(previewColor() == QColor());
    }

    void windowCancelLeavesTheFile()
    {
        const QByteArray old = BackgroundBitmapBytes(0x00FF00);
        GameFolder::write(m_w.game->background(), old);
        click("Option4");
        click("Command4"); // cancelled
        QCOMPARE(GameFolder::read(m_w.game->background()), old);
        QCOMPARE(previewColor(), QColor(0, 0xFF, 0));
        QFile::remove(m_w.game->background());
        click("Command4");
        QVERIFY(!QFileInfo::exists(m_w.game->background()));
        QVERIFY(m_w.dialogs->messages.isEmpty());
    }

    void windowRestoreDefault()
    {
        GameFolder::write(m_w.game->background(), BackgroundBitmapBytes(0x0000FF));
        click("Option4");
        QCOMPARE(previewColor(), QColor(0xFF, 0, 0));
        click("Command6");
        QVERIFY(!QFileInfo::exists(m_w.game->background()));
        QVERIFY(previewColor() == QColor());
        click("Command6"); // no file: nothing to say
        QVERIFY(m_w.dialogs->messages.isEmpty());
    }

    void windowFailedSaveIsShown_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("disk full") << "disk full";
        QTest::newRow("no game folder") << "no game folder";
        QTest::newRow("folder in the file's place") << "folder";
    }
    void windowFailedSaveIsShown()
    {
        QFETCH(QString, how);
        const QByteArray old = BackgroundBitmapBytes(0x00FF00);
        if (how == "disk full")
            GameFolder::write(m_w.game->background(), old);
        else if (how == "no game folder")
            QDir(m_w.game->game()).removeRecursively();
        else
            QDir().mkpath(m_w.game->background());
        click("Option4");
        m_w.dialogs->colorAnswers.enqueue({true, 0x3366CC});
        if (how == "disk full") {
            {
                FileSizeLimit full(1 << 20);
                QVERIFY(full.active());
                click("Command4");
            }
            QCOMPARE(GameFolder::read(m_w.game->background()), old);
            QCOMPARE(previewColor(), QColor(0, 0xFF, 0)); // not reloaded
        } else {
            click("Command4");
        }
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        QCOMPARE(m_w.dialogs->messages[0].style, 48);
        QCOMPARE(m_w.dialogs->messages[0].title, QStringLiteral("Tavelin"));
        QVERIFY(m_w.dialogs->messages[0].text.contains(m_w.game->background()));
        if (how == "no game folder")
            QVERIFY(!QFileInfo::exists(m_w.game->game()));
        if (how == "folder")
            QVERIFY(QFileInfo(m_w.game->background()).isDir());
    }

private:
    void click(const char *name) { m_w.click(name); }
    // The colour in the middle of the preview, or an invalid colour when empty.
    QColor previewColor()
    {
        auto *image = m_w.form->findChild<QLabel *>("Image1");
        const QPixmap pixmap = image->pixmap();
        if (pixmap.isNull())
            return {};
        return pixmap.toImage().pixelColor(pixmap.width() / 2, pixmap.height() / 2);
    }

    WindowFixture m_w;
};

QTEST_MAIN(TestBodyShop)
#include "tst_bodyshop.moc"
