// Start-up through the window: which game folder it works on, the question when
// several Wine prefixes hold the game and its remembered answer, the empty window's
// hint, and the chooser in the window's context menu.
#include "tests/support/fakedialogs.h"
#include "tests/support/gamefolder.h"
#include "game/gamesearch.h"
#include "app/mainwindow.h"
#include "options/optioncatalogue.h"
#include "media/stations.h"
#include "app/startup.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QTreeWidget>
#include <QtTest>
#include <memory>
#include <utime.h>

using namespace GameSearch;

namespace {

// These are documents folders inside two Wine prefixes, written relative to the private home: at()
// puts the home in front and game() appends the game's own folder.
const QString WineDocs = QStringLiteral(".wine/drive_c/users/me/Documents");
const QString LutrisDocs = QStringLiteral("Games/the-sims-2/drive_c/users/me/Documents");
const QString HintMusic = QStringLiteral("Use these buttons to add music files to the game.");

// Everything under a folder, to show that nothing was created.
QStringList listing(const QString &folder)
{
    QStringList all;
    // Hidden entries must be listed, as a settings folder such as .config would otherwise be
    // created unnoticed.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        all << it.next();
    // The iterator promises no order, so two listings can be compared only once they are sorted.
    all.sort();
    return all;
}

// A window started as the program starts, in a private home.
struct Start {
    // The window is built on the dialogs, so they are declared first; members are destroyed in
    // reverse order, which lets the dialogs outlive the window.
    FakeDialogs dialogs;
    MainWindow form{dialogs};
    Result found;

    explicit Start(const QString &commandLineDocuments = {}, const QStringList &answers = {})
    {
        // The answers must be queued before the search below, because the question is put during
        // it. An empty answer stands for closing the question.
        for (const QString &a : answers)
            dialogs.gameFolderAnswers.enqueue(a);
        // The folder is settled before load() fills the window from it, and the window is shown
        // last.
        found = findGameForWindow(form, dialogs, commandLineDocuments);
        form.load();
        form.show();
    }
    // Looks a control up by its object name and type; the result is null if either does not match,
    // so a test has to name the right widget class.
    template<typename T = QWidget>
    T *control(const char *name) { return form.findChild<T *>(QLatin1String(name)); }
    QStringList stations()
    {
        QStringList names;
        // The names are read from the list's model, so they count whether or not their rows are
        // visible.
        const QAbstractItemModel *rows = control<QListView>("List2")->model();
        for (int i = 0; i < rows->rowCount(); ++i)
            names << rows->index(i, 0).data().toString();
        return names;
    }
    QString hint() { return control<QLabel>("Label1")->text(); }
    QString hintDetails() { return control<QLabel>("Label1")->toolTip(); }
};

} // namespace

// Each test lays out game folders in a private home with addGame(), builds a Start, which runs the
// search and opens the window, and compares the folder in use, the stations listed, the hint and
// the remembered answer. Every game folder gets a station of its own, so the station list shows
// which folder the window really loaded.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // WINEPREFIX names a prefix of the user's choosing; left set, it could lead the search out of
    // the private home.
    void initTestCase() { qunsetenv("WINEPREFIX"); }
    // This runs before each data row as well as each test, so no row finds the games or the
    // remembered folder of an earlier one.
    void init() { m_home = std::make_unique<GameFolder>(); }
    // Reset here because the assignment in init() would otherwise build the new home before
    // destroying the old one.
    void cleanup() { m_home.reset(); }

    void severalPrefixesAskOnce_data()
    {
        QTest::addColumn<QString>("answer"); // empty: the question is closed
        QTest::addColumn<QString>("used");
        QTest::newRow("the older one chosen") << WineDocs << WineDocs;
        QTest::newRow("closed: the newest, asked again") << QString() << LutrisDocs;
    }
    void severalPrefixesAskOnce()
    {
        QFETCH(QString, answer);
        QFETCH(QString, used);
        // The game last changed 5 hours ago is the older one, the other at 1 hour is the newest.
        // The newest heads the candidates and is used when the question is closed.
        addGame(WineDocs, "wineradio", 5);
        addGame(LutrisDocs, "lutrisradio", 1);

        {
            // The block ends the first window's life before the second start, as if the program
            // had been closed in between.
            Start first(QString(), {game(answer)});
            QCOMPARE(first.found.outcome, Outcome::Ask);
            QCOMPARE(first.dialogs.gameFolderRequests.size(), 1);
            QCOMPARE(first.dialogs.gameFolderRequests.first().candidates, QStringList({game(LutrisDocs), game(WineDocs)}));
            // At start-up no folder is in use yet, so the question has nothing to preselect.
            QVERIFY(first.dialogs.gameFolderRequests.first().current.isEmpty());
            QCOMPARE(first.form.gameFolder(), game(used));
            QCOMPARE(first.stations(), QStringList{stationOf(used)});
            QCOMPARE(first.hint(), HintMusic);
            // For the closed question game() yields an empty string: the newest folder is used,
            // but nothing is remembered.
            QCOMPARE(rememberedGameFolder(), game(answer));
        }

        // The next start asks only when there was no answer.
        Start second;
        // No answer is queued for this start, so in the closed row the question is closed once
        // more and the newest folder is used again.
        QCOMPARE(second.dialogs.gameFolderRequests.size(), answer.isEmpty() ? 1 : 0);
        QCOMPARE(second.found.source, answer.isEmpty() ? Source::WinePrefix : Source::Remembered);
        QCOMPARE(second.stations(), QStringList{stationOf(used)});
    }

    void gameFoundWithoutAQuestion_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QStringList>("games"); // documents folders holding a game
        QTest::addColumn<QString>("used");
        QTest::addColumn<bool>("pinned"); // false: the desktop's folder, looked up afresh
        QTest::newRow("one prefix, not remembered")
            << "" << "" << QStringList{WineDocs} << WineDocs << true;
        QTest::newRow("the desktop's folder wins over prefixes")
            << "" << "" << QStringList{"Documents", WineDocs, LutrisDocs} << "Documents" << false;
        // No game is ever made under "Gone", so the remembered path leads nowhere and the search
        // has to go on as if there were none, without asking.
        QTest::newRow("remembered choice gone: the desktop's folder")
            << "" << "Gone" << QStringList{"Documents", WineDocs} << "Documents" << false;
        QTest::newRow("remembered choice gone: the one prefix")
            << "" << "Gone" << QStringList{WineDocs} << WineDocs << true;
        QTest::newRow("remembered choice is the desktop's folder")
            << "" << "Documents" << QStringList{"Documents", WineDocs} << "Documents" << false;
        // The remembered folder exists and holds a game, yet the command line takes precedence for
        // this run and leaves the remembered one as it was.
        QTest::newRow("the command line wins, not remembered")
            << "Elsewhere" << WineDocs << QStringList{"Elsewhere", "Documents", WineDocs} << "Elsewhere" << true;
    }
    void gameFoundWithoutAQuestion()
    {
        QFETCH(QString, commandLine);
        QFETCH(QString, remembered);
        QFETCH(QStringList, games);
        QFETCH(QString, used);
        QFETCH(bool, pinned);
        int age = 0;
        // The station is named after the first part of the path without its dot:
        // ".wine/drive_c/..." gives "wineradio" and "Documents" gives "Documentsradio". Ages count
        // up from 1 hour, so the folder listed first is the newest.
        for (const QString &documents : games)
            addGame(documents, documents.section(QLatin1Char('/'), 0, 0).remove(QLatin1Char('.')) + "radio", ++age);
        if (!remembered.isEmpty())
            rememberGameFolder(game(remembered));

        // Without a command line game() returns an empty string, which Start passes on as "none
        // given".
        Start start(game(commandLine));
        QVERIFY(start.dialogs.gameFolderRequests.isEmpty());
        QCOMPARE(start.found.outcome, Outcome::Found);
        QCOMPARE(start.form.gameFolder(), game(used));
        QCOMPARE(start.stations(), QStringList{stationOf(used)});
        QCOMPARE(start.hint(), HintMusic);
        QVERIFY(start.hintDetails().isEmpty());
        QCOMPARE(rememberedGameFolder(), game(remembered)); // only the player's answers are kept

        // Only the desktop's own folder follows a move of it while the program runs.
        GameFolder::write(m_home->home() + "/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
        // A pinned folder is a fixed path and stays. An unpinned one is worked out again at each
        // call, so it moves to Papers even though no game is there.
        QCOMPARE(start.form.gameFolder(), pinned ? game(used) : game("Papers"));
    }

    void nothingFoundSaysWhyInEveryMode()
    {
        // A prefix without the game in it: the search looks there, finds nothing and has to list
        // it among the places tried.
        QVERIFY(QDir().mkpath(at(".wine/drive_c/users/me/Documents")));
        // Taken after the prefix is made and before the start, so any difference later on is the
        // window's own doing.
        const QStringList before = listing(m_home->home());
        Start start;
        QCOMPARE(start.found.outcome, Outcome::NothingFound);
        const NotFoundText expected = notFoundText(start.found.lookedIn, m_home->home());
        QVERIFY(start.dialogs.gameFolderRequests.isEmpty());

        // Option1 is the mode the window starts in, so it comes last; that way each click really
        // changes the mode.
        for (const char *option : {"Option2", "Option3", "Option4", "Option1"}) {
            start.control<QAbstractButton>(option)->click();
            QCOMPARE(start.hint(), expected.line);
            QCOMPARE(start.hintDetails(), expected.details());
            // Each mode as it is without a game folder.
            QCOMPARE(start.control<QListView>("List2")->model()->rowCount(), 0);
            QCOMPARE(start.control<QListView>("List3")->model()->rowCount(), 0);
            QVERIFY(start.control<QLabel>("Image1")->pixmap().isNull());
        }
        start.control<QAbstractButton>("Option3")->click();
        auto *tree = start.control<QTreeWidget>("TreeView1");
        QCOMPARE(tree->topLevelItemCount(), int(optionCatalogue.size()));
        // With no settings file to read, each option has to show the default from the catalogue,
        // in the catalogue's order.
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            QCOMPARE(tree->topLevelItem(i)->checkState(0) == Qt::Checked, optionCatalogue[i].defaultOn);
        QVERIFY(start.hintDetails().contains(QLatin1String("~/Documents\n")));
        QVERIFY(start.hintDetails().contains(QLatin1String("~/.wine\n")));
        // Lets events still waiting in the queue run first, so that a late message or a late file
        // would be caught by the two checks after it.
        QCoreApplication::processEvents();
        QVERIFY(start.dialogs.messages.isEmpty());
        QCOMPARE(listing(m_home->home()), before); // no folder, no settings file

        // A game started since then has made its folder: the next mode shows its hint.
        start.control<QAbstractButton>("Option1")->click();
        addGame("Documents", "homeradio", 0);
        // The hint is worked out on a change of mode, so the test leaves Option1 and comes back to
        // it after the game has appeared.
        start.control<QAbstractButton>("Option2")->click();
        start.control<QAbstractButton>("Option1")->click();
        QCOMPARE(start.hint(), HintMusic);
        QVERIFY(start.hintDetails().isEmpty());
        QCOMPARE(start.stations(), QStringList{stationOf("Documents")});
    }

    void chooserInTheContextMenu()
    {
        addGame("Documents", "homeradio", 2);
        addGame(WineDocs, "wineradio", 1);
        Start start;
        // The desktop's own folder wins although the Wine copy is newer, so no question was asked
        // and the first request below comes from the menu.
        QCOMPARE(start.found.source, Source::Standard);
        QCOMPARE(start.stations(), QStringList{stationOf("Documents")});

        // A right-click on the window's background opens the menu; its entry asks
        // with every folder found, the one in use selected.
        start.dialogs.gameFolderAnswers.enqueue(game(WineDocs));
        QStringList entries;
        // The click that opens the menu may not return while the menu is open, so the code after
        // it cannot be relied on to press the entry. The timer does it from the event loop,
        // looking every 5 ms.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Stopped before the entry is clicked, so that a further tick cannot collect or press
            // the entries a second time while the chooser runs.
            poll.stop();
            entries.clear();
            for (QAction *a : menu->actions())
                entries << a->text();
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().constFirst()).center());
        });
        poll.start(5);
        // Through the window system, which turns the right button into a context menu
        // request; the point lies between the mode buttons and the station list.
        QTest::mouseClick(start.form.windowHandle(), Qt::RightButton, {}, QPoint(4, 36));
        // Waits with the event loop running, since the menu and the chooser may come up only after
        // the click has returned.
        QTRY_COMPARE(start.dialogs.gameFolderRequests.size(), 1);
        QCOMPARE(entries, QStringList{QStringLiteral("Choose Game Folder\u2026")});
        // The candidates are ordered by age and not by use: the Wine folder at 1 hour precedes the
        // desktop's at 2 hours, while the current one is passed separately.
        QCOMPARE(start.dialogs.gameFolderRequests.first().candidates, QStringList({game(WineDocs), game("Documents")}));
        QCOMPARE(start.dialogs.gameFolderRequests.first().current, game("Documents"));

        // The choice takes effect at once: stations, folder in use and remembered folder have all
        // changed without a restart.
        QCOMPARE(start.stations(), QStringList{stationOf(WineDocs)});
        QCOMPARE(start.form.gameFolder(), game(WineDocs));
        QCOMPARE(rememberedGameFolder(), game(WineDocs));
        start.control<QAbstractButton>("Option4")->click();
        start.control<QAbstractButton>("Command9")->click();
        QCOMPARE(start.dialogs.messages.size(), 1);
        QVERIFY(start.dialogs.messages.first().text.contains(
            CR + QStringLiteral("Edition: The Sims 2") + CR + QStringLiteral("Game folder: ") + game(WineDocs) + CR));

        // From the keyboard, Shift+F10 on the control in focus; closed without an
        // answer, nothing changes.
        start.control<QAbstractButton>("Option1")->click();
        start.form.activateWindow();
        // Key presses go to the control in focus of the active window, so the window has to be
        // active before the focus is set.
        QVERIFY(QTest::qWaitForWindowActive(&start.form));
        start.control("List2")->setFocus();
        entries.clear();
        // The timer stopped itself after the first menu and must be started again for this one.
        poll.start(5);
        QTest::keyClick(start.control("List2"), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_COMPARE(start.dialogs.gameFolderRequests.size(), 2);
        QCOMPARE(entries, QStringList{QStringLiteral("Choose Game Folder\u2026")});
        QCOMPARE(start.dialogs.gameFolderRequests.last().current, game(WineDocs));
        QCOMPARE(start.form.gameFolder(), game(WineDocs));

        // Back to the desktop's folder, which is then looked up afresh again.
        start.dialogs.gameFolderAnswers.enqueue(game("Documents"));
        // Triggers the menu's action directly, as the ways of opening the menu have been covered
        // above.
        start.form.findChild<QAction *>(QStringLiteral("chooseGameFolderAction"))->trigger();
        QCOMPARE(start.stations(), QStringList{stationOf("Documents")});
        QCOMPARE(rememberedGameFolder(), game("Documents"));
        GameFolder::write(m_home->home() + "/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
        QCOMPARE(start.form.gameFolder(), game("Papers"));
    }

    void chooserAfterNothingWasFound()
    {
        Start start;
        QCOMPARE(start.found.outcome, Outcome::NothingFound);
        start.control<QAbstractButton>("Option4")->click();
        start.control<QAbstractButton>("Command9")->click();
        QVERIFY(start.dialogs.messages.first().text.contains(QLatin1String("No game folder found.")));

        addGame("Elsewhere", "elsewhereradio", 0); // found with Browse in the chooser
        start.dialogs.gameFolderAnswers.enqueue(game("Elsewhere"));
        start.form.findChild<QAction *>(QStringLiteral("chooseGameFolderAction"))->trigger();
        // A copy, so the checks do not depend on the fake's list. It is the first request because
        // the start found nothing to ask about.
        const FakeDialogs::GameFolderRequest asked = start.dialogs.gameFolderRequests.constFirst();
        // The folder already holds a game by now, but the search does not look in Elsewhere, so it
        // can only be reached as an answer.
        QVERIFY(asked.candidates.isEmpty());
        QVERIFY(asked.current.isEmpty()); // the folder in use holds no game
        // Option4 is still the current mode, so the new folder must bring back that mode's hint
        // and not the music one.
        QCOMPARE(start.hint(), QStringLiteral("Press \"F5\" in \"The Sims 2 Body Shop\" to use the selected colour."));
        QVERIFY(start.hintDetails().isEmpty());
        start.control<QAbstractButton>("Option1")->click();
        QCOMPARE(start.stations(), QStringList{stationOf("Elsewhere")});
        QCOMPARE(rememberedGameFolder(), game("Elsewhere"));
    }

private:
    QString at(const QString &relative) const
    {
        // An empty name stays empty instead of turning into the home folder, so a test can write
        // "no folder" as an empty string throughout; game() does the same.
        return relative.isEmpty() ? QString() : m_home->home() + QLatin1Char('/') + relative;
    }
    // The disc release's folder under a documents folder.
    QString game(const QString &documents) const
    {
        return documents.isEmpty() ? QString() : at(documents) + QStringLiteral("/EA Games/The Sims 2");
    }
    // The display name of the one station addGame made under documents.
    QString stationOf(const QString &documents) const { return m_stations.value(at(documents)); }

    // The game's folder under documents with one radio station, last changed
    // hoursAgo hours ago.
    void addGame(const QString &documents, const QString &station, int hoursAgo)
    {
        // The local variable hides the method of the same name, hence the explicit this.
        const QString game = this->game(documents);
        QVERIFY(QDir().mkpath(game + "/Music/" + station));
        m_stations.insert(at(documents), stationDisplayName(station));
        // The time is set only after mkpath(), because creating Music inside the folder would
        // itself mark the folder as just changed. 5 hours ago is 18000 seconds before now.
        const qint64 when = QDateTime::currentSecsSinceEpoch() - hoursAgo * 3600;
        utimbuf times{when, when};
        QVERIFY(::utime(QFile::encodeName(game).constData(), &times) == 0);
    }

    std::unique_ptr<GameFolder> m_home;
    // Maps the full path of a documents folder to its station's display name; adding a game there
    // again replaces the entry.
    QHash<QString, QString> m_stations;
};

// These tests open real widgets and send them clicks and keys, so they need the full application
// object and a window system.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
