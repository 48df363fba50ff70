// The Music and Movies modes through the window, dialogs answered by the test.
#include "windowfixture.h"

#include <QAbstractButton>
#include <QItemSelectionModel>
#include <QListView>
#include <QScopeGuard>
#include <QtTest>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {
// The selected row of a list, -1 when none is selected (a current row alone
// does not count).
int selectedRow(const QListView *list)
{
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}
} // namespace

class TestMusic : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_w.start([this](GameFolder &game) {
            m_music = game.makeDir("Music");
            for (const char *station : {"Rock", "hiphop", "tvfood"})
                game.makeDir(QString("Music/") + station);
            m_movies = game.makeDir("Movies/Broadcast");
            game.makeDir("Movies/Broadcast/tvChildren");
            game.makeDir("Movies/Broadcast/Sbn");
            for (const char *f : {"b.mp3", "A.MP3", "c.avi", ".hidden.mp3", "notes.txt"})
                GameFolder::write(m_music + "/Rock/" + f, f);
            GameFolder::write(m_movies + "/tvChildren/Show.avi", "show");
            GameFolder::write(m_movies + "/tvChildren/Song.mp3", "song");
        });
    }
    void cleanup() { m_w.stop(); }

    void stationLists()
    {
        QCOMPARE(texts(stations()), (QStringList{"Hip Hop", "Rock", "The Yummy Channel"}));
        QCOMPARE(m_w.form->stationPaths(),
                 (QStringList{m_music + "/hiphop", m_music + "/Rock", m_music + "/tvfood"}));
        click("Option2");
        QCOMPARE(texts(stations()), (QStringList{"Sim Broadcasting Network", "KidzTube"}));
        QVERIFY(texts(tracks()).isEmpty());
        QCOMPARE(selectedRow(stations()), -1);
        // A folder made meanwhile is there after the next switch.
        m_w.game->makeDir("Music/Jazz");
        click("Option1");
        QCOMPARE(texts(stations()), (QStringList{"Hip Hop", "Jazz", "Rock", "The Yummy Channel"}));
    }

    void missingAndEmptyMediaFolders()
    {
        QDir(m_music).removeRecursively();
        click("Option2");
        click("Option1");
        QVERIFY(texts(stations()).isEmpty());
        QVERIFY(m_w.form->stationPaths().isEmpty());
        QDir().mkpath(m_music);
        click("Option2");
        click("Option1");
        QVERIFY(texts(stations()).isEmpty());
        QVERIFY(m_w.dialogs->messages.isEmpty());
    }

    void selectingAStationListsItsTracks()
    {
        pickStation("Rock");
        QCOMPARE(texts(tracks()), (QStringList{"A", "b"}));
        QCOMPARE(selectedRow(tracks()), -1);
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
        const QString outside = m_w.game->home() + "/New.mp3";
        GameFolder::write(outside, "new");
        m_w.dialogs->fileAnswers.enqueue({true, outside, {}});
        click("Command2");
        const Dialogs::FileRequest &asked = m_w.dialogs->fileRequests.constLast();
        QVERIFY(asked.open);
        QCOMPARE(asked.filters, QStringList{"MP3 Files (*.mp3)"});
        QCOMPARE(asked.defaultExt, QStringLiteral("mp3"));
        QCOMPARE(GameFolder::read(m_music + "/Rock/New.mp3"), QByteArray("new"));
        QCOMPARE(texts(tracks()), (QStringList{"A", "b", "New"}));
        QCOMPARE(selectedTrack(), QStringLiteral("b")); // the selection stays

        // The same name again replaces the file; it is listed once.
        GameFolder::write(outside, "newer");
        m_w.dialogs->fileAnswers.enqueue({true, outside, {}});
        click("Command2");
        QCOMPARE(GameFolder::read(m_music + "/Rock/New.mp3"), QByteArray("newer"));
        QCOMPARE(texts(tracks()), (QStringList{"A", "b", "New"}));

        // A file of the station itself: unchanged, no message.
        m_w.dialogs->fileAnswers.enqueue({true, m_music + "/Rock/b.mp3", {}});
        click("Command2");
        QCOMPARE(GameFolder::read(m_music + "/Rock/b.mp3"), QByteArray("b.mp3"));
        QVERIFY(m_w.dialogs->messages.isEmpty());

        // Cancel: nothing copied, nothing said.
        click("Command2");
        QCOMPARE(texts(tracks()), (QStringList{"A", "b", "New"}));
        QVERIFY(m_w.dialogs->messages.isEmpty());
    }

    void importWithoutSelectedTrackSelectsNone()
    {
        pickStation("Rock");
        const QString outside = m_w.game->home() + "/C.mp3";
        GameFolder::write(outside, "c");
        m_w.dialogs->fileAnswers.enqueue({true, outside, {}});
        click("Command2");
        QCOMPARE(texts(tracks()), (QStringList{"A", "b", "C"}));
        QCOMPARE(selectedRow(tracks()), -1);
    }

    void failedImportIsShown()
    {
        pickStation("Rock");
        const QString outside = m_w.game->home() + "/b.mp3";
        GameFolder::write(outside, "other");
        QDir().mkpath(m_music + "/Rock/b.mp3.d");
        // The station was removed after it was listed.
        QDir(m_music + "/Rock").removeRecursively();
        m_w.dialogs->fileAnswers.enqueue({true, outside, {}});
        click("Command2");
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        QCOMPARE(m_w.dialogs->messages[0].style, 48);
        QCOMPARE(m_w.dialogs->messages[0].title, QStringLiteral("Tavelin"));
        QVERIFY(m_w.dialogs->messages[0].text.contains(m_music + "/Rock/b.mp3"));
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
        QCOMPARE(GameFolder::read(target), QByteArray("A.MP3"));
        // Onto the track itself: unchanged.
        m_w.dialogs->fileAnswers.enqueue({true, m_music + "/Rock/A.MP3", {}});
        click("Command3");
        QCOMPARE(GameFolder::read(m_music + "/Rock/A.MP3"), QByteArray("A.MP3"));
        // Onto a folder: shown, nothing lost.
        QDir().mkpath(m_w.game->home() + "/dir.mp3");
        m_w.dialogs->fileAnswers.enqueue({true, m_w.game->home() + "/dir.mp3", {}});
        click("Command3");
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        QVERIFY(m_w.dialogs->messages[0].text.contains(m_w.game->home() + "/dir.mp3"));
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
        QVERIFY(m_w.dialogs->messages[0].text.startsWith(m_music + "/Rock/b.mp3" + QChar(13)));
        QVERIFY(QFileInfo::exists(m_music + "/Rock/b.mp3"));
        QCOMPARE(selectedTrack(), QStringLiteral("b"));

        m_w.dialogs->messageAnswers.enqueue(AnswerYes);
        click("Command1");
        QVERIFY(!QFileInfo::exists(m_music + "/Rock/b.mp3"));
        QCOMPARE(texts(tracks()), QStringList{"A"});
        QCOMPARE(selectedRow(tracks()), -1);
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
        const FakeDialogs::Message &m = m_w.dialogs->messages[1];
        QCOMPARE(m.style, 48);
        QCOMPARE(m.title, QStringLiteral("Tavelin"));
        QVERIFY(m.text.contains(m_music + "/Rock/b.mp3"));
        QVERIFY(QFileInfo(m_music + "/Rock/b.mp3").isDir());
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
        const QByteArray content("\x00\xffraw bytes", 11);
        {
            const int fd = ::open(bytes.constData(), O_CREAT | O_EXCL | O_WRONLY, 0644);
            QVERIFY(fd >= 0);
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
        QCOMPARE(GameFolder::read(target), content);
        QVERIFY(m_w.dialogs->messages.isEmpty());

        m_w.dialogs->messageAnswers.enqueue(AnswerYes);
        click("Command1");
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        const QString question = m_w.dialogs->messages[0].text;
        QVERIFY(question.startsWith(m_music + "/Rock/" + shown + ".mp3" + QChar(13)));
        struct stat st;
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
    void pickFrom(QListView *list, const QString &text)
    {
        const int row = int(texts(list).indexOf(text));
        QVERIFY2(row >= 0, qPrintable(text));
        const QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        QCoreApplication::processEvents();
    }
    void pickStation(const QString &text) { pickFrom(stations(), text); }
    void pickTrack(const QString &text) { pickFrom(tracks(), text); }
    QString selectedTrack()
    {
        const int i = selectedRow(tracks());
        return i < 0 ? QString() : texts(tracks()).at(i);
    }
    QList<bool> buttonStates()
    {
        QCoreApplication::processEvents();
        QList<bool> out;
        for (const char *name : {"Command2", "Command3", "Command1"})
            out << m_w.form->findChild<QWidget *>(name)->isEnabled();
        return out;
    }

    WindowFixture m_w;
    QString m_music;
    QString m_movies;
};

QTEST_MAIN(TestMusic)
#include "tst_music.moc"
