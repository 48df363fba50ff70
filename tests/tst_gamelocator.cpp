// Finding the game's folder: the editions by name and by contents, the order of the
// search, Wine prefixes in a fixture home made of plain folders, Steam's library
// list and the files it cannot trust, the remembered choice, the command line, and
// what is said when nothing is found.
#include "app/commandline.h"
#include "game/gamesearch.h"
#include "game/gamepaths.h"
#include "tests/support/pipewatch.h"
#include "game/programsettings.h"
#include "tests/support/devicenodes.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <unistd.h>
#include <utime.h>

using namespace GameSearch;

namespace {

// Builds small homes out of plain folders, runs the game search on them and checks what it found,
// where it looked and that nothing on disk changed. FixtureHome makes the folders, sets their ages
// and supplies the search's inputs; its listing, taken before and after a search, shows any
// change. Further tests cover the parser for Steam's library list, the folder a player picks, the
// settings file and the command line. Files that could block or mislead a reader, such as pipes,
// devices and oversized files, are put where real ones belong. initTestCase() must run first, as
// it moves the settings to a private folder that the settings tests share.
const QString SteamPrefix = QStringLiteral(".local/share/Steam/steamapps/compatdata/%1/pfx/drive_c/users/steamuser/Documents");
const QString WineDocs = QStringLiteral(".wine/drive_c/users/me/Documents");
const QString LutrisDocs = QStringLiteral("Games/the-sims-2/drive_c/users/me/Documents");
// Uses the name "My Documents", so that the search is tried with both names the folder can have
// inside a prefix.
const QString BottlesDocs = QStringLiteral(".local/share/bottles/bottles/Sims/drive_c/users/me/My Documents");
const QString FlatpakBottlesDocs =
    QStringLiteral(".var/app/com.usebottles.bottles/data/bottles/bottles/Sims/drive_c/users/me/Documents");
const QString PlayOnLinuxDocs = QStringLiteral(".PlayOnLinux/wineprefix/TheSims2/drive_c/users/me/My Documents");

// A home folder made of plain folders; relative paths are taken under it.
class FixtureHome
{
public:
    // The absolute path of the temporary folder that plays the player's home.
    QString home() const { return m_dir.path(); }
    // An empty path stays empty, because in the search's inputs an empty folder means "not given"
    // and must not become the home.
    QString at(const QString &relative) const
    {
        return relative.isEmpty() ? QString() : m_dir.path() + QLatin1Char('/') + relative;
    }
    QStringList at(const QStringList &relatives) const
    {
        QStringList paths;
        for (const QString &r : relatives)
            paths << at(r);
        return paths;
    }
    // Makes missing parents as well and accepts a folder that is already there. A failed check
    // leaves just this helper, but the test is still marked as failed.
    void mkdir(const QString &relative) const { QVERIFY(QDir().mkpath(at(relative))); }

    // An edition's folder under a documents folder, last changed hoursAgo hours
    // ago, holding these of the game's own folders. Returns its relative path.
    QString addGame(const QString &documents, int hoursAgo = 0, const QString &edition = QStringLiteral("The Sims 2"),
                    const QStringList &own = {}) const
    {
        // The game sits one level down: "Documents" and "The Sims 2" give "Documents/EA Games/The
        // Sims 2".
        const QString game = documents + QStringLiteral("/EA Games/") + edition;
        // QVERIFY returns without a value when it fails, which a function returning a QString
        // cannot do; the lambda gives it a void function to return from.
        [&] { QVERIFY(QDir().mkpath(at(game))); }();
        for (const QString &sub : own)
            [&] { QVERIFY(QDir().mkpath(at(game + QLatin1Char('/') + sub))); }();
        // The age is set last, since making the subfolders above would set the folder's time back
        // to now.
        age(game, hoursAgo);
        return game;
    }
    // Sets the time of last change, by which the search orders what it finds. An age of 5 gives
    // now minus 18,000 seconds; 0 gives now.
    void age(const QString &relative, int hoursAgo) const
    {
        const qint64 when = QDateTime::currentSecsSinceEpoch() - hoursAgo * 3600;
        const utimbuf times{when, when};
        QVERIFY(::utime(QFile::encodeName(at(relative)).constData(), &times) == 0);
    }
    // Makes the parent folders and replaces a file that is already there; the count of written
    // bytes is checked too.
    void write(const QString &relative, const QByteArray &bytes) const
    {
        QVERIFY(QDir().mkpath(QFileInfo(at(relative)).path()));
        QFile file(at(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    Inputs inputs() const
    {
        // The prefix scan is switched on by hand, so the Wine cases do not depend on the
        // platform's default. Tests set the remaining inputs themselves where they need them.
        Inputs in;
        in.standardDocuments = at(QStringLiteral("Documents"));
        in.home = home();
        in.scanPrefixes = true;
        return in;
    }

    // Everything under the home, links included, with each entry's type, size and
    // time, to show that nothing was created or changed.
    QStringList listing() const
    {
        QStringList all;
        // Hidden takes in the dot folders where prefixes live, and System takes in pipes, devices
        // and broken links. Links are listed but not entered, so a link to Steam's folder does not
        // repeat its contents.
        QDirIterator it(home(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // lstat() describes a link itself and not its target, and it opens nothing, so a pipe
            // cannot hold it up.
            struct stat st;
            ::lstat(QFile::encodeName(path).constData(), &st);
            // One line per entry: path below the home, mode in octal, size, and time of change in
            // seconds. A new, removed, resized or touched entry changes the list.
            all << QStringLiteral("%1 %2 %3 %4").arg(path.mid(home().size())).arg(st.st_mode, 0, 8)
                       .arg(qlonglong(st.st_size)).arg(qlonglong(st.st_mtim.tv_sec));
        }
        // A directory is read in no fixed order; sorting makes two listings comparable.
        all.sort();
        return all;
    }

private:
    // Deletes the whole home when the fixture goes out of scope.
    QTemporaryDir m_dir;
};

} // namespace

// Most tests make a FixtureHome of their own; the settings tests share m_config and remove their
// file again, so that the next one starts without it.
class TestGameSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The remembered choice goes to a private folder, never the user's own settings.
        QVERIFY(m_config.isValid());
        // The environment covers code that works out its folder from HOME or XDG_CONFIG_HOME; the
        // setPath() calls below cover QSettings, for both of the formats in use.
        qputenv("HOME", m_config.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_config.filePath(QStringLiteral("config")).toLocal8Bit());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.filePath(QStringLiteral("config")));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_config.filePath(QStringLiteral("config")));
    }

    void cleanupTestCase()
    {
        // Walks all that the tests left in the private folder: none of it may have made Qt write
        // its shared settings file.
        QDirIterator it(m_config.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            QVERIFY2(!it.next().endsWith(QLatin1String("QtProject.conf")), qPrintable(it.filePath()));
    }

    // Homes as players have them: which editions are found, by what name, where,
    // and that the search creates nothing.
    void fixtureHomes_data()
    {
        // layout: "documents|edition|own folders,…|hours ago" for each game-like
        // folder; "+path" makes a plain folder. remembered: a game folder.
        QTest::addColumn<QStringList>("layout");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<bool>("mac");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<Source>("source");
        QTest::addColumn<QStringList>("rows"); // describe() of the candidates, newest first

        const QString d = QStringLiteral("Documents|");
        const QString none;
        // Shorthand for a home with one game in Documents: it must be found in the standard place
        // and shown under the given name.
        const auto alone = [&](const char *row, const QString &folder, const QString &shown) {
            QTest::newRow(row) << QStringList{d + folder} << none << false << Outcome::Found << Source::Standard
                               << QStringList{shown + QStringLiteral(" \u2014 Documents")};
        };
        alone("disc release", "The Sims 2", "The Sims 2");
        alone("Legacy Collection", "The Sims 2 Legacy", "The Sims 2 Legacy");
        alone("Ultimate Collection with \u2122", QStringLiteral("The Sims\u2122 2 Ultimate Collection"),
              QStringLiteral("The Sims\u2122 2 Ultimate Collection"));
        alone("Ultimate Collection without \u2122", "The Sims 2 Ultimate Collection",
              QStringLiteral("The Sims\u2122 2 Ultimate Collection"));
        alone("German, by name", "Die Sims 2", "Die Sims 2");
        alone("French, by name", "Les Sims 2", "Les Sims 2");
        alone("Spanish, by name", "Los Sims 2", "Los Sims 2");
        alone("Dutch, by name", "De Sims 2", "De Sims 2");
        // The folder's name is matched without regard to case, and the row shows the edition's
        // usual spelling, not the folder's.
        alone("another case", "the sims 2 LEGACY", "The Sims 2 Legacy");
        // No known edition has this name. "Sims" and "2" in it, together with two of the game's
        // own folders inside, make it count, and it is shown under its own name.
        alone("translated, by its contents", "I Sims 2|Neighborhoods,Downloads", "I Sims 2");
        alone("by contents, the names' case aside", "Sims 2 Fan Edition|neighborhoods,CONFIG,Music", "Sims 2 Fan Edition");
        QTest::newRow("Legacy Collection in Proton 3314070")
            << QStringList{".local/share/Steam/steamapps/compatdata/3314070/pfx/drive_c/users/steamuser/Documents|"
                           "The Sims 2 Legacy|Music,Config"}
            << none << false << Outcome::Found << Source::WinePrefix
            << QStringList{QStringLiteral("The Sims 2 Legacy \u2014 Steam (Proton)")};
        // Each one misses something: the first has a single folder of the game, the second has
        // Downloads beside a folder the game does not make, the third has two but no "Sims" in its
        // name, and the last has a right name but lies outside "EA Games".
        QTest::newRow("look-alike without the game's folders")
            << QStringList{d + "The Sims 2 Tools|Music", d + "Sims2Pack Clean Installer|Downloads,Tools",
                           d + "SimCity 4|Music,Config", "+Documents/The Sims 2"}
            << none << false << Outcome::NothingFound << Source::None << QStringList{};
        // Named with "Sims" and holding the same folders, but no "2": another game.
        QTest::newRow("another game of the series with the game's folders")
            << QStringList{d + "The Sims 3|Neighborhoods,Config,Downloads", d + "The Sims 4|Config,Cache"}
            << none << false << Outcome::NothingFound << Source::None << QStringList{};
        // The Wine prefix holds a game as well, yet it is not in the rows: the search stops at the
        // first source that has something.
        QTest::newRow("two editions in one Documents: asked")
            << QStringList{d + "The Sims 2||5", d + "The Sims 2 Legacy||1", WineDocs + "|The Sims 2"}
            << none << false << Outcome::Ask << Source::Standard
            << QStringList{QStringLiteral("The Sims 2 Legacy \u2014 Documents"), QStringLiteral("The Sims 2 \u2014 Documents")};
        // The ages of 3, 2 and 1 hours are the reverse of the order the folders are listed in
        // here, so the expected rows can come only from sorting by time.
        QTest::newRow("editions in two prefixes: asked, newest first")
            << QStringList{WineDocs + "|The Sims 2||3", LutrisDocs + "|The Sims 2 Ultimate Collection||2",
                           SteamPrefix.arg(3314070) + "|The Sims 2 Legacy||1"}
            << none << false << Outcome::Ask << Source::WinePrefix
            << QStringList{QStringLiteral("The Sims 2 Legacy \u2014 Steam (Proton)"),
                           QStringLiteral("The Sims\u2122 2 Ultimate Collection \u2014 Lutris (the-sims-2)"),
                           QStringLiteral("The Sims 2 \u2014 Wine (~/.wine)")};
        // The remembered folder is not in the layout, so it does not exist and Documents is tried
        // next.
        QTest::newRow("remembered edition gone: the search goes on")
            << QStringList{d + "The Sims 2"} << "Documents/EA Games/The Sims 2 Legacy" << false << Outcome::Found
            << Source::Standard << QStringList{QStringLiteral("The Sims 2 \u2014 Documents")};
        // A remembered folder that still exists settles the question, even though two editions
        // would otherwise have to be asked about. No candidates are collected.
        QTest::newRow("remembered edition wins over two in Documents")
            << QStringList{d + "The Sims 2||5", d + "The Sims 2 Legacy||1"} << "Documents/EA Games/The Sims 2"
            << false << Outcome::Found << Source::Remembered << QStringList{};
        // On a Mac the folder itself is the game's; there is no "EA Games" level above it and it
        // need not hold anything.
        QTest::newRow("Mac App Store")
            << QStringList{"+Library/Containers/com.aspyr.sims2.appstore/Data/Library/Application Support/Aspyr/The Sims 2"}
            << none << true << Outcome::Found << Source::Mac << QStringList{QStringLiteral("The Sims 2 \u2014 Mac App Store")};
        QTest::newRow("both Mac folders: asked")
            << QStringList{"+Library/Containers/com.aspyr.sims2.appstore/Data/Library/Application Support/Aspyr/The Sims 2",
                           "+Library/Application Support/Aspyr/The Sims 2"}
            << none << true << Outcome::Ask << Source::Mac
            << QStringList{QStringLiteral("The Sims 2 \u2014 Mac App Store"), QStringLiteral("The Sims 2 \u2014 Aspyr")};
        // The same folder as in the Mac rows, but with the Mac scan off, must go unnoticed.
        QTest::newRow("Mac folders only on a Mac")
            << QStringList{"+Library/Application Support/Aspyr/The Sims 2"} << none << false << Outcome::NothingFound
            << Source::None << QStringList{};
    }

    // Builds the row's layout, runs the search and compares outcome, source and labels, then
    // checks that the chooser's list agrees and that the home is unchanged.
    void fixtureHomes()
    {
        QFETCH(QStringList, layout);
        QFETCH(QString, remembered);
        QFETCH(bool, mac);
        FixtureHome f;
        // Prefixes without the game around it, as on a real machine.
        f.mkdir(SteamPrefix.arg(228980));
        // An "EA Games" folder with nothing in it must not count as a game.
        f.mkdir(QStringLiteral("Games/other/drive_c/users/me/Documents/EA Games"));
        for (const QString &entry : layout) {
            if (entry.startsWith(QLatin1Char('+'))) {
                f.mkdir(entry.mid(1));
                continue;
            }
            // "Documents|The Sims 2||5" splits into the documents folder, the edition, no own
            // folders and 5 hours. Trailing parts may be left out: value() then gives an empty
            // text, which becomes 0 hours.
            const QStringList parts = entry.split(QLatin1Char('|'));
            // Empty parts are skipped, since splitting an empty text would otherwise give one
            // folder with no name.
            const QStringList own = parts.value(2).split(QLatin1Char(','), Qt::SkipEmptyParts);
            f.addGame(parts.at(0), parts.value(3).toInt(), parts.at(1), own);
        }
        Inputs in = f.inputs();
        in.rememberedGameFolder = f.at(remembered);
        in.scanMacFolders = mac;

        // Taken after the layout is complete, so that a difference later can come only from the
        // search.
        const QStringList before = f.listing();
        const Result result = GameSearch::locate(in);
        QTEST(result.outcome, "outcome");
        QTEST(result.source, "source");
        // The candidates are compared by their labels, which checks their order and the wording
        // shown to the player in one go.
        QStringList rows;
        for (const QString &candidate : result.candidates)
            rows << describe(candidate, f.home(), in.standardDocuments);
        QTEST(rows, "rows");
        // A remembered game is reported without candidates; otherwise the folder found is the
        // first candidate. With any other outcome the folder must stay empty.
        if (result.outcome == Outcome::Found)
            QCOMPARE(result.gameFolder, result.source == Source::Remembered ? f.at(remembered) : result.candidates.constFirst());
        else
            QVERIFY(result.gameFolder.isEmpty());
        // The chooser offers the same folders, with every other source's.
        const QStringList offered = foundGameFolders(in);
        // Only membership is checked, because the chooser's list may hold folders from other
        // sources between these.
        for (const QString &candidate : result.candidates)
            QVERIFY(offered.contains(candidate));
        QCOMPARE(f.listing(), before);
    }

    void locate_data()
    {
        // The position in the list is also the age: locate() makes the first game now and the one
        // at index i i hours old.
        QTest::addColumn<QStringList>("games"); // documents folders holding "The Sims 2", newest first
        QTest::addColumn<QString>("commandLine"); // a game folder
        QTest::addColumn<QString>("remembered");  // a game folder
        QTest::addColumn<QString>("winePrefix");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<Source>("source");
        QTest::addColumn<QString>("documents"); // of the game folder found
        QTest::addColumn<QStringList>("candidates"); // documents folders
        QTest::addColumn<int>("lookedIn"); // how many places were searched
        QTest::addColumn<int>("prefixes"); // how many Wine prefixes were read

        const QString none;
        // One place and no prefix: once Documents has a game, the prefixes are not even read.
        QTest::newRow("standard folder") << QStringList{"Documents"} << none << none << none << Outcome::Found
                                         << Source::Standard << "Documents" << QStringList{"Documents"} << 1 << 0;
        QTest::newRow("standard folder wins over prefixes")
            << QStringList{WineDocs, "Documents", SteamPrefix.arg(2300)} << none << none << none << Outcome::Found
            << Source::Standard << "Documents" << QStringList{"Documents"} << 1 << 0;
        // Four prefixes are read: the three empty ones that locate() makes and this one. The nine
        // places are Documents, ~/.wine, three Steam folders, Games, two Bottles folders and
        // PlayOnLinux.
        QTest::newRow("one Proton prefix among empty ones")
            << QStringList{SteamPrefix.arg(2300)} << none << none << none << Outcome::Found << Source::WinePrefix
            << SteamPrefix.arg(2300) << QStringList{SteamPrefix.arg(2300)} << 9 << 4;
        // Two of the prefixes hold a game, so the player is asked; with the three empty ones that
        // makes five.
        QTest::newRow("~/.wine, My Documents of Bottles")
            << QStringList{BottlesDocs, WineDocs} << none << none << none << Outcome::Ask << Source::WinePrefix << none
            << QStringList{BottlesDocs, WineDocs} << 9 << 5;
        QTest::newRow("several prefixes, newest first")
            << QStringList{FlatpakBottlesDocs, PlayOnLinuxDocs, LutrisDocs, SteamPrefix.arg(2400)} << none << none
            << none << Outcome::Ask << Source::WinePrefix << none
            << QStringList{FlatpakBottlesDocs, PlayOnLinuxDocs, LutrisDocs, SteamPrefix.arg(2400)} << 9 << 7;
        // The same four folders as in the row above with other ages. The order of the candidates
        // changes with them, so it follows the time and not the order of the search.
        QTest::newRow("oldest first in search order")
            << QStringList{SteamPrefix.arg(2400), LutrisDocs, FlatpakBottlesDocs, PlayOnLinuxDocs} << none << none
            << none << Outcome::Ask << Source::WinePrefix << none
            << QStringList{SteamPrefix.arg(2400), LutrisDocs, FlatpakBottlesDocs, PlayOnLinuxDocs} << 9 << 7;
        // The prefix from the environment is one more place to look in, ten instead of nine, and
        // one more prefix beside the three empty ones.
        QTest::newRow("WINEPREFIX") << QStringList{"elsewhere/pfx/drive_c/users/me/Documents"} << none << none
                                    << "elsewhere/pfx" << Outcome::Found << Source::WinePrefix
                                    << "elsewhere/pfx/drive_c/users/me/Documents"
                                    << QStringList{"elsewhere/pfx/drive_c/users/me/Documents"} << 10 << 4;
        // Here the variable names the default prefix, so neither the places nor the prefixes grow:
        // nine and four, as with ~/.wine alone.
        QTest::newRow("WINEPREFIX is ~/.wine: counted once")
            << QStringList{WineDocs} << none << none << ".wine" << Outcome::Found << Source::WinePrefix << WineDocs
            << QStringList{WineDocs} << 9 << 4;
        // The remembered folder is the one place looked at; Documents, which has a game too, is
        // not reached.
        QTest::newRow("remembered wins over standard")
            << QStringList{"Documents", "Other"} << none << "Other" << none << Outcome::Found << Source::Remembered
            << "Other" << QStringList{} << 1 << 0;
        // The missing folder still counts as a place looked in, which makes ten, so that the
        // player can be told about it.
        QTest::newRow("remembered gone")
            << QStringList{WineDocs} << none << "Gone" << none << Outcome::Found << Source::WinePrefix << WineDocs
            << QStringList{WineDocs} << 10 << 4;
        // Three sources have a game; the command line is asked first and ends the search.
        QTest::newRow("command line first")
            << QStringList{"Documents", "Cmd", "Other"} << "Cmd" << "Other" << none << Outcome::Found
            << Source::CommandLine << "Cmd" << QStringList{} << 1 << 0;
        // Nothing was made but the three empty prefixes, so this row gives the base numbers for a
        // full search: nine places, three prefixes.
        QTest::newRow("nothing") << QStringList{} << none << none << none << Outcome::NothingFound << Source::None
                                 << none << QStringList{} << 9 << 3;
    }

    void locate()
    {
        QFETCH(QStringList, games);
        QFETCH(QString, commandLine);
        QFETCH(QString, remembered);
        QFETCH(QString, winePrefix);
        FixtureHome f;
        // The index serves as the age in hours, which makes the first game the newest.
        for (int i = 0; i < games.size(); ++i)
            f.addGame(games[i], i);
        // Prefixes without the game around it, as on a real machine.
        for (const QString &empty : {SteamPrefix.arg(10), SteamPrefix.arg(20), QStringLiteral("Games/other/drive_c/users/me/Documents")})
            f.mkdir(empty);
        f.mkdir(QStringLiteral(".local/share/Steam/steamapps/compatdata/30")); // no pfx yet
        // Turns a documents folder into the game folder inside it, and keeps an empty name empty
        // so that it still means "none".
        const auto game = [&f](const QString &documents) {
            return documents.isEmpty() ? QString() : f.at(documents) + QStringLiteral("/EA Games/The Sims 2");
        };
        Inputs in = f.inputs();
        in.commandLineGameFolder = game(commandLine);
        in.rememberedGameFolder = game(remembered);
        in.winePrefix = f.at(winePrefix);

        const QStringList before = f.listing();
        const Result result = GameSearch::locate(in);
        QTEST(result.outcome, "outcome");
        QTEST(result.source, "source");
        QFETCH(QString, documents);
        QCOMPARE(result.gameFolder, game(documents));
        QFETCH(QStringList, candidates);
        // Compared as a whole list, so the order of the candidates matters as well as their
        // number.
        QStringList games2;
        for (const QString &c : candidates)
            games2 << game(c);
        QCOMPARE(result.candidates, games2);
        QTEST(int(result.lookedIn.size()), "lookedIn");
        QTEST(result.prefixCount, "prefixes");
        QCOMPARE(f.listing(), before);
    }

    // A search that finds nothing must report the places it tried, in order and without repeats,
    // and the text shown to the player is built from that list.
    void nothingFoundSaysWhereItLooked()
    {
        FixtureHome f;
        f.mkdir(QStringLiteral(".wine/drive_c/users/me/Documents"));
        // Counts as a prefix because it has a drive_c folder, even without Documents. The folder
        // "not a prefix" has none and is not counted.
        f.mkdir(QStringLiteral("Games/other/drive_c/users/me"));
        f.mkdir(QStringLiteral("Games/not a prefix"));
        f.mkdir(QStringLiteral(".local/share/Steam/steamapps/compatdata/2300/pfx/drive_c/users/steamuser"));
        f.mkdir(QStringLiteral(".steam"));
        // Gives Steam's folder a second name, as Steam's own link does; the search must see one
        // folder and not two.
        QVERIFY(QFile::link(f.at(QStringLiteral(".local/share/Steam")), f.at(QStringLiteral(".steam/steam"))));
        Inputs in = f.inputs();
        in.rememberedGameFolder = f.at(QStringLiteral("Gone/EA Games/The Sims 2"));
        // This prefix does not exist: it is named among the places but not counted.
        in.winePrefix = f.at(QStringLiteral("pfx"));

        const QStringList before = f.listing();
        const Result result = GameSearch::locate(in);
        QCOMPARE(result.outcome, Outcome::NothingFound);
        QVERIFY(result.gameFolder.isEmpty());
        QVERIFY(result.candidates.isEmpty());
        // The three are ~/.wine, Games/other and Steam's 2300.
        QCOMPARE(result.prefixCount, 3);
        // The Steam root reached through ~/.steam/steam is not named twice.
        QCOMPARE(result.lookedIn,
                 f.at({"Gone/EA Games/The Sims 2", "Documents", "pfx", ".wine", ".steam/steam/steamapps/compatdata",
                       ".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata", "Games",
                       ".local/share/bottles/bottles", ".var/app/com.usebottles.bottles/data/bottles/bottles",
                       ".PlayOnLinux/wineprefix"}));
        QVERIFY(foundGameFolders(in).isEmpty());
        QCOMPARE(f.listing(), before);

        // The home is passed with a trailing slash on purpose; the places must still be shortened
        // to "~/".
        const NotFoundText text = notFoundText(result.lookedIn, f.home() + QLatin1Char('/'));
        // Guards the at(4) below, which would stop the program on a shorter list.
        QVERIFY(text.places.size() > 4);
        QCOMPARE(text.places.first(), QStringLiteral("~/Gone/EA Games/The Sims 2"));
        QCOMPARE(text.places.at(4), QStringLiteral("~/.steam/steam/steamapps/compatdata"));
        QVERIFY(text.line.contains(QLatin1String("Start the game once")));
        QVERIFY(text.line.contains(QLatin1String("choose")));
        // The tooltip names every edition looked for and every place.
        const QString details = text.details();
        for (const Edition &e : editions)
            QVERIFY2(details.contains(QString::fromUtf16(e.folderName)), qPrintable(details));
        // Each place starts a new line after the opening text, so there are as many line breaks as
        // places.
        QCOMPARE(details.count(QLatin1Char('\n')), result.lookedIn.size());
        QVERIFY(details.endsWith(QLatin1String("\n~/.PlayOnLinux/wineprefix")));
    }

    // Fixes the order of the Mac steps: Documents first, then the App Store's container, then the
    // plain Aspyr folder.
    void macFoldersComeAfterTheDocumentsFolder()
    {
        FixtureHome f;
        Inputs in = f.inputs();
        in.scanMacFolders = true;
        // Switched off to keep the list of places down to the steps under test.
        in.scanPrefixes = false;
        const Result nothing = GameSearch::locate(in);
        QCOMPARE(nothing.lookedIn,
                 f.at({"Documents",
                       "Library/Containers/com.aspyr.sims2.appstore/Data/Library/Application Support/Aspyr/The Sims 2",
                       "Library/Application Support/Aspyr/The Sims 2"}));
        f.mkdir(QStringLiteral("Library/Application Support/Aspyr/The Sims 2"));
        f.addGame(QStringLiteral("Documents"));
        // Both the Aspyr folder and Documents hold a game now, and Documents wins by coming first.
        QCOMPARE(GameSearch::locate(in).source, Source::Standard);
    }

    void withoutPrefixScanOnlyThreeSteps()
    {
        // Windows and macOS: the prefixes are not looked at even when they exist.
        FixtureHome f;
        // A real game lies in the prefix, so reporting nothing shows that the prefix was passed
        // over.
        f.addGame(WineDocs);
        Inputs in = f.inputs();
        in.scanPrefixes = false;
        in.rememberedGameFolder = f.at(QStringLiteral("Gone"));
        const Result result = GameSearch::locate(in);
        QCOMPARE(result.outcome, Outcome::NothingFound);
        QCOMPARE(result.lookedIn, f.at({"Gone", "Documents"}));
        QCOMPARE(result.prefixCount, 0);
        QVERIFY(foundGameFolders(in).isEmpty());
    }

    void secondSteamLibrary()
    {
        FixtureHome f;
        // The library's path has a space in it, which the reader of the list and the search must
        // both carry through.
        const QString library = f.at(QStringLiteral("mnt/Games Disk/SteamLibrary"));
        // An empty prefix in Steam's main folder; the game is in the second library, so it can be
        // found only by way of the list.
        f.mkdir(QStringLiteral(".local/share/Steam/steamapps/compatdata/2300/pfx/drive_c/users/steamuser/Documents"));
        f.addGame(QStringLiteral("mnt/Games Disk/SteamLibrary/steamapps/compatdata/2400/pfx/drive_c/users/steamuser/Documents"));
        f.mkdir(QStringLiteral(".steam"));
        QVERIFY(QFile::link(f.at(QStringLiteral(".local/share/Steam")), f.at(QStringLiteral(".steam/steam"))));
        // Steam names its own root as the first library.
        f.write(QStringLiteral(".local/share/Steam/steamapps/libraryfolders.vdf"),
                QStringLiteral("\"libraryfolders\"\n{\n"
                               "\t\"0\"\n\t{\n\t\t\"path\"\t\t\"%1\"\n\t\t\"label\"\t\t\"\"\n"
                               "\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"312\"\n\t\t}\n\t}\n"
                               "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"%2\"\n\t\t\"apps\"\n\t\t{\n\t\t}\n\t}\n}\n")
                    .arg(f.at(QStringLiteral(".local/share/Steam")), library)
                    .toUtf8());

        // Steam's own folder is known as ~/.steam/steam, and the list names it again by its real
        // path; it must appear once, under the name met first. The Flatpak folder is listed
        // although it does not exist.
        QCOMPARE(steamLibraries(f.home()),
                 QStringList({f.at(QStringLiteral(".steam/steam")),
                              f.at(QStringLiteral(".var/app/com.valvesoftware.Steam/.local/share/Steam")), library}));
        const Result result = GameSearch::locate(f.inputs());
        QCOMPARE(result.outcome, Outcome::Found);
        QCOMPARE(result.gameFolder,
                 library + QStringLiteral("/steamapps/compatdata/2400/pfx/drive_c/users/steamuser/Documents/EA Games/The Sims 2"));
        // One prefix in each of the two libraries: 2300 without a game and 2400 with one.
        QCOMPARE(result.prefixCount, 2);
        QVERIFY(result.lookedIn.contains(library + QStringLiteral("/steamapps/compatdata")));
    }

    // A libraryfolders.vdf that is not what it seems: the search goes on at once
    // with Steam's own roots, and the file is left as it was.
    void untrustworthyLibraryList_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("a character device") << "device";
        QTest::newRow("larger than 1 MiB of valid text") << "large";
        QTest::newRow("nested 2 million levels deep") << "deep";
        QTest::newRow("a folder") << "folder";
    }
    void untrustworthyLibraryList()
    {
        QFETCH(QString, kind);
        FixtureHome f;
        const QString vdf = QStringLiteral(".local/share/Steam/steamapps/libraryfolders.vdf");
        const QByteArray path = QFile::encodeName(f.at(vdf));
        f.mkdir(QStringLiteral(".local/share/Steam/steamapps"));
        // A proper entry that names a library with a game in it. If the list were believed in
        // spite of its kind, the game would be found and the test would fail.
        const QByteArray entry = "\"libraryfolders\" { \"1\" { \"path\" \"" + f.at("lib").toUtf8() + "\" } ";
        if (kind == QLatin1String("fifo")) {
            // Opening a pipe for reading waits until someone opens it for writing, which nobody
            // does here.
            QVERIFY(::mkfifo(path.constData(), 0600) == 0);
        } else if (kind == QLatin1String("device")) {
            // /dev/zero's numbers, made in the test's own folder.
            if (::geteuid() != 0 || ::mknod(path.constData(), S_IFCHR | 0600, makedev(1, 5)) != 0)
                QSKIP("making a device needs root and a file system that allows it");
        } else if (kind == QLatin1String("large")) {
            // The text stays well formed and begins with the good entry, so its size is the one
            // reason to turn it down.
            QByteArray text = entry;
            while (text.size() <= MaxVdfSize)
                text += "\"label\" \"" + QByteArray(4000, 'x') + "\" ";
            f.write(vdf, text + "}");
        } else if (kind == QLatin1String("deep")) {
            // A parser that called itself for each brace could run out of stack on this.
            f.write(vdf, QByteArray(2'000'000, '{') + entry);
        } else {
            f.mkdir(vdf);
        }
        // The game that the list points to; it stands ready to be found if the list is read after
        // all.
        f.addGame(QStringLiteral("lib/steamapps/compatdata/3314070/pfx/drive_c/users/steamuser/Documents"), 0,
                  QStringLiteral("The Sims 2 Legacy"));

        const QStringList before = f.listing();
        // Optional, because just one of the kinds is a pipe that can be watched.
        std::optional<PipeWatch> watch;
        // The watch has to be in place before the first call that could open the pipe.
        if (kind == QLatin1String("fifo"))
            watch.emplace(QFile::decodeName(path));
        const QStringList libraries = steamLibraries(f.home());
        const Result result = GameSearch::locate(f.inputs());
        QVERIFY(!watch || !watch->sawOpen()); // never opened, so never waited on
        watch.reset();
        QCOMPARE(libraries.size(), 3); // Steam's own roots only
        // The game in "lib" was not found, so the entry in the list had no effect.
        QCOMPARE(result.outcome, Outcome::NothingFound);
        QCOMPARE(f.listing(), before);
    }

    void manyLibraries()
    {
        // 100,000 libraries, many named twice: read in linear time, 256 kept.
        QByteArray text = "\"libraryfolders\" {";
        // The remainder makes entry 50,000 name /mnt/lib0 again, so 50,000 different paths occur
        // twice.
        for (int i = 0; i < 100'000; ++i)
            text += "\"" + QByteArray::number(i) + "\" { \"path\" \"/mnt/lib" + QByteArray::number(i % 50'000) + "\" }";
        text += "}";
        // (Read in quadratic time, they would outlast the test's time limit.)
        const QStringList paths = libraryPathsFromVdf(text);
        // The limit keeps the first 256 paths in file order, lib0 to lib255.
        QCOMPARE(paths.size(), MaxSteamLibraries);
        QCOMPARE(paths.first(), QStringLiteral("/mnt/lib0"));
        QCOMPARE(paths.last(), QStringLiteral("/mnt/lib255"));
        // Duplicates count once toward the limit.
        QByteArray twice = "\"libraryfolders\" {";
        // Halving names each path twice in a row: /m0, /m0, /m1, /m1. If repeats used up the
        // limit, 256 entries would yield 128 paths; 256 are expected.
        for (int i = 0; i < 1000; ++i)
            twice += "\"" + QByteArray::number(i) + "\" { \"path\" \"/m" + QByteArray::number(i / 2) + "\" }";
        QCOMPARE(libraryPathsFromVdf(twice + "}").size(), MaxSteamLibraries);
    }

    void manyLibrariesEachOnceInTheOrderFirstNamed()
    {
        // Two library lists (the native client's and the Flatpak one's) naming
        // hundreds of libraries: some through a link before their own name, some
        // missing and named again with a trailing slash, and the second list
        // repeating much of the first. Each library counts once, where first named.
        FixtureHome f;
        f.mkdir(QStringLiteral(".steam"));
        f.mkdir(QStringLiteral(".local/share/Steam/steamapps"));
        QVERIFY(QFile::link(f.at(QStringLiteral(".local/share/Steam")), f.at(QStringLiteral(".steam/steam"))));
        const QString flatpakRoot = QStringLiteral(".var/app/com.valvesoftware.Steam/.local/share/Steam");
        // Writes one entry in the layout Steam uses; the number is the entry's key and the path
        // its value.
        const auto entry = [](int number, const QString &path) {
            return QStringLiteral("\t\"%1\"\n\t{\n\t\t\"path\"\t\t\"%2\"\n\t}\n").arg(number).arg(path).toUtf8();
        };
        // Steam's own two folders come before anything the lists name. The expected order is built
        // up beside the lists below.
        QStringList expected = f.at({QStringLiteral(".steam/steam"), flatpakRoot});
        // The first entry is the target of the ~/.steam/steam link, so it adds nothing to the
        // expected list.
        QByteArray native = "\"libraryfolders\"\n{\n" + entry(0, f.at(QStringLiteral(".local/share/Steam")));
        // Second mentions, appended after all the first ones. Their numbers start at 300, so no
        // key occurs twice in the file.
        QByteArray again;
        for (int i = 0; i < 200; ++i) {
            const QString library = f.at(QStringLiteral("mnt/lib%1").arg(i));
            // Libraries 5, 15, 25 and so on are never made. A missing folder cannot be resolved on
            // disk, so the repeat with a trailing slash has to be recognised from the path's text.
            if (i % 10 == 5) {
                const QString missing = f.at(QStringLiteral("mnt/gone%1").arg(i));
                native += entry(i + 1, missing);
                again += entry(i + 300, missing + QLatin1Char('/'));
                expected << missing;
                continue;
            }
            f.mkdir(QStringLiteral("mnt/lib%1").arg(i));
            // Libraries 3, 13, 23 and so on are first named through a link and later by their own
            // path. The link's name is kept, since it came first.
            if (i % 10 == 3) {
                const QString alias = f.at(QStringLiteral("mnt/alias%1").arg(i));
                QVERIFY(QFile::link(library, alias));
                native += entry(i + 1, alias);
                again += entry(i + 300, library);
                expected << alias;
                continue;
            }
            native += entry(i + 1, library);
            expected << library;
        }
        f.write(QStringLiteral(".local/share/Steam/steamapps/libraryfolders.vdf"), native + again + "}\n");
        // The Flatpak list opens with the native client's folder, which is known already.
        QByteArray flatpak = "\"libraryfolders\"\n{\n" + entry(0, f.at(QStringLiteral(".steam/steam")));
        // Names libraries 199 down to 150 again. All were in the first list, and the backward
        // order must not move any of them.
        for (int i = 199; i >= 150; --i)
            flatpak += entry(200 - i, f.at((i % 10 == 5 ? QStringLiteral("mnt/gone%1") : QStringLiteral("mnt/lib%1")).arg(i)));
        // Twenty new libraries, the only ones the second list adds. In all that makes 222, below
        // the limit of 256, so nothing is cut off.
        for (int i = 200; i < 220; ++i) {
            f.mkdir(QStringLiteral("mnt/lib%1").arg(i));
            flatpak += entry(i, f.at(QStringLiteral("mnt/lib%1").arg(i)));
            expected << f.at(QStringLiteral("mnt/lib%1").arg(i));
        }
        f.write(flatpakRoot + QStringLiteral("/steamapps/libraryfolders.vdf"), flatpak + "}\n");

        QCOMPARE(steamLibraries(f.home()), expected);
        // Each is looked in once, in the same order, and no place is named twice.
        const Result result = GameSearch::locate(f.inputs());
        QCOMPARE(result.outcome, Outcome::NothingFound);
        QStringList compatdata;
        for (const QString &library : expected)
            compatdata << library + QStringLiteral("/steamapps/compatdata");
        // Skips the first two places, Documents and ~/.wine, which come before Steam's.
        QCOMPARE(result.lookedIn.mid(2, compatdata.size()), compatdata);
        // Removing repeats must change nothing, which covers the places outside Steam as well.
        QStringList once = result.lookedIn;
        once.removeDuplicates();
        QCOMPARE(once, result.lookedIn);
    }

    void sameGameThroughLinksCountsOnce()
    {
        // "My Documents" as a link to "Documents", as Wine made it for a while.
        FixtureHome f;
        f.addGame(WineDocs);
        // The one game can now be reached by two paths. Counted twice, it would lead to a question
        // instead of a find.
        QVERIFY(QFile::link(f.at(WineDocs), f.at(QStringLiteral(".wine/drive_c/users/me/My Documents"))));
        const Result result = GameSearch::locate(f.inputs());
        QCOMPARE(result.outcome, Outcome::Found);
        // Of the two names the real folder's is reported, not the link's.
        QCOMPARE(result.gameFolder, f.at(WineDocs + QStringLiteral("/EA Games/The Sims 2")));
    }

    // Unlike the search, the list for the chooser does not stop at the first source; it gathers
    // from all of them and sorts by age.
    void foundGameFoldersForTheChooser()
    {
        FixtureHome f;
        const QString documents = f.addGame(QStringLiteral("Documents"), 5);
        const QString legacy = f.addGame(QStringLiteral("Documents"), 4, QStringLiteral("The Sims 2 Legacy"));
        const QString other = f.addGame(QStringLiteral("Other"), 1);
        const QString wine = f.addGame(WineDocs, 3);
        const QString lutris = f.addGame(LutrisDocs, 0);
        Inputs in = f.inputs();
        // This folder was not made, so it must not be offered although the command line names it.
        in.commandLineGameFolder = f.at(QStringLiteral("Cmd/EA Games/The Sims 2"));
        in.rememberedGameFolder = f.at(other);
        // By age in hours: Lutris 0, the remembered folder 1, Wine 3, Legacy 4 and the disc
        // release 5.
        QCOMPARE(foundGameFolders(in), f.at({lutris, other, wine, legacy, documents}));
        // Without the prefix scan the Wine and Lutris folders drop out and the others keep their
        // order.
        in.scanPrefixes = false;
        QCOMPARE(foundGameFolders(in), f.at({other, legacy, documents}));
    }

    // The player's documents folder is named as the desktop names it: a German
    // desktop's "Dokumente" is not shown as "Documents".
    void documentsFolderShownByItsOwnName_data()
    {
        QTest::addColumn<QString>("documents");
        QTest::newRow("Documents") << QStringLiteral("Documents");
        QTest::newRow("German") << QStringLiteral("Dokumente");
        QTest::newRow("French, with a space") << QStringLiteral("Mes documents");
        QTest::newRow("Polish") << QStringLiteral("Dokumenty");
    }
    void documentsFolderShownByItsOwnName()
    {
        QFETCH(QString, documents);
        const QString home = QStringLiteral("/home/me");
        // These paths need not exist: the label is worked out from the text of the path, the home
        // and the documents folder.
        const QString game = home + '/' + documents + QStringLiteral("/EA Games/The Sims 2 Legacy");
        // The documents folder is shown by its last name alone, whatever the language.
        QCOMPARE(GameSearch::describe(game, home, home + '/' + documents),
                 QStringLiteral("The Sims 2 Legacy \u2014 ") + documents);
        // Anywhere else, the folder's place.
        QCOMPARE(GameSearch::describe(game, home, home + QStringLiteral("/Elsewhere")),
                 QStringLiteral("The Sims 2 Legacy \u2014 ~/") + documents);
    }

    void vdfPaths_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("paths");
        // The number pairs under "apps" look like the older form of an entry, but they lie a level
        // too deep to be taken for libraries.
        QTest::newRow("current") << QByteArray("\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/me/.local/share/Steam\"\n"
                                               "\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"312\"\n\t\t}\n\t}\n"
                                               "\t\"1\" { \"path\" \"/mnt/lib\" \"contentid\" \"77\" }\n}\n")
                                 << QStringList{"/home/me/.local/share/Steam", "/mnt/lib"};
        // In the older form the path is the direct value of a numbered key. The other keys have
        // values too, and these are not paths; the root's name is matched without regard to case.
        QTest::newRow("older client") << QByteArray("\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1690000000\"\n"
                                                    "\t\"ContentStatsID\"\t\t\"-123\"\n\t\"1\"\t\t\"/mnt/old\"\n}\n")
                                      << QStringList{"/mnt/old"};
        // A backslash before a quote or another backslash is removed; before a letter without a
        // meaning, such as q, it stays.
        QTest::newRow("escapes") << QByteArray("\"libraryfolders\" { \"0\" { \"path\" \"/mnt/a \\\"b\\\" back\\\\slash\\q\" } }")
                                 << QStringList{"/mnt/a \"b\" back\\slash\\q"};
        // The escape in the first key turns into a tab, so the key is not "path" and its value is
        // passed over. The same escape in a value gives a tab in the path.
        QTest::newRow("escapes in keys and paths alike")
            << QByteArray("\"libraryfolders\" { \"0\" { \"pa\\th\" \"/no\" \"path\" \"/n\\tt\" } \"1\" { \"path\" \"/ok\" } }")
            << QStringList{"/n\tt", "/ok"};
        // Words need no quotes, a condition in square brackets is passed over, and two slashes
        // start a comment only outside quotes.
        QTest::newRow("comments, conditions, bare words")
            << QByteArray("// written by Steam\nlibraryfolders\n{\n 0 { path /mnt/bare [$LINUX] }\n"
                          " \"1\" { \"path\" \"/mnt/x // not a comment\" }\n}\n")
            << QStringList{"/mnt/bare", "/mnt/x // not a comment"};
        QTest::newRow("relative and duplicate paths dropped")
            << QByteArray("\"libraryfolders\" { \"0\" { \"path\" \"lib\" } \"1\" { \"path\" \"/m\" } \"2\" { \"path\" \"/m\" } }")
            << QStringList{"/m"};
        // The letter b is written as \x62 because a plain b after \xa9 would be read as one more
        // hexadecimal digit.
        QTest::newRow("utf-8") << QByteArray("\"libraryfolders\" { \"0\" { \"path\" \"/mnt/B\xc3\xa9\x62\xc3\xa9\" } }")
                               << QStringList{QStringLiteral("/mnt/B\u00e9b\u00e9")};
        // The text ends inside a quoted path; what was read up to there is taken.
        QTest::newRow("cut short") << QByteArray("\"libraryfolders\" { \"0\" { \"path\" \"/mnt/cut") << QStringList{"/mnt/cut"};
        // Closing braces with nothing open and blocks left open must neither upset the parser nor
        // yield a path.
        QTest::newRow("stray braces") << QByteArray("} } \"0\" { \"path\" \"/p\" } { {") << QStringList{};
        // A "path" below "apps" belongs to no library. Once that block is closed, the library's
        // own path must still be read.
        QTest::newRow("deeper than Steam's, skipped whole")
            << QByteArray("\"libraryfolders\" { \"0\" { \"apps\" { \"x\" { \"path\" \"/deep\" } } \"path\" \"/ok\" } }")
            << QStringList{"/ok"};
        QTest::newRow("empty") << QByteArray() << QStringList{};
        // The length is given because the first byte is zero, where a C string would end.
        QTest::newRow("binary") << QByteArray("\x00\x01\xff\"{", 5) << QStringList{};
    }

    void vdfPaths()
    {
        QFETCH(QByteArray, text);
        QTEST(libraryPathsFromVdf(text), "paths");
    }

    void pickedFolder_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QStringList>("gameFolders");
        const QString disc = QStringLiteral("Documents/EA Games/The Sims 2");
        const QString legacy = QStringLiteral("Documents/EA Games/The Sims 2 Legacy");
        // Both editions are expected, Legacy first: pickedFolder() makes it one hour old and the
        // disc release two.
        QTest::newRow("documents folder, two editions") << "Documents" << QStringList{legacy, disc};
        QTest::newRow("with a trailing slash") << "Documents/" << QStringList{legacy, disc};
        QTest::newRow("EA Games") << "Documents/EA Games" << QStringList{legacy, disc};
        QTest::newRow("a game folder") << disc << QStringList{disc};
        QTest::newRow("the other game folder") << legacy << QStringList{legacy};
        // This folder is empty and has no "EA Games" above it; it is known by its place under
        // Aspyr.
        QTest::newRow("Aspyr's") << "Library/Application Support/Aspyr/The Sims 2"
                                 << QStringList{"Library/Application Support/Aspyr/The Sims 2"};
        QTest::newRow("a translated one, by its contents")
            << "Docs2/EA Games/I Sims 2" << QStringList{"Docs2/EA Games/I Sims 2"};
        // A folder inside the game is not traced back to the game: the answer is empty, which the
        // chooser turns into its complaint.
        QTest::newRow("inside the game folder") << disc + "/Music" << QStringList{};
        QTest::newRow("no game") << "Empty" << QStringList{};
        // The name alone is not enough without "EA Games" or Aspyr's folder above it.
        QTest::newRow("The Sims 2 elsewhere, empty") << "Empty/The Sims 2" << QStringList{};
        QTest::newRow("EA Games without the game") << "Half/EA Games" << QStringList{};
        QTest::newRow("missing") << "Missing" << QStringList{};
        QTest::newRow("a file") << "Empty/file" << QStringList{};
    }

    void pickedFolder()
    {
        QFETCH(QString, picked);
        FixtureHome f;
        f.addGame(QStringLiteral("Documents"), 2, QStringLiteral("The Sims 2"), {QStringLiteral("Music")});
        f.addGame(QStringLiteral("Documents"), 1, QStringLiteral("The Sims 2 Legacy"));
        // Cache and Config are two of the game's own folders, enough for an unknown name with
        // "Sims" and "2".
        f.addGame(QStringLiteral("Docs2"), 1, QStringLiteral("I Sims 2"), {QStringLiteral("Cache"), QStringLiteral("Config")});
        f.mkdir(QStringLiteral("Library/Application Support/Aspyr/The Sims 2"));
        f.mkdir(QStringLiteral("Empty/The Sims 2"));
        f.mkdir(QStringLiteral("Half/EA Games/Other"));
        f.write(QStringLiteral("Empty/file"), {});
        QFETCH(QStringList, gameFolders);
        QCOMPARE(gameFoldersForPickedFolder(f.at(picked)), f.at(gameFolders));
    }

    // Covers remembering, forgetting, and taking over the key that earlier settings files used,
    // all in one settings file.
    void rememberedChoice()
    {
        // Lies in the private folder set up by initTestCase().
        const QString conf = m_config.filePath(QStringLiteral("config/Tavelin/Tavelin.conf"));
        QCOMPARE(rememberedGameFolder(), QString());
        rememberGameFolder(QStringLiteral("/games/My Documents/EA Games/The Sims 2 Legacy"));
        QCOMPARE(rememberedGameFolder(), QStringLiteral("/games/My Documents/EA Games/The Sims 2 Legacy"));
        QVERIFY(QFile::exists(conf));
        {
            // Read by way of QSettings, to show that the value is under this key in the file and
            // not just in memory.
            QSettings raw(conf, QSettings::IniFormat);
            QCOMPARE(raw.value(QStringLiteral("gameFolder")).toString(),
                     QStringLiteral("/games/My Documents/EA Games/The Sims 2 Legacy"));
        }
        QCOMPARE(inputsFromEnvironment().rememberedGameFolder, QStringLiteral("/games/My Documents/EA Games/The Sims 2 Legacy"));
        // An empty folder clears the memory instead of being stored as a choice.
        rememberGameFolder(QString());
        QCOMPARE(rememberedGameFolder(), QString());

        // A documents folder remembered by an earlier version stands for its disc release.
        {
            // The braces matter: QSettings writes the value to the file at the latest when it is
            // destroyed, and the next line reads the file.
            QSettings raw(conf, QSettings::IniFormat);
            raw.setValue(QStringLiteral("gameDocuments"), QStringLiteral("/old/Documents"));
        }
        // The old key holds a documents folder, so "/EA Games/The Sims 2" is added to get the
        // game's folder.
        QCOMPARE(rememberedGameFolder(), QStringLiteral("/old/Documents/EA Games/The Sims 2"));
        rememberGameFolder(QStringLiteral("/new/EA Games/The Sims 2"));
        {
            QSettings raw(conf, QSettings::IniFormat);
            // A new choice removes the old key, which could otherwise come back once the new one
            // is cleared.
            QVERIFY(!raw.contains(QStringLiteral("gameDocuments")));
        }
        rememberGameFolder(QString());
        // The file still exists after clearing; removing it gives the tests that follow a fresh
        // start.
        QVERIFY(QFile::remove(conf));
    }

    // A settings file that is not a small readable regular file is neither read
    // (QSettings would wait on a pipe for ever) nor written over.
    void settingsFileNotTrusted_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("over 64 KiB") << "large";
        QTest::newRow("not readable") << "unreadable";
    }
    // Puts something unfit in the place of the settings file, tries to read and to write, and
    // checks that the thing there is the same as before.
    void settingsFileNotTrusted()
    {
        QFETCH(QString, kind);
        const QString conf = m_config.filePath(QStringLiteral("config/Tavelin/Tavelin.conf"));
        QVERIFY(QDir().mkpath(QFileInfo(conf).path()));
        const QByteArray name = QFile::encodeName(conf);
        // The x's alone make 71,680 bytes, above 64 KiB (65,536). The key stands at the top in
        // proper form, so the size is the one reason to refuse it.
        const QByteArray text = "[General]\ngameFolder=/stored\n# " + QByteArray(70 * 1024, 'x') + "\n";
        if (kind == QLatin1String("fifo")) {
            QVERIFY(::mkfifo(name.constData(), 0600) == 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(conf));
        } else {
            QFile file(conf);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kind == QLatin1String("large") ? text : QByteArray("[General]\ngameFolder=/stored\n"));
            file.close();
            if (kind == QLatin1String("unreadable")) {
                // Root may read a file whatever its permissions say, so the case cannot be set up.
                if (::geteuid() == 0)
                    QSKIP("root reads every file");
                // The file can be written but not read. Writing to it would lose settings that
                // could not be read first.
                QVERIFY(QFile::setPermissions(conf, QFile::WriteOwner));
            }
        }
        // lstat() looks at the entry itself without opening it, so it does not wait on the pipe
        // either.
        struct stat before;
        QVERIFY(::lstat(name.constData(), &before) == 0);

        {
            std::optional<PipeWatch> watch;
            if (kind == QLatin1String("fifo"))
                watch.emplace(conf);
            // The regular files do hold "/stored"; an empty answer shows that it was not taken
            // from them.
            QCOMPARE(rememberedGameFolder(), QString());
            rememberGameFolder(QStringLiteral("/new"));
            QVERIFY(!watch || !watch->sawOpen()); // never opened, so never waited on
        }
        struct stat after;
        QVERIFY(::lstat(name.constData(), &after) == 0);
        QCOMPARE(after.st_mode, before.st_mode);
        // The same inode number means that no new file was moved into its place, which a
        // comparison of mode and size could miss.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        // The fraction is compared too, because a quick write could fall within the same second.
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        // Nothing may have been put into the folder either, such as a temporary file.
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir(conf).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        // A folder needs rmdir(); the other kinds are removed as files. The path must be free for
        // the next row.
        QVERIFY(kind == QLatin1String("folder") ? QDir().rmdir(conf) : QFile::remove(conf));
    }

    // Nothing but the settings file itself is opened: a pipe or a device at
    // the lock file's name that Qt's settings kept beside it, or at any other
    // name there, stops nothing and stays as it is.
    void settingsLockNameIsNeverOpened_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to a device") << "device";
    }
    // Here the settings file is in order and the odd thing lies next to it, so reading and writing
    // must both succeed.
    void settingsLockNameIsNeverOpened()
    {
        QFETCH(QString, kind);
        const QString conf = m_config.filePath(QStringLiteral("config/Tavelin/Tavelin.conf"));
        const QString lock = conf + QStringLiteral(".lock");
        QVERIFY(QDir().mkpath(QFileInfo(conf).path()));
        if (kind == QLatin1String("fifo")) {
            QVERIFY(::mkfifo(QFile::encodeName(lock).constData(), 0600) == 0);
        } else {
            const QString device = m_config.filePath(QStringLiteral("device-node"));
            // Making a device takes rights that a normal user lacks, so this row is skipped then.
            if (!makeCharDeviceAt(device))
                QSKIP("Only root can make a device node.");
            // A link to the device, not the device itself: opening the lock's name would follow
            // it.
            QVERIFY(QFile::link(device, lock));
        }
        struct stat before;
        // Describes the link or the pipe at that name, not what the link leads to.
        QVERIFY(::lstat(QFile::encodeName(lock).constData(), &before) == 0);
        rememberGameFolder(QStringLiteral("/stored"));
        QCOMPARE(rememberedGameFolder(), QStringLiteral("/stored"));
        // A second key in a section of its own, so that changing an existing file is tried too,
        // not just making a new one.
        QVERIFY(setProgramSetting(QStringLiteral("Music/lastImportFolder"), QStringLiteral("/music")));
        QCOMPARE(programSetting(QStringLiteral("Music/lastImportFolder")).toString(), QStringLiteral("/music"));
        struct stat after;
        QVERIFY(::lstat(QFile::encodeName(lock).constData(), &after) == 0);
        QCOMPARE(after.st_mode, before.st_mode);
        // With the mode and the inode number unchanged, the entry was neither replaced nor made
        // anew.
        QCOMPARE(after.st_ino, before.st_ino);
        // Only the file itself and the lock's name are there: no temporary left.
        QCOMPARE(QDir(QFileInfo(conf).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                        | QDir::NoDotAndDotDot),
                 QStringList({QStringLiteral("Tavelin.conf"), QStringLiteral("Tavelin.conf.lock")}));
        QVERIFY(QFile::remove(lock));
        QVERIFY(QFile::remove(conf));
        // Not checked, since the device exists only in the row that made it.
        QFile::remove(m_config.filePath(QStringLiteral("device-node")));
    }

    // The file stays what players have from earlier versions: what Qt's
    // settings wrote is read, and what is written here Qt's settings read, with
    // the values that need its escapes.
    void settingsFileKeepsQtsFormat_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain path") << "gameFolder" << "/home/me/EA Games/The Sims 2";
        QTest::newRow("a section") << "Music/lastImportFolder" << "/home/me/Music";
        // Without quotes Qt's format would read a comma as a list separator and a semicolon as the
        // start of a comment.
        QTest::newRow("comma, semicolon, equals") << "Movies/lastExportFolder" << "/a,b;c=d";
        QTest::newRow("quotes and backslashes") << "gameFolder" << "/a \"b\" \\c";
        // Blanks around a bare value are dropped on reading, so they survive only inside quotes.
        QTest::newRow("blanks at the ends") << "gameFolder" << " /a b ";
        QTest::newRow("non-ASCII") << "gameFolder" << "/home/мои/ドキュメント/The Sims™ 2 😀";
        // Qt marks typed values with a leading @, so a text that begins with one needs an escape
        // to come back as a text.
        QTest::newRow("leading @") << "gameFolder" << "@Variant(x)";
        // The literal is split so that the compiler ends \x01 before the 2. The file has the same
        // problem: hexadecimal digits after an escaped control character must not be read as part
        // of it.
        QTest::newRow("control characters and digits") << "gameFolder" << "/a\tb\n\x01" "2f";
        // Blanks and percent signs in a key are written as percent codes, which must be undone on
        // reading.
        QTest::newRow("key that needs escapes") << "Music/last Import%Folder" << "/x";
    }
    // Goes both ways: written by the program and read by QSettings, then written by QSettings and
    // read by the program.
    void settingsFileKeepsQtsFormat()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QString conf = m_config.filePath(QStringLiteral("config/Tavelin/Tavelin.conf"));
        QFile::remove(conf);
        // A neighbour that has to survive all the later changes to the file.
        QVERIFY(setProgramSetting(QStringLiteral("other/kept"), QStringLiteral("yes")));
        QVERIFY(setProgramSetting(key, value));
        QCOMPARE(programSetting(key).toString(), value);
        {
            QSettings raw(conf, QSettings::IniFormat);
            QCOMPARE(raw.value(key).toString(), value);
            QCOMPARE(raw.value(QStringLiteral("other/kept")).toString(), QStringLiteral("yes"));
        }
        // Starts the second half with a file that QSettings alone has written.
        QVERIFY(QFile::remove(conf));
        {
            QSettings raw(conf, QSettings::IniFormat);
            raw.setValue(key, value);
            raw.setValue(QStringLiteral("other/kept"), QStringLiteral("yes"));
        }
        QCOMPARE(programSetting(key).toString(), value);
        // An invalid QVariant removes the key, and only that key.
        QVERIFY(setProgramSetting(key, QVariant()));
        QVERIFY(!programSetting(key).isValid());
        QCOMPARE(programSetting(QStringLiteral("other/kept")).toString(), QStringLiteral("yes"));
        QVERIFY(QFile::remove(conf));
    }

    void inputsOfThisProcess()
    {
        FixtureHome f;
        // Kept to be put back: initTestCase() pointed both at the private folder, and the tests
        // that follow rely on it.
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", f.home().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", f.at(QStringLiteral(".config")).toLocal8Bit());
        qputenv("WINEPREFIX", "/opt/prefix");
        // Taken while there is no user-dirs.dirs yet, so the documents folder must be the plain
        // ~/Documents.
        const Inputs in = inputsFromEnvironment(QStringLiteral("/cmd"));
        f.write(QStringLiteral(".config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
        // The file now names another folder, and $HOME in it must be replaced by the home.
        const QString papers = inputsFromEnvironment().standardDocuments;
        // A user-dirs.dirs that is a pipe is not read: Qt would wait on it for ever.
        QVERIFY(QFile::remove(f.at(QStringLiteral(".config/user-dirs.dirs"))));
        QVERIFY(::mkfifo(QFile::encodeName(f.at(QStringLiteral(".config/user-dirs.dirs"))).constData(), 0600) == 0);
        bool fifoOpened = false;
        QString withFifo;
        {
            // In a block of its own, so that the watch ends before the pipe is removed; the answer
            // is copied out first.
            const PipeWatch watch(f.at(QStringLiteral(".config/user-dirs.dirs")));
            withFifo = inputsFromEnvironment().standardDocuments;
            fifoOpened = watch.sawOpen();
        }
        // Over 64 KiB it counts as absent; at the limit it is read.
        QVERIFY(QFile::remove(f.at(QStringLiteral(".config/user-dirs.dirs"))));
        const QByteArray papersLine = "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n";
        // Makes a file of exactly the given size: the line, a "#", filler and a line break. The
        // line has 33 bytes, so for 65,536 the filler is 65,501.
        const auto padded = [&](qint64 size) {
            return papersLine + "#" + QByteArray(size - papersLine.size() - 2, 'x') + "\n";
        };
        f.write(QStringLiteral(".config/user-dirs.dirs"), padded(MaxUserDirsSize));
        const QString atLimit = inputsFromEnvironment().standardDocuments;
        // One byte over the limit; the line that names Papers is still there but must no longer
        // count.
        f.write(QStringLiteral(".config/user-dirs.dirs"), padded(MaxUserDirsSize + 1));
        const QString overLimit = inputsFromEnvironment().standardDocuments;
        // The results were gathered first and are compared after this point, since a failed
        // comparison leaves the function and would leave the changed environment to the tests that
        // follow.
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
        qunsetenv("WINEPREFIX");
        QCOMPARE(in.commandLineGameFolder, QStringLiteral("/cmd"));
        QCOMPARE(in.home, f.home());
        QCOMPARE(in.winePrefix, QStringLiteral("/opt/prefix"));
        QCOMPARE(in.standardDocuments, f.at(QStringLiteral("Documents")));
        QCOMPARE(papers, f.at(QStringLiteral("Papers")));
        // With the pipe in place the answer is the same as with no file.
        QCOMPARE(withFifo, f.at(QStringLiteral("Documents")));
        QVERIFY(!fifoOpened);
        QCOMPARE(atLimit, f.at(QStringLiteral("Papers")));
        QCOMPARE(overLimit, f.at(QStringLiteral("Documents")));
#ifdef Q_OS_LINUX
        QVERIFY(in.scanPrefixes);
#else
        QVERIFY(!in.scanPrefixes);
#endif
#ifdef Q_OS_MACOS
        QVERIFY(in.scanMacFolders);
#else
        QVERIFY(!in.scanMacFolders);
#endif
    }

    void commandLine_data()
    {
        // "@" stands for the fixture folder, which is also the current folder.
        QTest::addColumn<QStringList>("arguments");
        // For -1 the text must be empty as well, as commandLine() checks.
        QTest::addColumn<int>("exitCode"); // -1: the program runs
        QTest::addColumn<QString>("gameFolder");
        QTest::addColumn<QString>("text"); // what the printed text starts with or contains

        const QString disc = QStringLiteral("@/Documents/EA Games/The Sims 2");
        const QString legacy = QStringLiteral("@/Two/EA Games/The Sims 2 Legacy");
        QTest::newRow("no options") << QStringList{"tavelin"} << -1 << "" << "";
        // Not even the program's name is given; the parser must cope with an empty list.
        QTest::newRow("no arguments at all") << QStringList{} << -1 << "" << "";
        QTest::newRow("--documents") << QStringList{"tavelin", "--documents", "@/Documents"} << -1 << disc << "";
        QTest::newRow("--documents=, trailing slash")
            << QStringList{"tavelin", "--documents=@/Documents/"} << -1 << disc << "";
        // Taken from the current folder, which commandLine() sets to the fixture home.
        QTest::newRow("relative") << QStringList{"tavelin", "--documents", "Documents"} << -1 << disc << "";
        QTest::newRow("its EA Games folder") << QStringList{"tavelin", "--documents", "@/Documents/EA Games"} << -1 << disc << "";
        QTest::newRow("the game's folder itself") << QStringList{"tavelin", "--documents", disc} << -1 << disc << "";
        QTest::newRow("no game there")
            << QStringList{"tavelin", "--documents", "@/Empty"} << 2 << ""
            << "tavelin: \"@/Empty\" holds no game folder.";
        QTest::newRow("missing folder") << QStringList{"tavelin", "--documents", "@/Missing"} << 2 << ""
                                        << "tavelin: \"@/Missing\" holds no game folder";
        // Legacy comes first because the fixture makes it one hour old and the disc release two.
        QTest::newRow("several editions")
            << QStringList{"tavelin", "--documents", "@/Two"} << 2 << ""
            << "tavelin: \"@/Two\" holds several editions of the game:\n  The Sims 2 Legacy: @/Two/EA Games/The Sims 2 Legacy\n"
               "  The Sims 2: @/Two/EA Games/The Sims 2\nName one with --game-folder DIR.";
        // Next to --documents, the other option may be a bare folder name, looked up among the
        // editions found there.
        QTest::newRow("several editions, one named")
            << QStringList{"tavelin", "--documents", "@/Two", "--game-folder", "The Sims 2 Legacy"} << -1 << legacy << "";
        QTest::newRow("several editions, one named by its path")
            << QStringList{"tavelin", "--documents", "@/Two", "--game-folder", legacy} << -1 << legacy << "";
        // The named folder is a real game folder, but in Documents and not in Two; naming both
        // must not quietly pick one.
        QTest::newRow("--game-folder not among them")
            << QStringList{"tavelin", "--documents", "@/Two", "--game-folder", disc} << 2 << ""
            << "is not one of the game folders in \"@/Two\":";
        QTest::newRow("--game-folder alone") << QStringList{"tavelin", "--game-folder", legacy} << -1 << legacy << "";
        QTest::newRow("--game-folder not a game folder")
            << QStringList{"tavelin", "--game-folder", "@/Empty"} << 2 << "" << "\"@/Empty\" is not a game folder";
        QTest::newRow("empty value") << QStringList{"tavelin", "--documents="} << 2 << "" << "tavelin: --documents needs a folder.";
        QTest::newRow("empty --game-folder") << QStringList{"tavelin", "--game-folder="} << 2 << ""
                                             << "tavelin: --game-folder needs a folder.";
        QTest::newRow("no value") << QStringList{"tavelin", "--documents"} << 2 << ""
                                  << "tavelin: Missing value after '--documents'.\nUsage: tavelin [--documents DIR]";
        QTest::newRow("unknown option") << QStringList{"tavelin", "--docs", "@"} << 2 << "" << "Unknown option 'docs'";
        QTest::newRow("stray argument") << QStringList{"tavelin", "@/Documents"} << 2 << "" << "unexpected argument";
        // Mixes the forms Qt takes: a value as the next argument, two dashes, no value at all, and
        // a value after an equals sign. The values must not be mistaken for stray arguments.
        QTest::newRow("Qt's own options are left to Qt")
            << QStringList{"tavelin", "-style", "fusion", "--platform", "offscreen", "-reverse", "-stylesheet=x.qss",
                           "--documents", "@/Documents"}
            << -1 << disc << "";
        QTest::newRow("Qt's option without its value") << QStringList{"tavelin", "-style"} << 2 << "" << "Unknown option";
        QTest::newRow("--help") << QStringList{"tavelin", "--help"} << 0 << "" << "Usage: tavelin [options]\n";
        // The usage shows the fixed name and not the one the program was started by.
        QTest::newRow("-h, another program name") << QStringList{"/usr/bin/x y", "-h"} << 0 << "" << "Usage: tavelin [options]\n";
        QTest::newRow("--version") << QStringList{"tavelin", "--version"} << 0 << ""
                                   << "tavelin " TAVELIN_VERSION "\n";
        // Without --help this folder would end in an error with exit code 2.
        QTest::newRow("help wins over a bad folder")
            << QStringList{"tavelin", "--documents", "@/Empty", "--help"} << 0 << "" << "Usage:";
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, gameFolder);
        QFETCH(QString, text);
        FixtureHome f;
        f.addGame(QStringLiteral("Documents"));
        f.addGame(QStringLiteral("Two"), 2);
        f.addGame(QStringLiteral("Two"), 1, QStringLiteral("The Sims 2 Legacy"));
        f.mkdir(QStringLiteral("Empty"));
        const QString oldCurrent = QDir::currentPath();
        // Must come before parsing, so that the relative row finds its folder.
        QVERIFY(QDir::setCurrent(f.home()));
        for (QString &a : arguments)
            a.replace(QLatin1Char('@'), f.home());
        const CommandLine result = parseCommandLine(arguments);
        // Put back before the checks: a failed one leaves the function, and the process would stay
        // in a folder that is about to be deleted.
        QVERIFY(QDir::setCurrent(oldCurrent));

        // -1 in the row means that the program goes on; 0 and 2 mean that it prints its text and
        // ends.
        QVERIFY2(result.run == (exitCode < 0), qPrintable(result.text));
        QCOMPARE(result.gameFolder, gameFolder.replace(QLatin1Char('@'), f.home()));
        if (exitCode < 0) {
            QVERIFY(result.text.isEmpty());
            return;
        }
        QCOMPARE(result.exitCode, exitCode);
        // Help and version go to standard output, errors to standard error.
        QCOMPARE(result.toStandardError, exitCode != 0);
        QVERIFY(result.text.endsWith(QLatin1Char('\n')));
        text.replace(QLatin1Char('@'), f.home());
        // An error is looked for anywhere in the text, since some rows give just a part of it;
        // help and version must begin with theirs.
        QVERIFY2(exitCode == 2 ? result.text.contains(text) : result.text.startsWith(text), qPrintable(result.text));
        if (exitCode == 0 && text.startsWith(QLatin1String("Usage")))
        {
            QVERIFY(result.text.contains(QLatin1String("--documents <dir>")));
            QVERIFY(result.text.contains(QLatin1String("--game-folder <dir>")));
            QVERIFY(result.text.contains(QLatin1String("The Sims 2 Legacy")));
            QVERIFY(!result.text.contains(QLatin1String("--help-all"))); // Qt's options are not taken
        }
    }

    // A folder whose name is not valid UTF-8 is taken by its bytes.
    void commandLineBytes()
    {
        FixtureHome f;
        // The byte e9 is an accented e in Latin-1, but on its own it is not valid UTF-8, so the
        // name cannot be turned into text and back unchanged.
        const QByteArray odd = QFile::encodeName(f.home()) + "/caf\xe9";
        QVERIFY(::mkdir(odd.constData(), 0700) == 0);
        // QTemporaryDir cannot name these to remove them: they go by their bytes,
        // however the test ends.
        const auto removeOdd = qScopeGuard([&odd] {
            // From the deepest folder up to the odd one itself, because rmdir() removes only empty
            // folders. It runs before the fixture home is deleted, as the guard was made after it.
            for (const char *tail : {"/EA Games/The Sims 2/Music/Radio \xe9t\xe9", "/EA Games/The Sims 2/Music",
                                     "/EA Games/The Sims 2", "/EA Games", ""})
                ::rmdir(odd + tail);
        });
        // Made level by level through the system call, which takes the name as bytes.
        QVERIFY(::mkdir(odd + "/EA Games", 0700) == 0);
        QVERIFY(::mkdir(odd + "/EA Games/The Sims 2", 0700) == 0);
        QVERIFY(::mkdir(odd + "/EA Games/The Sims 2/Music", 0700) == 0);
        QVERIFY(::mkdir(odd + "/EA Games/The Sims 2/Music/Radio \xe9t\xe9", 0700) == 0);
        // The three ways to pass a folder: as the next argument, after an equals sign, and as the
        // game folder itself.
        for (const QByteArrayList &arguments :
             {QByteArrayList{"tavelin", "--documents", odd}, QByteArrayList{"tavelin", "--documents=" + odd},
              QByteArrayList{"tavelin", "--game-folder", odd + "/EA Games/The Sims 2"}}) {
            // Given as bytes; a list of QStrings would already have lost the odd one.
            const CommandLine result = parseCommandLine(arguments);
            QVERIFY2(result.run, qPrintable(result.text));
            QVERIFY(result.gameFolder.endsWith(QLatin1String("/EA Games/The Sims 2")));
            // The folder the program works on is that one, by a name that is text.
            QCOMPARE(QFile::encodeName(QFile::decodeName(QFile::encodeName(result.gameFolder))),
                     QFile::encodeName(result.gameFolder));
            // The path taken may be spelled differently from the one given, so the two are
            // compared by inode number, which shows that they lead to the same folder.
            struct stat given, taken;
            QVERIFY(::stat(odd + "/EA Games/The Sims 2/Music", &given) == 0);
            QVERIFY(::stat(QFile::encodeName(result.gameFolder + "/Music").constData(), &taken) == 0);
            QCOMPARE(taken.st_ino, given.st_ino);
        }
    }

private:
    // Lives as long as the test object; the settings tests share it, and it is deleted with its
    // contents at the end.
    QTemporaryDir m_config;
};

// Searching, settings and parsing need no window, so the test runs without a display.
QTEST_GUILESS_MAIN(TestGameSearch)
#include "tst_gamelocator.moc"
