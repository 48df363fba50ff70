// The dialog in which the player picks the game folder: rows that name the edition
// and its place, the first row taken by Return, Browse through the dialog seam
// (and the real folder dialog, which leaves Qt's shared settings alone), and the
// line an empty window shows when no game was found.
#include "app/appdialogs.h"
#include "app/gamefolderchooser.h"
#include "game/gamesearch.h"
#include "tests/support/fakedialogs.h"
#include "tests/support/gamefolder.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <utime.h>

namespace {

// Drives the game folder chooser with simulated keys and clicks and checks its rows, its
// selection, its message and its result. The small helpers find the dialog's controls by object
// name, so a renamed control breaks them. Tests that show the dialog themselves act on it
// directly; where it runs its own blocking loop, a timer started beforehand does the acting from
// inside that loop. Browse is answered either by queued answers in FakeDialogs or, through
// AppDialogs, by the real Qt folder dialog. The fixture home is made anew before each test
// function and each data row.
QListWidget *list(GameFolderChooser &d) { return d.findChild<QListWidget *>(QStringLiteral("candidateList")); }
QLabel *message(GameFolderChooser &d) { return d.findChild<QLabel *>(QStringLiteral("messageLabel")); }
// The button box makes its own buttons, so OK is reached through the box and its standard role,
// not by a name.
QPushButton *okButton(GameFolderChooser &d)
{
    return d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
}
QStringList rows(GameFolderChooser &d)
{
    QStringList texts;
    for (int i = 0; i < list(d)->count(); ++i)
        texts << list(d)->item(i)->text();
    return texts;
}
// The click goes to the viewport because that is the widget that receives a list's mouse events
// and the one visualItemRect() measures in. The row must exist and be laid out.
void clickRow(GameFolderChooser &d, int row)
{
    QListWidget *l = list(d);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
}

} // namespace

class TestGameFolderChooser : public QObject
{
    Q_OBJECT

private slots:
    // Without this the platform's own folder dialog could open, which is no QFileDialog widget
    // that the timer in realFolderDialog() could find and answer.
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }
    // Qt Test calls this before each data row too, so folders made for one row are gone in the
    // next.
    void init() { m_home = std::make_unique<GameFolder>(); }
    void cleanup() { m_home.reset(); }

    void rowsNameEditionAndPlace()
    {
        const QString proton = at(".local/share/Steam/steamapps/compatdata/3314070/pfx/drive_c/users/steamuser/"
                                  "Documents/EA Games/The Sims 2 Legacy");
        // This test makes none of these folders: the labels have to come from the paths alone.
        const QStringList found = {proton, at(".wine/drive_c/users/me/Documents/EA Games/The Sims 2"),
                                   at("Documents/EA Games/The Sims 2 Ultimate Collection"),
                                   at("Elsewhere/EA Games/Die Sims 2")};
        FakeDialogs dialogs;
        // The second argument is the folder to select at first; here it is the second row, to tell
        // it from the default of taking the first.
        GameFolderChooser d(found, found.at(1), dialogs);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The rows keep the order they were given in. The Ultimate Collection gains its trademark
        // sign though the folder's name has none, and a folder in no known place is shown by its
        // path from the home.
        QCOMPARE(rows(d), QStringList({QStringLiteral("The Sims 2 Legacy \u2014 Steam (Proton)"),
                                       QStringLiteral("The Sims 2 \u2014 Wine (~/.wine)"),
                                       QStringLiteral("The Sims\u2122 2 Ultimate Collection \u2014 Documents"),
                                       QStringLiteral("Die Sims 2 \u2014 ~/Elsewhere")}));
        // The label shortens the place, so the tooltip is where the player can read the full path.
        QVERIFY(list(d)->item(0)->toolTip().startsWith(proton));
        QCOMPARE(d.gameFolder(), found.at(1));
        QVERIFY(okButton(d)->isEnabled());
        QVERIFY(message(d)->isHidden());

        // A click selects and no more; it takes OK to accept. The choice must still be readable
        // after the dialog has closed.
        clickRow(d, 2);
        QCOMPARE(d.gameFolder(), found.at(2));
        QTest::mouseClick(okButton(d), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.gameFolder(), found.at(2));
    }

    // As a player meets the question at start-up: the first row is selected,
    // Return takes it and Escape cancels, whichever control has the keyboard.
    void keyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus"); // objectName of the control with the keyboard
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Return in the list") << int(Qt::Key_Return) << "candidateList" << int(QDialog::Accepted) << "/a/EA Games/The Sims 2";
        QTest::newRow("Enter in the list") << int(Qt::Key_Enter) << "candidateList" << int(QDialog::Accepted) << "/a/EA Games/The Sims 2";
        QTest::newRow("Return on OK") << int(Qt::Key_Return) << "ok" << int(QDialog::Accepted) << "/a/EA Games/The Sims 2";
        // A focused push button in a Qt dialog usually takes Return as its own click. This row
        // wants the selected game accepted instead, and keyboard() checks that no folder was asked
        // for.
        QTest::newRow("Return on Browse") << int(Qt::Key_Return) << "browseButton" << int(QDialog::Accepted) << "/a/EA Games/The Sims 2";
        QTest::newRow("Escape") << int(Qt::Key_Escape) << "candidateList" << int(QDialog::Rejected) << "";
        // A negative key means "press this one first, then Return": Down moves to the second row,
        // which Return then takes.
        QTest::newRow("Down, then Return") << -int(Qt::Key_Down) << "candidateList" << int(QDialog::Accepted) << "/b/EA Games/The Sims 2 Legacy";
    }
    void keyboard()
    {
        QFETCH(int, key);
        QFETCH(QString, focus);
        FakeDialogs dialogs;
        // No folder to select is given, so the first row must be the current one before any key is
        // pressed.
        GameFolderChooser d({"/a/EA Games/The Sims 2", "/b/EA Games/The Sims 2 Legacy"}, {}, dialogs);
        QVERIFY(okButton(d)->isEnabled());
        QCOMPARE(d.gameFolder(), QStringLiteral("/a/EA Games/The Sims 2"));
        QCOMPARE(list(d)->currentRow(), 0);
        // exec() does not return until the dialog closes, so the keys have to come from a timer
        // that fires inside its event loop.
        QTimer poll;
        connect(&poll, &QTimer::timeout, &d, [&] {
            if (QApplication::activeModalWidget() != &d)
                return;
            // Stopped before the keys are sent, so that they are sent once.
            poll.stop();
            // "ok" is no object name but a mark for the button box's OK button. The casts give the
            // branches one common type.
            QWidget *target = focus == QLatin1String("ok") ? static_cast<QWidget *>(okButton(d))
                : focus == QLatin1String("candidateList")  ? static_cast<QWidget *>(list(d))
                                                           : d.findChild<QWidget *>(focus);
            target->setFocus();
            // For -Key_Down this sends Down and then turns key into Return, which the common line
            // below sends.
            if (key < 0) {
                QTest::keyClick(target, Qt::Key(-key));
                key = Qt::Key_Return;
            }
            QTest::keyClick(target, Qt::Key(key));
            // A key that neither took a row nor cancelled leaves the dialog open.
            if (d.isVisible())
                d.done(-1);
        });
        poll.start(10);
        // The -1 set by the timer is neither Accepted (1) nor Rejected (0), so a key without
        // effect fails here instead of hanging the test.
        QTEST(d.exec(), "result");
        QVERIFY(dialogs.folderRequests.isEmpty()); // Browse was not pressed
        if (d.result() == QDialog::Accepted)
            QTEST(d.gameFolder(), "chosen");
    }

    void throughTheDialogSeam()
    {
        // The window asks through its dialog seam, whose real side runs this chooser.
        AppDialogs dialogs;
        QStringList shown;
        QString selectedAtFirst;
        bool cancel = false;
        QTimer poll;
        // The chooser is created inside chooseGameFolder(), so the test has no pointer to it and
        // finds it as the active modal widget.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *d = qobject_cast<GameFolderChooser *>(QApplication::activeModalWidget());
            if (!d)
                return;
            poll.stop();
            // Copied out while the chooser is open, to be compared once the call has returned.
            shown = rows(*d);
            selectedAtFirst = d->gameFolder();
            if (cancel) {
                QTest::keyClick(list(*d), Qt::Key_Escape);
                return;
            }
            // Row 2 is the last of three: the given folder was put in front of the two that were
            // found.
            clickRow(*d, 2);
            QTest::mouseClick(okButton(*d), Qt::LeftButton);
        });
        poll.start(5);
        QCOMPARE(dialogs.chooseGameFolder({"/a/EA Games/The Sims 2", "/b/EA Games/Les Sims 2"},
                                          QStringLiteral("/given/The Sims 2")),
                 QStringLiteral("/b/EA Games/Les Sims 2"));
        // The folder passed as the present choice was not among those found, yet it is listed,
        // first and selected.
        QCOMPARE(shown, QStringList({QStringLiteral("The Sims 2 \u2014 /given"), QStringLiteral("The Sims 2 \u2014 /a"),
                                     QStringLiteral("Les Sims 2 \u2014 /b")}));
        QCOMPARE(selectedAtFirst, QStringLiteral("/given/The Sims 2"));

        // The timer's function holds cancel by reference, so the same function now presses Escape.
        cancel = true;
        poll.start(5);
        QCOMPARE(dialogs.chooseGameFolder({"/a/EA Games/The Sims 2"}, {}), QString());
        QCOMPARE(selectedAtFirst, QStringLiteral("/a/EA Games/The Sims 2")); // the first row
    }

    void nothingFound()
    {
        FakeDialogs dialogs;
        GameFolderChooser d({}, {}, dialogs);
        // show() instead of exec() keeps control in the test, so no timer is needed; isVisible()
        // also needs the dialog on screen.
        d.show();
        QCOMPARE(list(d)->count(), 0);
        QVERIFY(!okButton(d)->isEnabled());
        QVERIFY(message(d)->isVisible());
        QVERIFY(message(d)->text().contains(QLatin1String("Browse")));
        // With OK disabled, Return must leave the dialog open instead of accepting an empty
        // choice.
        QTest::keyClick(&d, Qt::Key_Return); // nothing to take
        QVERIFY(d.isVisible());
        QTest::keyClick(&d, Qt::Key_Escape);
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    void browse_data()
    {
        QTest::addColumn<QString>("picked"); // under the home; "-" cancels the folder dialog
        QTest::addColumn<QStringList>("rows"); // game folders listed afterwards
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("complaint");
        const QString disc = QStringLiteral("New/EA Games/The Sims 2");
        const QString legacy = QStringLiteral("New/EA Games/The Sims 2 Legacy");
        const QString old = QStringLiteral("Old/EA Games/The Sims 2");
        // What Browse finds goes in front of the rows already there, newest first, and the first
        // of it becomes the selection.
        QTest::newRow("documents folder, two editions") << "New" << QStringList{legacy, disc, old} << legacy << false;
        QTest::newRow("EA Games") << "New/EA Games" << QStringList{legacy, disc, old} << legacy << false;
        QTest::newRow("a game folder") << disc << QStringList{disc, old} << disc << false;
        // Picking a folder that is already a row selects that row and adds no second one.
        QTest::newRow("already listed") << old << QStringList{old} << old << false;
        QTest::newRow("no game there") << "Empty" << QStringList{old} << old << true;
        QTest::newRow("inside the game") << disc + "/Music" << QStringList{old} << old << true;
        QTest::newRow("cancelled") << "-" << QStringList{old} << old << false;
    }

    void browse()
    {
        QFETCH(QString, picked);
        QFETCH(QStringList, rows);
        QFETCH(QString, chosen);
        QFETCH(bool, complaint);
        for (const char *made : {"New/EA Games/The Sims 2/Music", "New/EA Games/The Sims 2 Legacy/Music",
                                 "Old/EA Games/The Sims 2", "Empty"})
            QVERIFY(QDir().mkpath(at(QLatin1String(made))));
        // The Legacy Collection was played last.
        const qint64 yesterday = QDateTime::currentSecsSinceEpoch() - 86400;
        utimbuf times{yesterday, yesterday};
        // The time is set after the Music folder was made inside, since making an entry changes
        // the time of the folder that holds it.
        QVERIFY(::utime(QFile::encodeName(at("New/EA Games/The Sims 2")).constData(), &times) == 0);

        FakeDialogs dialogs;
        GameFolderChooser d({at(QStringLiteral("Old/EA Games/The Sims 2"))}, {}, dialogs);
        d.show();
        // Queued before the click, because the click runs Browse to its end. An empty answer is
        // what a cancelled folder dialog gives.
        dialogs.folderAnswers.enqueue(picked == QLatin1String("-") ? QString() : at(picked));
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("browseButton")), Qt::LeftButton);
        QCOMPARE(dialogs.folderRequests.size(), 1);
        QCOMPARE(dialogs.folderRequests.first().owner, &d);
        QCOMPARE(dialogs.folderRequests.first().initialDir, at("Old/EA Games/The Sims 2")); // the selected row

        // The full path is kept in the item's user data. The column named rows hides the helper of
        // that name here.
        QStringList listed;
        for (int i = 0; i < list(d)->count(); ++i)
            listed << list(d)->item(i)->data(Qt::UserRole).toString();
        QStringList expected;
        for (const QString &r : rows)
            expected << at(r);
        QCOMPARE(listed, expected);
        QCOMPARE(d.gameFolder(), at(chosen));
        // Holds after a complaint too: the old row is still listed and selected, so there is still
        // something to accept.
        QVERIFY(okButton(d)->isEnabled());
        QCOMPARE(message(d)->isVisible(), complaint);
        if (complaint) {
            QVERIFY(message(d)->text().contains(at(picked)));
            // A good folder afterwards clears the complaint.
            dialogs.folderAnswers.enqueue(at(QStringLiteral("New/EA Games/The Sims 2")));
            d.browse();
            QVERIFY(message(d)->isHidden());
            QCOMPARE(d.gameFolder(), at(QStringLiteral("New/EA Games/The Sims 2")));
        }
    }

    // The real folder dialog behind Browse: cancelled or answered, it leaves Qt's
    // shared QtProject.conf as it was, or absent.
    void realFolderDialog_data()
    {
        QTest::addColumn<bool>("sharedExists");
        QTest::addColumn<bool>("answer");
        QTest::newRow("no shared settings, cancelled") << false << false;
        QTest::newRow("no shared settings, answered") << false << true;
        QTest::newRow("a player's shared settings, answered") << true << true;
    }
    void realFolderDialog()
    {
        QFETCH(bool, sharedExists);
        QFETCH(bool, answer);
        const QString shared = m_home->home() + "/.config/QtProject.conf";
        // Makes sure that Qt's shared settings already point into the fixture home, before a file
        // is written there or a real dialog runs.
        QCOMPARE(QSettings(QSettings::UserScope, "QtProject").fileName(), shared);
        if (sharedExists)
            GameFolder::write(shared, "[FileDialog]\nhistory=file:///elsewhere\n");
        const QByteArray before = GameFolder::read(shared);
        QVERIFY(QDir().mkpath(at("Docs/EA Games/The Sims 2 Legacy/Music")));

        AppDialogs dialogs;
        QString chosen;
        QString folderDialogTitle;
        // Keeps the timer from queuing a second click in the ticks before the folder dialog
        // appears.
        bool browsing = false;
        // Limits the wait for Browse to finish to about 200 ticks of 10 ms, some two seconds.
        int waits = 0;
        QTimer poll;
        // Runs through three stages by looking at which dialog is on top: the chooser, where it
        // presses Browse; the folder dialog, which it answers or cancels; and the chooser again,
        // where it reads the choice and closes.
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *chooser = qobject_cast<GameFolderChooser *>(modal)) {
                // A title has been stored, so the folder dialog has already been and gone.
                if (!folderDialogTitle.isEmpty()) { // back from the folder dialog
                    // Its loop may still be unwinding: wait for Browse to finish.
                    if (answer && chooser->gameFolder().isEmpty() && ++waits < 200)
                        return;
                    poll.stop();
                    chosen = chooser->gameFolder();
                    chooser->reject();
                    return;
                }
                // Queued: the folder dialog runs its own loop, and this timer does
                // not fire again until its slot has returned.
                if (!browsing) {
                    browsing = true;
                    QMetaObject::invokeMethod(chooser->findChild<QPushButton *>(QStringLiteral("browseButton")),
                                              "click", Qt::QueuedConnection);
                }
            } else if (auto *folders = qobject_cast<QFileDialog *>(modal)) {
                folderDialogTitle = folders->windowTitle();
                QCOMPARE(folders->fileMode(), QFileDialog::Directory);
                if (answer) {
                    // The folder itself, entered: what the dialog answers when
                    // the player opens a folder and presses Choose.
                    folders->setDirectory(at("Docs"));
                    // Called by name because accept() is protected in QFileDialog.
                    QMetaObject::invokeMethod(folders, "accept");
                } else {
                    folders->reject();
                }
            }
        });
        poll.start(10);
        QCOMPARE(dialogs.chooseGameFolder({}, {}), QString()); // the chooser itself is cancelled
        QVERIFY(folderDialogTitle.contains(QLatin1String("EA Games")));
        // Docs was picked, not the game: the chooser must go down to the one edition inside it.
        QCOMPARE(chosen, answer ? at("Docs/EA Games/The Sims 2 Legacy") : QString());
        // Whether the file exists is compared apart from its bytes, so that creating an empty file
        // would be noticed too.
        QCOMPARE(QFileInfo::exists(shared), sharedExists);
        QCOMPARE(GameFolder::read(shared), before);
        QCOMPARE(QSettings(QSettings::UserScope, "QtProject").fileName(), shared);
    }

    void hintFitsTheWindowsLine()
    {
        // The window's hint line is one line of 473 pixels.
        const GameSearch::NotFoundText text = GameSearch::notFoundText({"/home/me/Documents"}, "/home/me");
        QCOMPARE(text.places, QStringList{"~/Documents"});
        // The width is measured in the application's font, so the result depends on the font of
        // the machine that runs the test.
        QVERIFY2(QFontMetrics(QApplication::font()).horizontalAdvance(text.line) <= 473, qPrintable(text.line));
    }

private:
    // An empty path stays empty, so that "no folder chosen" does not turn into the home itself.
    QString at(const QString &relative) const
    {
        return relative.isEmpty() ? QString() : m_home->home() + QLatin1Char('/') + relative;
    }
    std::unique_ptr<GameFolder> m_home;
};

// Widgets need a full QApplication, hence not the main function without a user interface.
QTEST_MAIN(TestGameFolderChooser)
#include "tst_gamefolderchooser.moc"
