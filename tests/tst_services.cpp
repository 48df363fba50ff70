// Dialog wrappers, their reports, and the confirmed deletion.
#include "tests/support/fakedialogs.h"
#include "tests/support/gamefolder.h"
#include "dialogs/commondialogs.h"
#include "files/fileremoval.h"

#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

// Checks the dialog wrappers, the error reports built from them and the confirmed file removal.
// The dialog tests script a FakeDialogs first, queueing answers and errors, then call the function
// under test, and last compare the return value, the in/out arguments and the recorded requests
// and messages. With nothing queued the fake answers as if the user had cancelled. The removal
// tests work on real files in a GameFolder, so they also look at the disk afterwards.
static const QChar NUL(0);

// A path from the root, as a dialog hands it back: on Windows from a drive.
static QString fromRoot(const QString &path)
{
#ifdef Q_OS_WIN
    // On Windows "/music/a.mp3" becomes "C:/music/a.mp3"; without the drive the path would depend
    // on the current drive and would not be absolute.
    return QStringLiteral("C:") + path;
#else
    return path;
#endif
}

// The same path as the program hands it on, in the system's own separators.
static QString handedOn(const QString &path)
{
    // The fakes are fed with fromRoot() and the results compared with this: "/music/Song.mp3" is
    // expected as "C:\music\Song.mp3" on Windows and unchanged elsewhere.
    return QDir::toNativeSeparators(fromRoot(path));
}

namespace {
// What the path given to the deletion names.
enum Target { EmptyPath, AllSpaces, MissingFile, PlainFile, ReadOnlyFile, HiddenFile, PaddedPath,
              Folder };
// What the deletion hands back.
enum Failure { NoFailure, NoFileSpecified, SomeFailure };
} // namespace

// QtTest runs the private slots in the order they are declared. A slot ending in _data is no test
// itself: it fills the table for the slot of the same name, which then runs once per row and
// fetches the columns by name.
class TestServices : public QObject
{
    Q_OBJECT

private slots:
    void filterConversion_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("empty") << "" << QString(NUL);
        // Bars turn into NULs and two more NULs close the list, so "a|b" comes back as five
        // characters. Empty input is the exception and gives a single NUL.
        QTest::newRow("a|b") << "a|b" << QString("a") + NUL + "b" + NUL + NUL;
        QTest::newRow("no bar") << "All" << QString("All") + NUL + NUL;
        QTest::newRow("media") << "MP3 Files (*.mp3)|*.mp3"
                               << QString("MP3 Files (*.mp3)") + NUL + "*.mp3" + NUL + NUL;
    }
    void filterConversion()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        // QString keeps its length apart from its content, so embedded and trailing NULs take part
        // in the comparison and a missing terminator fails the row.
        QCOMPARE(convertFilter(in), out);
    }

    void extendedErrorTexts()
    {
        // Every code of the table has its own text; the rest are unknown.
        const QList<qint32> known = {1,      2,      3,      4,      5,      6,      7,      8,
                                     9,      10,     11,     12,     0x1001, 0x1002, 0x1003, 0x1004,
                                     0x1005, 0x1006, 0x1007, 0x1008, 0x1009, 0x100A, 0x100B, 0x100C,
                                     0x2001, 0x2002, 0x3001, 0x3002, 0x3003, 0xFFFF};
        // Collecting the texts in a set catches two codes that share one: the set would then be
        // smaller than the list of 30 codes.
        QSet<QString> seen;
        for (qint32 code : known) {
            const QString text = extendedErrorText(code);
            QVERIFY2(text != "Unknown Error", qPrintable(QString::number(code)));
            seen.insert(text);
        }
        QCOMPARE(seen.size(), known.size());
        // -1 and 0xFFFF must lead to the same text, so the lookup has to accept the failure code
        // in both its signed and its 16-bit form.
        QCOMPARE(extendedErrorText(-1), extendedErrorText(0xFFFF));
        QVERIFY(extendedErrorText(-1).startsWith(QString("The dialog box could not be created.") + QChar(13)
                                                     + "The common dialog box function\u2019s call"));
        // These lie just outside the runs of known codes: 13 follows 12, 0x1000 comes before
        // 0x1001, 0x100D follows 0x100C and 0x3004 follows 0x3003. -2 shows that -1 is the special
        // case, not negative numbers at large.
        for (qint32 unknown : {13, 0x1000, 0x100D, 0x3004, 0x10000, -2})
            QCOMPARE(extendedErrorText(unknown), QStringLiteral("Unknown Error"));
        QCOMPARE(extendedErrorText(0x3003),
                 QStringLiteral("The buffer pointed to by the lpstrFile member of the OPENFILENAME "
                                "structure is too small for the filename specified by the user."));
        // Character 13 is the line break inside a text, so this one has three lines and the next
        // has two.
        QCOMPARE(extendedErrorText(0x100C).count(QChar(13)), 2);
        QCOMPARE(extendedErrorText(0x1005).count(QChar(13)), 1);
    }

    void extendedErrorReport()
    {
        // The return value tells whether there was an error, and the second argument whether to
        // show it. A fresh fake has error 0, so the call returns false and shows nothing even
        // though showing was asked for.
        FakeDialogs dialogs;
        QVERIFY(!showExtendedError(dialogs, true, "DLG_GetOpenFileName")); // code 0
        QVERIFY(dialogs.messages.isEmpty());

        // 12291 is 0x3003 in decimal, the code for the buffer that is too small; the report prints
        // numbers in decimal.
        dialogs.currentError = 12291;
        QVERIFY(showExtendedError(dialogs, false, "DLG_GetOpenFileName"));
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(showExtendedError(dialogs, true, "DLG_GetOpenFileName"));
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text,
                 QString("COMDLG32.DLL encountered the following error while calling the "
                         "'DLG_GetOpenFileName' function:")
                     + CR + CR + "Error Number = 12291" + CR + "Error Description = "
                     + extendedErrorText(12291));
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("  Common Dialog Error"));
        QCOMPARE(dialogs.messages[0].style, 48);

        // Messages pile up in the fake, so this report is at index 1 and the next at index 2. The
        // number is printed signed, as -1 and not as 65535.
        dialogs.currentError = -1;
        QVERIFY(showExtendedError(dialogs, true, "DLG_ChooseColor"));
        QVERIFY(dialogs.messages[1].text.contains(QString("Error Number = -1") + CR));
        // A code outside the table still counts as an error: the call returns true and the number
        // is reported, with the fallback text as its description.
        dialogs.currentError = 77;
        QVERIFY(showExtendedError(dialogs, true, "X"));
        QVERIFY(dialogs.messages[2].text.endsWith("Error Number = 77" + QString(CR)
                                                  + "Error Description = Unknown Error"));
    }

    void procedureErrorReport()
    {
        FakeDialogs dialogs;
        // The description ends up twice, in the title and on the last line of the text, while the
        // function name appears in the first line.
        showProcedureError(dialogs, "CD_ShowOpen_Save", 7, "Out of memory");
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("  Error  -  Out of memory"));
        QCOMPARE(dialogs.messages[0].text,
                 QString("Tavelin encountered the following error in the CD_ShowOpen_Save function:")
                     + CR + CR + "Error Number = 7" + CR + "Error Description = Out of memory");
        QCOMPARE(dialogs.messages[0].style, 48);
    }

    void openSaveDialog()
    {
        FakeDialogs dialogs;
        // A confirmed choice.
        dialogs.fileAnswers.enqueue({true, fromRoot("/music/Song.mp3"), "MP3 Files (*.mp3)"});
        // The flags, name, title and filter are in/out arguments: the wrapper reads them to set up
        // the dialog and overwrites them with the outcome.
        qint32 flags = 0;
        QString name, title, filter = "MP3 Files (*.mp3)|*.mp3";
        QVERIFY(showOpenSaveDialog(dialogs, nullptr, flags, name, title, "mp3", {}, filter, {}, true));
        QCOMPARE(name, handedOn("/music/Song.mp3"));
        QCOMPARE(title, QStringLiteral("Song.mp3"));
        // The filter goes in as the whole "description|pattern" list and comes back as just the
        // pattern of the entry that was chosen.
        QCOMPARE(filter, QStringLiteral("*.mp3"));
        // This refers to an element of the fake's list, so it is read before the next dialog call;
        // recording a further request may move the list's storage.
        const Dialogs::FileRequest &asked = dialogs.fileRequests.constLast();
        QVERIFY(asked.open);
        QCOMPARE(asked.filters, QStringList{"MP3 Files (*.mp3)"});
        QCOMPARE(asked.defaultExt, QStringLiteral("mp3"));
        QCOMPARE(asked.initialDir, QDir::currentPath()); // empty: the current folder

        // A cancel empties every in/out value, the filter too.
        flags = 0x4;
        name = "x";
        title = "y";
        filter = "AVI Files (*.avi)|*.avi";
        QVERIFY(!showOpenSaveDialog(dialogs, nullptr, flags, name, title, "avi", {}, filter, "/tmp", false));
        QCOMPARE(flags, 0);
        QVERIFY(name.isEmpty() && title.isEmpty() && filter.isEmpty());
        QVERIFY(!dialogs.fileRequests.constLast().open);
        // The name passed in is appended to the starting folder: "/tmp" and "x" give "/tmp/x", so
        // the dialog opens with that file proposed.
        QCOMPARE(dialogs.fileRequests.constLast().initialDir, QStringLiteral("/tmp/x"));
        QVERIFY(dialogs.messages.isEmpty());

        // A dialog failure, also of the save dialog, is reported under the open
        // dialog's name and counts as a cancel.
        dialogs.fileAnswers.enqueue({true, "/a.avi", {}});
        // The answer queued above is an accepted one, so the empty name below shows that an error
        // outweighs a file the dialog handed back.
        dialogs.dialogErrors.enqueue(0x3002);
        // The cancel before this emptied the filter, so it has to be set again.
        filter = "AVI Files (*.avi)|*.avi";
        QVERIFY(!showOpenSaveDialog(dialogs, nullptr, flags, name, title, "avi", {}, filter, {}, false));
        QVERIFY(name.isEmpty());
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].text.contains("'DLG_GetOpenFileName'"));
        QVERIFY(dialogs.messages[0].text.contains("A filename is invalid."));
    }

    void openSaveDialogReportsAFailureInside()
    {
        FakeDialogs dialogs;
        // This makes the fake fail in the middle of the call, not report a dialog error
        // afterwards. The wrapper must catch it, return false and report it in the form
        // showProcedureError() uses, with "broken" as the description.
        dialogs.failInside = "broken";
        qint32 flags = 0;
        QString name, title, filter = "a|b";
        QVERIFY(!showOpenSaveDialog(dialogs, nullptr, flags, name, title, {}, {}, filter, {}, true));
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("  Error  -  broken"));
        QVERIFY(dialogs.messages[0].text.startsWith(
            "Tavelin encountered the following error in the CD_ShowOpen_Save function:"));
    }

    // Several files at once come back in the open dialog's multiple-selection
    // form: one file as its path, several as the folder and the names.
    void openDialogWithSeveralFiles_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("one") << QStringList{fromRoot("/music/a.mp3")}
                             << handedOn("/music/a.mp3") + NUL + NUL;
        // The name with a space in it shows that NUL, not a space, separates the entries; the
        // extra NUL at the end closes the list.
        QTest::newRow("two") << QStringList{fromRoot("/music/a.mp3"), fromRoot("/music/b c.mp3")}
                             << handedOn("/music") + NUL + "a.mp3" + NUL + "b c.mp3" + NUL + NUL;
        // The root keeps its separator as the folder entry, since without it the entry would be
        // empty or just a drive.
        QTest::newRow("at the root") << QStringList{fromRoot("/a.mp3"), fromRoot("/b.mp3")}
                                     << handedOn("/") + NUL + "a.mp3" + NUL + "b.mp3" + NUL + NUL;
        // The first file's folder leads the list. A file from elsewhere cannot be named relative
        // to it, so it keeps its full path.
        QTest::newRow("two folders")
            << QStringList{fromRoot("/music/a.mp3"), fromRoot("/other/b.mp3")}
            << handedOn("/music") + NUL + "a.mp3" + NUL + handedOn("/other/b.mp3") + NUL + NUL;
    }
    void openDialogWithSeveralFiles()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QString, fileName);
        FakeDialogs dialogs;
        // The answer carries the first file on its own as well as the whole list, for callers that
        // want one path and for those that want several.
        dialogs.fileAnswers.enqueue({true, chosen.constFirst(), "MP3 Files (*.mp3)", chosen});
        qint32 flags = AllowMultiSelectFlag;
        QString name, title, filter = "MP3 Files (*.mp3)|*.mp3";
        QVERIFY(showOpenSaveDialog(dialogs, nullptr, flags, name, title, "mp3", {}, filter, {}, true));
        QVERIFY(dialogs.fileRequests.constLast().multiple);
        QCOMPARE(name, fileName);
        // The title holds a single name even for a multiple selection, that of the first file.
        QCOMPARE(title, QFileInfo(chosen.constFirst()).fileName());
        QCOMPARE(flags, AllowMultiSelectFlag);
        QCOMPARE(filter, QStringLiteral("*.mp3"));
        // Splitting undoes the joining: the bare names get their folder back, full paths stay as
        // they are, and the separators return to the forward slashes the dialog used.
        QCOMPARE(splitFileSelection(name), chosen);

        // The typed call beside the wrapper hands back the same files.
        dialogs.fileAnswers.enqueue({true, chosen.constFirst(), {}, chosen});
        // This call gives a list and leaves no in/out strings to unpack. The folder reaches the
        // dialog unchanged, as there is no proposed name to append.
        QCOMPARE(chooseFilesToOpen(dialogs, nullptr, "MP3 Files (*.mp3)|*.mp3", "mp3", "/music"),
                 chosen);
        const Dialogs::FileRequest &asked = dialogs.fileRequests.constLast();
        QVERIFY(asked.open && asked.multiple);
        QCOMPARE(asked.initialDir, QStringLiteral("/music"));
        QCOMPARE(asked.filters, QStringList{"MP3 Files (*.mp3)"});
        QVERIFY(dialogs.messages.isEmpty());
    }

    void severalFilesOnlyWhereAsked()
    {
        FakeDialogs dialogs;
        // Without the flag, or in the save dialog, one path and no NULs.
        for (bool open : {true, false}) {
            dialogs.fileAnswers.enqueue({true, fromRoot("/music/a.mp3"), {}, {fromRoot("/music/a.mp3")}});
            // Multiple selection needs both the open dialog and the flag; each pass leaves out one
            // of them.
            qint32 flags = open ? 0 : AllowMultiSelectFlag;
            QString name, title, filter = "MP3 Files (*.mp3)|*.mp3";
            QVERIFY(showOpenSaveDialog(dialogs, nullptr, flags, name, title, "mp3", {}, filter, {}, open));
            QVERIFY(!dialogs.fileRequests.constLast().multiple);
            // The closing NULs follow the flag, not the number of files: the save pass has the
            // flag set and gets one path with two NULs, while the open pass without it gets the
            // bare path.
            QCOMPARE(name, open ? handedOn("/music/a.mp3") : handedOn("/music/a.mp3") + NUL + NUL);
        }
        // A cancel and a failing dialog choose nothing; the failure is reported.
        QVERIFY(chooseFilesToOpen(dialogs, nullptr, "a|*.a", "a", "/").isEmpty());
        dialogs.fileAnswers.enqueue({true, "/x.a", {}, {"/x.a", "/y.a"}});
        dialogs.dialogErrors.enqueue(0x3003);
        QVERIFY(chooseFilesToOpen(dialogs, nullptr, "a|*.a", "a", "/").isEmpty());
        // One message in all means that the plain cancel before the failure reported nothing.
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("  Common Dialog Error"));
        // An empty selection splits into no entries, not into a list with one empty name.
        QCOMPARE(splitFileSelection(QString()), QStringList());
    }

    void colourDialogStartsOnTheGivenColour()
    {
        FakeDialogs dialogs;
        // One answer is queued for three calls, so the second and third are cancels and return an
        // empty optional.
        dialogs.colorAnswers.enqueue({true, 0x00FF00});
        QCOMPARE(chooseColour(dialogs, nullptr, 0x3366CC), std::optional<QColor>(QColor(0, 0xFF, 0)));
        QVERIFY(dialogs.colorRequests[0].preselect);
        QCOMPARE(dialogs.colorRequests[0].initial, 0x3366CCu);
        // Black is a colour to start on too; a cancel still chooses nothing.
        QCOMPARE(chooseColour(dialogs, nullptr, 0), std::optional<QColor>());
        // The starting colour 0 is black, so the number alone could not tell "start on black" from
        // "no colour given"; the separate preselect mark does.
        QVERIFY(dialogs.colorRequests[1].preselect);
        QCOMPARE(dialogs.colorRequests[1].initial, 0u);
        // Without one the dialog starts as it does.
        QCOMPARE(chooseColour(dialogs, nullptr), std::optional<QColor>());
        QVERIFY(!dialogs.colorRequests[2].preselect);
    }

    void existenceTest()
    {
        GameFolder game;
        // makeDir() returns the path of the folder it made below the game's folder, which is why
        // the checks further down can reach the same files through game.game().
        const QString file = game.makeDir("x") + "/a.mp3";
        GameFolder::write(file, "1");
        GameFolder::write(game.game() + "/x/.hidden", "1");
        QVERIFY(fileExists(file));
        QVERIFY(fileExists("  " + file + "  "));
        QVERIFY(fileExists(game.game() + "/x"));          // folders too
        QVERIFY(fileExists(game.game() + "/x/.hidden"));
        QVERIFY(!fileExists(game.game() + "/x/b.mp3"));
        // Trimming leaves nothing here, and an empty path counts as not existing.
        QVERIFY(!fileExists("   "));
        QVERIFY(!fileExists("\t" + file));                 // only spaces are trimmed
    }

    void confirmedDeletion_data()
    {
        // The enums travel through the table as int, which needs no metatype declaration; the test
        // casts them back for its switches.
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("failure");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("gone");
        QTest::newRow("empty path") << int(EmptyPath) << int(AnswerYes) << false
                                    << int(NoFileSpecified) << false << false;
        QTest::newRow("all spaces") << int(AllSpaces) << int(AnswerYes) << false
                                    << int(NoFileSpecified) << false << false;
        // The result column means "no error", not "deleted": a file that is already missing gives
        // true without a question, and so does the answer No, which leaves the file in place.
        QTest::newRow("missing") << int(MissingFile) << int(AnswerYes) << true << int(NoFailure)
                                 << false << false;
        QTest::newRow("No") << int(PlainFile) << int(AnswerNo) << true << int(NoFailure) << true
                            << false;
        QTest::newRow("Yes") << int(PlainFile) << int(AnswerYes) << true << int(NoFailure) << true
                             << true;
        QTest::newRow("read-only, Yes") << int(ReadOnlyFile) << int(AnswerYes) << true
                                        << int(NoFailure) << true << true;
        QTest::newRow("hidden, Yes") << int(HiddenFile) << int(AnswerYes) << true
                                     << int(NoFailure) << true << true;
        QTest::newRow("padded, Yes") << int(PaddedPath) << int(AnswerYes) << true
                                     << int(NoFailure) << true << true;
        // A folder passes the existence check, so the question is still asked; the removal itself
        // then fails and the folder stays.
        QTest::newRow("folder, Yes") << int(Folder) << int(AnswerYes) << false << int(SomeFailure)
                                     << true << false;
    }
    void confirmedDeletion()
    {
        QFETCH(int, target);
        QFETCH(int, answer);
        QFETCH(bool, result);
        QFETCH(int, failure);
        QFETCH(bool, asked);
        QFETCH(bool, gone);
        GameFolder game;
        const QString dir = game.makeDir("Music/Rock");
        // Two variables are kept apart from here on: file is what the question should name and
        // what should vanish, path is the argument passed in. They differ for the empty, blank and
        // padded rows.
        QString file = dir + "/Song.mp3"; // what should go, trimmed
        GameFolder::write(file, "x");
        QString path = file;              // what the deletion is given
        switch (Target(target)) {
        case EmptyPath: path.clear(); break;
        case AllSpaces: path = "    "; break;
        case MissingFile: path = file = dir + "/Other.mp3"; break;
        case PlainFile: break;
        case ReadOnlyFile: QFile::setPermissions(file, QFileDevice::ReadOwner); break;
        // The inner assignment points both variables at the hidden file before write() creates it,
        // so the checks below look at that file and not at Song.mp3.
        case HiddenFile: GameFolder::write(path = file = dir + "/.Song.mp3", "x"); break;
        case PaddedPath: path = "  " + file + "  "; break;
        case Folder: QDir().mkpath(path = file = dir + "/Folder.mp3"); break;
        }

        FakeDialogs dialogs;
        // The answer is queued for rows that expect no question too; there it simply stays unused.
        dialogs.messageAnswers.enqueue(answer);
        // Both outputs start with leftovers, so a row without a failure shows that the call resets
        // them to 0 and an empty text.
        qint32 number = 12345;
        QString description = "stale";
        QCOMPARE(removeFile(dialogs, path, true, number, description), result);
        switch (Failure(failure)) {
        case NoFailure:
            QCOMPARE(number, 0);
            QCOMPARE(description, QString());
            break;
        case NoFileSpecified:
            QCOMPARE(number, -1);
            QCOMPARE(description, QStringLiteral("No file specified to delete"));
            break;
        case SomeFailure:
            // The number comes from the system and may differ between platforms, so it only has to
            // be neither 0 for success nor -1 for a missing path.
            QVERIFY(number != 0 && number != -1);
            QVERIFY(!description.isEmpty());
            break;
        }
        QCOMPARE(dialogs.messages.size(), asked ? 1 : 0);
        if (asked) {
            // For the padded row this expects the path without its spaces, so the question names
            // the file that will really be removed.
            QCOMPARE(dialogs.messages[0].text,
                     file + CR + CR + "Are you sure you want to delete this file?");
            QCOMPARE(dialogs.messages[0].title, QStringLiteral("  Confirm File Delete"));
            QCOMPARE(dialogs.messages[0].style, 52);
            // Yes is the preselected button, while Escape means No and keeps the file.
            QCOMPARE(dialogs.messages[0].defaultAnswer, int(AnswerYes));
            QCOMPARE(dialogs.messages[0].escapeAnswer, int(AnswerNo));
        }
        // The missing file is left out because it does not exist although its gone column is
        // false: nothing was deleted. The blank paths name no file to look for.
        if (!path.trimmed().isEmpty() && Target(target) != MissingFile)
            QCOMPARE(!QFileInfo::exists(file), gone);
    }

    // Deleting a name leaves the file itself alone: a track hard-linked to a
    // read-only file of the player's library keeps that file read-only.
    void deletionLeavesAHardLinkedFilesModeAlone()
    {
#ifndef Q_OS_UNIX
        QSKIP("Windows refuses to delete a read-only file, so its mark is cleared first: "
              "on a hard link that is the other name's mark too");
#else
        GameFolder game;
        const QString library = game.home() + "/Library/song.mp3";
        const QString track = game.makeDir("Music/Rock") + "/song.mp3";
        GameFolder::write(library, "music");
        QVERIFY(QFile::setPermissions(library, QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                                   | QFileDevice::ReadOther));
        // Afterwards both names lead to the same file, and permissions belong to the file, not to
        // a name. A change of mode made through the track would therefore show up in the library.
        // Hard links work only within one file system, so both names lie under the same home.
        QCOMPARE(::link(QFile::encodeName(library).constData(), QFile::encodeName(track).constData()), 0);
        FakeDialogs dialogs;
        dialogs.messageAnswers.enqueue(AnswerYes);
        qint32 number = 0;
        QString description;
        QVERIFY(removeFile(dialogs, track, true, number, description));
        QVERIFY(!QFileInfo::exists(track));
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(library).constData(), &st), 0);
        // The mask drops the file type bits that st_mode also holds; 0444 is read permission for
        // owner, group and others, as set above.
        QCOMPARE(st.st_mode & 07777, mode_t(0444));
        QCOMPARE(GameFolder::read(library), QByteArray("music"));

        // The same through the bytes of a name that is not valid text.
        const QByteArray odd = QFile::encodeName(game.game()) + "/Music/Rock/caf\xE9.mp3";
        QCOMPARE(::link(QFile::encodeName(library).constData(), odd.constData()), 0);
        // With false no question is put, so no further answer needs to be queued.
        QVERIFY(removeNativeFile(dialogs, odd, false, number, description));
        QCOMPARE(::stat(QFile::encodeName(library).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0444));
#endif
    }

    void deletionWithoutQuestion()
    {
        GameFolder game;
        const QString file = game.makeDir("x") + "/a.mp3";
        GameFolder::write(file, "1");
        FakeDialogs dialogs;
        qint32 number = 0;
        QString description;
        // No answer is queued: had the question been asked, the fake would not have said Yes and
        // the file would still be there.
        QVERIFY(removeFile(dialogs, file, false, number, description));
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(dialogs.messages.isEmpty());
    }
};

// No window is opened here because the dialogs are faked, so a core application without a display
// is enough. The moc file is included below since the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(TestServices)
#include "tst_services.moc"
