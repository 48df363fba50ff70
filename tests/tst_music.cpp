// The Music and Movies modes through the window, dialogs answered by the test.
#include "tests/support/windowfixture.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QListView>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QToolTip>
#include <QtTest>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {
// The selected row of a list, -1 when none is selected (a current row alone
// does not count).
int selectedRow(const QListView *list)
{
    // With several rows selected this gives whichever the selection model lists first, not
    // necessarily the topmost; selectedTexts() is the helper for checks on more than one row.
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

// A file that Import takes for an MP3 (it starts with an ID3 tag), or an AVI.
QByteArray mp3(const QByteArray &text)
{
    // The tag adds three bytes, which matters where a test counts sizes: mp3() of 64 * 1024 - 3
    // bytes makes a file of exactly 65536.
    return "ID3" + text;
}
QByteArray avi(const QByteArray &text)
{
    // The length is given because the literal holds four zero bytes: "RIFF" (4) + zeros (4) + "AVI
    // " (4) = 12. Without it the array would end at the first zero and hold only "RIFF".
    return QByteArray("RIFF\0\0\0\0AVI ", 12) + text;
}
} // namespace

// Each test works on a fresh game folder and window. The pattern is to queue the answers in
// m_w.dialogs, click a control by its object name, then read back what was asked (fileRequests,
// messages), what is on disk and what the lists show. Answers have to be queued before the click,
// since the dialogs are already answered when the click returns.
class TestMusic : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function, and before every row of a data-driven one, so
    // no test sees files or selections left by another.
    void init()
    {
        // The folders are filled inside the callback so that they are there for the window's first
        // listing; stationLists() reads that listing without switching modes.
        m_w.start([this](GameFolder &game) {
            m_music = game.makeDir("Music");
            // "hiphop" and "tvfood" are shown under other names ("Hip Hop", "The Yummy Channel"),
            // while "Rock" is shown as it is, so both cases are covered.
            for (const char *station : {"Rock", "hiphop", "tvfood"})
                game.makeDir(QString("Music/") + station);
            m_movies = game.makeDir("Movies/Broadcast");
            game.makeDir("Movies/Broadcast/tvChildren");
            game.makeDir("Movies/Broadcast/Sbn");
            // Each file holds its own name as content, so a test can tell from the bytes whether a
            // file was kept or replaced. Only b.mp3 and A.MP3 count as tracks in Music; the others
            // are there to be left out.
            for (const char *f : {"b.mp3", "A.MP3", "c.avi", ".hidden.mp3", "notes.txt"})
                GameFolder::write(m_music + "/Rock/" + f, f);
            // One movie and one MP3 in the same channel: only Show.avi may be listed in Movies.
            GameFolder::write(m_movies + "/tvChildren/Show.avi", "show");
            GameFolder::write(m_movies + "/tvChildren/Song.mp3", "song");
        });
        // Every test checks the two lists' models keep Qt's rules as they change.
        for (QListView *list : {stations(), tracks()})
            m_modelTesters.push_back(std::make_unique<QAbstractItemModelTester>(
                list->model(), QAbstractItemModelTester::FailureReportingMode::QtTest));
    }
    void cleanup()
    {
        // The testers watch the lists' models, so they go before the window is stopped; none is
        // then left listening while the window is taken down.
        m_modelTesters.clear();
        m_w.stop();
    }

    void stationLists()
    {
        // The shown names replace the folder names, here hiphop, Rock and tvfood.
        QCOMPARE(texts(stations()), (QStringList{"Hip Hop", "Rock", "The Yummy Channel"}));
        // The paths run in the same order as the shown names, so row i of the list belongs to
        // entry i here.
        QCOMPARE(m_w.form->stationPaths(),
                 (QStringList{m_music + "/hiphop", m_music + "/Rock", m_music + "/tvfood"}));
        click("Option2");
        // The order follows the folder names, not the shown ones: Sbn comes before tvChildren,
        // although "KidzTube" would sort before "Sim Broadcasting Network".
        QCOMPARE(texts(stations()), (QStringList{"Sim Broadcasting Network", "KidzTube"}));
        // A mode switch leaves no station picked, and with it no tracks.
        QVERIFY(texts(tracks()).isEmpty());
        QCOMPARE(selectedRow(stations()), -1);
        // A folder made meanwhile is there after the next switch.
        m_w.game->makeDir("Music/Jazz");
        // Switching to a mode reads its folders again, which is why Jazz turns up now.
        click("Option1");
        QCOMPARE(texts(stations()), (QStringList{"Hip Hop", "Jazz", "Rock", "The Yummy Channel"}));
    }

    void missingAndEmptyMediaFolders()
    {
        QDir(m_music).removeRecursively();
        // The stations are read on a mode switch, so the test goes to Movies and back to make the
        // window notice that Music is gone.
        click("Option2");
        click("Option1");
        QVERIFY(texts(stations()).isEmpty());
        QVERIFY(m_w.form->stationPaths().isEmpty());
        // Now the folder exists but is empty, which has to look the same as a missing one.
        QDir().mkpath(m_music);
        click("Option2");
        click("Option1");
        QVERIFY(texts(stations()).isEmpty());
        // Neither case is an error for the player: the list is just empty.
        QVERIFY(m_w.dialogs->messages.isEmpty());
    }

    void selectingAStationListsItsTracks()
    {
        pickStation("Rock");
        // Of the five files in Rock two remain: the extension is matched ignoring case, the hidden
        // file, the AVI and the text file are left out, and the extension is not shown.
        QCOMPARE(texts(tracks()), (QStringList{"A", "b"}));
        QCOMPARE(selectedRow(tracks()), -1);
        click("Option2");
        pickStation("KidzTube");
        // Song.mp3 lies in the same folder but is no movie, so it is not listed.
        QCOMPARE(texts(tracks()), QStringList{"Show"});
    }

    void buttonsFollowSelectionAndMode()
    {
        QCOMPARE(buttonStates(), (QList<bool>{false, false, false})); // Import, Export, Delete
        pickStation("Hip Hop"); // no tracks
        // Import needs only a picked station; Export and Delete also need a picked track.
        QCOMPARE(buttonStates(), (QList<bool>{true, false, false}));
        pickStation("Rock");
        QCOMPARE(buttonStates(), (QList<bool>{true, false, false}));
        pickTrack("b");
        QCOMPARE(buttonStates(), (QList<bool>{true, true, true}));
        for (const char *mode : {"Option3", "Option4"}) {
            // The station and track picked in Music must not keep the buttons enabled in a mode
            // that has neither list in use.
            click(mode);
            QCOMPARE(buttonStates(), (QList<bool>{false, false, false}));
        }
        // Coming back to a media mode picks nothing by itself, so Import stays disabled too.
        click("Option2");
        QCOMPARE(buttonStates(), (QList<bool>{false, false, false}));
    }

    void importNewAndReplacingNames()
    {
        pickStation("Rock");
        pickTrack("b");
        const QString outside = m_w.game->home() + "/New.mp3";
        GameFolder::write(outside, mp3("new"));
        // An answer gives acceptance first and the path second; a fourth part, where present,
        // lists all the chosen files. With no answer queued the dialog counts as cancelled, which
        // the tests below rely on.
        m_w.dialogs->fileAnswers.enqueue({true, outside, {}});
        click("Command2");
        // This refers into the list of requests, so it is read before the next click, which may
        // append an entry and move the others.
        const Dialogs::FileRequest &asked = m_w.dialogs->fileRequests.constLast();
        QVERIFY(asked.open);
        QCOMPARE(asked.filters, QStringList{"MP3 Files (*.mp3)"});
        QCOMPARE(asked.defaultExt, QStringLiteral("mp3"));
        QCOMPARE(GameFolder::read(m_music + "/Rock/New.mp3"), mp3("new"));
        // "New" comes after "b" because case is ignored; by character code the capital N would
        // come before b.
        QCOMPARE(texts(tracks()), (QStringList{"A", "b", "New"}));
        QCOMPARE(selectedTrack(), QStringLiteral("New")); // what came in is selected
        QVERIFY(m_w.dialogs->messages.isEmpty());

        // The same name again is asked about: No keeps the station's file, Yes
        // replaces it; it is listed once.
        GameFolder::write(outside, mp3("newer"));
        m_w.dialogs->fileAnswers.enqueue({true, outside, {}});
        m_w.dialogs->messageAnswers.enqueue(AnswerNo);
        click("Command2");
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        QCOMPARE(m_w.dialogs->messages[0].text, u"New.mp3 is already in this station. Replace it?"_s);
        // Both Enter and Escape must lead to No, so that a careless key never replaces a file.
        QCOMPARE(m_w.dialogs->messages[0].defaultAnswer, int(AnswerNo));
        QCOMPARE(m_w.dialogs->messages[0].escapeAnswer, int(AnswerNo));
        // The source now holds "newer", so the old content proves that No copied nothing.
        QCOMPARE(GameFolder::read(m_music + "/Rock/New.mp3"), mp3("new"));
        m_w.dialogs->fileAnswers.enqueue({true, outside, {}});
        m_w.dialogs->messageAnswers.enqueue(AnswerYes);
        click("Command2");
        QCOMPARE(m_w.dialogs->messages.size(), 2);
        QCOMPARE(GameFolder::read(m_music + "/Rock/New.mp3"), mp3("newer"));
        QCOMPARE(texts(tracks()), (QStringList{"A", "b", "New"}));
        // Cleared so that the isEmpty() checks below count only what comes after this point.
        m_w.dialogs->messages.clear();

        // A file of the station itself: unchanged, no message.
        m_w.dialogs->fileAnswers.enqueue({true, m_music + "/Rock/b.mp3", {}});
        click("Command2");
        // The content is still the bare name written in init(). The file clashes with itself by
        // name, yet no question is asked.
        QCOMPARE(GameFolder::read(m_music + "/Rock/b.mp3"), QByteArray("b.mp3"));
        QVERIFY(m_w.dialogs->messages.isEmpty());

        // Cancel: nothing copied, nothing said.
        click("Command2");
        QCOMPARE(texts(tracks()), (QStringList{"A", "b", "New"}));
        QVERIFY(m_w.dialogs->messages.isEmpty());
    }

    void importSelectsWhatCameIn()
    {
        pickStation("Rock");
        const QString outside = m_w.game->home() + "/C.mp3";
        GameFolder::write(outside, mp3("c"));
        m_w.dialogs->fileAnswers.enqueue({true, outside, {}});
        click("Command2");
        QCOMPARE(texts(tracks()), (QStringList{"A", "b", "C"}));
        QCOMPARE(selectedTrack(), QStringLiteral("C"));
        // Nothing came in: the selected track stays.
        pickTrack("b");
        // The leading dot makes this a file the import turns away, so the click adds nothing to
        // the station.
        GameFolder::write(m_w.game->home() + "/.D.mp3", "d");
        m_w.dialogs->fileAnswers.enqueue({true, m_w.game->home() + "/.D.mp3", {}});
        click("Command2");
        QCOMPARE(selectedTrack(), QStringLiteral("b"));
        click("Command2"); // cancelled
        QCOMPARE(selectedTrack(), QStringLiteral("b"));
    }

    void failedImportIsShown()
    {
        pickStation("Rock");
        const QString outside = m_w.game->home() + "/b.mp3";
        GameFolder::write(outside, mp3("other"));
        QDir().mkpath(m_music + "/Rock/b.mp3.d");
        // The station was removed after it was listed.
        QDir(m_music + "/Rock").removeRecursively();
        // The source has the same name as a track still listed from before the folder was removed,
        // but nothing is left on disk to clash with.
        m_w.dialogs->fileAnswers.enqueue({true, outside, {}});
        click("Command2");
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        QCOMPARE(m_w.dialogs->messages[0].style, 48);
        QCOMPARE(m_w.dialogs->messages[0].title, QStringLiteral("Tavelin"));
        // Source and target are both called b.mp3; the full path shows that the warning names the
        // target in the station.
        QVERIFY(m_w.dialogs->messages[0].text.contains(native(m_music + "/Rock/b.mp3")));
        // The failed import still refreshes the list: "A" and "b" were shown before, and their
        // files are gone.
        QVERIFY(texts(tracks()).isEmpty());
        QVERIFY(!QFileInfo::exists(m_music + "/Rock")); // never created
    }

    void exportCopiesTheTrack()
    {
        pickStation("Rock");
        pickTrack("A");
        const QString target = m_w.game->home() + "/out.mp3";
        m_w.dialogs->fileAnswers.enqueue({true, target, {}});
        click("Command3");
        QVERIFY(!m_w.dialogs->fileRequests.constLast().open);
        // The content tells that it was A.MP3 that was copied, not b.mp3.
        QCOMPARE(GameFolder::read(target), QByteArray("A.MP3"));
        // Onto the track itself: unchanged.
        m_w.dialogs->fileAnswers.enqueue({true, m_music + "/Rock/A.MP3", {}});
        click("Command3");
        // Opening the target for writing would empty the source when both are one file, so the
        // content is checked and not just that the file exists.
        QCOMPARE(GameFolder::read(m_music + "/Rock/A.MP3"), QByteArray("A.MP3"));
        // Onto a folder: shown, nothing lost.
        QDir().mkpath(m_w.game->home() + "/dir.mp3");
        m_w.dialogs->fileAnswers.enqueue({true, m_w.game->home() + "/dir.mp3", {}});
        click("Command3");
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        // The chosen name as the save dialog gives it: in the system's separators.
        QVERIFY2(m_w.dialogs->messages[0].text.contains(
                     QDir::toNativeSeparators(m_w.game->home() + "/dir.mp3")),
                 qPrintable(m_w.dialogs->messages[0].text));
        QVERIFY(QFileInfo(m_w.game->home() + "/dir.mp3").isDir());
    }

    void deleteAsksAndRefreshes()
    {
        pickStation("Rock");
        pickTrack("b");
        m_w.dialogs->messageAnswers.enqueue(AnswerNo);
        click("Command1");
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        QCOMPARE(m_w.dialogs->messages[0].style, 52);
        // The question shows the path with forward slashes, so it is compared without native(),
        // unlike the failure warnings.
        QVERIFY(m_w.dialogs->messages[0].text.startsWith(m_music + "/Rock/b.mp3" + QChar(13)));
        QVERIFY(QFileInfo::exists(m_music + "/Rock/b.mp3"));
        // After a No the selection stays too, so the player can go on with the same track.
        QCOMPARE(selectedTrack(), QStringLiteral("b"));

        m_w.dialogs->messageAnswers.enqueue(AnswerYes);
        click("Command1");
        QVERIFY(!QFileInfo::exists(m_music + "/Rock/b.mp3"));
        QCOMPARE(texts(tracks()), QStringList{"A"});
        // No neighbour is selected in place of the deleted track, so a second press of Delete
        // cannot reach a file the player never picked.
        QCOMPARE(selectedRow(tracks()), -1);
        // The station is still picked, which keeps Import enabled.
        QCOMPARE(buttonStates(), (QList<bool>{true, false, false}));
        QCOMPARE(m_w.dialogs->messages.size(), 2);
    }

    void failedDeleteIsShown()
    {
        pickStation("Rock");
        pickTrack("b");
        // Between listing and deleting, a folder took the file's name.
        QFile::remove(m_music + "/Rock/b.mp3");
        QDir().mkpath(m_music + "/Rock/b.mp3");
        m_w.dialogs->messageAnswers.enqueue(AnswerYes);
        click("Command1");
        QCOMPARE(m_w.dialogs->messages.size(), 2);
        // Message 0 is the question answered with Yes; message 1 is the warning that follows.
        const FakeDialogs::Message &m = m_w.dialogs->messages[1];
        QCOMPARE(m.style, 48);
        QCOMPARE(m.title, QStringLiteral("Tavelin"));
        QVERIFY(m.text.contains(native(m_music + "/Rock/b.mp3")));
        // Deleting a track must not take away a folder that happens to have its name.
        QVERIFY(QFileInfo(m_music + "/Rock/b.mp3").isDir());
    }

    // ---- Keyboard, many tracks at once, drops, where the dialogs start ----

    void keysPickInAnUnpickedList_data()
    {
        // Each row gives a key and the station it must pick when none is picked yet: End and
        // PageDown go to the last, the other keys to the first.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("picked");
        QTest::newRow("Home") << int(Qt::Key_Home) << "Hip Hop";
        QTest::newRow("Down") << int(Qt::Key_Down) << "Hip Hop";
        QTest::newRow("Up") << int(Qt::Key_Up) << "Hip Hop";
        QTest::newRow("Right") << int(Qt::Key_Right) << "Hip Hop";
        QTest::newRow("PageUp") << int(Qt::Key_PageUp) << "Hip Hop";
        QTest::newRow("End") << int(Qt::Key_End) << "The Yummy Channel";
        QTest::newRow("PageDown") << int(Qt::Key_PageDown) << "The Yummy Channel";
    }
    void keysPickInAnUnpickedList()
    {
        QFETCH(int, key);
        QFETCH(QString, picked);
        // A widget gets the keyboard focus only in an active window, so this comes before
        // setFocus().
        activate();
        stations()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(stations()->hasFocus());
        QCOMPARE(selectedRow(stations()), -1); // taking the keyboard picks nothing
        QTest::keyClick(stations(), Qt::Key(key));
        QCOMPARE(selectedText(stations()), picked);
        QCOMPARE(buttonStates(), (QList<bool>{true, false, false}));
        // From there the keys move on.
        QTest::keyClick(stations(), picked == "Hip Hop" ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(selectedText(stations()), QStringLiteral("Rock"));
        QCOMPARE(texts(tracks()), (QStringList{"A", "b"}));

        // The track list answers the same way.
        tracks()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(tracks()->hasFocus());
        QTest::keyClick(tracks(), Qt::Key(key));
        // Rock has two tracks, so a key that picked the first station picks "A" here, and one that
        // picked the last picks "b".
        QCOMPARE(selectedTrack(), picked == "Hip Hop" ? QStringLiteral("A") : QStringLiteral("b"));
        QCOMPARE(buttonStates(), (QList<bool>{true, true, true}));
    }

    void thePickedStationStaysPicked()
    {
        pickStation("Rock");
        pickTrack("b");
        // In an ordinary Qt list, Ctrl+click on a selected entry can toggle it off. Here that
        // would leave tracks on screen with no station they belong to.
        const auto ctrlClick = [this](const QString &station) {
            QTest::mouseClick(stations()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              entryCentre(stations(), station));
            QCoreApplication::processEvents();
        };
        ctrlClick("Rock");
        QCOMPARE(selectedText(stations()), QStringLiteral("Rock"));
        QCOMPARE(texts(tracks()), (QStringList{"A", "b"}));
        // Export and Delete are still enabled, which means the picked track survived as well:
        // clicking the picked station again does not reset the track list.
        QCOMPARE(buttonStates(), (QList<bool>{true, true, true}));
        // Ctrl+Space is the keyboard's way of toggling the current entry, and it must not unpick
        // the station either.
        QTest::keyClick(stations(), Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(selectedText(stations()), QStringLiteral("Rock"));
        QCOMPARE(buttonStates(), (QList<bool>{true, true, true}));
        // Another station is picked with Ctrl+click as with a plain click.
        ctrlClick("Hip Hop");
        QCOMPARE(selectedText(stations()), QStringLiteral("Hip Hop"));
        QVERIFY(texts(tracks()).isEmpty());
        QCOMPARE(buttonStates(), (QList<bool>{true, false, false}));
    }

    void emptyTrackListShowsItHasTheKeyboard()
    {
        activate();
        pickStation("Hip Hop"); // no tracks
        // The focus is first put on the other list, so that the first picture surely shows the
        // track list without it.
        stations()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(stations()->hasFocus());
        const QImage without = tracks()->viewport()->grab().toImage();
        tracks()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(tracks()->hasFocus());
        // With no entries there is no row to carry a focus mark, so the empty area itself has to
        // look different.
        QVERIFY(tracks()->viewport()->grab().toImage() != without);
    }

    void longNamesShowWholeInATooltip()
    {
        // 100 letters are wider than the list, so the name is cut off there; the ending is the
        // part a player could not read without the tooltip.
        const QString longName = QString(100, QLatin1Char('x')) + QStringLiteral(" the end");
        GameFolder::write(m_music + "/Rock/" + longName + ".mp3", "x");
        pickStation("Rock");
        const auto hover = [this](const QString &name) {
            // Only the height comes from the entry. The centre of a very wide entry could lie
            // outside the visible part, while x = 10 is near the left edge.
            const QPoint at(10, entryCentre(tracks(), name).y());
            QHelpEvent help(QEvent::ToolTip, at, tracks()->viewport()->mapToGlobal(at));
            // The event is sent directly, so the test does not depend on the pointer or on the
            // delay before a tooltip.
            QCoreApplication::sendEvent(tracks()->viewport(), &help);
        };
        // This name fits and is already shown whole, so it needs no tooltip.
        hover("A");
        QVERIFY(!QToolTip::isVisible());
        hover(longName);
#ifdef Q_OS_WIN
        // The minimal platform under Wine hides a tooltip's window as soon as it
        // shows it; the tip made for the name is there to read all the same.
        QCOMPARE(QToolTip::text(), longName);
        QToolTip::hideText();
        QSKIP("the minimal platform under Wine does not keep a tooltip's window shown");
#endif
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), longName);
        // The tooltip is shared by the whole application, so it is taken down before the next
        // test.
        QToolTip::hideText();
    }

    void returnPressesTheFocusedButton()
    {
        activate();
        pickStation("Rock");
        auto *import = m_w.control<QPushButton>("Command2");
        import->setFocus(Qt::TabFocusReason);
        // No answer is queued, so each press opens one dialog that is cancelled at once; the
        // number of requests counts the presses.
        QTest::keyClick(import, Qt::Key_Return);
        QCOMPARE(m_w.dialogs->fileRequests.size(), 1);
        // The keypad's Enter is a key of its own in Qt, different from Return, so it is tried
        // separately.
        QTest::keyClick(import, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(m_w.dialogs->fileRequests.size(), 2);
        // A mode button: Return selects its mode as Space does, and on the selected
        // mode's button it changes nothing.
        auto *movies = m_w.control<QPushButton>("Option2");
        movies->setFocus(Qt::TabFocusReason);
        QTest::keyClick(movies, Qt::Key_Return);
        QVERIFY(movies->isChecked());
        QCOMPARE(texts(stations()), (QStringList{"Sim Broadcasting Network", "KidzTube"}));
        // A picked station makes the next check meaningful: a real mode switch would clear it.
        pickStation("KidzTube");
        movies->setFocus(Qt::TabFocusReason);
        QTest::keyClick(movies, Qt::Key_Return);
        QVERIFY(movies->isChecked());
        QCOMPARE(selectedText(stations()), QStringLiteral("KidzTube"));
        // No button is drawn as the window's default.
        for (const QPushButton *button : m_w.form->findChildren<QPushButton *>())
            QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
    }

    void importManyAtOnce()
    {
        const QString from = m_w.game->home() + "/Downloads";
        GameFolder::write(from + "/x.mp3", mp3("x"));
        GameFolder::write(from + "/y.mp3", mp3("yy"));
        const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
        // Made here because a folder that does not exist is not proposed; the videos part below
        // shows home being used in that case.
        QDir().mkpath(music);
        pickStation("Rock");
        // The second part is the first chosen file, and the fourth holds all of them, as from a
        // dialog that allows several.
        m_w.dialogs->fileAnswers.enqueue({true, from + "/x.mp3", {}, {from + "/x.mp3", from + "/y.mp3"}});
        click("Command2");
        const Dialogs::FileRequest asked = m_w.dialogs->fileRequests.constLast();
        QVERIFY(asked.open && asked.multiple);
        QCOMPARE(asked.initialDir, music); // nothing used before: the player's music
        QCOMPARE(GameFolder::read(m_music + "/Rock/x.mp3"), mp3("x"));
        QCOMPARE(GameFolder::read(m_music + "/Rock/y.mp3"), mp3("yy"));
        QCOMPARE(texts(tracks()), (QStringList{"A", "b", "x", "y"}));
        // One action, one highlight: the first that came in.
        QCOMPARE(selectedTexts(tracks()), (QStringList{"x"}));
        QCOMPARE(buttonStates(), (QList<bool>{true, true, true}));
        QVERIFY(m_w.dialogs->messages.isEmpty());

        // Export and Delete act on the first of them.
        click("Command3"); // cancelled
        // Export still starts in the player's music folder although the import came from
        // Downloads: the two remember their folders separately.
        QCOMPARE(m_w.dialogs->fileRequests.constLast().initialDir, music + "/x.mp3");
        m_w.dialogs->messageAnswers.enqueue(AnswerNo);
        click("Command1");
        QVERIFY(m_w.dialogs->messages.constLast().text.startsWith(m_music + "/Rock/x.mp3" + QChar(13)));

        // The next Import starts where the files came from, in Music; Movies keeps
        // its own, the player's videos to begin with.
        click("Command2"); // cancelled
        // The dialogs cancelled in between did not change the folder remembered from the
        // successful import.
        QCOMPARE(m_w.dialogs->fileRequests.constLast().initialDir, from);
        // The folder is kept in the settings under a key of the mode, which lets Music and Movies
        // differ.
        QCOMPARE(QSettings("Tavelin", "Tavelin").value("Music/lastImportFolder").toString(), from);
        click("Option2");
        pickStation("KidzTube");
        const QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
#ifdef Q_OS_WIN
        // Windows names the player's videos folder itself, outside the test's home,
        // and every user has one.
        QVERIFY(QFileInfo(videos).isDir());
#else
        click("Command2"); // cancelled
        QCOMPARE(m_w.dialogs->fileRequests.constLast().initialDir, m_w.game->home()); // no videos folder
        // The folder appears only now, so the next dialog has to look for it again and not reuse
        // the earlier result.
        QDir().mkpath(videos);
#endif
        // The cancelled dialog before this one stored nothing; otherwise home would be proposed
        // again.
        click("Command2"); // cancelled
        QCOMPARE(m_w.dialogs->fileRequests.constLast().initialDir, videos);
    }

    void exportProposesTheTracksNameWhereTheLastOneWent()
    {
        const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
        QDir().mkpath(music);
        pickStation("Rock");
        pickTrack("b");
        click("Command3"); // cancelled
        const Dialogs::FileRequest &asked = m_w.dialogs->fileRequests.constLast();
        QVERIFY(!asked.open);
        // For Export the proposal is a full path: the folder and the track's own file name with
        // its extension.
        QCOMPARE(asked.initialDir, music + "/b.mp3");
        const QString out = m_w.game->home() + "/out";
        QDir().mkpath(out);
        m_w.dialogs->fileAnswers.enqueue({true, out + "/mine.mp3", {}});
        click("Command3");
        QCOMPARE(GameFolder::read(out + "/mine.mp3"), QByteArray("b.mp3"));
        pickTrack("A");
        click("Command3"); // cancelled
        // The folder comes from the last export and the name from the track now picked, so it is
        // neither mine.mp3 nor b.mp3; the extension keeps the case it has on disk.
        QCOMPARE(m_w.dialogs->fileRequests.constLast().initialDir, out + "/A.MP3");
    }

    void failuresAreReportedOnceAtTheEnd()
    {
        const QString from = m_w.game->home() + "/in";
        GameFolder::write(from + "/good.mp3", mp3("good"));
        GameFolder::write(from + "/.hidden.mp3", "hidden");
        // This file is never written, so its copy has to fail.
        const QString missing = from + "/missing.mp3";
        pickStation("Rock");
        // Nothing of the copy is left on screen over the warning.
        bool progressGone = false;
        m_w.dialogs->whileMessageShows = [&] {
            progressGone = m_w.form->findChildren<QProgressDialog *>().isEmpty();
        };
        // The good file stands between two bad ones, so the test shows both that a failure does
        // not stop the rest and that a success does not hide a later failure.
        m_w.dialogs->fileAnswers.enqueue(
            {true, from + "/.hidden.mp3", {}, {from + "/.hidden.mp3", from + "/good.mp3", missing}});
        click("Command2");
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        const FakeDialogs::Message &m = m_w.dialogs->messages.constFirst();
        QCOMPARE(m.style, 48);
        QCOMPARE(m.title, QStringLiteral("Tavelin"));
        QVERIFY(m.text.contains(native(m_music + "/Rock")));
        // The box has one line per failed file, separated by carriage returns (13).
        const QStringList lines = m.text.split(QChar(13));
        for (const QString &failed : {from + "/.hidden.mp3", missing}) {
            const auto line = std::find_if(lines.cbegin(), lines.cend(), [&](const QString &l) {
                return l.startsWith(native(failed) + ": ");
            });
            // The line must be longer than the path and the ": " after it, so a reason has to
            // follow: for a path of 30 characters at least 33. Turning separators to the system's
            // does not change the length.
            QVERIFY2(line != lines.cend() && line->size() > failed.size() + 2, qPrintable(failed));
        }
        QVERIFY(!m.text.contains(native(from + "/good.mp3")));
        QVERIFY(progressGone);
        QCOMPARE(GameFolder::read(m_music + "/Rock/good.mp3"), mp3("good"));
        QCOMPARE(selectedTexts(tracks()), QStringList{"good"});
    }

    void oneCancelStopsTheRest()
    {
        // Without a delay the dialog shows even for a copy as short as these.
        m_w.form->setProgressDelay(0);
        const QString from = m_w.game->home() + "/in";
        QStringList files;
        for (const char *name : {"one.mp3", "two.mp3", "three.mp3"}) {
            // With the three bytes of the tag each file has 65536 bytes, the size checked below.
            GameFolder::write(from + '/' + name, mp3(QByteArray(64 * 1024 - 3, 'x')));
            files << from + '/' + name;
        }
        pickStation("Rock");
        // The progress dialog shows during the first copy; the player cancels as
        // soon as it is there.
        bool cancelled = false;
        // A timer of interval 0 fires whenever events are processed. As the click blocks until the
        // import is over, this is how the test acts in the middle of it.
        QTimer player;
        player.setInterval(0);
        connect(&player, &QTimer::timeout, this, [&] {
            // The dialog is made only during the import, so it is looked for on every tick and
            // cannot be fetched beforehand.
            for (QProgressDialog *progress : m_w.form->findChildren<QProgressDialog *>())
                if (progress->isVisible() && !cancelled) {
                    progress->cancel();
                    cancelled = true;
                }
        });
        player.start();
        m_w.dialogs->fileAnswers.enqueue({true, files.constFirst(), {}, files});
        click("Command2");
        player.stop();
        // Without this the test could not tell a cancelled import from one where the progress
        // dialog never appeared.
        QVERIFY(cancelled);
        QCOMPARE(GameFolder::read(m_music + "/Rock/one.mp3").size(), 64 * 1024); // copied stays
        QVERIFY(!QFileInfo::exists(m_music + "/Rock/two.mp3"));
        QVERIFY(!QFileInfo::exists(m_music + "/Rock/three.mp3"));
        // Five files from init() plus one.mp3 make 6. Hidden files are counted too, so a partly
        // written copy left under any other name would show up.
        QCOMPARE(QDir(m_music + "/Rock").entryList(QDir::Files | QDir::Hidden).size(), 6);
        QCOMPARE(selectedTexts(tracks()), QStringList{"one"});
        // Cancelling is the player's choice and not a failure, so no warning follows.
        QVERIFY(m_w.dialogs->messages.isEmpty());
    }

    void droppedFilesAreImported()
    {
        const QString from = m_w.game->home() + "/dropped";
        // One file that fits, one with a capital extension, one of the wrong kind and one hidden.
        for (const char *name : {"song.mp3", "LOUD.MP3", "readme.txt", ".secret.mp3"})
            GameFolder::write(from + '/' + name, mp3(name));
        QCOMPARE(selectedRow(stations()), -1);
        // Onto a station: it is picked first, and only the mode's files go in.
        QVERIFY(dropOn(stations(), entryCentre(stations(), "Rock"),
                       {from + "/song.mp3", from + "/readme.txt", from + "/.secret.mp3"}));
        QCOMPARE(selectedText(stations()), QStringLiteral("Rock"));
        QCOMPARE(GameFolder::read(m_music + "/Rock/song.mp3"), mp3("song.mp3"));
        QVERIFY(!QFileInfo::exists(m_music + "/Rock/readme.txt"));
        QVERIFY(!QFileInfo::exists(m_music + "/Rock/.secret.mp3"));
        QVERIFY(QFileInfo::exists(from + "/song.mp3")); // a copy, never a move
        QCOMPARE(selectedTexts(tracks()), QStringList{"song"});
        // Both refused files share one box; the good one does not keep it from being shown.
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        QVERIFY(m_w.dialogs->messages[0].text.contains(native(from + "/readme.txt: ")));
        QVERIFY(m_w.dialogs->messages[0].text.contains(native(from + "/.secret.mp3: ")));

        // Onto the tracks: into the picked station.
        // (the tracks take drops while Import is enabled, from the next turn of
        // the event loop, as a player's next drop always is).
        QTRY_VERIFY(m_w.control("Command2")->isEnabled());
        QVERIFY(dropOn(tracks(), QPoint(5, 5), {from + "/LOUD.MP3"}));
        QCOMPARE(GameFolder::read(m_music + "/Rock/LOUD.MP3"), mp3("LOUD.MP3"));
        QCOMPARE(selectedTexts(tracks()), QStringList{"LOUD"});
        // Still the one from the first drop: this import had nothing to report.
        QCOMPARE(m_w.dialogs->messages.size(), 1);

        // Not below the stations, not a web address, not onto tracks without a
        // picked station.
        const QPoint below(10, stations()->viewport()->height() - 3);
        // Makes sure the point really is empty space; with more stations it could fall on an entry
        // and the next check would mean nothing.
        QVERIFY(!stations()->indexAt(below).isValid());
        QVERIFY(!dropOn(stations(), below, {from + "/song.mp3"}));
        // The spot is a valid station, so the refusal is due to the address alone, which names no
        // local file.
        QVERIFY(!dropOn(stations(), entryCentre(stations(), "Hip Hop"), {},
                        {QUrl("https://example.org/a.mp3")}));
        // The switch leaves Movies without a picked station, so a drop on the tracks would have no
        // folder to go to.
        click("Option2");
        QVERIFY(!dropOn(tracks(), QPoint(5, 5), {from + "/song.mp3"}));
        // Movies take movies.
        GameFolder::write(from + "/clip.AVI", avi("clip"));
        // Now the MP3 is the file of the wrong kind, and clip.AVI comes in although its extension
        // is in capitals.
        QVERIFY(dropOn(stations(), entryCentre(stations(), "KidzTube"),
                       {from + "/clip.AVI", from + "/song.mp3"}));
        QCOMPARE(GameFolder::read(m_movies + "/tvChildren/clip.AVI"), avi("clip"));
        // The channel already holds a "Song.mp3" of its own: on Windows that is
        // the same name, so the song must neither be beside it nor replace it.
        QVERIFY(!QDir(m_movies + "/tvChildren").entryList(QDir::Files).contains("song.mp3"));
        QCOMPARE(GameFolder::read(m_movies + "/tvChildren/Song.mp3"), QByteArray("song"));
        QCOMPARE(selectedTexts(tracks()), QStringList{"clip"});
    }

    // ---- What Import asks and refuses ------------------------------------------
    // Several files: each clash is asked once, with Yes to All and No to All; two
    // files of one name from different folders clash too; the first file that
    // came in is the one highlighted.
    void importAsksAboutEachClashOnce()
    {
        const QString album1 = m_w.game->home() + "/Album 1";
        const QString album2 = m_w.game->home() + "/Album 2";
        GameFolder::write(album1 + "/Track 01.mp3", mp3("first album"));
        GameFolder::write(album1 + "/b.mp3", mp3("new b"));
        GameFolder::write(album2 + "/Track 01.mp3", mp3("second album"));
        GameFolder::write(album2 + "/Track 02.mp3", mp3("second album, 2"));
        pickStation("Rock");
        // The order matters: the first album's "Track 01" goes in without a question, as the
        // station has none, and the second album's then clashes with the copy just made.
        const QStringList chosen{album1 + "/Track 01.mp3", album1 + "/b.mp3",
                                 album2 + "/Track 01.mp3", album2 + "/Track 02.mp3"};
        m_w.dialogs->fileAnswers.enqueue({true, chosen.constFirst(), {}, chosen});
        m_w.dialogs->messageAnswers << AnswerNo << AnswerNo; // keep b, keep the first album's
        click("Command2");
        QStringList asked;
        // The messages are gathered in the order they were shown, so the comparison below also
        // checks that no file was asked about twice.
        for (const FakeDialogs::Message &m : std::as_const(m_w.dialogs->messages)) {
            QCOMPARE(m.style, int(StyleYesNoAllExclamation | StyleDefaultNo));
            asked << m.text;
        }
        QCOMPARE(asked, (QStringList{u"b.mp3 is already in this station. Replace it?"_s,
                                     u"Track 01.mp3 is already in this station. Replace it?"_s}));
        QCOMPARE(GameFolder::read(m_music + "/Rock/b.mp3"), QByteArray("b.mp3"));
        QCOMPARE(GameFolder::read(m_music + "/Rock/Track 01.mp3"), mp3("first album"));
        QCOMPARE(GameFolder::read(m_music + "/Rock/Track 02.mp3"), mp3("second album, 2"));
        // "Track 01" came in first and "Track 02" last; the first one is highlighted.
        QCOMPARE(selectedTexts(tracks()), QStringList{"Track 01"});

        // Yes to All: the rest is not asked, and replaced.
        m_w.dialogs->messages.clear();
        m_w.dialogs->fileAnswers.enqueue({true, chosen.constFirst(), {}, chosen});
        // The first question is about "Track 01", which is in the station from the round before;
        // this answer settles "b" and the second "Track 01" as well.
        m_w.dialogs->messageAnswers << AnswerYesToAll;
        click("Command2");
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        QCOMPARE(GameFolder::read(m_music + "/Rock/b.mp3"), mp3("new b"));
        // Both albums' files were written to this name in turn, so the later one remains.
        QCOMPARE(GameFolder::read(m_music + "/Rock/Track 01.mp3"), mp3("second album"));
        QCOMPARE(selectedTexts(tracks()), QStringList{"Track 01"});
        QCOMPARE(texts(tracks()), (QStringList{"A", "b", "Track 01", "Track 02"}));

        // No to All: nothing replaced, nothing more asked.
        m_w.dialogs->messages.clear();
        GameFolder::write(album1 + "/new.mp3", mp3("new"));
        const QStringList again{album1 + "/Track 01.mp3", album1 + "/b.mp3", album1 + "/new.mp3"};
        m_w.dialogs->fileAnswers.enqueue({true, again.constFirst(), {}, again});
        // The question comes at "Track 01"; "b" is then skipped silently. new.mp3 clashes with
        // nothing, so the answer does not hold it back.
        m_w.dialogs->messageAnswers << AnswerNoToAll;
        click("Command2");
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        QCOMPARE(GameFolder::read(m_music + "/Rock/Track 01.mp3"), mp3("second album"));
        QCOMPARE(selectedTexts(tracks()), QStringList{"new"});
    }

    // A file the game cannot play is refused with its name and the extension the
    // game needs; one whose first bytes are not an MP3's comes in after a Yes.
    // Names that are not files are each named in the one box at the end.
    void importRefusesWhatTheGameCannotPlay()
    {
        const QString from = m_w.game->home() + "/in";
        // The two files have the same content: Tune.ogg is refused for its extension, while
        // Ogg.mp3 has the right extension and is only asked about for its first bytes.
        GameFolder::write(from + "/Tune.ogg", "OggS");
        GameFolder::write(from + "/Ogg.mp3", "OggS");
        GameFolder::write(from + "/good.mp3", mp3("good"));
#ifdef Q_OS_UNIX
        // Pipes, device nodes and links made by anyone: POSIX's.
        const QByteArray native = QFile::encodeName(from);
        // Opening a pipe for reading normally waits for a writer, and there is none here, so the
        // import has to recognise it before reading from it.
        QCOMPARE(::mkfifo((native + "/Pipe.mp3").constData(), 0600), 0);
        QCOMPARE(::symlink((native + "/nowhere").constData(), (native + "/Dangling.mp3").constData()), 0);
        // Making a device node takes root's rights, so that part is checked only when the test
        // runs as root.
        const bool devices = ::geteuid() == 0;
        if (devices) {
            QCOMPARE(::mknod((native + "/null").constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
            QCOMPARE(::symlink((native + "/null").constData(), (native + "/Device.mp3").constData()), 0);
        }
#else
        // Windows: a name that opens a device wherever it is.
        const bool devices = false;
#endif
        pickStation("Rock");

        m_w.dialogs->fileAnswers.enqueue({true, from + "/Tune.ogg", {}});
        click("Command2");
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        QCOMPARE(m_w.dialogs->messages[0].style, int(StyleExclamation));
        // Turned away, not a copy that failed.
        QCOMPARE(m_w.dialogs->messages[0].text,
                 u"The file was not added."_s + CR + CR + QDir::toNativeSeparators(from + "/Tune.ogg") + CR + CR
                     + "The game plays only files ending in .mp3 here.");
        QVERIFY(!QFileInfo::exists(m_music + "/Rock/Tune.ogg"));

        m_w.dialogs->messages.clear();
        m_w.dialogs->fileAnswers.enqueue({true, from + "/Ogg.mp3", {}});
        m_w.dialogs->messageAnswers << AnswerNo;
        click("Command2");
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        QCOMPARE(m_w.dialogs->messages[0].defaultAnswer, int(AnswerNo));
        QCOMPARE(m_w.dialogs->messages[0].escapeAnswer, int(AnswerNo));
        QVERIFY(m_w.dialogs->messages[0].text.contains(u"the game may not play it"_s));
        QVERIFY(!QFileInfo::exists(m_music + "/Rock/Ogg.mp3"));
        m_w.dialogs->fileAnswers.enqueue({true, from + "/Ogg.mp3", {}});
        m_w.dialogs->messageAnswers << AnswerYes;
        click("Command2");
        // After a Yes the file is copied as it is, byte for byte.
        QCOMPARE(GameFolder::read(m_music + "/Rock/Ogg.mp3"), QByteArray("OggS"));

        // Typed names: a pipe, a dangling link, a missing name, a link to a device.
        m_w.dialogs->messages.clear();
#ifdef Q_OS_UNIX
        QStringList typed{from + "/Pipe.mp3", from + "/good.mp3", from + "/Dangling.mp3",
                          from + "/Gone.mp3"};
#else
        QStringList typed{from + "/CON.mp3", from + "/good.mp3", from + "/Gone.mp3"};
#endif
        if (devices)
            typed << from + "/Device.mp3";
        m_w.dialogs->fileAnswers.enqueue({true, typed.constFirst(), {}, typed});
        click("Command2");
        // One box for all refused names, and no separate question for any of them.
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        const QString box = m_w.dialogs->messages[0].text;
        QVERIFY(box.startsWith(u"These files were not added to"_s + CR + QDir::toNativeSeparators(m_music + "/Rock") + CR));
#ifdef Q_OS_UNIX
        QVERIFY(box.contains(from + u"/Pipe.mp3: It is a pipe, not a plain file."_s));
        QVERIFY(box.contains(from + u"/Dangling.mp3: There is no such file."_s));
#else
        QVERIFY2(box.contains(QDir::toNativeSeparators(from + u"/CON.mp3"_s) + u": Windows keeps this name for a device."_s),
                 qPrintable(box));
#endif
        QVERIFY(box.contains(QDir::toNativeSeparators(from + u"/Gone.mp3"_s) + u": There is no such file."_s));
        if (devices)
            QVERIFY(box.contains(QDir::toNativeSeparators(from + u"/Device.mp3"_s) + u": It is a device, not a plain file."_s));
        // The file that was added must not appear among those that were not.
        QVERIFY(!box.contains(u"good.mp3"_s));
        QCOMPARE(GameFolder::read(m_music + "/Rock/good.mp3"), mp3("good"));
        QCOMPARE(selectedTexts(tracks()), QStringList{"good"});
        // QDir::System makes the listing include pipes, devices and broken links, which it would
        // otherwise leave out; one that got into the station would be seen here.
        QStringList inStation = QDir(m_music + "/Rock").entryList(
            QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        // Sorted again by character code so that the order is fixed: the dot first, then capitals,
        // then small letters.
        inStation.sort();
        QCOMPARE(inStation, (QStringList{".hidden.mp3", "A.MP3", "Ogg.mp3", "b.mp3", "c.avi",
                                         "good.mp3", "notes.txt"}));
    }

    // A dropped name that is not valid UTF-8 is reached by the URL's own bytes.
    void droppedNameThatIsNotUtf8()
    {
#ifndef Q_OS_UNIX
        QSKIP("every name Windows gives is valid text");
#else
        const QByteArray folder = QFile::encodeName(m_w.game->home());
        // The byte E9 followed by a dot is not valid UTF-8. A QString cannot carry it, so the file
        // is made with the system's calls and not with GameFolder::write().
        const QByteArray name = folder + "/caf\xe9.mp3";
        {
            const int fd = ::open(name.constData(), O_CREAT | O_EXCL | O_WRONLY, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, "ID3 raw", 7), ssize_t(7));
            ::close(fd);
        }
        // Removes the file by its bytes on every way out, including a check that fails and returns
        // early.
        const auto cleanUp = qScopeGuard([&] { ::unlink(name.constData()); });
        // The slashes are kept and the odd byte becomes %E9, so the URL still holds the exact
        // name.
        const QUrl url = QUrl::fromEncoded("file://" + name.toPercentEncoding("/"));
        QVERIFY(url.isValid());
        // Given as a URL and not as a path, since a path would pass through QString and lose the
        // byte.
        QVERIFY(dropOn(stations(), entryCentre(stations(), "Rock"), {}, {url}));
        QVERIFY2(m_w.dialogs->messages.isEmpty(),
                 qPrintable(m_w.dialogs->messages.value(0).text));
        // The copy gets a valid name, with U+FFFD really in it, unlike the source, whose name
        // keeps the raw byte.
        QCOMPARE(GameFolder::read(m_music + u"/Rock/caf\uFFFD.mp3"_s), QByteArray("ID3 raw"));
        QCOMPARE(selectedTexts(tracks()), QStringList{u"caf\uFFFD"_s});
#endif
    }

    // ---- Names that are not valid UTF-8 ----------------------------------------
    // Listed with U+FFFD where the bytes are not text; Export and Delete reach the
    // file by its bytes.
    void trackWithInvalidName()
    {
#ifndef Q_OS_UNIX
        QSKIP("Only Unix gives file names that are not valid text.");
#else
        const QByteArray bytes = QFile::encodeName(m_music) + "/Rock/caf\xe9.mp3";
        // The length is given because the content starts with a zero byte: 2 bytes and the 9 of
        // "raw bytes" make 11.
        const QByteArray content("\x00\xffraw bytes", 11);
        {
            const int fd = ::open(bytes.constData(), O_CREAT | O_EXCL | O_WRONLY, 0644);
            QVERIFY(fd >= 0);
            // The result is kept and checked after close(), because a failing QVERIFY returns at
            // once and would leave the file open.
            const bool written =
                ::write(fd, content.constData(), size_t(content.size())) == content.size();
            ::close(fd);
            QVERIFY(written);
        }
        // Qt could not remove the home folder with such a file left in it.
        const auto cleanUp = qScopeGuard([&] { ::unlink(bytes.constData()); });
        const QString shown = u"caf\uFFFD"_s;
        pickStation("Rock");
        QCOMPARE(texts(tracks()), (QStringList{"A", "b", shown}));
        pickTrack(shown);

        const QString target = m_w.game->home() + "/out.mp3";
        m_w.dialogs->fileAnswers.enqueue({true, target, {}});
        click("Command3");
        // The shown name is no name on disk, so the right content here means the export used the
        // track's real bytes.
        QCOMPARE(GameFolder::read(target), content);
        QVERIFY(m_w.dialogs->messages.isEmpty());

        m_w.dialogs->messageAnswers.enqueue(AnswerYes);
        click("Command1");
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        const QString question = m_w.dialogs->messages[0].text;
        QVERIFY(question.startsWith(m_music + "/Rock/" + shown + ".mp3" + QChar(13)));
        struct stat st;
        // lstat() is asked with the raw bytes because Qt's file classes take a QString, which
        // cannot hold this name.
        QCOMPARE(::lstat(bytes.constData(), &st), -1); // gone
        QCOMPARE(texts(tracks()), (QStringList{"A", "b"}));
        QCOMPARE(m_w.dialogs->messages.size(), 1); // no failure shown
#endif
    }

private:
    QListView *stations() { return m_w.form->findChild<QListView *>("List2"); }
    QListView *tracks() { return m_w.form->findChild<QListView *>("List3"); }
    void click(const char *name) { m_w.click(name); }
    static QStringList texts(QListView *list)
    {
        QStringList out;
        for (int i = 0; i < list->model()->rowCount(); ++i)
            out << list->model()->index(i, 0).data().toString();
        return out;
    }
    // Picks by a real mouse click and not through the selection model, so the window reacts as it
    // does for a player.
    void pickFrom(QListView *list, const QString &text)
    {
        const int row = int(texts(list).indexOf(text));
        // A failure returns only from this helper: the test is marked as failed but goes on with
        // nothing newly picked.
        QVERIFY2(row >= 0, qPrintable(text));
        const QModelIndex index = list->model()->index(row, 0);
        // The entry must be scrolled into view first, or the click would land outside the visible
        // part.
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        QCoreApplication::processEvents();
    }
    void pickStation(const QString &text) { pickFrom(stations(), text); }
    void pickTrack(const QString &text) { pickFrom(tracks(), text); }
    QString selectedTrack()
    {
        const int i = selectedRow(tracks());
        // With no track selected the result is an empty string, so a comparison with an expected
        // name fails and nothing is indexed with -1.
        return i < 0 ? QString() : texts(tracks()).at(i);
    }
    void activate()
    {
        m_w.form->activateWindow();
        // Waits until the system has made the window active; as in pickFrom(), a failure ends only
        // this helper.
        QVERIFY(QTest::qWaitForWindowActive(m_w.form.get()));
    }
    static QString selectedText(QListView *list)
    {
        const int i = selectedRow(list);
        return i < 0 ? QString() : texts(list).at(i);
    }
    static QStringList selectedTexts(QListView *list)
    {
        QStringList out;
        const QStringList all = texts(list);
        // Goes through the rows from the top, so the result is in list order and does not depend
        // on the order of selection.
        for (int i = 0; i < all.size(); ++i)
            if (list->selectionModel()->isRowSelected(i))
                out << all.at(i);
        return out;
    }
    static QPoint entryCentre(QListView *list, const QString &text)
    {
        // The text must be in the list: a missing one gives row -1 and an invalid index, whose
        // rectangle is empty. Unlike pickFrom(), this does not scroll.
        const int row = int(texts(list).indexOf(text));
        return list->visualRect(list->model()->index(row, 0)).center();
    }
    // Drops files onto a list's inside as a file manager does, offering a copy or
    // a move; true when the list took them as a copy. The import runs after.
    // A path as the program's messages show it: in the system's separators.
    static QString native(const QString &path) { return QDir::toNativeSeparators(path); }
    // Sends enter, move and drop in the order a real drag brings them. Local paths are added to
    // the given URLs as file URLs; other addresses go in through urls.
    static bool dropOn(QListView *list, QPoint at, const QStringList &paths,
                       QList<QUrl> urls = {})
    {
        for (const QString &path : paths)
            urls << QUrl::fromLocalFile(path);
        QMimeData data;
        data.setUrls(urls);
        // A move is offered as well, so that taking a copy is the list's own decision.
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        // Item views take drag events on their viewport, and the positions are relative to it.
        QCoreApplication::sendEvent(list->viewport(), &enter);
        QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &move);
        // A refusal at either step ends the drag with a leave event, as no drop would follow in a
        // real one.
        if (!enter.isAccepted() || !move.isAccepted()) {
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(list->viewport(), &leave);
            return false;
        }
        QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &drop);
        // The action matters as well as the acceptance: a file manager told that its files were
        // moved may delete the originals.
        const bool taken = drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
        // Lets the import run before returning, so callers can check files, messages and selection
        // straight away.
        QCoreApplication::processEvents();
        return taken;
    }
    QList<bool> buttonStates()
    {
        // Pending events are handled first, since the buttons may be updated only in the next turn
        // of the event loop.
        QCoreApplication::processEvents();
        QList<bool> out;
        // The order of the result is Import, Export, Delete.
        for (const char *name : {"Command2", "Command3", "Command1"})
            out << m_w.form->findChild<QWidget *>(name)->isEnabled();
        return out;
    }

    // Cleared in cleanup() and not left to the destructor: members are destroyed in reverse order,
    // which would take m_w before the testers.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_modelTesters;
    WindowFixture m_w;
    // Both paths are set anew in init(), as each test has its own game folder.
    QString m_music;
    QString m_movies;
};

// The class with Q_OBJECT is defined in a .cpp, so the file moc generates for it has to be
// included after it, or the test would not link.
QTEST_MAIN(TestMusic)
#include "tst_music.moc"
