// The Body Shop mode in the window: the preview, Change Colour, Restore Default.
#include "backgroundbitmap.h"
#include "bitmapcheck.h"
#include "filesizelimit.h"
#include "windowfixture.h"

#include <QLabel>
#include <QtTest>

class TestBodyShopWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_w.start([](GameFolder &game) { game.makeDir(""); });
    }
    void cleanup() { m_w.stop(); }

    void withoutABackground()
    {
        click("Option4");
        QVERIFY(previewColor() == QColor());
        for (const char *name : {"Command4", "Command6", "Command9"})
            QVERIFY2(m_w.form->findChild<QWidget *>(name)->isVisible(), name);
        QVERIFY(m_w.dialogs->messages.isEmpty());
    }

    void changeColour()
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
        // The dialog starts on the colour of the file there, when there is one.
        QVERIFY(!m_w.dialogs->colorRequests.constFirst().preselect);
        QVERIFY(m_w.dialogs->colorRequests.constLast().preselect);
        QCOMPARE(m_w.dialogs->colorRequests.constLast().initial, 0x3366CCu);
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

    void cancelLeavesTheFile()
    {
        const QByteArray old = backgroundBitmapBytes(0x00FF00);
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

    void restoreDefault()
    {
        GameFolder::write(m_w.game->background(), backgroundBitmapBytes(0x0000FF));
        click("Option4");
        QCOMPARE(previewColor(), QColor(0xFF, 0, 0));
        click("Command6");
        QVERIFY(!QFileInfo::exists(m_w.game->background()));
        QVERIFY(previewColor() == QColor());
        click("Command6"); // no file: nothing to say
        QVERIFY(m_w.dialogs->messages.isEmpty());
    }

    // Behind a link the game reads the link's target: that is what goes.
    void restoreDefaultActsBehindALink()
    {
        const QString target = m_w.game->home() + "/prefix/userBkg.bmp";
        GameFolder::write(target, backgroundBitmapBytes(0x0000FF));
        QVERIFY(QFile::link(target, m_w.game->background()));
        click("Option4");
        QCOMPARE(previewColor(), QColor(0xFF, 0, 0));
        click("Command6");
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(QFileInfo(m_w.game->background()).symLinkTarget(), target);
        QVERIFY(previewColor() == QColor());
        click("Command6"); // a link that leads nowhere: nothing to remove, nothing to say
        QVERIFY(QFileInfo(m_w.game->background()).isSymLink());
        QVERIFY(m_w.dialogs->messages.isEmpty());
    }

    void failedRestoreDefaultIsShown()
    {
        QVERIFY(QDir().mkpath(m_w.game->background())); // a folder in the file's place
        click("Option4");
        click("Command6");
        QVERIFY(QFileInfo(m_w.game->background()).isDir());
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        const FakeDialogs::Message &m = m_w.dialogs->messages.constFirst();
        QCOMPARE(m.style, 48);
        QCOMPARE(m.title, QStringLiteral("Tavelin"));
        QVERIFY(m.text.contains("could not be deleted"));
        QVERIFY(m.text.contains(m_w.game->background()));
    }

    void failedSaveIsShown_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("disk full") << "disk full";
        QTest::newRow("no game folder") << "no game folder";
        QTest::newRow("folder in the file's place") << "folder";
    }
    void failedSaveIsShown()
    {
        QFETCH(QString, how);
        const QByteArray old = backgroundBitmapBytes(0x00FF00);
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

QTEST_MAIN(TestBodyShopWindow)
#include "tst_bodyshop_window.moc"
