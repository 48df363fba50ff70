// The Body Shop mode in the window: the preview, Change Colour, Restore Default.
#include "bodyshop/backgroundbitmap.h"
#include "tests/support/bitmapcheck.h"
#include "tests/support/faultshim.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/pipewatch.h"
#include "tests/support/windowfixture.h"

#include <QLabel>
#include "tests/support/devicenodes.h"

#include <QtTest>
#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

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

    // The game reads the background through a link (say, into a Wine prefix): the
    // save replaces the file it points to, with that file's permissions, and the
    // link stays.
    void changeColourWritesThroughALink()
    {
        const QString elsewhere = m_w.game->home() + "/prefix/userBkg.bmp";
        GameFolder::write(elsewhere, backgroundBitmapBytes(0x00FF00));
        QVERIFY(QFile::setPermissions(elsewhere, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const QFile::Permissions permissions = QFile::permissions(elsewhere);
        QVERIFY(QFile::link(elsewhere, m_w.game->background()));
        click("Option4");
        m_w.dialogs->colorAnswers.enqueue({true, 0x3366CC});
        click("Command4");
        QVERIFY(QFileInfo(m_w.game->background()).isSymLink());
        QCOMPARE(checkBitmap(GameFolder::read(elsewhere), 0x3366CC), QString());
        QCOMPARE(QFile::permissions(elsewhere), permissions);
        QCOMPARE(QDir(m_w.game->home() + "/prefix").entryList(QDir::Files | QDir::Hidden),
                 QStringList{"userBkg.bmp"});
        QVERIFY(m_w.dialogs->messages.isEmpty());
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

    // Behind a link only a plain file is replaced or removed (or a missing one
    // made). A pipe or a device the link leads to stays as it is, and the
    // player hears of the failed save or delete.
    void onlyAPlainFileIsActedOnBehindALink_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("says");
        QTest::newRow("link to a pipe") << "pipe" << "pipe";
        QTest::newRow("link to a device") << "device" << "device";
        QTest::newRow("link to a folder") << "folder" << "folder";
    }
    void onlyAPlainFileIsActedOnBehindALink()
    {
        QFETCH(QString, what);
        QFETCH(QString, says);
        const QString target = m_w.game->home() + "/outside/thing";
        QVERIFY(QDir().mkpath(m_w.game->home() + "/outside"));
        const QByteArray name = QFile::encodeName(target);
        if (what == "pipe")
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else if (what == "device" && !makeCharDeviceAt(target))
            QSKIP("Only root can make a device node.");
        else if (what == "folder")
            QVERIFY(QDir().mkpath(target));
        QVERIFY(QFile::link(target, m_w.game->background()));
        struct stat before;
        QCOMPARE(::lstat(name.constData(), &before), 0);
        const auto leftAsItWas = [&] {
            struct stat now;
            return ::lstat(name.constData(), &now) == 0 && now.st_ino == before.st_ino
                && now.st_mode == before.st_mode
                && QFileInfo(m_w.game->background()).symLinkTarget() == target;
        };
        click("Option4");

        m_w.dialogs->colorAnswers.enqueue({true, 0x3366CC});
        click("Command4");
        QVERIFY(leftAsItWas());
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        QVERIFY2(m_w.dialogs->messages.constLast().text.contains("could not be saved"),
                 qPrintable(m_w.dialogs->messages.constLast().text));
        QVERIFY(m_w.dialogs->messages.constLast().text.contains(says));

        click("Command6");
        QVERIFY(leftAsItWas());
        QCOMPARE(m_w.dialogs->messages.size(), 2);
        QVERIFY2(m_w.dialogs->messages.constLast().text.contains("could not be deleted"),
                 qPrintable(m_w.dialogs->messages.constLast().text));
        QVERIFY(m_w.dialogs->messages.constLast().text.contains(says));
        QCOMPARE(m_w.dialogs->messages.constLast().style, 48);
    }

    void failedSaveIsShown_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("disk full") << "disk full";
        QTest::newRow("no game folder") << "no game folder";
        QTest::newRow("folder in the file's place") << "folder";
        QTest::newRow("sync fails") << "sync fails";
    }
    void failedSaveIsShown()
    {
        QFETCH(QString, how);
        if (how == "sync fails" && !Fault::available())
            QSKIP("needs the fault shim (run through ctest)");
        const QByteArray old = backgroundBitmapBytes(0x00FF00);
        if (how == "disk full" || how == "sync fails")
            GameFolder::write(m_w.game->background(), old);
        else if (how == "no game folder")
            QDir(m_w.game->game()).removeRecursively();
        else
            QDir().mkpath(m_w.game->background());
        click("Option4");
        // Another program changes the file while the mode is shown: after the
        // failed save the preview shows what the file holds, already while the
        // message is up, not the colour asked for nor the one seen on entry.
        const QByteArray changed = backgroundBitmapBytes(0x0000FF);
        const QColor inFile = how == "disk full" || how == "sync fails" ? QColor(Qt::red) : QColor();
        if (inFile.isValid())
            GameFolder::write(m_w.game->background(), changed);
        QColor shownWithMessage(Qt::white);
        m_w.dialogs->whileMessageShows = [&] { shownWithMessage = previewColor(); };
        m_w.dialogs->colorAnswers.enqueue({true, 0x3366CC});
        if (how == "disk full") {
            {
                FileSizeLimit full(1 << 20);
                QVERIFY(full.active());
                click("Command4");
            }
            QCOMPARE(GameFolder::read(m_w.game->background()), changed);
        } else if (how == "sync fails") {
            {
                Fault failing(Fault::Sync);
                click("Command4");
            }
            QCOMPARE(GameFolder::read(m_w.game->background()), changed);
            QVERIFY(m_w.dialogs->messages.value(0).text.contains("Input/output error"));
        } else {
            click("Command4");
        }
        QCOMPARE(shownWithMessage, inFile);
        QCOMPARE(previewColor(), inFile);
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        QCOMPARE(m_w.dialogs->messages[0].style, 48);
        QCOMPARE(m_w.dialogs->messages[0].title, QStringLiteral("Tavelin"));
        QVERIFY(m_w.dialogs->messages[0].text.contains(m_w.game->background()));
        if (how == "no game folder")
            QVERIFY(!QFileInfo::exists(m_w.game->game()));
        if (how == "folder")
            QVERIFY(QFileInfo(m_w.game->background()).isDir());
        QCOMPARE(QDir(m_w.game->game()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 how == "disk full" || how == "sync fails" ? QStringList{"userBkg.bmp"}
                                                           : QStringList{});
    }

    // Anything but a plain file in the background's place is no preview, and the
    // window goes on at once: a pipe would block the reader until some other
    // program writes to it. (Should it block, a writer opened after some seconds
    // lets the test go on, and fail.)
    void specialFileIsNoPreview_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("link to a pipe") << "link to a pipe";
        QTest::newRow("link to a device") << "link to a device";
        QTest::newRow("folder") << "folder";
    }
    void specialFileIsNoPreview()
    {
        QFETCH(QString, what);
        const QString background = m_w.game->background();
        const QString pipe = m_w.game->home() + "/pipe";
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        if (what == "pipe")
            QVERIFY(QFile::rename(pipe, background));
        else if (what == "link to a pipe")
            QVERIFY(QFile::link(pipe, background));
        else if (what == "link to a device") {
            if (!canMakeDevices())
                QSKIP("Only root can make a device node.");
            QVERIFY(makeCharDeviceAt(m_w.game->home() + "/device"));
            QVERIFY(QFile::link(m_w.game->home() + "/device", background));
        }
        else
            QVERIFY(QDir().mkpath(background));
        const QString fifo = what == "pipe" ? background : pipe;

        {
            // The pipe is never opened: a reader that waited on it would be let
            // go and seen.
            const PipeWatch watch(fifo);
            click("Option4");
            QVERIFY(!watch.sawOpen());
        }
        QVERIFY(previewColor() == QColor());
        QVERIFY(m_w.dialogs->messages.isEmpty());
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
