// Station names, the station and track listings, and copying.
#include "filecopy.h"
#include "filesizelimit.h"
#include "gamefolder.h"
#include "stations.h"
#include "tracks.h"

#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
// A file or folder made by its name's bytes, and removed the same way: Qt cannot
// reach a name that is not valid UTF-8, so a temporary folder holding one could
// not be removed.
class RawEntry
{
public:
    enum Kind { File, Folder };
    RawEntry(const QByteArray &path, Kind kind)
        : m_path(path)
        , m_kind(kind)
    {
        if (kind == Folder) {
            m_made = ::mkdir(path.constData(), 0755) == 0;
        } else {
            const int fd = ::open(path.constData(), O_CREAT | O_EXCL | O_WRONLY, 0644);
            m_made = fd >= 0 && ::write(fd, "raw", 3) == 3;
            if (fd >= 0)
                ::close(fd);
        }
    }
    ~RawEntry() { m_kind == Folder ? ::rmdir(m_path.constData()) : ::unlink(m_path.constData()); }
    RawEntry(const RawEntry &) = delete;
    RawEntry &operator=(const RawEntry &) = delete;
    bool made() const { return m_made; }

private:
    QByteArray m_path;
    Kind m_kind;
    bool m_made = false;
};
} // namespace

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
            {"TVÉlan", "Élan"},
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
        QCOMPARE(buildStationCatalogue(music).paths(), QStringList{}); // empty folder
        QCOMPARE(buildStationCatalogue(game.game() + "/Nope").names(), QStringList{});
        for (const char *d : {"rnb", "Zed", "apple", "tvfood", "Food", ".hidden", "Banana"})
            game.makeDir(QString("Music/") + d);
        GameFolder::write(music + "/file.mp3", "x"); // files are not stations
        // A link to a folder is a station; a broken link and a link to a file are not.
        QVERIFY(QFile::link(game.home(), music + "/Linked"));
        QVERIFY(QFile::link(music + "/gone", music + "/Broken"));
        QVERIFY(QFile::link(music + "/file.mp3", music + "/FileLink"));
        // A name that is not valid UTF-8: no path the program can import into
        // reaches it, so it is not offered.
        const RawEntry invalid(QFile::encodeName(music) + "/Caf\xe9", RawEntry::Folder);
        QVERIFY(invalid.made());
        const StationCatalogue c = buildStationCatalogue(music);
        QCOMPARE(c.names(), (QStringList{"Apple", "Banana", "The Yummy Channel", "Linked",
                                       "Rhythm and Blues", "The Yummy Channel", "Zed"}));
        QCOMPARE(c.paths(), (QStringList{music + "/apple", music + "/Banana", music + "/Food",
                                       music + "/Linked", music + "/rnb", music + "/tvfood",
                                       music + "/Zed"}));
    }

    void trackListing()
    {
        GameFolder game;
        const QString rock = game.makeDir("Music/Rock");
        for (const char *f : {"b.mp3", "A.MP3", "c.Mp3", "d.avi", "e.mp3.txt", ".hidden.mp3",
                              "._copy.mp3", "x.b.mp3", ".mp3", "mp3", "f.mp3x"})
            GameFolder::write(rock + '/' + f, "x");
        QDir().mkpath(rock + "/folder.mp3");  // not a file
        // Links are followed: to a file it is a track, to a folder or nowhere it is not.
        QVERIFY(QFile::link(rock + "/b.mp3", rock + "/linked.mp3"));
        QVERIFY(QFile::link(rock + "/folder.mp3", rock + "/dir link.mp3"));
        QVERIFY(QFile::link(rock + "/gone.mp3", rock + "/broken.mp3"));
        QCOMPARE(::mkfifo(QFile::encodeName(rock + "/pipe.mp3").constData(), 0600), 0);
        TrackFolder tracks;
        tracks.path = rock;
        tracks.pattern = mediaPattern(false);
        tracks.refresh();
        QCOMPARE(tracks.names(), (QStringList{"A.MP3", "b.mp3", "c.Mp3", "linked.mp3", "x.b.mp3"}));
        QCOMPARE(tracks.shownNames(), (QStringList{"A", "b", "c", "linked", "x.b"}));
        QCOMPARE(tracks.fullPath(1), rock + "/b.mp3");
        QVERIFY(tracks.isExact(1));
        tracks.pattern = mediaPattern(true);
        tracks.refresh();
        QCOMPARE(tracks.names(), QStringList{"d.avi"});
        tracks.path = rock + "/gone";
        tracks.refresh();
        QCOMPARE(tracks.count(), 0);
        tracks.path.clear();
        tracks.refresh();
        QCOMPARE(tracks.count(), 0);
    }

    // Qt's own listings leave out names that are not valid UTF-8. Such a track is
    // listed with U+FFFD, and its bytes still reach the file.
    void trackWithInvalidName()
    {
        GameFolder game;
        const QString rock = game.makeDir("Music/Rock");
        const QByteArray bytes = QFile::encodeName(rock) + "/caf\xe9.mp3";
        const RawEntry track(bytes, RawEntry::File);
        QVERIFY(track.made());
        GameFolder::write(rock + "/cafe.mp3", "x");
        TrackFolder tracks;
        tracks.path = rock;
        tracks.pattern = mediaPattern(false);
        tracks.refresh();
        QCOMPARE(tracks.shownNames(), (QStringList{"cafe", u"caf\uFFFD"_s}));
        QCOMPARE(tracks.fullPath(1), rock + u"/caf\uFFFD.mp3"_s);
        QVERIFY(tracks.isExact(0));
        QVERIFY(!tracks.isExact(1));
        QCOMPARE(tracks.nativePath(1), bytes);
        QVERIFY(!QFileInfo::exists(tracks.fullPath(1))); // why the bytes are kept
    }

    // The order is the one of the names' case foldings (ties in code-unit order),
    // for pure-ASCII names, which compare byte by byte, and others alike.
    void trackOrder()
    {
        GameFolder game;
        const QString rock = game.makeDir("Music/Rock");
        const QStringList names = {
            "b", "B", "a", "_", "Z", "z1", "[", "`", "{", "0", "10", "9", " lead", "Ab", "aB",
            u"\u00e9"_s, u"\u00c9"_s, u"e\u0301"_s, u"\u00e4"_s, u"\u00c4x"_s, u"\u212a"_s, "k",
            "K", u"\u017f"_s, "s", u"\u00df"_s, "ss", u"\u03a3"_s, u"\u03c3"_s, u"\u03c2"_s,
            u"\U0001F3B5"_s, u"\uFF21"_s, "Track 10", "track 9", "Track 09",
            // Around the letters, and names alike in their first sixteen bytes.
            "@", "[x", "\x7f", "abcdefghijklmnop", "ABCDEFGHIJKLMNOPq", "abcdefghijklmnoP",
            u"abcdefghijklmnop\u00e9"_s, u"abcdefghijklmno\u00e9"_s, "Track 0000000000001",
            "track 0000000000002", "Track 00000000000010",
        };
        for (const QString &name : names)
            GameFolder::write(rock + '/' + name + ".mp3", "x");
        QStringList expected = names;
        for (QString &name : expected)
            name += ".mp3";
        std::sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
            const QString fa = a.toCaseFolded();
            const QString fb = b.toCaseFolded();
            return fa != fb ? fa < fb : a < b;
        });
        TrackFolder tracks;
        tracks.path = rock;
        tracks.pattern = mediaPattern(false);
        tracks.refresh();
        QCOMPARE(tracks.names(), expected);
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
