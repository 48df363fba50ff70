// The cheat file's line rules: reading, queries, setters, writing.
#include "cheatlines.h"
#include "filesizelimit.h"
#include "gamefolder.h"
#include "optioncatalogue.h"

#include <QtTest>

using Lines = QList<QByteArray>;

static CheatLineList listOf(const Lines &lines)
{
    QByteArray bytes;
    for (const QByteArray &l : lines)
        bytes += l + "\r\n";
    CheatLineList list;
    QTemporaryDir dir;
    const QString path = dir.filePath("c.cheat");
    GameFolder::write(path, bytes);
    list.load(path);
    return list;
}

class TestCheatLines : public QObject
{
    Q_OBJECT

private slots:
    void splitsLinesAtEveryKindOfEnd_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Lines>("lines");
        QTest::newRow("empty file") << QByteArray() << Lines{};
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << Lines{"a", "b"};
        QTest::newRow("LF only") << QByteArray("a\nb\n") << Lines{"a", "b"};
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << Lines{"a", "b"};
        QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd") << Lines{"a", "b", "c", "d"};
        QTest::newRow("last line without end") << QByteArray("a\r\nb") << Lines{"a", "b"};
        QTest::newRow("blank lines kept") << QByteArray("\r\na\r\n\r\n") << Lines{"", "a", ""};
        QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << Lines{"a", "", "b"};
    }
    void splitsLinesAtEveryKindOfEnd()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Lines, lines);
        QCOMPARE(CheatLineList::splitLines(bytes), lines);
    }

    void keepsEveryUnchangedByteAndWritesCrLf()
    {
        // Comments, blank lines, leading blanks before "#", trailing blanks,
        // Latin-1 and UTF-8 bytes, a tab, an end-less last line, LF-only ends.
        const QByteArray original = "# my settings\n"
                                    "\n"
                                    "  # indented note\r\n"
                                    "boolProp lotWater true \r\n"
                                    "caf\xe9 \xc3\xa9t\xc3\xa9\tvalue\r"
                                    "boolProp carsEnabled false";
        GameFolder game;
        GameFolder::write(game.cheatFile(), original);
        CheatLineList list;
        QVERIFY(list.load(game.cheatFile()));
        QCOMPARE(list.lines().size(), 6);
        list.setBoolpropCheat("useEffects", false);
        QCOMPARE(list.save(game.cheatFile()), QString());
        QCOMPARE(GameFolder::read(game.cheatFile()),
                 QByteArray("# my settings\r\n"
                            "\r\n"
                            "  # indented note\r\n"
                            "boolProp lotWater true \r\n"
                            "caf\xe9 \xc3\xa9t\xc3\xa9\tvalue\r\n"
                            "boolProp carsEnabled false\r\n"
                            "boolProp useEffects false\r\n"));
    }

    void queries_data()
    {
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("whenDefaultOff");
        QTest::addColumn<bool>("whenDefaultOn");
        QTest::newRow("no line") << Lines{} << "lotWater" << false << true;
        QTest::newRow("true") << Lines{"boolProp lotWater true"} << "lotWater" << true << true;
        QTest::newRow("false") << Lines{"boolProp lotWater false"} << "lotWater" << false << false;
        QTest::newRow("upper-case line") << Lines{"BOOLPROP LOTWATER TRUE"} << "lotWater" << true
                                         << true;
        QTest::newRow("other key case") << Lines{"boolprop snapobjectstogrid false"}
                                        << "snapObjectstoGrid" << false << false;
        QTest::newRow("key case in the query") << Lines{"boolProp lotWater true"} << "LOTWATER"
                                               << true << true;
        QTest::newRow("later line decides") << Lines{"boolProp lotWater false", "boolProp lotWater true"}
                                            << "lotWater" << true << true;
        QTest::newRow("trailing blank") << Lines{"boolProp lotWater true "} << "lotWater" << false
                                        << true;
        QTest::newRow("value 1") << Lines{"boolProp lotWater 1"} << "lotWater" << false << true;
        QTest::newRow("no value") << Lines{"boolprop lotwater"} << "lotWater" << false << true;
        QTest::newRow("two blanks") << Lines{"boolProp  lotWater false"} << "lotWater" << false
                                    << true;
        QTest::newRow("commented out") << Lines{"#boolProp lotWater false"} << "lotWater" << false
                                       << true;
        QTest::newRow("longer key") << Lines{"boolProp lotWaterX false"} << "lotWater" << false
                                    << true;
        QTest::newRow("linked line alone") << Lines{"boolProp PetActionCancel true"}
                                           << "ControlPets" << false << true;
    }
    void queries()
    {
        QFETCH(Lines, lines);
        QFETCH(QString, key);
        QFETCH(bool, whenDefaultOff);
        QFETCH(bool, whenDefaultOn);
        const CheatLineList list = listOf(lines);
        QCOMPARE(list.isBoolpropCheatOn(key), whenDefaultOff);
        QCOMPARE(list.isBoolpropCheatOn(key, false), whenDefaultOff);
        QCOMPARE(list.isBoolpropCheatOn(key, true), whenDefaultOn);
    }

    void basicQueries()
    {
        const CheatLineList list = listOf({"MoveObjects ON", "aging off", "aging on", "other off "});
        QVERIFY(list.isBasicCheatOn("moveObjects"));
        QVERIFY(list.isBasicCheatOn("Aging"));          // the later line
        QVERIFY(list.isBasicCheatOn("other", true));    // trailing blank: not read
        QVERIFY(!list.isBasicCheatOn("missing"));
    }

    void setters_data()
    {
        QTest::addColumn<Lines>("before");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("state");
        QTest::addColumn<Lines>("after");
        QTest::newRow("append to empty") << Lines{} << "lotWater" << true
                                         << Lines{"boolProp lotWater true"};
        QTest::newRow("replace any case, key as called")
            << Lines{"a", "BOOLPROP LOTWATER TRUE", "b"} << "lotWater" << false
            << Lines{"a", "boolProp lotWater false", "b"};
        QTest::newRow("every matching line, in place")
            << Lines{"boolProp lotWater false", "x", "boolProp lotWater true"} << "lotWater" << false
            << Lines{"boolProp lotWater false", "x", "boolProp lotWater false"};
        QTest::newRow("prefix rule takes what the query ignores")
            << Lines{"boolprop lotwater 1", "boolProp lotWater true ", "boolprop lotwater"}
            << "lotWater" << true
            << Lines{"boolProp lotWater true", "boolProp lotWater true", "boolProp lotWater true"};
        QTest::newRow("two blanks neither read nor replaced")
            << Lines{"boolProp  lotWater true"} << "lotWater" << false
            << Lines{"boolProp  lotWater true", "boolProp lotWater false"};
        QTest::newRow("comments and blanks pass")
            << Lines{"# boolProp lotWater true", "", "boolProp lotWater true"} << "lotWater" << false
            << Lines{"# boolProp lotWater true", "", "boolProp lotWater false"};
        QTest::newRow("caller's letter case written")
            << Lines{"boolprop snapobjectstogrid false"} << "snapObjectstoGrid" << true
            << Lines{"boolProp snapObjectstoGrid true"};
    }
    void setters()
    {
        QFETCH(Lines, before);
        QFETCH(QString, key);
        QFETCH(bool, state);
        QFETCH(Lines, after);
        CheatLineList list = listOf(before);
        list.setBoolpropCheat(key, state);
        QCOMPARE(list.lines(), after);
    }

    void basicSetterReplacesAnyLineBeginningWithTheKey()
    {
        CheatLineList list = listOf({"aging on", "AGINGX whatever", "boolProp aging true", "#aging"});
        list.setBasicCheat("Aging", false);
        QCOMPARE(list.lines(), (Lines{"Aging off", "Aging off", "boolProp aging true", "#aging"}));
        CheatLineList empty;
        empty.setBasicCheat("moveObjects", true);
        QCOMPARE(empty.lines(), Lines{"moveObjects on"});
    }

    void toggles()
    {
        CheatLineList list;
        applyOptionToggle(list, "ControlPets", true);
        QCOMPARE(list.lines(), (Lines{"boolProp ControlPets true", "boolProp PetActionCancel true"}));
        applyOptionToggle(list, "ControlPets", false);
        QCOMPARE(list.lines(),
                 (Lines{"boolProp ControlPets false", "boolProp PetActionCancel false"}));
        applyOptionToggle(list, "?moveObjects", true);
        QCOMPARE(list.lines().constLast(), QByteArray("moveObjects on"));
    }

    void noOptionKeyIsThePrefixOfAnother()
    {
        for (const GameOption &a : optionCatalogue)
            for (const GameOption &b : optionCatalogue)
                if (&a != &b)
                    QVERIFY2(!QByteArray(b.key).toLower().startsWith(QByteArray(a.key).toLower()),
                             b.key);
    }

    void loadOfMissingFileEmptiesTheList()
    {
        GameFolder game;
        CheatLineList list = listOf({"boolProp lotWater false"});
        QVERIFY(!list.load(game.cheatFile()));
        QVERIFY(list.lines().isEmpty());
    }

    void longFileLosesNothing()
    {
        GameFolder game;
        QByteArray bytes;
        for (int i = 0; i < 40000; ++i)
            bytes += "line " + QByteArray::number(i) + "\r\n";
        GameFolder::write(game.cheatFile(), bytes);
        CheatLineList list;
        QVERIFY(list.load(game.cheatFile()));
        QCOMPARE(list.lines().size(), 40000);
        QCOMPARE(list.save(game.cheatFile()), QString());
        QCOMPARE(GameFolder::read(game.cheatFile()), bytes);
    }

    void failedSaveLeavesTheOldFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("missing Config folder") << "missing";
        QTest::newRow("folder in the file's place") << "folder";
        QTest::newRow("file in the folder's place") << "parent is a file";
        QTest::newRow("disk full") << "disk full";
    }
    void failedSaveLeavesTheOldFile()
    {
        QFETCH(QString, how);
        GameFolder game;
        const QByteArray old = "boolProp lotWater true\r\n# note\r\n";
        QString path = game.cheatFile();
        if (how == "folder") {
            QDir().mkpath(path);
        } else if (how == "parent is a file") {
            GameFolder::write(game.game() + "/Config", old);
            path = game.game() + "/Config/userStartup.cheat";
        } else if (how == "disk full") {
            GameFolder::write(path, old);
        }
        CheatLineList list;
        for (int i = 0; i < 200; ++i)
            list.setBoolpropCheat("key" + QString::number(i), true);

        QString reason;
        if (how == "disk full") {
            FileSizeLimit full(100); // below the new file's size
            QVERIFY(full.active());
            reason = list.save(path);
        } else {
            reason = list.save(path);
        }
        QVERIFY2(!reason.isEmpty(), qPrintable(how));
        if (how == "disk full" || how == "parent is a file")
            QCOMPARE(GameFolder::read(how == "disk full" ? path : game.game() + "/Config"), old);
        if (how == "missing")
            QVERIFY(!QFileInfo::exists(game.game())); // no folder was made
        // No temporary file is left behind beside the target.
        const QDir folder(QFileInfo(path).absolutePath());
        if (folder.exists())
            QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden).size(), how == "disk full" ? 1 : 0);
    }

    void saveMessageNamesFileAndReason()
    {
        const QString text = cheatSaveFailedText("/x/userStartup.cheat", "No space left on device");
        QVERIFY(text.contains("/x/userStartup.cheat"));
        QVERIFY(text.contains("No space left on device"));
        QVERIFY(!text.contains('\n'));
    }
};

QTEST_GUILESS_MAIN(TestCheatLines)
#include "tst_cheatlines.moc"
