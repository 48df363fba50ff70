// Station names, the station and track listings, and copying.
#include "tests/support/faultshim.h"
#include "media/filecopy.h"
#include "media/importrules.h"
#include "tests/support/fakedialogs.h"
#include "tests/support/filesizelimit.h"
#include "files/filewrite.h"
#include "tests/support/gamefolder.h"
#include "media/stations.h"
#include "media/tracks.h"

#include "tests/support/devicenodes.h"

#include <QtTest>
#include <csignal>
#include <ctime>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
// Content of several chunks and a short last one, every byte telling its place.
QByteArray telltaleBytes(qsizetype size)
{
    QByteArray content(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < content.size(); ++i)
        content[i] = char((i * 7 + i / 4093) & 0xFF);
    return content;
}

// Runs `work` in a child process and returns how it ended: its exit code, or
// minus the signal that killed it.
template<typename Work>
int inChild(Work work)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(work());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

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
// The whole value of an extended attribute; empty when there is none.
QByteArray attribute(const QByteArray &path, const char *name)
{
    const ssize_t size = ::getxattr(path.constData(), name, nullptr, 0);
    if (size <= 0)
        return {};
    QByteArray value(qsizetype(size), Qt::Uninitialized);
    const ssize_t got = ::getxattr(path.constData(), name, value.data(), size_t(value.size()));
    value.truncate(qsizetype(std::max<ssize_t>(got, 0)));
    return value;
}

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
            {"tv", "tv"},              // nothing left: the folder's own name
            {"TV", "TV"},
            {"Tv", "Tv"},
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

    // The names the track list shows, read through the listing the window uses:
    // the file name without its last extension, whatever the extension's case.
    void trackShownNames_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a.b.mp3") << "a.b.mp3" << "a.b";
        QTest::newRow("Song.MP3") << "Song.MP3" << "Song";
        QTest::newRow("twice") << "x.mp3.mp3" << "x.mp3";
        QTest::newRow("blanks kept") << " spaced .mp3" << " spaced ";
        QTest::newRow("not ASCII") << u"\u00c9t\u00e9.Mp3"_s << u"\u00c9t\u00e9"_s;
    }
    void trackShownNames()
    {
        QFETCH(QString, file);
        QFETCH(QString, shown);
        GameFolder game;
        const QString rock = game.makeDir("Music/Rock");
        GameFolder::write(rock + '/' + file, "x");
        TrackFolder tracks;
        tracks.path = rock;
        tracks.pattern = mediaPattern(false);
        tracks.refresh();
        QCOMPARE(tracks.count(), 1);
        QCOMPARE(tracks.shownName(0), shown);
        QCOMPARE(tracks.shownNames(), QStringList{shown});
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
            // Around eight and sixteen bytes of the whole name (".mp3" included),
            // where the numbers of a name's start end.
            "abcdefg", "abcdefgh", "ABCDEFGH1", "abcdefgH", "abcdefg\x7f", "abcd", "abcde",
            "abcde.mp1", "Abcde.mp3", "abcdefghijkl", "abcdefghijklm", "abcdefghijkl.mp1",
            // Names alike up to a letter past ASCII and different after it: that
            // letter, not what follows, decides.
            u"a\u00e8z"_s, u"a\u00e9a"_s, u"a\u00c9b"_s, u"ab\u00e9"_s,
            // Letters past ASCII that fold into ASCII, beside the ASCII names they
            // fold to, at the start and at the sixteenth unit; a folding longer
            // than its name across that unit.
            u"\u212aabcdefghijklmnop"_s, "kabcdefghijklmnoq", u"abcdefghijklmno\u017f"_s,
            "abcdefghijklmnos", "abcdefghijklmnoS1", u"abcdefghijklmn\u00dfx"_s, "abcdefghijklmnssa",
            u"abcdefghijklmnopqrstuvw\u00e9"_s, "ABCDEFGHIJKLMNOPQRSTUVWz",
            u"x\U0001F3B5"_s, u"x\uFF21"_s, u"x\u00ff"_s,
            // Names alike in a long start, as one album's tracks are, some alike
            // but for case to their ends.
            "Artist Name - Album Title - 01 Intro", "artist name - album title - 01 intro",
            "Artist Name - Album Title - 01 Intro (Live)", "Artist Name - Album Title - 02 Song",
            "ARTIST NAME - ALBUM TITLE - 10", "Artist Name - Album Title - 1",
            "Artist Name - Album Title - 01 Intro Reprise", "Artist Name - Album Title - 01 INTRO!",
            "Artist Name - Album Title - 01 Introa", "Artist Name - Album Title - 01 IntroB",
        };
        for (const QString &name : names)
            GameFolder::write(rock + '/' + name + ".mp3", "x");
        QStringList expected = names;
        for (QString &name : expected)
            name += ".mp3";
        const auto byFolding = [](const QString &a, const QString &b) {
            const QString fa = a.toCaseFolded();
            const QString fb = b.toCaseFolded();
            return fa != fb ? fa < fb : a < b;
        };
        std::sort(expected.begin(), expected.end(), byFolding);
        TrackFolder tracks;
        tracks.path = rock;
        tracks.pattern = mediaPattern(false);
        tracks.refresh();
        QCOMPARE(tracks.names(), expected);

        // The same names without a suffix, as the station list takes folders:
        // they end in the letters that tell them apart.
        const QString plain = game.makeDir("Plain");
        for (const QString &name : names)
            GameFolder::write(plain + '/' + name, "x");
        QStringList bare = names;
        std::sort(bare.begin(), bare.end(), byFolding);
        const FolderListing listing = FolderListing::read(plain, FolderListing::Files);
        QStringList listed;
        for (qsizetype i = 0; i < listing.count(); ++i)
            listed << listing.name(i);
        QCOMPARE(listed, bare);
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
        if (canMakeDevices()) {
            QVERIFY(makeCharDeviceAt(game.home() + "/device"));
            QCOMPARE(copyFileReplacing(game.home() + "/device", dir + "/zero.mp3").status,
                     CopyResult::Failed);
        }
        QVERIFY(!QFileInfo::exists(dir + "/no"));

        // Nothing but the finished files is left in the folder.
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"keep.mp3", "new.mp3", "old.mp3"}));
    }

    // Every way a copy is made (the kernel's, and reading and writing here, the
    // only way on Windows and macOS), with and without unnamed temporaries, each
    // until the end and into the faults that must stop it: a full disk, a sync
    // that fails, a chunk's write-back that fails. A copy that stops short must
    // never take the old file's place, nor leave a partial file behind.
    void copyPaths_data()
    {
        QTest::addColumn<bool>("kernel");
        QTest::addColumn<bool>("unnamed");
        QTest::addColumn<QString>("fault");
        for (bool kernel : {true, false})
            for (bool unnamed : {true, false})
                for (const char *fault : {"", "disk full", "sync fails", "write-back fails"}) {
                    const QString row = QString(kernel ? "kernel copy" : "read and write")
                        + (unnamed ? "" : ", named temporary") + (*fault ? ", " : "") + fault;
                    QTest::newRow(qPrintable(row)) << kernel << unnamed << QString(fault);
                }
    }
    void copyPaths()
    {
        QFETCH(bool, kernel);
        QFETCH(bool, unnamed);
        QFETCH(QString, fault);
        if ((!unnamed || fault.startsWith("sync") || fault.startsWith("write-back"))
            && !Fault::available())
            QSKIP("needs the fault shim (run through ctest)");
        GameFolder game;
        const QString dir = game.makeDir("Music/Rock");
        const QString source = game.home() + "/source.mp3";
        const QByteArray content = telltaleBytes(9 * 1024 * 1024 + 123);
        GameFolder::write(source, content);
        const QString target = dir + "/target.mp3";
        GameFolder::write(target, "the player's old track");

        setKernelCopyEnabled(kernel);
        CopyResult result;
        {
            Fault named(unnamed ? nullptr : Fault::NoTmpFile);
            Fault failing(fault == "sync fails" ? Fault::Sync
                          : fault == "write-back fails" ? Fault::WriteBack : nullptr);
            // A clone has no chunks to write back, on disks that can make one.
            Fault chunked(fault == "write-back fails" ? Fault::NoClone : nullptr);
            if (fault == "disk full") {
                FileSizeLimit full(1 << 20);
                QVERIFY(full.active());
                result = copyFileReplacing(source, target);
            } else {
                result = copyFileReplacing(source, target);
            }
        }
        setKernelCopyEnabled(true);

        if (fault.isEmpty()) {
            QCOMPARE(result.status, CopyResult::Copied);
            QVERIFY(GameFolder::read(target) == content);
        } else {
            QCOMPARE(result.status, CopyResult::Failed);
            QCOMPARE(result.reason, fault == "disk full" ? QString("File too large")
                                                         : QString("Input/output error"));
            QCOMPARE(GameFolder::read(target), QByteArray("the player's old track"));
        }
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{"target.mp3"});
    }

    // A copy killed part way leaves at most one file of ours, hidden and named
    // for its target, where the system cannot make unnamed files. The next write
    // in that folder removes it and other leftovers of ours, and nothing else:
    // not another program's files, not a leftover that is a link or a folder,
    // not one that a running copy is writing (it holds a lock on it, or, where
    // the file system has no locks, has just written to it).
    // A write clears only its own file's leftovers, compared byte for byte: when
    // the file is a link, in the target's folder, and nothing of the player's
    // that merely looks like a leftover.
    void cleanUpThroughALinkTakesOnlyItsOwnLeftovers()
    {
        GameFolder game;
        const QString dir = game.makeDir("Config");
        const QString outside = game.home() + "/elsewhere";
        GameFolder::write(outside + "/real.cheat", "old");
        QVERIFY(QFile::link(outside + "/real.cheat", dir + "/userStartup.cheat"));
        const QStringList players = {".notes.tavelin-part", ".Real.cheat.tavelin-part",
                                     ".real.cheat.x.tavelin-part", ".userStartup.cheat.tavelin-part"};
        const QStringList leftovers = {".real.cheat.tavelin-part", ".real.cheat.q1W2e3R4.tavelin-part"};
        for (const QString &name : players + leftovers)
            GameFolder::write(outside + '/' + name, "x");

        QCOMPARE(replaceFileContents(dir + "/userStartup.cheat", "new"), QString());
        QCOMPARE(GameFolder::read(outside + "/real.cheat"), QByteArray("new"));
        QVERIFY(QFileInfo(dir + "/userStartup.cheat").isSymLink());
        for (const QString &name : players)
            QVERIFY2(GameFolder::read(outside + '/' + name) == "x", qPrintable(name));
        for (const QString &name : leftovers)
            QVERIFY2(!QFileInfo::exists(outside + '/' + name), qPrintable(name));
    }

    // Something at the temporary's name that the write may not remove makes it
    // use another name; the thing stays as it is.
    void occupiedTemporaryNameIsLeftAlone_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("unnamed");
        for (const bool unnamed : {true, false}) {
            const char *how = unnamed ? ", unnamed temporaries" : ", named temporaries";
            for (const char *what : {"link", "folder", "pipe", "locked file"})
                QTest::newRow(qPrintable(what + QString(how))) << QString(what) << unnamed;
        }
    }
    void occupiedTemporaryNameIsLeftAlone()
    {
        QFETCH(QString, what);
        QFETCH(bool, unnamed);
        if (!unnamed && !Fault::available())
            QSKIP("needs the fault shim (run through ctest)");
        Fault named(unnamed ? nullptr : Fault::NoTmpFile);
        GameFolder game;
        const QString dir = game.makeDir("Config");
        const QString file = dir + "/userStartup.cheat";
        const QString occupied = dir + "/.userStartup.cheat.tavelin-part";
        GameFolder::write(file, "old");
        GameFolder::write(game.home() + "/outside", "outside");
        int locked = -1;
        if (what == "link")
            QVERIFY(QFile::link(game.home() + "/outside", occupied));
        else if (what == "folder")
            QVERIFY(QDir().mkpath(occupied));
        else if (what == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(occupied).constData(), 0600), 0);
        else {
            GameFolder::write(occupied, "being written");
            locked = ::open(QFile::encodeName(occupied).constData(), O_RDONLY);
            QCOMPARE(::flock(locked, LOCK_EX), 0);
        }
        struct stat before;
        QCOMPARE(::lstat(QFile::encodeName(occupied).constData(), &before), 0);

        for (const QByteArray &bytes : {QByteArray("first"), QByteArray("second")}) {
            QCOMPARE(replaceFileContents(file, bytes), QString());
            QCOMPARE(GameFolder::read(file), bytes);
        }
        if (locked >= 0)
            ::close(locked);
        struct stat after;
        QCOMPARE(::lstat(QFile::encodeName(occupied).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(GameFolder::read(game.home() + "/outside"), QByteArray("outside"));
        // Nothing else is left behind.
        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{".userStartup.cheat.tavelin-part", "userStartup.cheat"}));
    }

    // Behind a link a save replaces only a plain file, or makes a missing one:
    // a pipe, a device or a folder the link leads to stays as it is.
    void saveBehindALinkOnlyOverAPlainFile_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("saved");
        QTest::newRow("plain file") << "file" << true;
        QTest::newRow("nothing (dangling link)") << "missing" << true;
        QTest::newRow("pipe") << "pipe" << false;
        QTest::newRow("device") << "device" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("link to a pipe") << "link to a pipe" << false;
    }
    void saveBehindALinkOnlyOverAPlainFile()
    {
        QFETCH(QString, what);
        QFETCH(bool, saved);
        GameFolder game;
        const QString dir = game.makeDir("");
        const QString target = game.home() + "/outside/thing";
        QVERIFY(QDir().mkpath(game.home() + "/outside"));
        const QByteArray name = QFile::encodeName(target);
        if (what == "file")
            GameFolder::write(target, "old");
        else if (what == "pipe")
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else if (what == "device" && !makeCharDeviceAt(target))
            QSKIP("Only root can make a device node.");
        else if (what == "folder")
            QVERIFY(QDir().mkpath(target));
        else if (what == "link to a pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(target + "-pipe").constData(), 0600), 0);
            QVERIFY(QFile::link(target + "-pipe", target));
        }
        const QString link = dir + "/userBkg.bmp";
        QVERIFY(QFile::link(target, link));
        struct stat before {};
        ::lstat(name.constData(), &before);

        const QString reason = replaceFileContents(link, "new");
        QVERIFY(QFileInfo(link).isSymLink());
        if (saved) {
            QCOMPARE(reason, QString());
            QCOMPARE(GameFolder::read(target), QByteArray("new"));
            return;
        }
        QVERIFY(!reason.isEmpty());
        struct stat after;
        QCOMPARE(::lstat(name.constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        if (what == "link to a pipe")
            QVERIFY(!QFileInfo(target + "-pipe").isFile());
    }

    // A save keeps the old file's extended attributes, its access control list
    // among them, as it keeps its mode: short ones, and ones longer than the
    // first guess of their size, which are asked for again at their own size.
    void saveKeepsExtendedAttributes_data()
    {
        QTest::addColumn<int>("noteSize");
        QTest::addColumn<int>("aclUsers"); // named users in the list, each 8 bytes
        QTest::newRow("short") << 4 << 1;
        QTest::newRow("over 256 bytes") << 1000 << 40;
    }
    void saveKeepsExtendedAttributes()
    {
        QFETCH(int, noteSize);
        QFETCH(int, aclUsers);
        GameFolder game;
        const QString file = game.makeDir("Config") + "/userStartup.cheat";
        GameFolder::write(file, "old");
        const QByteArray name = QFile::encodeName(file);
        QCOMPARE(::chmod(name.constData(), 0640), 0);
        QByteArray note(noteSize, 'n');
        if (::setxattr(name.constData(), "user.tavelin.note", note.constData(), size_t(note.size()), 0) != 0)
            QSKIP("This file system has no user attributes.");
        // An access control list: the owner, named users with read, the group,
        // the mask and everyone else (the kernel's own format, version 2).
        struct Entry { quint16 tag; quint16 perm; quint32 id; };
        std::vector<Entry> entries{{0x01, 6, quint32(-1)}};
        for (int i = 0; i < aclUsers; ++i)
            entries.push_back({0x02, 4, quint32(60000 + i)});
        entries.insert(entries.end(), {{0x04, 4, quint32(-1)}, {0x10, 4, quint32(-1)}, {0x20, 0, quint32(-1)}});
        QByteArray acl("\x02\0\0\0", 4);
        acl.append(reinterpret_cast<const char *>(entries.data()), qsizetype(entries.size() * sizeof(Entry)));
        const bool hasAcl =
            ::setxattr(name.constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0) == 0;

        QCOMPARE(replaceFileContents(file, "new"), QString());
        QCOMPARE(GameFolder::read(file), QByteArray("new"));
        QCOMPARE(attribute(name, "user.tavelin.note"), note);
        if (hasAcl)
            QCOMPARE(attribute(name, "system.posix_acl_access"), acl);
        struct stat st;
        QCOMPARE(::stat(name.constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0640));
    }

    // An attribute that cannot be given to the new file fails the save: the old
    // file stays, with its attributes, rather than be replaced by one without.
    void failedAttributeCopyFailsTheSave()
    {
        if (!Fault::available())
            QSKIP("Run through ctest: the fault shim is preloaded there.");
        GameFolder game;
        const QString file = game.makeDir("Config") + "/userStartup.cheat";
        GameFolder::write(file, "old");
        const QByteArray name = QFile::encodeName(file);
        if (::setxattr(name.constData(), "user.tavelin.note", "kept", 4, 0) != 0)
            QSKIP("This file system has no user attributes.");
        {
            const Fault noAttributes(Fault::SetAttribute, "5");
            QCOMPARE(replaceFileContents(file, "new"), qt_error_string(EIO));
        }
        QCOMPARE(GameFolder::read(file), QByteArray("old"));
        QCOMPARE(attribute(name, "user.tavelin.note"), QByteArray("kept"));
        QCOMPARE(QDir(game.game() + "/Config").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"userStartup.cheat"});
    }

    void killedCopyLeavesOnlyItsOwnTemporary_data()
    {
        QTest::addColumn<bool>("unnamed");
        QTest::addColumn<bool>("locks");
        QTest::newRow("unnamed temporaries") << true << true;
        QTest::newRow("named temporaries") << false << true;
        QTest::newRow("named temporaries, no locks") << false << false;
    }
    void killedCopyLeavesOnlyItsOwnTemporary()
    {
        QFETCH(bool, unnamed);
        QFETCH(bool, locks);
        if (!Fault::available())
            QSKIP("needs the fault shim (run through ctest)");
        Fault named(unnamed ? nullptr : Fault::NoTmpFile);
        Fault lockless(locks ? nullptr : Fault::NoLocks);
        GameFolder game;
        const QString dir = game.makeDir("Music/Rock");
        const QString source = game.home() + "/source.mp3";
        GameFolder::write(source, telltaleBytes(9 * 1024 * 1024));
        GameFolder::write(dir + "/target.mp3", "old");

        const int ended = inChild([&] {
            copyFileReplacing(source, dir + "/target.mp3", [](qint64, qint64) {
                ::raise(SIGKILL); // after the first chunk
                return true;
            });
            return 0;
        });
        QCOMPARE(ended, -SIGKILL);
        QCOMPARE(GameFolder::read(dir + "/target.mp3"), QByteArray("old"));
        const QStringList leftAfterKill = QDir(dir).entryList(QDir::Files | QDir::Hidden);
        const QStringList expectedLeft = unnamed
            ? QStringList{"target.mp3"}
            : QStringList{".target.mp3.tavelin-part", "target.mp3"};
        QCOMPARE(leftAfterKill, expectedLeft);

        // Leftovers of earlier writes of the file written next, and files that
        // only look like them: other files' leftovers (those go when that file is
        // written), other letter case, other random parts.
        const QStringList stale = {".other.mp3.tavelin-part", ".other.mp3.Ab3dE6gH.tavelin-part"};
        const QStringList others = {".old.mp3.tavelin-part", ".target.mp3.tavelin-part",
                                    "target.mp3.AbC123", "other.mp3.tavelin-part",
                                    ".other.mp3.tavelin-part.bak", ".tavelin-part",
                                    ".Other.mp3.tavelin-part", ".other.MP3.tavelin-part",
                                    ".other.mp3.Tavelin-Part", ".other.mp3.abc.tavelin-part",
                                    ".other.mp3.Ab3dE6g!.tavelin-part", ".other.mp3..tavelin-part"};
        for (const QString &name : stale + others)
            GameFolder::write(dir + '/' + name, "x");
        // Without locks, only time tells a leftover from a file being written.
        if (!locks) {
            const timespec anHourAgo{::time(nullptr) - 3600, 0};
            const timespec times[2] = {anHourAgo, anHourAgo};
            for (const QString &name : stale)
                QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(dir + '/' + name).constData(),
                                     times, 0), 0);
        }
        QDir().mkpath(dir + "/.other.mp3.Folder00.tavelin-part");
        GameFolder::write(game.home() + "/outside.mp3", "outside");
        QVERIFY(QFile::link(game.home() + "/outside.mp3", dir + "/.other.mp3.Link0000.tavelin-part"));
        QVERIFY(::mkfifo(QFile::encodeName(dir + "/.other.mp3.Pipe0000.tavelin-part").constData(), 0600) == 0);
        // One being written by a copy that is still running.
        GameFolder::write(dir + "/.other.mp3.Running0.tavelin-part", "running");
        const int running = ::open(QFile::encodeName(dir + "/.other.mp3.Running0.tavelin-part").constData(),
                                   O_RDONLY);
        QVERIFY(running >= 0);
        QCOMPARE(::flock(running, LOCK_EX) == 0, locks);

        QCOMPARE(copyFileReplacing(source, dir + "/other.mp3").status, CopyResult::Copied);
        ::close(running);
        for (const QString &name : stale)
            QVERIFY2(!QFileInfo::exists(dir + '/' + name), qPrintable(name));
        for (const QString &name : others)
            QCOMPARE(GameFolder::read(dir + '/' + name), QByteArray("x"));
        QVERIFY(QFileInfo(dir + "/.other.mp3.Folder00.tavelin-part").isDir());
        QVERIFY(QFileInfo(dir + "/.other.mp3.Link0000.tavelin-part").isSymLink());
        QCOMPARE(GameFolder::read(game.home() + "/outside.mp3"), QByteArray("outside"));
        QVERIFY(QFileInfo::exists(dir + "/.other.mp3.Pipe0000.tavelin-part"));
        QCOMPARE(GameFolder::read(dir + "/.other.mp3.Running0.tavelin-part"), QByteArray("running"));
    }

    // Past the file size limit the system stops a writer with SIGXFSZ unless the
    // program ignores it, as the program does at start-up; the copy then fails
    // with the system's reason.
    void fileSizeLimitIsAFailureNotADeath_data()
    {
        QTest::addColumn<bool>("ignored");
        QTest::newRow("signal left as it is") << false;
        QTest::newRow("start-up ignores it") << true;
    }
    void fileSizeLimitIsAFailureNotADeath()
    {
        QFETCH(bool, ignored);
        GameFolder game;
        const QString dir = game.makeDir("Music/Rock");
        const QString source = game.home() + "/source.mp3";
        GameFolder::write(source, telltaleBytes(3 * 1024 * 1024));
        GameFolder::write(dir + "/target.mp3", "old");
        const int ended = inChild([&] {
            ::signal(SIGXFSZ, SIG_DFL);
            if (ignored)
                ignoreFileSizeSignal();
            rlimit limit{1 << 20, RLIM_INFINITY};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 1 << 20;
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 2;
            const CopyResult result = copyFileReplacing(source, dir + "/target.mp3");
            return result.status == CopyResult::Failed && result.reason == "File too large" ? 0 : 1;
        });
        QCOMPARE(ended, ignored ? 0 : -SIGXFSZ);
        QCOMPARE(GameFolder::read(dir + "/target.mp3"), QByteArray("old"));
    }

    // What Import takes: a plain file of the mode's kind that exists and is not
    // hidden, copied into the station under its own name; the rest is refused
    // with its reason and nothing is copied.
    void importRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("imported");
        QTest::addColumn<QString>("reason");
        QTest::newRow("plain file") << "Song.mp3" << true << "";
        QTest::newRow("other extension") << "notes.txt" << false << wrongExtensionReason("mp3");
        QTest::newRow("hidden") << ".Song.mp3" << false << "Hidden files are not imported.";
        QTest::newRow("missing") << "Gone.mp3" << false << "There is no such file.";
        QTest::newRow("folder") << "Folder.mp3" << false << "It is a folder, not a file.";
        QTest::newRow("pipe") << "Pipe.mp3" << false << "It is a pipe, not a plain file.";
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
            GameFolder::write(from + '/' + file, QByteArray("ID3") + file);
        QDir().mkpath(from + "/Folder.mp3");
        QCOMPARE(::mkfifo(QFile::encodeName(from + "/Pipe.mp3").constData(), 0600), 0);

        const QString source = from + '/' + name;
        FakeDialogs dialogs;
        const ImportPlan plan = planImport({QFile::encodeName(source)}, station, u"mp3"_s, dialogs);
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(plan.copies.size(), imported ? 1 : 0);
        QCOMPARE(plan.refused.size(), imported ? 0 : 1);
        if (!imported) {
            QCOMPARE(plan.refused.constFirst().reason, reason);
        } else {
            QCOMPARE(plan.copies.constFirst().target, station + '/' + name);
            QCOMPARE(copyIntoStation(plan.copies.constFirst()).status, CopyResult::Copied);
            QCOMPARE(GameFolder::read(station + '/' + name), "ID3" + name.toUtf8());
        }
        QCOMPARE(QFileInfo::exists(station + '/' + name), imported);
    }

    // A track that is a link to a file elsewhere (the player's music library) is
    // replaced by the imported file; nothing outside the game's folder changes.
    // Export writes where the player chose, through a link too.
    void importReplacesALinkNotItsTarget_data()
    {
        QTest::addColumn<QString>("pointsTo");
        QTest::newRow("a file outside") << "Library/Song.mp3";
        QTest::newRow("nothing") << "Library/Gone.mp3";
        QTest::newRow("a folder outside") << "Library";
    }
    void importReplacesALinkNotItsTarget()
    {
        QFETCH(QString, pointsTo);
        GameFolder game;
        const QString station = game.makeDir("Music/Rock");
        const QString library = game.home() + "/Library";
        GameFolder::write(library + "/Song.mp3", "the library's own song");
        const QString track = station + "/Song.mp3";
        QVERIFY(QFile::link(game.home() + '/' + pointsTo, track));
        const QString source = game.home() + "/Downloads/Song.mp3";
        GameFolder::write(source, "the new song");

        QCOMPARE(copyIntoStation({QFile::encodeName(source), track}).status, CopyResult::Copied);
        QVERIFY(!QFileInfo(track).isSymLink());
        QCOMPARE(GameFolder::read(track), QByteArray("the new song"));
        QCOMPARE(GameFolder::read(library + "/Song.mp3"), QByteArray("the library's own song"));
        QCOMPARE(QDir(library).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Song.mp3"});

        // The player named a link as Export's target: the file behind it is written.
        const QString chosen = game.home() + "/chosen.mp3";
        QVERIFY(QFile::link(library + "/Song.mp3", chosen));
        QCOMPARE(copyFileReplacing(track, chosen).status, CopyResult::Copied);
        QVERIFY(QFileInfo(chosen).isSymLink());
        QCOMPARE(GameFolder::read(library + "/Song.mp3"), QByteArray("the new song"));
    }

    // What Import takes, from a file's first bytes: a table of small fixtures.
    void mediaKindFromFirstBytes_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("looksRight");
        const QByteArray frame("\xFF\xFB\x90\x64", 4); // MPEG-1 layer III, 128 kbit/s, 44.1 kHz
        QTest::newRow("mp3 with ID3 tag") << QByteArray("ID3\x04\x00\x00\x00\x00\x00\x21", 10) << "mp3" << true;
        QTest::newRow("mp3 frame header") << frame << "mp3" << true;
        QTest::newRow("MP3 in capitals") << frame << "MP3" << true;
        QTest::newRow("mpeg-2.5 layer III") << QByteArray("\xFF\xE3\x18\xC4", 4) << "mp3" << true;
        QTest::newRow("reserved version") << QByteArray("\xFF\xEB\x90\x64", 4) << "mp3" << false;
        QTest::newRow("reserved layer") << QByteArray("\xFF\xF9\x90\x64", 4) << "mp3" << false;
        QTest::newRow("bad bit rate") << QByteArray("\xFF\xFB\xF0\x64", 4) << "mp3" << false;
        QTest::newRow("reserved sample rate") << QByteArray("\xFF\xFB\x9C\x64", 4) << "mp3" << false;
        QTest::newRow("half a header") << QByteArray("\xFF\xFB", 2) << "mp3" << false;
        QTest::newRow("ogg named mp3") << QByteArray("OggS\x00\x02") << "mp3" << false;
        QTest::newRow("text named mp3") << QByteArray("hello, world") << "mp3" << false;
        QTest::newRow("empty mp3") << QByteArray() << "mp3" << false;
        QTest::newRow("avi") << QByteArray("RIFF\x10\x00\x00\x00" "AVI ", 12) << "avi" << true;
        QTest::newRow("wave named avi") << QByteArray("RIFF\x10\x00\x00\x00" "WAVE", 12) << "avi" << false;
        QTest::newRow("avi cut short") << QByteArray("RIFF\x10\x00\x00\x00" "AV", 10) << "avi" << false;
        QTest::newRow("mp3 named avi") << frame << "avi" << false;
        QTest::newRow("avi named mp3") << QByteArray("RIFF\x10\x00\x00\x00" "AVI ", 12) << "mp3" << false;
    }
    void mediaKindFromFirstBytes()
    {
        QFETCH(QByteArray, head);
        QFETCH(QString, extension);
        QFETCH(bool, looksRight);
        QCOMPARE(looksLikeMedia(head, extension), looksRight);
    }

    // The verdict on one chosen or dropped file, before anything is copied.
    void importCheck_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("reason");
        const int takes = TrackCheck::Takes, refused = TrackCheck::Refused,
                  doubtful = TrackCheck::Doubtful;
        QTest::newRow("mp3") << "Song.mp3"_ba << "mp3" << takes << "";
        QTest::newRow("MP3 in capitals") << "LOUD.MP3"_ba << "mp3" << takes << "";
        // Reached by its bytes (it holds text, so it is doubtful, not missing).
        QTest::newRow("name not UTF-8") << "caf\xe9.mp3"_ba << "mp3" << doubtful
                                        << "It does not look like an MP3 file: the game may not play it.";
        QTest::newRow("avi in Movies") << "Film.avi"_ba << "avi" << takes << "";
        QTest::newRow("ogg") << "Tune.ogg"_ba << "mp3" << refused
                             << "The game plays only files ending in .mp3 here.";
        QTest::newRow("mp3 in Movies") << "Song.mp3"_ba << "avi" << refused
                                       << "The game plays only files ending in .avi here.";
        QTest::newRow("no extension") << "mp3"_ba << "mp3" << refused
                                      << "The game plays only files ending in .mp3 here.";
        QTest::newRow("ogg named mp3") << "Ogg.mp3"_ba << "mp3" << doubtful
                                       << "It does not look like an MP3 file: the game may not play it.";
        QTest::newRow("empty mp3") << "Empty.mp3"_ba << "mp3" << doubtful
                                   << "It does not look like an MP3 file: the game may not play it.";
        QTest::newRow("hidden") << ".Song.mp3"_ba << "mp3" << refused << "Hidden files are not imported.";
        QTest::newRow("missing") << "Gone.mp3"_ba << "mp3" << refused << "There is no such file.";
        QTest::newRow("dangling link") << "Dangling.mp3"_ba << "mp3" << refused << "There is no such file.";
        QTest::newRow("folder") << "Folder.mp3"_ba << "mp3" << refused << "It is a folder, not a file.";
        QTest::newRow("pipe") << "Pipe.mp3"_ba << "mp3" << refused << "It is a pipe, not a plain file.";
        QTest::newRow("link to a pipe") << "PipeLink.mp3"_ba << "mp3" << refused << "It is a pipe, not a plain file.";
        QTest::newRow("link to a device") << "DeviceLink.mp3"_ba << "mp3" << refused
                                          << "It is a device, not a plain file.";
    }
    void importCheck()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, extension);
        QFETCH(int, verdict);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray from = QFile::encodeName(dir.path()) + '/';
        const auto make = [&](const QByteArray &file, const QByteArray &bytes) {
            const int fd = ::open((from + file).constData(), O_CREAT | O_EXCL | O_WRONLY, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
            ::close(fd);
        };
        const QByteArray mp3("ID3\x04\x00\x00\x00\x00\x00\x21", 10);
        for (const char *file : {"Song.mp3", "LOUD.MP3", "Tune.ogg", "mp3", ".Song.mp3"})
            make(file, mp3);
        make("Film.avi", QByteArray("RIFF\x10\x00\x00\x00" "AVI ", 12));
        make("Ogg.mp3", "OggS\x00\x02"_ba);
        make("Empty.mp3", {});
        QVERIFY(QDir().mkdir(dir.filePath("Folder.mp3")));
        QCOMPARE(::mkfifo((from + "Pipe.mp3").constData(), 0600), 0);
        QCOMPARE(::symlink((from + "Pipe.mp3").constData(), (from + "PipeLink.mp3").constData()), 0);
        QCOMPARE(::symlink((from + "Gone.mp3").constData(), (from + "Dangling.mp3").constData()), 0);
        const RawEntry notUtf8(from + "caf\xe9.mp3", RawEntry::File);
        QVERIFY(notUtf8.made());
        if (name == "DeviceLink.mp3") {
            // A device of our own in the test's folder: only root may make one.
            if (::geteuid() != 0)
                QSKIP("Making a device node needs root.");
            QCOMPARE(::mknod((from + "null").constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
            QCOMPARE(::symlink((from + "null").constData(), (from + name).constData()), 0);
        }
        const TrackCheck check = checkTrack(from + name, extension);
        QCOMPARE(int(check.verdict), verdict);
        QCOMPARE(check.reason, reason);
    }

    // Several files at once: each clash with a track of the station, or with an
    // earlier file of the same import, is asked about once; Yes to All and No to
    // All stand for the rest; a No replaces nothing.
    void importAsksBeforeReplacing_data()
    {
        QTest::addColumn<QStringList>("sources");  // folder/name under the home
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("asked");     // names in the questions
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("copied");    // sources planned, in order
        const int yesNo = StyleYesNoExclamation | StyleDefaultNo,
                  all = StyleYesNoAllExclamation | StyleDefaultNo;
        QTest::newRow("one new") << QStringList{"A/New.mp3"} << QList<int>{} << QStringList{}
                                 << yesNo << QStringList{"A/New.mp3"};
        QTest::newRow("one clash, No") << QStringList{"A/Old.mp3"} << QList<int>{AnswerNo}
                                       << QStringList{"Old.mp3"} << yesNo << QStringList{};
        QTest::newRow("one clash, Yes") << QStringList{"A/Old.mp3"} << QList<int>{AnswerYes}
                                        << QStringList{"Old.mp3"} << yesNo << QStringList{"A/Old.mp3"};
        QTest::newRow("clashes, each asked")
            << QStringList{"A/Old.mp3", "A/New.mp3", "A/Other.mp3"} << QList<int>{AnswerNo, AnswerYes}
            << QStringList{"Old.mp3", "Other.mp3"} << all << QStringList{"A/New.mp3", "A/Other.mp3"};
        QTest::newRow("Yes to All")
            << QStringList{"A/Old.mp3", "A/Other.mp3", "B/New.mp3", "B/Old.mp3"}
            << QList<int>{AnswerYesToAll} << QStringList{"Old.mp3"} << all
            << QStringList{"B/Old.mp3", "A/Other.mp3", "B/New.mp3"};
        QTest::newRow("No to All")
            << QStringList{"A/Old.mp3", "A/Other.mp3", "A/New.mp3"} << QList<int>{AnswerNoToAll}
            << QStringList{"Old.mp3"} << all << QStringList{"A/New.mp3"};
        // Two albums' first tracks: the second clashes with the first.
        QTest::newRow("same name from two folders, No")
            << QStringList{"A/New.mp3", "B/New.mp3"} << QList<int>{AnswerNo}
            << QStringList{"New.mp3"} << all << QStringList{"A/New.mp3"};
        QTest::newRow("same name from two folders, Yes")
            << QStringList{"A/New.mp3", "B/New.mp3"} << QList<int>{AnswerYes}
            << QStringList{"New.mp3"} << all << QStringList{"B/New.mp3"};
    }
    void importAsksBeforeReplacing()
    {
        QFETCH(QStringList, sources);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, asked);
        QFETCH(int, style);
        QFETCH(QStringList, copied);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString station = home.filePath("Music/Rock");
        QVERIFY(QDir().mkpath(station));
        const QByteArray mp3("ID3\x04\x00\x00\x00\x00\x00\x21", 10);
        for (const char *track : {"Old.mp3", "Other.mp3"})
            GameFolder::write(station + '/' + track, "the station's own");
        QList<QByteArray> native;
        for (const QString &source : sources) {
            GameFolder::write(home.filePath(source), mp3 + source.toUtf8());
            native << QFile::encodeName(home.filePath(source));
        }
        FakeDialogs dialogs;
        for (int answer : answers)
            dialogs.messageAnswers.enqueue(answer);

        const ImportPlan plan = planImport(native, station, u"mp3"_s, dialogs);
        QStringList questions;
        for (const FakeDialogs::Message &m : std::as_const(dialogs.messages)) {
            QCOMPARE(m.style, style);
            // Return and Escape keep the station's file.
            QCOMPARE(m.defaultAnswer, int(AnswerNo));
            QCOMPARE(m.escapeAnswer, int(AnswerNo));
            questions << m.text;
        }
        QStringList expected;
        for (const QString &name : asked)
            expected << name + " is already in this station. Replace it?";
        QCOMPARE(questions, expected);
        QStringList planned;
        for (const ImportPlan::Copy &copy : plan.copies) {
            planned << QFile::decodeName(copy.source).mid(home.path().size() + 1);
            QCOMPARE(copy.target, station + '/' + QFileInfo(QFile::decodeName(copy.source)).fileName());
        }
        QCOMPARE(planned, copied);
        QVERIFY(plan.refused.isEmpty());
        // Nothing is copied before the questions are all answered.
        QCOMPARE(GameFolder::read(station + "/Old.mp3"), "the station's own"_ba);
    }

    // A file whose first bytes are not the mode's kind is taken only after a Yes;
    // files that cannot be taken are each named with the reason, and the rest go in.
    void importRefusesAndDoubts()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString station = home.filePath("Music/Rock");
        QVERIFY(QDir().mkpath(station));
        const QByteArray from = QFile::encodeName(home.path()) + '/';
        GameFolder::write(home.filePath("Song.mp3"), QByteArray("\xFF\xFB\x90\x64", 4));
        GameFolder::write(home.filePath("Ogg.mp3"), "OggS");
        GameFolder::write(home.filePath("Text.mp3"), "text");
        GameFolder::write(home.filePath("Tune.ogg"), "OggS");
        QCOMPARE(::mkfifo((from + "Pipe.mp3").constData(), 0600), 0);
        const RawEntry notUtf8(from + "caf\xe9.mp3", RawEntry::File);
        QVERIFY(notUtf8.made());
        const QList<QByteArray> sources{from + "Ogg.mp3", from + "Tune.ogg", from + "Pipe.mp3",
                                        from + "Gone.mp3", from + "Text.mp3", from + "Song.mp3",
                                        from + "caf\xe9.mp3"};
        FakeDialogs dialogs;
        dialogs.messageAnswers << AnswerYes << AnswerNo << AnswerYes;

        const ImportPlan plan = planImport(sources, station, u"mp3"_s, dialogs);
        QCOMPARE(dialogs.messages.size(), 3);
        QCOMPARE(dialogs.messages.at(0).style, int(StyleYesNoExclamation | StyleDefaultNo));
        QCOMPARE(dialogs.messages.at(0).defaultAnswer, int(AnswerNo));
        QCOMPARE(dialogs.messages.at(0).escapeAnswer, int(AnswerNo));
        QCOMPARE(dialogs.messages.at(0).text,
                 u"Ogg.mp3\r\rIt does not look like an MP3 file: the game may not play it."
                 "\r\rCopy it all the same?"_s);
        QVERIFY(dialogs.messages.at(1).text.startsWith(u"Text.mp3\r"_s));
        QVERIFY(dialogs.messages.at(2).text.startsWith(u"caf\uFFFD.mp3\r"_s));
        QCOMPARE(plan.copies.size(), 3);
        QCOMPARE(plan.copies.at(0).source, from + "Ogg.mp3");
        QCOMPARE(plan.copies.at(1).source, from + "Song.mp3");
        QCOMPARE(plan.copies.at(2).source, from + "caf\xe9.mp3");
        QCOMPARE(plan.copies.at(2).target, station + u"/caf\uFFFD.mp3"_s);
        QStringList refused;
        for (const ImportPlan::Refusal &r : plan.refused)
            refused << QFileInfo(r.source).fileName() + ": " + r.reason;
        QCOMPARE(refused, (QStringList{"Tune.ogg: The game plays only files ending in .mp3 here.",
                                       "Pipe.mp3: It is a pipe, not a plain file.",
                                       "Gone.mp3: There is no such file."}));
        // A name that is not text is reached by its bytes.
        QCOMPARE(copyNativeFileReplacing(plan.copies.at(2).source, plan.copies.at(2).target, {},
                                         AtomicFile::ReplaceLink)
                     .status,
                 CopyResult::Copied);
        QCOMPARE(GameFolder::read(plan.copies.at(2).target), "raw"_ba);
    }
};

QTEST_GUILESS_MAIN(TestMedia)
#include "tst_media.moc"
