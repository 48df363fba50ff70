// Finding the game's documents folder: the order of the search, Wine prefixes in a
// fixture home made of plain folders, Steam's library list, the remembered choice,
// the command line, and what is said when nothing is found.
#include "app/commandline.h"
#include "game/gamesearch.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <utime.h>

using namespace GameSearch;

namespace {

const QString SteamPrefix = QStringLiteral(".local/share/Steam/steamapps/compatdata/%1/pfx/drive_c/users/steamuser/Documents");
const QString WineDocs = QStringLiteral(".wine/drive_c/users/me/Documents");
const QString LutrisDocs = QStringLiteral("Games/the-sims-2/drive_c/users/me/Documents");
const QString BottlesDocs = QStringLiteral(".local/share/bottles/bottles/Sims/drive_c/users/me/My Documents");
const QString FlatpakBottlesDocs =
    QStringLiteral(".var/app/com.usebottles.bottles/data/bottles/bottles/Sims/drive_c/users/me/Documents");
const QString PlayOnLinuxDocs = QStringLiteral(".PlayOnLinux/wineprefix/TheSims2/drive_c/users/me/My Documents");

// A home folder made of plain folders; relative paths are taken under it.
class FixtureHome
{
public:
    QString home() const { return m_dir.path(); }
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
    void mkdir(const QString &relative) const { QVERIFY(QDir().mkpath(at(relative))); }

    // The game's folder under a documents folder, last changed hoursAgo hours ago.
    void addGame(const QString &documents, int hoursAgo = 0) const
    {
        const QString game = gameFolder(at(documents));
        QVERIFY(QDir().mkpath(game));
        const qint64 when = QDateTime::currentSecsSinceEpoch() - hoursAgo * 3600;
        const utimbuf times{when, when};
        QVERIFY(::utime(QFile::encodeName(game).constData(), &times) == 0);
    }

    Inputs inputs() const
    {
        Inputs in;
        in.standardDocuments = at(QStringLiteral("Documents"));
        in.home = home();
        in.scanPrefixes = true;
        return in;
    }

    // Everything under the home, links included, to show that nothing was created.
    QStringList listing() const
    {
        QStringList all;
        QDirIterator it(home(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            all << it.next();
        all.sort();
        return all;
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

class TestGameSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The remembered choice goes to a private folder, never the user's own settings.
        QVERIFY(m_config.isValid());
        qputenv("HOME", m_config.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_config.filePath(QStringLiteral("config")).toLocal8Bit());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.filePath(QStringLiteral("config")));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_config.filePath(QStringLiteral("config")));
    }

    void cleanupTestCase()
    {
        QDirIterator it(m_config.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            QVERIFY2(!it.next().endsWith(QLatin1String("QtProject.conf")), qPrintable(it.filePath()));
    }

    void locate_data()
    {
        QTest::addColumn<QStringList>("games"); // documents folders holding the game, newest first
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("winePrefix");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<Source>("source");
        QTest::addColumn<QString>("documents");
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<int>("lookedIn"); // how many places were searched

        const QString none;
        QTest::newRow("standard folder") << QStringList{"Documents"} << none << none << none << Outcome::Found
                                         << Source::Standard << "Documents" << QStringList{} << 1;
        QTest::newRow("standard folder wins over prefixes")
            << QStringList{WineDocs, "Documents", SteamPrefix.arg(2300)} << none << none << none << Outcome::Found
            << Source::Standard << "Documents" << QStringList{} << 1;
        QTest::newRow("one Proton prefix among empty ones")
            << QStringList{SteamPrefix.arg(2300)} << none << none << none << Outcome::Found << Source::WinePrefix
            << SteamPrefix.arg(2300) << QStringList{SteamPrefix.arg(2300)} << 9;
        QTest::newRow("~/.wine, My Documents of Bottles")
            << QStringList{BottlesDocs, WineDocs} << none << none << none << Outcome::Ask << Source::None << none
            << QStringList{BottlesDocs, WineDocs} << 9;
        QTest::newRow("several prefixes, newest first")
            << QStringList{FlatpakBottlesDocs, PlayOnLinuxDocs, LutrisDocs, SteamPrefix.arg(2400)} << none << none
            << none << Outcome::Ask << Source::None << none
            << QStringList{FlatpakBottlesDocs, PlayOnLinuxDocs, LutrisDocs, SteamPrefix.arg(2400)} << 9;
        QTest::newRow("oldest first in search order")
            << QStringList{SteamPrefix.arg(2400), LutrisDocs, FlatpakBottlesDocs, PlayOnLinuxDocs} << none << none
            << none << Outcome::Ask << Source::None << none
            << QStringList{SteamPrefix.arg(2400), LutrisDocs, FlatpakBottlesDocs, PlayOnLinuxDocs} << 9;
        QTest::newRow("WINEPREFIX") << QStringList{"elsewhere/pfx/drive_c/users/me/Documents"} << none << none
                                    << "elsewhere/pfx" << Outcome::Found << Source::WinePrefix
                                    << "elsewhere/pfx/drive_c/users/me/Documents"
                                    << QStringList{"elsewhere/pfx/drive_c/users/me/Documents"} << 10;
        QTest::newRow("WINEPREFIX is ~/.wine: counted once")
            << QStringList{WineDocs} << none << none << ".wine" << Outcome::Found << Source::WinePrefix << WineDocs
            << QStringList{WineDocs} << 9;
        QTest::newRow("remembered wins over standard")
            << QStringList{"Documents", "Other"} << none << "Other" << none << Outcome::Found << Source::Remembered
            << "Other" << QStringList{} << 1;
        QTest::newRow("remembered gone")
            << QStringList{WineDocs} << none << "Gone" << none << Outcome::Found << Source::WinePrefix << WineDocs
            << QStringList{WineDocs} << 10;
        QTest::newRow("command line first")
            << QStringList{"Documents", "Cmd", "Other"} << "Cmd" << "Other" << none << Outcome::Found
            << Source::CommandLine << "Cmd" << QStringList{} << 1;
        QTest::newRow("nothing") << QStringList{} << none << none << none << Outcome::NothingFound << Source::None
                                 << none << QStringList{} << 9;
    }

    void locate()
    {
        QFETCH(QStringList, games);
        QFETCH(QString, commandLine);
        QFETCH(QString, remembered);
        QFETCH(QString, winePrefix);
        FixtureHome f;
        for (int i = 0; i < games.size(); ++i)
            f.addGame(games[i], i);
        // Prefixes without the game around it, as on a real machine.
        for (const QString &empty : {SteamPrefix.arg(10), SteamPrefix.arg(20), QStringLiteral("Games/other/drive_c/users/me/Documents")})
            f.mkdir(empty);
        f.mkdir(QStringLiteral(".local/share/Steam/steamapps/compatdata/30")); // no pfx yet
        Inputs in = f.inputs();
        in.commandLineDocuments = f.at(commandLine);
        in.rememberedDocuments = f.at(remembered);
        in.winePrefix = f.at(winePrefix);

        const QStringList before = f.listing();
        const Result result = GameSearch::locate(in);
        QTEST(result.outcome, "outcome");
        QTEST(result.source, "source");
        QFETCH(QString, documents);
        QCOMPARE(result.documents, f.at(documents));
        QFETCH(QStringList, candidates);
        QCOMPARE(result.candidates, f.at(candidates));
        QTEST(int(result.lookedIn.size()), "lookedIn");
        QCOMPARE(f.listing(), before);
    }

    void nothingFoundSaysWhereItLooked()
    {
        FixtureHome f;
        f.mkdir(QStringLiteral(".wine/drive_c/users/me/Documents"));
        f.mkdir(QStringLiteral("Games/other/drive_c/users/me"));
        f.mkdir(QStringLiteral("Games/not a prefix"));
        f.mkdir(QStringLiteral(".local/share/Steam/steamapps/compatdata/2300/pfx/drive_c/users/steamuser"));
        f.mkdir(QStringLiteral(".steam"));
        QVERIFY(QFile::link(f.at(QStringLiteral(".local/share/Steam")), f.at(QStringLiteral(".steam/steam"))));
        Inputs in = f.inputs();
        in.rememberedDocuments = f.at(QStringLiteral("Gone"));
        in.winePrefix = f.at(QStringLiteral("pfx"));

        const QStringList before = f.listing();
        const Result result = GameSearch::locate(in);
        QCOMPARE(result.outcome, Outcome::NothingFound);
        QVERIFY(result.documents.isEmpty());
        QVERIFY(result.candidates.isEmpty());
        QCOMPARE(result.prefixCount, 3);
        // The Steam root reached through ~/.steam/steam is not named twice.
        QCOMPARE(result.lookedIn,
                 f.at({"Gone", "Documents", "pfx", ".wine", ".steam/steam/steamapps/compatdata",
                       ".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata", "Games",
                       ".local/share/bottles/bottles", ".var/app/com.usebottles.bottles/data/bottles/bottles",
                       ".PlayOnLinux/wineprefix"}));
        QVERIFY(foundDocuments(in).isEmpty());
        QCOMPARE(f.listing(), before);

        const NotFoundText text = notFoundText(result.lookedIn, f.home() + QLatin1Char('/'));
        QVERIFY(text.places.size() > 4);
        QCOMPARE(text.places.first(), QStringLiteral("~/Gone"));
        QCOMPARE(text.places.at(4), QStringLiteral("~/.steam/steam/steamapps/compatdata"));
        QVERIFY(text.line.contains(QLatin1String("Start the game once")));
        QVERIFY(text.line.contains(QLatin1String("choose")));
        QCOMPARE(text.details().count(QLatin1Char('\n')), result.lookedIn.size());
        QVERIFY(text.details().endsWith(QLatin1String("\n~/.PlayOnLinux/wineprefix")));
    }

    void withoutPrefixScanOnlyThreeSteps()
    {
        // Windows and macOS: the prefixes are not looked at even when they exist.
        FixtureHome f;
        f.addGame(WineDocs);
        Inputs in = f.inputs();
        in.scanPrefixes = false;
        in.rememberedDocuments = f.at(QStringLiteral("Gone"));
        const Result result = GameSearch::locate(in);
        QCOMPARE(result.outcome, Outcome::NothingFound);
        QCOMPARE(result.lookedIn, f.at({"Gone", "Documents"}));
        QCOMPARE(result.prefixCount, 0);
        QVERIFY(foundDocuments(in).isEmpty());
    }

    void secondSteamLibrary()
    {
        FixtureHome f;
        const QString library = f.at(QStringLiteral("mnt/Games Disk/SteamLibrary"));
        f.mkdir(QStringLiteral(".local/share/Steam/steamapps/compatdata/2300/pfx/drive_c/users/steamuser/Documents"));
        f.addGame(QStringLiteral("mnt/Games Disk/SteamLibrary/steamapps/compatdata/2400/pfx/drive_c/users/steamuser/Documents"));
        f.mkdir(QStringLiteral(".steam"));
        QVERIFY(QFile::link(f.at(QStringLiteral(".local/share/Steam")), f.at(QStringLiteral(".steam/steam"))));
        // Steam names its own root as the first library.
        QFile vdf(f.at(QStringLiteral(".local/share/Steam/steamapps/libraryfolders.vdf")));
        QVERIFY(vdf.open(QIODevice::WriteOnly));
        vdf.write(QStringLiteral("\"libraryfolders\"\n{\n"
                                 "\t\"0\"\n\t{\n\t\t\"path\"\t\t\"%1\"\n\t\t\"label\"\t\t\"\"\n"
                                 "\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"312\"\n\t\t}\n\t}\n"
                                 "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"%2\"\n\t\t\"apps\"\n\t\t{\n\t\t}\n\t}\n}\n")
                      .arg(f.at(QStringLiteral(".local/share/Steam")), library)
                      .toUtf8());
        vdf.close();

        QCOMPARE(steamLibraries(f.home()),
                 QStringList({f.at(QStringLiteral(".steam/steam")),
                              f.at(QStringLiteral(".var/app/com.valvesoftware.Steam/.local/share/Steam")), library}));
        const Result result = GameSearch::locate(f.inputs());
        QCOMPARE(result.outcome, Outcome::Found);
        QCOMPARE(result.documents, library + QStringLiteral("/steamapps/compatdata/2400/pfx/drive_c/users/steamuser/Documents"));
        QCOMPARE(result.prefixCount, 2);
        QVERIFY(result.lookedIn.contains(library + QStringLiteral("/steamapps/compatdata")));
    }

    void sameGameThroughLinksCountsOnce()
    {
        // "My Documents" as a link to "Documents", as Wine made it for a while.
        FixtureHome f;
        f.addGame(WineDocs);
        QVERIFY(QFile::link(f.at(WineDocs), f.at(QStringLiteral(".wine/drive_c/users/me/My Documents"))));
        const Result result = GameSearch::locate(f.inputs());
        QCOMPARE(result.outcome, Outcome::Found);
        QCOMPARE(result.documents, f.at(WineDocs));
    }

    void foundDocumentsForTheChooser()
    {
        FixtureHome f;
        f.addGame(QStringLiteral("Documents"), 5);
        f.addGame(QStringLiteral("Other"), 1);
        f.addGame(WineDocs, 3);
        f.addGame(LutrisDocs, 0);
        Inputs in = f.inputs();
        in.commandLineDocuments = f.at(QStringLiteral("Cmd"));
        in.rememberedDocuments = f.at(QStringLiteral("Other"));
        QCOMPARE(foundDocuments(in), f.at({LutrisDocs, "Other", WineDocs, "Documents"}));
        in.scanPrefixes = false;
        QCOMPARE(foundDocuments(in), f.at({"Other", "Documents"}));
    }

    void vdfPaths_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("current") << QByteArray("\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/me/.local/share/Steam\"\n"
                                               "\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"312\"\n\t\t}\n\t}\n"
                                               "\t\"1\" { \"path\" \"/mnt/lib\" \"contentid\" \"77\" }\n}\n")
                                 << QStringList{"/home/me/.local/share/Steam", "/mnt/lib"};
        QTest::newRow("older client") << QByteArray("\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1690000000\"\n"
                                                    "\t\"ContentStatsID\"\t\t\"-123\"\n\t\"1\"\t\t\"/mnt/old\"\n}\n")
                                      << QStringList{"/mnt/old"};
        QTest::newRow("escapes") << QByteArray("\"libraryfolders\" { \"0\" { \"path\" \"/mnt/a \\\"b\\\" back\\\\slash\\q\" } }")
                                 << QStringList{"/mnt/a \"b\" back\\slash\\q"};
        QTest::newRow("comments, conditions, bare words")
            << QByteArray("// written by Steam\nlibraryfolders\n{\n 0 { path /mnt/bare [$LINUX] }\n"
                          " \"1\" { \"path\" \"/mnt/x // not a comment\" }\n}\n")
            << QStringList{"/mnt/bare", "/mnt/x // not a comment"};
        QTest::newRow("relative and duplicate paths dropped")
            << QByteArray("\"libraryfolders\" { \"0\" { \"path\" \"lib\" } \"1\" { \"path\" \"/m\" } \"2\" { \"path\" \"/m\" } }")
            << QStringList{"/m"};
        QTest::newRow("utf-8") << QByteArray("\"libraryfolders\" { \"0\" { \"path\" \"/mnt/B\xc3\xa9\x62\xc3\xa9\" } }")
                               << QStringList{QStringLiteral("/mnt/B\u00e9b\u00e9")};
        QTest::newRow("cut short") << QByteArray("\"libraryfolders\" { \"0\" { \"path\" \"/mnt/cut") << QStringList{"/mnt/cut"};
        QTest::newRow("stray braces") << QByteArray("} } \"0\" { \"path\" \"/p\" } { {") << QStringList{};
        QTest::newRow("empty") << QByteArray() << QStringList{};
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
        QTest::addColumn<QString>("documents");
        QTest::newRow("documents folder") << "Documents" << "Documents";
        QTest::newRow("with a trailing slash") << "Documents/" << "Documents";
        QTest::newRow("EA Games") << "Documents/EA Games" << "Documents";
        QTest::newRow("game folder") << "Documents/EA Games/The Sims 2" << "Documents";
        QTest::newRow("inside the game folder") << "Documents/EA Games/The Sims 2/Music" << "";
        QTest::newRow("no game") << "Empty" << "";
        QTest::newRow("The Sims 2 elsewhere") << "Empty/The Sims 2" << "";
        QTest::newRow("EA Games without the game") << "Half/EA Games" << "";
        QTest::newRow("missing") << "Missing" << "";
        QTest::newRow("a file") << "Empty/file" << "";
    }

    void pickedFolder()
    {
        QFETCH(QString, picked);
        QFETCH(QString, documents);
        FixtureHome f;
        f.addGame(QStringLiteral("Documents"));
        f.mkdir(QStringLiteral("Documents/EA Games/The Sims 2/Music"));
        f.mkdir(QStringLiteral("Empty/The Sims 2"));
        f.mkdir(QStringLiteral("Half/EA Games"));
        QFile file(f.at(QStringLiteral("Empty/file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(documentsForPickedFolder(f.at(picked)), f.at(documents));
    }

    void rememberedChoice()
    {
        const QString conf = m_config.filePath(QStringLiteral("config/Tavelin/Tavelin.conf"));
        QCOMPARE(rememberedDocuments(), QString());
        rememberDocuments(QStringLiteral("/games/My Documents"));
        QCOMPARE(rememberedDocuments(), QStringLiteral("/games/My Documents"));
        QVERIFY(QFile::exists(conf));
        QVERIFY(QFile(conf).open(QIODevice::ReadOnly));
        {
            QSettings raw(conf, QSettings::IniFormat);
            QCOMPARE(raw.value(QStringLiteral("gameDocuments")).toString(), QStringLiteral("/games/My Documents"));
        }
        QCOMPARE(inputsFromEnvironment().rememberedDocuments, QStringLiteral("/games/My Documents"));
        rememberDocuments(QString());
        QCOMPARE(rememberedDocuments(), QString());
    }

    void inputsOfThisProcess()
    {
        FixtureHome f;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", f.home().toLocal8Bit());
        qputenv("WINEPREFIX", "/opt/prefix");
        const Inputs in = inputsFromEnvironment(QStringLiteral("/cmd"));
        qputenv("HOME", oldHome);
        qunsetenv("WINEPREFIX");
        QCOMPARE(in.commandLineDocuments, QStringLiteral("/cmd"));
        QCOMPARE(in.home, f.home());
        QCOMPARE(in.winePrefix, QStringLiteral("/opt/prefix"));
        QCOMPARE(in.standardDocuments, f.at(QStringLiteral("Documents")));
#ifdef Q_OS_LINUX
        QVERIFY(in.scanPrefixes);
#else
        QVERIFY(!in.scanPrefixes);
#endif
    }

    void commandLine_data()
    {
        // "@" stands for the fixture folder, which is also the current folder.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode"); // -1: the program runs
        QTest::addColumn<QString>("documents");
        QTest::addColumn<QString>("text"); // what the printed text starts with or contains

        QTest::newRow("no options") << QStringList{"tavelin"} << -1 << "" << "";
        QTest::newRow("no arguments at all") << QStringList{} << -1 << "" << "";
        QTest::newRow("--documents") << QStringList{"tavelin", "--documents", "@/Documents"} << -1 << "@/Documents" << "";
        QTest::newRow("--documents=, trailing slash")
            << QStringList{"tavelin", "--documents=@/Documents/"} << -1 << "@/Documents" << "";
        QTest::newRow("relative") << QStringList{"tavelin", "--documents", "Documents"} << -1 << "@/Documents" << "";
        QTest::newRow("no game there")
            << QStringList{"tavelin", "--documents", "@/Empty"} << 2 << ""
            << "tavelin: \"@/Empty\" does not hold the game's folder \"EA Games/The Sims 2\".\nStart the game once";
        QTest::newRow("missing folder") << QStringList{"tavelin", "--documents", "@/Missing"} << 2 << ""
                                        << "tavelin: \"@/Missing\" does not hold";
        QTest::newRow("the game's folder itself")
            << QStringList{"tavelin", "--documents", "@/Documents/EA Games/The Sims 2"} << 2 << ""
            << "instead: --documents \"@/Documents\"";
        QTest::newRow("empty value") << QStringList{"tavelin", "--documents="} << 2 << "" << "tavelin: --documents needs a folder.";
        QTest::newRow("no value") << QStringList{"tavelin", "--documents"} << 2 << ""
                                  << "tavelin: Missing value after '--documents'.\nTry 'tavelin --help'";
        QTest::newRow("unknown option") << QStringList{"tavelin", "--docs", "@"} << 2 << "" << "Unknown option 'docs'";
        QTest::newRow("stray argument") << QStringList{"tavelin", "@/Documents"} << 2 << "" << "unexpected argument";
        QTest::newRow("--help") << QStringList{"tavelin", "--help"} << 0 << "" << "Usage: tavelin [options]\n";
        QTest::newRow("-h, another program name") << QStringList{"/usr/bin/x y", "-h"} << 0 << "" << "Usage: tavelin [options]\n";
        QTest::newRow("--version") << QStringList{"tavelin", "--version"} << 0 << ""
                                   << "tavelin " TAVELIN_VERSION "\n";
        QTest::newRow("help wins over a bad folder")
            << QStringList{"tavelin", "--documents", "@/Empty", "--help"} << 0 << "" << "Usage:";
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, documents);
        QFETCH(QString, text);
        FixtureHome f;
        f.addGame(QStringLiteral("Documents"));
        f.mkdir(QStringLiteral("Empty"));
        const QString oldCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(f.home()));
        for (QString &a : arguments)
            a.replace(QLatin1Char('@'), f.home());
        const CommandLine result = parseCommandLine(arguments);
        QVERIFY(QDir::setCurrent(oldCurrent));

        QCOMPARE(result.run, exitCode < 0);
        QCOMPARE(result.documents, documents.replace(QLatin1Char('@'), f.home()));
        if (exitCode < 0) {
            QVERIFY(result.text.isEmpty());
            return;
        }
        QCOMPARE(result.exitCode, exitCode);
        QCOMPARE(result.toStandardError, exitCode != 0);
        QVERIFY(result.text.endsWith(QLatin1Char('\n')));
        text.replace(QLatin1Char('@'), f.home());
        QVERIFY2(exitCode == 2 ? result.text.contains(text) : result.text.startsWith(text), qPrintable(result.text));
        if (exitCode == 0 && text.startsWith(QLatin1String("Usage")))
        {
            QVERIFY(result.text.contains(QLatin1String("--documents <dir>")));
            QVERIFY(!result.text.contains(QLatin1String("--help-all"))); // Qt's options are not taken
        }
    }

private:
    QTemporaryDir m_config;
};

QTEST_GUILESS_MAIN(TestGameSearch)
#include "tst_gamelocator.moc"
