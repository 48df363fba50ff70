// Station names, the station and track listings, and copying.
#include "filecopy.h"
#include "filesizelimit.h"
#include "gamefolder.h"
#include "stations.h"
#include "tracks.h"

#include <QtTest>
#include <sys/stat.h>

class TestMedia : public QObject
{
    Q_OBJECT

private slots:
    void displayNames_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("shown");
        const QList<QPair<QString, QString>> rows = {
            {"cas", "Create a Sim"},
            {"CAS", "Create a Sim"},
            {"collegerock", "College Rock"},
            {"HipHop", "Hip Hop"},
            {"housemix", "House Mix"},
            {"newwave", "New Wave"},
            {"nhood", "Neighborhood"},
            {"rnb", "Rhythm and Blues"},
            {"children", "KidzTube"},
            {"tvChildren", "KidzTube"},
            {"food", "The Yummy Channel"},
            {"Food", "The Yummy Channel"},
            {"tvfood", "The Yummy Channel"},
            {"music", "SimStation Dance"},
            {"TVSBN", "Sim Broadcasting Network"},
            {"tvComedy", "Comedy"},
            {"tvcas", "Cas"},          // the radio names are tested before "tv" goes
            {"tvtv", "Tv"},            // one prefix only
            {"tv", ""},
            {"TV", ""},
            {"80s", "80s"},
            {"CLASSICAL", "Classical"},
            {"NewAge", "Newage"},
            {"", ""},
            {"élan", "Élan"},
        };
        for (const auto &[folder, shown] : rows)
            QTest::newRow(qPrintable(folder.isEmpty() ? "(empty)" : folder)) << folder << shown;
    }
    void displayNames()
    {
        QFETCH(QString, folder);
        QFETCH(QString, shown);
        QCOMPARE(stationDisplayName(folder), shown);
    }

    void trackShownNames_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a.b.mp3") << "a.b.mp3" << "a.b";
        QTest::newRow("Song.MP3") << "Song.MP3" << "Song";
        QTest::newRow(".mp3") << ".mp3" << "";
        QTest::newRow("no dot") << "README" << "README";
    }
    void trackShownNames()
    {
        QFETCH(QString, file);
        QFETCH(QString, shown);
        QCOMPARE(trackShownName(file), shown);
    }

    void stationCatalogue()
    {
        GameFolder game;
        const QString music = game.makeDir("Music");
        QCOMPARE(buildStationCatalogue(music).paths, QStringList{}); // empty folder
        QCOMPARE(buildStationCatalogue(game.game() + "/Nope").names, QStringList{});
        for (const char *d : {"rnb", "Zed", "apple", "tvfood", "Food", ".hidden", "Banana"})
            game.makeDir(QString("Music/") + d);
        GameFolder::write(music + "/file.mp3", "x"); // files are not stations
        const StationCatalogue c = buildStationCatalogue(music);
        QCOMPARE(c.names, (QStringList{"Apple", "Banana", "The Yummy Channel", "Rhythm and Blues",
                                       "The Yummy Channel", "Zed"}));
        QCOMPARE(c.paths, (QStringList{music + "/apple", music + "/Banana", music + "/Food",
                                       music + "/rnb", music + "/tvfood", music + "/Zed"}));
    }

    void trackListing()
    {
        GameFolder game;
        const QString rock = game.makeDir("Music/Rock");
        for (const char *f : {"b.mp3", "A.MP3", "c.Mp3", "d.avi", "e.mp3.txt", ".hidden.mp3",
                              "._copy.mp3", "x.b.mp3", ".mp3"})
            GameFolder::write(rock + '/' + f, "x");
        QDir().mkpath(rock + "/folder.mp3");  // not a file
        TrackFolder tracks;
        tracks.path = rock;
        tracks.pattern = mediaPattern(false);
        tracks.refresh();
        QCOMPARE(tracks.names(), (QStringList{"A.MP3", "b.mp3", "c.Mp3", "x.b.mp3"}));
        tracks.pattern = mediaPattern(true);
        tracks.refresh();
        QCOMPARE(tracks.names(), QStringList{"d.avi"});
        tracks.path = rock + "/gone";
        tracks.refresh();
        QCOMPARE(tracks.count(), 0);
    }

    void copies()
    {
        GameFolder game;
        const QString dir = game.makeDir("Music/Rock");
        const QString source = game.home() + "/new.mp3";
        const QByteArray content(9 * 1024 * 1024 + 17, 'n'); // several chunks
        GameFolder::write(source, content);

        // New file, then replacing an existing one.
        QCOMPARE(copyFileReplacing(source, dir + "/new.mp3").status, CopyResult::Copied);
        QCOMPARE(GameFolder::read(dir + "/new.mp3"), content);
        GameFolder::write(dir + "/old.mp3", "old");
        QVERIFY(copyFileReplacing(source, dir + "/old.mp3").ok());
        QCOMPARE(GameFolder::read(dir + "/old.mp3"), content);

        // Onto itself: nothing changes, and that is no failure.
        const CopyResult self = copyFileReplacing(dir + "/new.mp3", dir + "/new.mp3");
        QCOMPARE(self.status, CopyResult::Unchanged);
        QCOMPARE(GameFolder::read(dir + "/new.mp3"), content);

        // Cancelled half way: the target keeps its old bytes, no partial file.
        GameFolder::write(dir + "/keep.mp3", "keep");
        int calls = 0;
        const CopyResult cancelled = copyFileReplacing(source, dir + "/keep.mp3", [&](qint64 done, qint64 total) {
            ++calls;
            return done < total / 2;
        });
        QCOMPARE(cancelled.status, CopyResult::Cancelled);
        QVERIFY(calls >= 2);
        QCOMPARE(GameFolder::read(dir + "/keep.mp3"), QByteArray("keep"));

        // Failures: no source, a folder as target, a missing folder.
        QCOMPARE(copyFileReplacing(dir + "/none.mp3", dir + "/x.mp3").status, CopyResult::Failed);
        QDir().mkpath(dir + "/folder.mp3");
        const CopyResult onFolder = copyFileReplacing(source, dir + "/folder.mp3");
        QCOMPARE(onFolder.status, CopyResult::Failed);
        QVERIFY(!onFolder.reason.isEmpty());
        QCOMPARE(copyFileReplacing(source, dir + "/no/such/x.mp3").status, CopyResult::Failed);
        QCOMPARE(copyFileReplacing("/dev/zero", dir + "/zero.mp3").status, CopyResult::Failed);
        QVERIFY(!QFileInfo::exists(dir + "/no"));

        // Nothing but the finished files is left in the folder.
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"keep.mp3", "new.mp3", "old.mp3"}));
    }

    // Both ways a copy is made (the kernel's, and reading and writing here, the
    // only way on Windows and macOS), each until the end and into a full disk.
    // A copy that stops short must never take the old file's place.
    void copyPaths_data()
    {
        QTest::addColumn<bool>("kernel");
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("kernel copy") << true << false;
        QTest::newRow("kernel copy, disk full") << true << true;
        QTest::newRow("read and write") << false << false;
        QTest::newRow("read and write, disk full") << false << true;
    }
    void copyPaths()
    {
        QFETCH(bool, kernel);
        QFETCH(bool, diskFull);
        GameFolder game;
        const QString dir = game.makeDir("Music/Rock");
        const QString source = game.home() + "/source.mp3";
        // Several chunks and a short last one, every byte telling its place.
        QByteArray content(9 * 1024 * 1024 + 123, Qt::Uninitialized);
        for (qsizetype i = 0; i < content.size(); ++i)
            content[i] = char((i * 7 + i / 4093) & 0xFF);
        GameFolder::write(source, content);
        const QString target = dir + "/target.mp3";
        GameFolder::write(target, "the player's old track");

        setKernelCopyEnabled(kernel);
        CopyResult result;
        if (diskFull) {
            FileSizeLimit full(1 << 20);
            QVERIFY(full.active());
            result = copyFileReplacing(source, target);
        } else {
            result = copyFileReplacing(source, target);
        }
        setKernelCopyEnabled(true);

        if (diskFull) {
            QCOMPARE(result.status, CopyResult::Failed);
            QVERIFY(!result.reason.isEmpty());
            QCOMPARE(GameFolder::read(target), QByteArray("the player's old track"));
        } else {
            QCOMPARE(result.status, CopyResult::Copied);
            QVERIFY(GameFolder::read(target) == content);
        }
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"target.mp3"});
    }

    // What Import takes: a plain file that exists and is not hidden, copied into
    // the station under its own name.
    void importRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("imported");
        QTest::addColumn<QString>("reason");
        QTest::newRow("plain file") << "Song.mp3" << true << "";
        QTest::newRow("other extension") << "notes.txt" << true << "";
        QTest::newRow("hidden") << ".Song.mp3" << false << "Hidden files are not imported.";
        QTest::newRow("missing") << "Gone.mp3" << false << "There is no such file.";
        QTest::newRow("folder") << "Folder.mp3" << false << "It is a folder, not a file.";
        QTest::newRow("pipe") << "Pipe.mp3" << false << "It is not a plain file.";
    }
    void importRules()
    {
        QFETCH(QString, name);
        QFETCH(bool, imported);
        QFETCH(QString, reason);
        GameFolder game;
        const QString station = game.makeDir("Music/Rock");
        const QString from = game.home() + "/Downloads";
        QDir().mkpath(from);
        for (const char *file : {"Song.mp3", "notes.txt", ".Song.mp3"})
            GameFolder::write(from + '/' + file, file);
        QDir().mkpath(from + "/Folder.mp3");
        QCOMPARE(::mkfifo(QFile::encodeName(from + "/Pipe.mp3").constData(), 0600), 0);

        const QString source = from + '/' + name;
        QCOMPARE(importTarget(source, station), station + '/' + name);
        const CopyResult result = importTrack(source, station);
        QCOMPARE(result.ok(), imported);
        QCOMPARE(result.reason, reason);
        QCOMPARE(QFileInfo::exists(station + '/' + name), imported);
        if (imported)
            QCOMPARE(GameFolder::read(station + '/' + name), name.toUtf8());
    }
};

QTEST_GUILESS_MAIN(TestMedia)
#include "tst_media.moc"
