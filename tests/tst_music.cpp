// The Music and Movies modes through the window, dialogs answered by the test.
#include "fakedialogs.h"
#include "form1.h"
#include "gamefolder.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QtTest>

class TestMusic : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_game = std::make_unique<GameFolder>();
        m_music = m_game->makeDir("Music");
        for (const char *station : {"Rock", "hiphop", "tvfood"})
            m_game->makeDir(QString("Music/") + station);
        m_movies = m_game->makeDir("Movies/Broadcast");
        m_game->makeDir("Movies/Broadcast/tvChildren");
        m_game->makeDir("Movies/Broadcast/Sbn");
        for (const char *f : {"b.mp3", "A.MP3", "c.avi", ".hidden.mp3", "notes.txt"})
            GameFolder::write(m_music + "/Rock/" + f, f);
        GameFolder::write(m_movies + "/tvChildren/Show.avi", "show");
        GameFolder::write(m_movies + "/tvChildren/Song.mp3", "song");

        m_dialogs = std::make_unique<FakeDialogs>();
        m_form = std::make_unique<Form1>(*m_dialogs);
        m_form->Form_Load();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }
    void cleanup()
    {
        m_form.reset();
        m_dialogs.reset();
        m_game.reset();
    }

    void stationLists()
    {
        QCOMPARE(texts(stations()), (QStringList{"Hip Hop", "Rock", "The Yummy Channel"}));
        QCOMPARE(m_form->stationPaths(),
                 (QStringList{m_music + "/hiphop", m_music + "/Rock", m_music + "/tvfood"}));
        click("Option2");
        QCOMPARE(texts(stations()), (QStringList{"Sim Broadcasting Network", "KidzTube"}));
        QVERIFY(texts(tracks()).isEmpty());
        QCOMPARE(Form1::ListIndex(stations()), -1);
        // A folder made meanwhile is there after the next switch.
        m_game->makeDir("Music/Jazz");
        click("Option1");
        QCOMPARE(texts(stations()), (QStringList{"Hip Hop", "Jazz", "Rock", "The Yummy Channel"}));
    }

    void missingAndEmptyMediaFolders()
    {
        QDir(m_music).removeRecursively();
        click("Option2");
        click("Option1");
        QVERIFY(texts(stations()).isEmpty());
        QVERIFY(m_form->stationPaths().isEmpty());
        QDir().mkpath(m_music);
        click("Option2");
        click("Option1");
        QVERIFY(texts(stations()).isEmpty());
        QVERIFY(m_dialogs->messages.isEmpty());
    }

    void selectingAStationListsItsTracks()
    {
        pickStation("Rock");
        QCOMPARE(texts(tracks()), (QStringList{"A", "b"}));
        QCOMPARE(Form1::ListIndex(tracks()), -1);
        click("Option2");
        pickStation("KidzTube");
        QCOMPARE(texts(tracks()), QStringList{"Show"});
    }

    void buttonsFollowSelectionAndMode()
    {
        QCOMPARE(buttonStates(), (QList<bool>{false, false, false})); // Import, Export, Delete
        pickStation("Hip Hop"); // no tracks
        QCOMPARE(buttonStates(), (QList<bool>{true, false, false}));
        pickStation("Rock");
        QCOMPARE(buttonStates(), (QList<bool>{true, false, false}));
        pickTrack("b");
        QCOMPARE(buttonStates(), (QList<bool>{true, true, true}));
        for (const char *mode : {"Option3", "Option4"}) {
            click(mode);
            QCOMPARE(buttonStates(), (QList<bool>{false, false, false}));
        }
        click("Option2");
        QCOMPARE(buttonStates(), (QList<bool>{false, false, false}));
    }

    void importNewAndReplacingNames()
    {
        pickStation("Rock");
        pickTrack("b");
        const QString outside = m_game->home() + "/New.mp3";
        GameFolder::write(outside, "new");
        m_dialogs->fileAnswers.enqueue({true, outside, {}});
        click("Command2");
        const Dialogs::FileRequest &asked = m_dialogs->fileRequests.constLast();
        QVERIFY(asked.open);
        QCOMPARE(asked.filters, QStringList{"MP3 Files (*.mp3)"});
        QCOMPARE(asked.defaultExt, QStringLiteral("mp3"));
        QCOMPARE(GameFolder::read(m_music + "/Rock/New.mp3"), QByteArray("new"));
        QCOMPARE(texts(tracks()), (QStringList{"A", "b", "New"}));
        QCOMPARE(selectedTrack(), QStringLiteral("b")); // the selection stays

        // The same name again replaces the file; it is listed once.
        GameFolder::write(outside, "newer");
        m_dialogs->fileAnswers.enqueue({true, outside, {}});
        click("Command2");
        QCOMPARE(GameFolder::read(m_music + "/Rock/New.mp3"), QByteArray("newer"));
        QCOMPARE(texts(tracks()), (QStringList{"A", "b", "New"}));

        // A file of the station itself: unchanged, no message.
        m_dialogs->fileAnswers.enqueue({true, m_music + "/Rock/b.mp3", {}});
        click("Command2");
        QCOMPARE(GameFolder::read(m_music + "/Rock/b.mp3"), QByteArray("b.mp3"));
        QVERIFY(m_dialogs->messages.isEmpty());

        // Cancel: nothing copied, nothing said.
        click("Command2");
        QCOMPARE(texts(tracks()), (QStringList{"A", "b", "New"}));
        QVERIFY(m_dialogs->messages.isEmpty());
    }

    void importWithoutSelectedTrackSelectsNone()
    {
        pickStation("Rock");
        const QString outside = m_game->home() + "/C.mp3";
        GameFolder::write(outside, "c");
        m_dialogs->fileAnswers.enqueue({true, outside, {}});
        click("Command2");
        QCOMPARE(texts(tracks()), (QStringList{"A", "b", "C"}));
        QCOMPARE(Form1::ListIndex(tracks()), -1);
    }

    void failedImportIsShown()
    {
        pickStation("Rock");
        const QString outside = m_game->home() + "/b.mp3";
        GameFolder::write(outside, "other");
        QDir().mkpath(m_music + "/Rock/b.mp3.d");
        // The station was removed after it was listed.
        QDir(m_music + "/Rock").removeRecursively();
        m_dialogs->fileAnswers.enqueue({true, outside, {}});
        click("Command2");
        QCOMPARE(m_dialogs->messages.size(), 1);
        QCOMPARE(m_dialogs->messages[0].style, 48);
        QCOMPARE(m_dialogs->messages[0].title, QStringLiteral("Tavelin"));
        QVERIFY(m_dialogs->messages[0].text.contains(m_music + "/Rock/b.mp3"));
        QVERIFY(texts(tracks()).isEmpty());
        QVERIFY(!QFileInfo::exists(m_music + "/Rock")); // never created
    }

    void exportCopiesTheTrack()
    {
        pickStation("Rock");
        pickTrack("A");
        const QString target = m_game->home() + "/out.mp3";
        m_dialogs->fileAnswers.enqueue({true, target, {}});
        click("Command3");
        QVERIFY(!m_dialogs->fileRequests.constLast().open);
        QCOMPARE(GameFolder::read(target), QByteArray("A.MP3"));
        // Onto the track itself: unchanged.
        m_dialogs->fileAnswers.enqueue({true, m_music + "/Rock/A.MP3", {}});
        click("Command3");
        QCOMPARE(GameFolder::read(m_music + "/Rock/A.MP3"), QByteArray("A.MP3"));
        // Onto a folder: shown, nothing lost.
        QDir().mkpath(m_game->home() + "/dir.mp3");
        m_dialogs->fileAnswers.enqueue({true, m_game->home() + "/dir.mp3", {}});
        click("Command3");
        QCOMPARE(m_dialogs->messages.size(), 1);
        QVERIFY(m_dialogs->messages[0].text.contains(m_game->home() + "/dir.mp3"));
        QVERIFY(QFileInfo(m_game->home() + "/dir.mp3").isDir());
    }

    void deleteAsksAndRefreshes()
    {
        pickStation("Rock");
        pickTrack("b");
        m_dialogs->messageAnswers.enqueue(IDNO);
        click("Command1");
        QCOMPARE(m_dialogs->messages.size(), 1);
        QCOMPARE(m_dialogs->messages[0].style, 52);
        QVERIFY(m_dialogs->messages[0].text.startsWith(m_music + "/Rock/b.mp3" + QChar(13)));
        QVERIFY(QFileInfo::exists(m_music + "/Rock/b.mp3"));
        QCOMPARE(selectedTrack(), QStringLiteral("b"));

        m_dialogs->messageAnswers.enqueue(IDYES);
        click("Command1");
        QVERIFY(!QFileInfo::exists(m_music + "/Rock/b.mp3"));
        QCOMPARE(texts(tracks()), QStringList{"A"});
        QCOMPARE(Form1::ListIndex(tracks()), -1);
        QCOMPARE(buttonStates(), (QList<bool>{true, false, false}));
        QCOMPARE(m_dialogs->messages.size(), 2);
    }

    void failedDeleteIsShown()
    {
        pickStation("Rock");
        pickTrack("b");
        // Between listing and deleting, a folder took the file's name.
        QFile::remove(m_music + "/Rock/b.mp3");
        QDir().mkpath(m_music + "/Rock/b.mp3");
        m_dialogs->messageAnswers.enqueue(IDYES);
        click("Command1");
        QCOMPARE(m_dialogs->messages.size(), 2);
        const FakeDialogs::Message &m = m_dialogs->messages[1];
        QCOMPARE(m.style, 48);
        QCOMPARE(m.title, QStringLiteral("Tavelin"));
        QVERIFY(m.text.contains(m_music + "/Rock/b.mp3"));
        QVERIFY(QFileInfo(m_music + "/Rock/b.mp3").isDir());
    }

private:
    QListWidget *stations() { return m_form->findChild<QListWidget *>("List2"); }
    QListWidget *tracks() { return m_form->findChild<QListWidget *>("List3"); }
    void click(const char *name)
    {
        QTest::mouseClick(m_form->findChild<QWidget *>(name), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    static QStringList texts(QListWidget *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    void pickFrom(QListWidget *list, const QString &text)
    {
        const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(text));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found.constFirst()).center());
        QCoreApplication::processEvents();
    }
    void pickStation(const QString &text) { pickFrom(stations(), text); }
    void pickTrack(const QString &text) { pickFrom(tracks(), text); }
    QString selectedTrack()
    {
        const int i = Form1::ListIndex(tracks());
        return i < 0 ? QString() : tracks()->item(i)->text();
    }
    QList<bool> buttonStates()
    {
        QCoreApplication::processEvents();
        QList<bool> out;
        for (const char *name : {"Command2", "Command3", "Command1"})
            out << m_form->findChild<QWidget *>(name)->isEnabled();
        return out;
    }

    std::unique_ptr<GameFolder> m_game;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<Form1> m_form;
    QString m_music;
    QString m_movies;
};

QTEST_MAIN(TestMusic)
#include "tst_music.moc"
