// The player's files on Windows: names Windows refuses or keeps for devices,
// the writer's replace that keeps what the old file carried, read-only files,
// locked files, long paths, backslashes and drive letters, letter case. The
// name rules hold on every platform; the rest runs where Windows (or Wine) is.
#include "dialogs/dialogs.h"
#include "files/fileread.h"
#include "files/fileremoval.h"
#include "files/filewrite.h"
#include "files/windowsnames.h"
#include "game/gamepaths.h"
#include "game/gamesearch.h"
#include "media/importrules.h"
#include "tests/support/fakedialogs.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
// On failure the call returns INVALID_FILE_ATTRIBUTES, which has all bits set, so a flag test on a
// missing file would pass. The tests compare the file's contents first and look at a flag only
// after that.
DWORD attributes(const QString &path)
{
    return ::GetFileAttributesW(windowsLongPath(path).c_str());
}

// The value replaces the whole set and adds nothing to it: FILE_ATTRIBUTE_READONLY alone drops the
// archive bit, and FILE_ATTRIBUTE_NORMAL clears the rest.
bool setAttributes(const QString &path, DWORD value)
{
    return ::SetFileAttributesW(windowsLongPath(path).c_str(), value);
}

// Reads through plain QFile, so a result is checked without the reader under test. The marker text
// keeps a file that can't be opened apart from an empty one, and with no text mode "\r\n" arrives
// as it lies on disk.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Creates or truncates the file. It is closed when the function returns, so no handle from here
// stands in the way of the replace, the lock or the removal that follows.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
#endif

} // namespace

// Qt Test runs the private slots as tests and feeds a slot from the one with the same name plus
// _data. The class has no fields, and the tests that touch files make their own temporary folder,
// so they don't depend on their order.
class WindowsFiles : public QObject
{
    Q_OBJECT

private slots:
    // Two answers per name: refused at all, and refused as a device. Each device row is also a
    // refused one, but a refused name such as "a:b.mp3" need not be a device.
    void namesWindowsRefuses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("device");
        QTest::newRow("plain") << "First Song.mp3" << false << false;
        QTest::newRow("unicode") << u"Песня 歌.mp3"_qs << false << false;
        QTest::newRow("dots inside") << "a.b.c.mp3" << false << false;
        QTest::newRow("leading space") << " song.mp3" << false << false;
        QTest::newRow("CON") << "CON" << true << true;
        QTest::newRow("con with extension") << "con.mp3" << true << true;
        // The extension, the spaces before it and the letter case don't count: "Nul  .txt" is
        // still NUL.
        QTest::newRow("nul, spaces, extension") << "Nul  .txt" << true << true;
        QTest::newRow("AUX") << "aux" << true << true;
        QTest::newRow("PRN") << "PRN.avi" << true << true;
        QTest::newRow("COM1") << "COM1" << true << true;
        QTest::newRow("lpt9") << "lpt9.mp3" << true << true;
        // The superscript digit counts as a 1 here, so this is COM1 with an extension.
        QTest::newRow("COM superscript one") << u"COM\u00b9.mp3"_qs << true << true;
        QTest::newRow("CONIN$") << "CONIN$" << true << true;
        // Near misses that must stay usable: a port number is one digit and not 0, and the
        // reserved word must be the whole base name, neither the start of it (CONSOLE) nor the end
        // (icon).
        QTest::newRow("COM0 is a name") << "COM0.mp3" << false << false;
        QTest::newRow("COM10 is a name") << "COM10" << false << false;
        QTest::newRow("CONSOLE is a name") << "CONSOLE.mp3" << false << false;
        QTest::newRow("con inside") << "icon.mp3" << false << false;
        QTest::newRow("colon") << "a:b.mp3" << true << false;
        QTest::newRow("question mark") << "why?.mp3" << true << false;
        QTest::newRow("star") << "a*.mp3" << true << false;
        QTest::newRow("quote") << "say \"hi\".mp3" << true << false;
        QTest::newRow("angle brackets") << "<a>.mp3" << true << false;
        QTest::newRow("bar") << "a|b.mp3" << true << false;
        QTest::newRow("backslash") << "a\\b.mp3" << true << false;
        QTest::newRow("slash") << "a/b.mp3" << true << false;
        QTest::newRow("tab") << "a\tb.mp3" << true << false;
        // Ordinary Windows calls strip a dot or space at the end, so such a name would reach
        // "song.mp3", a different file.
        QTest::newRow("trailing dot") << "song.mp3." << true << false;
        QTest::newRow("trailing space") << "song.mp3 " << true << false;
        QTest::newRow("empty") << "" << true << false;
    }

    void namesWindowsRefuses()
    {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        QFETCH(bool, device);
        // Checked apart from the refusal text, so that a name refused for a bad character is not
        // also taken for a device.
        QCOMPARE(isWindowsDeviceName(name), device);
        const QString reason = windowsRefusedNameText(name);
        // An empty text means the name is accepted. Only its presence is compared, so the wording
        // may change without touching the rows.
        QCOMPARE(!reason.isEmpty(), refused);
    }

#ifdef Q_OS_WIN
    // The documents folder Windows names (moved to OneDrive or another drive
    // too), and no Wine, Proton or Steam prefix.
    void theSearchLooksWhereWindowsKeepsDocuments()
    {
        const GameSearch::Inputs inputs = GameSearch::inputsFromEnvironment({});
        // Compared as folders and not as strings, so a different spelling of the same folder, such
        // as a slash at the end, does not fail the test.
        QCOMPARE(QDir(inputs.standardDocuments),
                 QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
        QVERIFY(!inputs.scanPrefixes);
        QVERIFY(!inputs.scanMacFolders);
    }

    // Names travel as 8-bit text through Import; the program's code page is
    // UTF-8, so that no letter outside the ANSI code page is lost on the way.
    void namesKeepEveryLetterAsBytes()
    {
        const QString name = u"C:/Музыка/歌 Café ёж.mp3"_qs;
        QCOMPARE(QFile::decodeName(QFile::encodeName(name)), name);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"Песня 歌.mp3"_qs);
        QVERIFY(write(path, "ID3"));
        // The path goes in as bytes, as Import passes it. A letter lost in the conversion would
        // make it the name of some other file than the one just written.
        const TrackCheck check = checkTrack(QFile::encodeName(path), QStringLiteral("mp3"));
        QCOMPARE(check.verdict, TrackCheck::Takes);
    }

    void replaceKeepsTheOldFilesAttributes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("userStartup.cheat"));
        QVERIFY(write(path, "old\r\n"));
        // Only the hidden flag is asked for afterwards: Windows sets the archive bit on a newly
        // written file by itself, so finding it would prove nothing.
        QVERIFY(setAttributes(path, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
        // An empty string is success and anything else is the reason for the failure. AtomicFile's
        // open, write and commit answer the same way below.
        QCOMPARE(replaceFileContents(path, "new\r\n"), QString());
        QCOMPARE(contents(path), QByteArray("new\r\n"));
        QVERIFY(attributes(path) & FILE_ATTRIBUTE_HIDDEN);
        // Nothing of the writer's is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("userStartup.cheat")});
    }

    void aReadOnlyFileIsNotReplaced()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("userBkg.bmp"));
        QVERIFY(write(path, "old"));
        QVERIFY(setAttributes(path, FILE_ATTRIBUTE_READONLY));
        QVERIFY(!replaceFileContents(path, "new").isEmpty());
        QCOMPARE(contents(path), QByteArray("old"));
        QVERIFY(attributes(path) & FILE_ATTRIBUTE_READONLY);
        // The refused replace must leave no partly written file either, so the old one is still
        // alone.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
        // Windows refuses to delete a read-only file, so the flag is cleared before the temporary
        // folder is removed.
        setAttributes(path, FILE_ATTRIBUTE_NORMAL);
    }

    void aReadOnlyTrackIsDeletedAfterTheQuestion()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("First Song.mp3"));
        QVERIFY(write(path, "ID3"));
        QVERIFY(setAttributes(path, FILE_ATTRIBUTE_READONLY));
        FakeDialogs dialogs;
        // The answer has to be queued before removeFile runs, since the call asks its question
        // through these dialogs and returns only when it is done.
        dialogs.messageAnswers.enqueue(AnswerYes);
        qint32 number = 0;
        QString description;
        QVERIFY(removeFile(dialogs, path, true, number, description));
        // If the file is still there, the description passed to removeFile is printed with the
        // failure.
        QVERIFY2(!QFileInfo::exists(path), qPrintable(description));
    }

    // Bare names and names with an extension, in mixed case. All are joined to a real folder,
    // because a folder in front does not make a device name an ordinary file.
    void deviceNamesAreNeverOpened_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("NUL") << "NUL";
        QTest::newRow("con.cheat") << "con.cheat";
        QTest::newRow("CoM1") << "CoM1";
        QTest::newRow("aux with extension") << "aux.bmp";
    }

    void deviceNamesAreNeverOpened()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // The kind must come out as Device although nothing lies at this path. Opening first and
        // asking later would be too late: a read from CON can wait for the keyboard, and a write
        // to NUL succeeds while the bytes vanish.
        QCOMPARE(resolveLinks(path).kind, FileKind::Device);
        const FileRead read = readRegularFile(path, 1024);
        QCOMPARE(read.status, FileRead::Unreadable);
        // Reader and writer give the same text for a device, so a change of wording belongs in
        // notPlainFileText.
        QCOMPARE(read.reason, notPlainFileText(FileKind::Device));
        QCOMPARE(replaceFileContents(path, "x"), notPlainFileText(FileKind::Device));
        QVERIFY(!removePlainFile(path).ok());
        QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    }

    void importRefusesADeviceName()
    {
        QTemporaryDir dir;
        const TrackCheck check = checkTrack(QFile::encodeName(dir.filePath(QStringLiteral("CON.mp3"))),
                                            QStringLiteral("mp3"));
        // The file was never made, and a refusal has to come with a reason.
        QCOMPARE(check.verdict, TrackCheck::Refused);
        QVERIFY(!check.reason.isEmpty());
    }

    void importRefusesANameWithATrailingDot()
    {
        // Only through the \\?\ form can such a file be made at all.
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/song.mp3.");
        const HANDLE made = ::CreateFileW(windowsLongPath(dir.path()).append(L"\\song.mp3.").c_str(),
                                          GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                          nullptr);
        QVERIFY(made != INVALID_HANDLE_VALUE);
        ::CloseHandle(made);
        const TrackCheck check = checkTrack(QFile::encodeName(path), QStringLiteral("mp3"));
        QCOMPARE(check.verdict, TrackCheck::Refused);
        // The reason must be the one for the name. Any other text would mean that the check got
        // past the name and failed on something else.
        QCOMPARE(check.reason, windowsRefusedNameText(u"song.mp3."));
        ::DeleteFileW(windowsLongPath(dir.path()).append(L"\\song.mp3.").c_str());
    }

    void backslashesAndDriveLetters()
    {
        QTemporaryDir dir;
        QString native = QDir::toNativeSeparators(dir.filePath(QStringLiteral("userStartup.cheat")));
        QVERIFY(native.contains(QLatin1Char('\\')));
        QVERIFY(native.at(1) == QLatin1Char(':'));
        // Flips the case of the drive letter, for example "C:\..." to "c:\...", so that the same
        // file is now spelled in two ways. What is written through one spelling is read and looked
        // for through the other.
        native[0] = native.at(0).isUpper() ? native.at(0).toLower() : native.at(0).toUpper();
        QCOMPARE(replaceFileContents(native, "a\r\n"), QString());
        QCOMPARE(readRegularFile(native, 1024).bytes, QByteArray("a\r\n"));
        QCOMPARE(contents(dir.filePath(QStringLiteral("userStartup.cheat"))), QByteArray("a\r\n"));
        QVERIFY(removePlainFile(native).ok());
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("userStartup.cheat"))));
    }

    void longPaths()
    {
        QTemporaryDir dir;
        QString folder = dir.path();
        // Each round adds 27 characters, so the single folder names stay short and only the whole
        // path is long. From a start of 50 characters, ten rounds give 320, and the file name
        // brings it to 335, above MAX_PATH (260).
        while (folder.size() < 300)
            folder += QStringLiteral("/A station with a long name");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/First Song.mp3");
        QVERIFY(path.size() > MAX_PATH);
        QCOMPARE(replaceFileContents(path, "ID3 long"), QString());
        const FileRead read = readRegularFile(path, 1024);
        QCOMPARE(read.status, FileRead::Read);
        QCOMPARE(read.bytes, QByteArray("ID3 long"));
        // The first call made a new file; this one replaces an existing file, so both cases are
        // tried at this length.
        QCOMPARE(replaceFileContents(path, "ID3 again"), QString());
        QCOMPARE(readRegularFile(path, 1024).bytes, QByteArray("ID3 again"));
        QVERIFY(removePlainFile(path).ok());
        QCOMPARE(resolveLinks(path).kind, FileKind::Missing);
    }

    void namesThatDifferOnlyInCaseAreOneFile()
    {
        QTemporaryDir dir;
        QVERIFY(write(dir.filePath(QStringLiteral("First Song.mp3")), "one"));
        QCOMPARE(replaceFileContents(dir.filePath(QStringLiteral("FIRST SONG.MP3")), "two"), QString());
        // Listed before the last check so that the stored spelling can be compared; opening the
        // file by any spelling would succeed and show nothing about it.
        const QStringList entries =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(contents(dir.filePath(QStringLiteral("first song.mp3"))), QByteArray("two"));
        // The file keeps the name it had.
        QCOMPARE(entries.constFirst(), QStringLiteral("First Song.mp3"));
    }

    void unreadableKinds()
    {
        QTemporaryDir dir;
        // A folder in the file's place.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("userStartup.cheat")));
        const QString folder = dir.filePath(QStringLiteral("userStartup.cheat"));
        // A folder is Unreadable and not Missing: something is there, and a caller must not take
        // the place for free.
        QCOMPARE(readRegularFile(folder, 1024).status, FileRead::Unreadable);
        QCOMPARE(replaceFileContents(folder, "x"), notPlainFileText(FileKind::Folder));
        QVERIFY(QFileInfo(folder).isDir());

        // A file another program holds open without sharing it.
        const QString locked = dir.filePath(QStringLiteral("locked.cheat"));
        QVERIFY(write(locked, "mine"));
        // Share mode 0 makes other attempts to open the file fail until this handle is closed.
        // That is why the contents are compared only after CloseHandle.
        const HANDLE holder = ::CreateFileW(windowsLongPath(locked).c_str(), GENERIC_READ, 0, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(holder != INVALID_HANDLE_VALUE);
        const FileRead read = readRegularFile(locked, 1024);
        QCOMPARE(read.status, FileRead::Unreadable);
        QVERIFY(!read.reason.isEmpty());
        QVERIFY(!replaceFileContents(locked, "new").isEmpty());
        ::CloseHandle(holder);
        QCOMPARE(contents(locked), QByteArray("mine"));

        // A file over the limit, never read.
        const QString large = dir.filePath(QStringLiteral("large.cheat"));
        // Twice the limit of 1024 given to the reader. The result must hold no bytes at all, not
        // the first 1024, so that a cut file can't pass for a whole one.
        QVERIFY(write(large, QByteArray(2048, 'x')));
        const FileRead tooLarge = readRegularFile(large, 1024);
        QCOMPARE(tooLarge.status, FileRead::Unreadable);
        QVERIFY(tooLarge.bytes.isEmpty());

        // A missing folder on the way: nothing made.
        const QString nowhere = dir.filePath(QStringLiteral("Config/userStartup.cheat"));
        // A missing parent folder counts as Missing, like a missing file. The writer fails there
        // and does not create Config on its own.
        QCOMPARE(readRegularFile(nowhere, 1024).status, FileRead::Missing);
        QVERIFY(!replaceFileContents(nowhere, "x").isEmpty());
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Config"))));
    }

    void linksAreFollowedOnlyToAPlainFile()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("real.cheat"));
        const QString link = dir.filePath(QStringLiteral("userStartup.cheat"));
        QVERIFY(write(target, "old"));
        if (!::CreateSymbolicLinkW(windowsLongPath(link).c_str(), windowsLongPath(target).c_str(),
                                   SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
            QSKIP("this system makes no symbolic links without privileges");
        if (!QFileInfo(link).isSymbolicLink())
            QSKIP("this system's links do not show as links (Wine on a Unix file system)");
        // The save replaces the file the link leads to, and the link stays.
        QCOMPARE(replaceFileContents(link, "new"), QString());
        QCOMPARE(contents(target), QByteArray("new"));
        // A replace that renamed its new file over the link's own path would leave a plain file
        // here and the old bytes in the target.
        QVERIFY(QFileInfo(link).isSymbolicLink());
        QCOMPARE(readRegularFile(link, 1024).bytes, QByteArray("new"));

        // A link to a folder or a device is left as it is.
        const QString toFolder = dir.filePath(QStringLiteral("folder.cheat"));
        // Windows needs the directory flag for a link to a folder. A failure is no reason to skip
        // here, since the first link was already made on this system.
        QVERIFY(::CreateSymbolicLinkW(windowsLongPath(toFolder).c_str(), windowsLongPath(dir.path()).c_str(),
                                      SYMBOLIC_LINK_FLAG_DIRECTORY
                                          | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE));
        QCOMPARE(readRegularFile(toFolder, 1024).status, FileRead::Unreadable);
        QVERIFY(!replaceFileContents(toFolder, "x").isEmpty());
        QVERIFY(QFileInfo(toFolder).isSymbolicLink());
    }

    void aSecondWriterFindsTheLockBusy()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("userStartup.cheat"));
        {
            // The inner block sets how long the locks live: leaving it destroys both, and the lock
            // taken after it must be held again.
            const WriterLock first(path);
            QCOMPARE(first.state(), WriterLock::Held);
            // The lock also keeps out a second holder in the same process, so nested saves of one
            // file would find it busy.
            const WriterLock second(path); // tried once, never waited for
            QCOMPARE(second.state(), WriterLock::Busy);
            QVERIFY(QFileInfo(WriterLock::lockPathFor(path)).isFile());
        }
        QCOMPARE(WriterLock(path).state(), WriterLock::Held);
    }

    // A file written by another program between the read and the replacement
    // is not replaced; one that is as it was read is.
    void theTargetIsLookedAtBeforeItIsReplaced()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("userStartup.cheat"));
        QVERIFY(write(path, "read\r\n"));
        const FileIdentity read = fileIdentity(path);
        // The six bytes are "read" plus "\r\n". The inode must not be 0, or two different files of
        // the same size would be harder to tell apart.
        QVERIFY(read.size == 6 && read.inode != 0);
        QCOMPARE(fileIdentity(path), read);
        // A size of -1 marks a file that is not there, which keeps it apart from an empty one with
        // size 0.
        QCOMPARE(fileIdentity(dir.filePath(QStringLiteral("none"))).size, -1);

        AtomicFile changed(path);
        // The expected identity is set before the new bytes are written, and commit is where a
        // difference makes the call fail.
        changed.expectTarget(read);
        QCOMPARE(changed.open(), QString());
        QCOMPARE(changed.write("new\r\n"), QString());
        // Plays the other program, between the write and the commit. The file grows from 6 to 16
        // bytes, so the size alone gives the change away and the test does not hang on the
        // resolution of file times.
        QVERIFY(write(path, "theirs, longer\r\n"));
        QVERIFY(!changed.commit().isEmpty());
        // Tells this case from other failures of commit, which also answer with a text.
        QVERIFY(changed.targetChanged());
        QCOMPARE(contents(path), QByteArray("theirs, longer\r\n"));

        AtomicFile unchanged(path);
        // The identity is taken again, because the one read at the start no longer fits the file
        // the other program wrote.
        unchanged.expectTarget(fileIdentity(path));
        QCOMPARE(unchanged.open(), QString());
        QCOMPARE(unchanged.write("new\r\n"), QString());
        QCOMPARE(unchanged.commit(), QString());
        QVERIFY(!unchanged.targetChanged());
        QVERIFY(unchanged.lateBytes().isEmpty());
        QCOMPARE(contents(path), QByteArray("new\r\n"));
    }

    void leftoversOfAKilledWriterGoButNotAWritersFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("userStartup.cheat"));
        // Three names close to each other: a leftover with the writer's ending, one with an extra
        // part in the middle that is still open, and one where the ending is followed by ".bak".
        // Only the first may go.
        const QString left = dir.filePath(QStringLiteral(".userStartup.cheat.tavelin-part"));
        const QString busy = dir.filePath(QStringLiteral(".userStartup.cheat.a1b2c3d4.tavelin-part"));
        const QString other = dir.filePath(QStringLiteral(".userStartup.cheat.tavelin-part.bak"));
        QVERIFY(write(left, "half"));
        QVERIFY(write(busy, "being written"));
        QVERIFY(write(other, "someone's"));
        // Stands for a writer still at work. The handle does not share deletion, so Windows
        // refuses to remove the file while it is open.
        const HANDLE writer = ::CreateFileW(windowsLongPath(busy).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(writer != INVALID_HANDLE_VALUE);
        // An ordinary save does the clearing, with no separate call, and the file it can't remove
        // must not make the save fail.
        QCOMPARE(replaceFileContents(path, "new"), QString());
        ::CloseHandle(writer);
        QVERIFY(!QFileInfo::exists(left));
        QVERIFY(QFileInfo::exists(busy));
        QVERIFY(QFileInfo::exists(other));
        QCOMPARE(contents(path), QByteArray("new"));
    }
#endif
};

// Runs without a GUI application, so no display is needed; the question about a read-only track is
// answered by FakeDialogs. On other platforms only the name rules are compiled in.
QTEST_GUILESS_MAIN(WindowsFiles)
#include "tst_windowsfiles.moc"
