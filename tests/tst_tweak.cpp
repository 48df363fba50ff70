// The Tweak mode through the window: the option tree, toggles and commands.
#include "app/tweakmode.h"
#include "files/filewrite.h"
#include "options/cheatlines.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/notacheatfile.h"
#include "tests/support/otherwriter.h"
#include "tests/support/pipewatch.h"
#include "tests/support/windowfixture.h"

#include <QAbstractButton>
#include <QProgressDialog>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <QtTest>
#include <optional>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Ticked rows when the file says nothing: 2 and 4 to 10.
const QList<bool> kDefaults = {false, true, false, true, true, true, true,
                               true,  true, true, false, false, false, false};

QList<bool> defaultsBut(std::initializer_list<int> flipped)
{
    QList<bool> marks = kDefaults;
    for (int row : flipped)
        marks[row] = !marks[row];
    return marks;
}

// While alive, nothing in the folder can be removed, renamed or made, by root
// neither. Not every file system has the flag: check active().
class ImmutableFolder
{
public:
    explicit ImmutableFolder(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY))
    {
        int flags = 0;
        if (m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            m_active = ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~ImmutableFolder()
    {
        int flags = 0;
        if (m_active && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
        }
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ImmutableFolder(const ImmutableFolder &) = delete;
    ImmutableFolder &operator=(const ImmutableFolder &) = delete;
    bool active() const { return m_active; }

private:
    int m_fd;
    bool m_active = false;
};

} // namespace

class TestTweak : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_w.start([](GameFolder &game) { game.makeDir("Config"); });
    }
    void cleanup() { m_w.stop(); }

    void treeShowsDefaultsWithoutAFile()
    {
        enterTweak();
        QCOMPARE(marks(), kDefaults);
        QCOMPARE(tree()->topLevelItem(0)->text(0), QStringLiteral("Testing Cheats Enabled"));
        QCOMPARE(tree()->topLevelItem(13)->text(0), QStringLiteral("Debug Cinematics"));
        // Building the tree is not a change: nothing was written.
        QVERIFY(!QFileInfo::exists(m_w.game->cheatFile()));
        QVERIFY(m_w.dialogs->messages.isEmpty());
    }

    void treeFollowsTheFile()
    {
        GameFolder::write(m_w.game->cheatFile(), "boolProp testingCheatsEnabled true\r\n"
                                               "boolprop snapobjectstogrid false\r\n"
                                               "boolProp lotWater false\n"
                                               "boolProp lotWater true \n"
                                               "boolProp useEffects true\r\n"
                                               "boolProp useEffects false\r\n"
                                               "boolProp PetActionCancel true");
        enterTweak();
        QList<bool> expected = kDefaults;
        expected[0] = true;  // testing cheats
        expected[1] = false; // snap, other letter case
        expected[4] = false; // lot water; the line with a trailing blank does not count
        expected[8] = false; // the later of two lines decides
        QCOMPARE(marks(), expected); // PetActionCancel alone ticks nothing
    }

    void byteOrderMarkIsKeptAndHidesNoLine()
    {
        const QByteArray mark = "\xEF\xBB\xBF";
        GameFolder::write(m_w.game->cheatFile(), mark + "boolProp lotWater false\r\n");
        enterTweak();
        QCOMPARE(marks(), defaultsBut({4}));
        toggleByKeyboard(4);
        QCOMPARE(GameFolder::read(m_w.game->cheatFile()), mark + "boolProp lotWater true\r\n");
    }

    void reenteringRebuildsFromTheFileOnce()
    {
        enterTweak();
        GameFolder::write(m_w.game->cheatFile(), "boolProp debugCinematics true\r\n");
        clickOption("Option1");
        enterTweak();
        QCOMPARE(tree()->topLevelItemCount(), 14);
        QVERIFY(!marks().isEmpty() && marks().constLast());
    }

    void toggleWritesTheFileAtOnce()
    {
        GameFolder::write(m_w.game->cheatFile(), "# mine\r\nboolProp lotWater false\nsomething else\r\n");
        enterTweak();
        toggleByKeyboard(8); // Show Effects, ticked by default
        QCOMPARE(GameFolder::read(m_w.game->cheatFile()),
                 QByteArray("# mine\r\nboolProp lotWater false\r\nsomething else\r\n"
                            "boolProp useEffects false\r\n"));
        toggleByMouse(8);
        toggleByMouse(4); // Show Lot Pond Water: the file said false
        QCOMPARE(GameFolder::read(m_w.game->cheatFile()),
                 QByteArray("# mine\r\nboolProp lotWater true\r\nsomething else\r\n"
                            "boolProp useEffects true\r\n"));
        QVERIFY(m_w.dialogs->messages.isEmpty());
    }

    void controlPetsWritesBothLines()
    {
        enterTweak();
        toggleByKeyboard(11);
        QCOMPARE(GameFolder::read(m_w.game->cheatFile()),
                 QByteArray("boolProp ControlPets true\r\nboolProp PetActionCancel true\r\n"));
        toggleByKeyboard(11);
        QCOMPARE(GameFolder::read(m_w.game->cheatFile()),
                 QByteArray("boolProp ControlPets false\r\nboolProp PetActionCancel false\r\n"));
    }

    void selectAllAndDeselectAllOnlyChangeTheMarks()
    {
        const QByteArray file = "boolProp lotWater false\r\nboolProp debugCinematics false\r\n";
        GameFolder::write(m_w.game->cheatFile(), file);
        enterTweak();
        QTest::mouseClick(button("Command8"), Qt::LeftButton);
        QCOMPARE(marks(), QList<bool>(14, true));
        QCOMPARE(GameFolder::read(m_w.game->cheatFile()), file);
        QTest::mouseClick(button("Command7"), Qt::LeftButton);
        QCOMPARE(marks(), QList<bool>(14, false));
        QCOMPARE(GameFolder::read(m_w.game->cheatFile()), file);

        // A toggle afterwards changes only its own line.
        QTest::mouseClick(button("Command8"), Qt::LeftButton);
        toggleByKeyboard(13); // Debug Cinematics off
        QCOMPARE(GameFolder::read(m_w.game->cheatFile()), file);
        toggleByKeyboard(0); // Testing Cheats: ticked by Select All, now off
        QCOMPARE(GameFolder::read(m_w.game->cheatFile()),
                 file + "boolProp testingCheatsEnabled false\r\n");

        // Re-entering shows the file, not the marks.
        QTest::mouseClick(button("Command8"), Qt::LeftButton);
        clickOption("Option4");
        enterTweak();
        QList<bool> expected = kDefaults;
        expected[4] = false;
        QCOMPARE(marks(), expected);
    }

    void restoreDefaultsKeepsThePlayersLines()
    {
        const QString path = m_w.game->cheatFile();
        GameFolder::write(path, "boolProp lotWater false\r\n# mine\r\nunknownCheat on\r\n"
                                "boolProp ControlPets true\r\nboolProp PetActionCancel true\r\n");
        enterTweak();
        QCOMPARE(marks(), defaultsBut({4, 11}));
        QTest::mouseClick(button("Command5"), Qt::LeftButton);
        QCOMPARE(GameFolder::read(path), QByteArray("# mine\r\nunknownCheat on\r\n"));
        QCOMPARE(marks(), kDefaults);
        QCOMPARE(tree()->topLevelItemCount(), 14);

        // Nothing but the options' lines: the file goes.
        GameFolder::write(path, "boolProp lotWater false\r\n\r\n");
        QTest::mouseClick(button("Command5"), Qt::LeftButton);
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(marks(), kDefaults);
        // Without a file it does nothing and says nothing.
        QTest::mouseClick(button("Command5"), Qt::LeftButton);
        QCOMPARE(marks(), kDefaults);
        QVERIFY(m_w.dialogs->messages.isEmpty());
    }

    // Behind a link the game reads the link's target: that is what changes.
    void restoreDefaultsActsBehindALink_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after"); // empty: the target is gone
        QTest::newRow("only options") << QByteArray("boolProp lotWater false\r\n") << QByteArray();
        QTest::newRow("the player's lines")
            << QByteArray("boolProp lotWater false\r\nintProp x 1\r\n") << QByteArray("intProp x 1\r\n");
    }
    void restoreDefaultsActsBehindALink()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        const QString target = m_w.game->home() + "/prefix/userStartup.cheat";
        GameFolder::write(target, before);
        QVERIFY(QFile::link(target, m_w.game->cheatFile()));
        enterTweak();
        QCOMPARE(marks(), defaultsBut({4}));
        QTest::mouseClick(button("Command5"), Qt::LeftButton);
        QCOMPARE(QFileInfo(m_w.game->cheatFile()).symLinkTarget(), target);
        QCOMPARE(QFileInfo::exists(target), !after.isEmpty());
        QCOMPARE(GameFolder::read(target), after);
        QCOMPARE(marks(), kDefaults);
        QVERIFY(m_w.dialogs->messages.isEmpty());
        // The next toggle writes the target again, not a file in the link's place.
        toggleByKeyboard(0);
        QVERIFY(QFileInfo(m_w.game->cheatFile()).isSymLink());
        QCOMPARE(GameFolder::read(target), after + "boolProp testingCheatsEnabled true\r\n");
    }

    void failedRestoreDefaultsIsShown_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("says");
        QTest::newRow("save, disk full")
            << QByteArray("intProp maxNumOfVisitingSims 15\r\nboolProp lotWater false\r\n")
            << "full" << "could not be saved";
        QTest::newRow("save, folder locked")
            << QByteArray("intProp maxNumOfVisitingSims 15\r\nboolProp lotWater false\r\n")
            << "locked" << "could not be saved";
        QTest::newRow("delete, folder locked") << QByteArray("boolProp lotWater false\r\n")
                                               << "locked" << "could not be deleted";
    }
    void failedRestoreDefaultsIsShown()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, how);
        QFETCH(QString, says);
        const QString path = m_w.game->cheatFile();
        GameFolder::write(path, before);
        enterTweak();
        {
            FileSizeLimit full(how == "full" ? 8 : RLIM_INFINITY);
            ImmutableFolder locked(how == "locked" ? m_w.game->game() + "/Config" : QString());
            if (how == "locked" && !locked.active())
                QSKIP("This file system cannot lock a folder.");
            QTest::mouseClick(button("Command5"), Qt::LeftButton);
        }
        QCOMPARE(GameFolder::read(path), before);
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        const FakeDialogs::Message &m = m_w.dialogs->messages.constFirst();
        QCOMPARE(m.style, 48);
        QCOMPARE(m.title, QStringLiteral("Tavelin"));
        QVERIFY2(m.text.contains(says), qPrintable(m.text));
        QVERIFY(m.text.contains(path));
        QVERIFY(m.text.contains(how == "full" ? "File too large" : "Operation not permitted"));
        QCOMPARE(marks(), defaultsBut({4})); // the file's states again
    }

    // A file that is there but cannot be read in full is said so once, shows
    // the defaults, and is never saved over until it reads cleanly on entry.
    void unreadableFileIsNeverSavedOver_data() { addUnreadableCheatFileRows(); }
    void unreadableFileIsNeverSavedOver()
    {
        QFETCH(QString, what);
        QFETCH(QString, says);
        const QString path = m_w.game->cheatFile();
        if (what == "device" && !canMakeDevices())
            QSKIP("Only root can make a device node.");
        const QByteArray bytes = putUnreadableCheatFile(path, what);
        const auto unchanged = [&] {
            const QFileInfo info(path);
            if (what == "folder")
                return info.isDir();
            if (what == "pipe")
                return info.exists() && !info.isFile() && !info.isDir() && !info.isSymLink();
            if (what == "device")
                return info.isSymLink() && isCharDevice(deviceBeside(path));
            if (what == "large")
                return info.size() == CheatLineList::MaxFileSize + 1;
            return GameFolder::read(path) == bytes;
        };

        {
            std::optional<PipeWatch> watch;
            if (what == "pipe")
                watch.emplace(path);
            enterTweak();
            QVERIFY(!watch || !watch->sawOpen()); // a pipe is never opened
        }
        QCOMPARE(marks(), kDefaults);
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        const FakeDialogs::Message warning = m_w.dialogs->messages.constFirst();
        QCOMPARE(warning.style, 48);
        QCOMPARE(warning.title, QStringLiteral("Tavelin"));
        QVERIFY(warning.text.contains(path));
        QVERIFY2(warning.text.contains(says), qPrintable(warning.text));

        // A toggle is refused with the same warning, and its mark goes back.
        toggleByKeyboard(0);
        QCOMPARE(m_w.dialogs->messages.size(), 2);
        QCOMPARE(m_w.dialogs->messages.constLast().text, warning.text);
        QCOMPARE(marks(), kDefaults);
        QVERIFY(unchanged());
        // Restore Defaults cannot tell the player's lines from the options'
        // either: it leaves the file and says so once.
        QTest::mouseClick(button("Command5"), Qt::LeftButton);
        QCOMPARE(m_w.dialogs->messages.size(), 3);
        QCOMPARE(m_w.dialogs->messages.constLast().text, warning.text);
        QVERIFY(unchanged());

        // Mended meanwhile: still refused until the mode is entered again.
        if (what == "folder")
            QVERIFY(QDir(path).removeRecursively());
        else
            QVERIFY(QFile::remove(path));
        const QByteArray good = "boolProp lotWater false\r\n";
        GameFolder::write(path, good);
        toggleByKeyboard(13);
        QCOMPARE(m_w.dialogs->messages.size(), 4);
        QCOMPARE(GameFolder::read(path), good);
        QCOMPARE(marks(), kDefaults);

        clickOption("Option1");
        enterTweak();
        QCOMPARE(m_w.dialogs->messages.size(), 4);
        QCOMPARE(marks(), defaultsBut({4}));
        toggleByKeyboard(13);
        QCOMPARE(GameFolder::read(path), good + "boolProp debugCinematics true\r\n");
        QCOMPARE(m_w.dialogs->messages.size(), 4);
    }

    // An edit made by another program after the mode was entered stays, and
    // the tree shows it after the toggle.
    void anotherProgramsEditSurvivesAToggle()
    {
        const QString path = m_w.game->cheatFile();
        GameFolder::write(path, "boolProp lotWater false\r\n");
        enterTweak();
        GameFolder::write(path, "# another editor\nboolProp lotWater true\nboolProp carsEnabled false\n");
        toggleByKeyboard(0);
        QCOMPARE(GameFolder::read(path),
                 QByteArray("# another editor\r\nboolProp lotWater true\r\nboolProp carsEnabled false\r\n"
                            "boolProp testingCheatsEnabled true\r\n"));
        QCOMPARE(marks(), defaultsBut({0, 7}));
        QVERIFY(m_w.dialogs->messages.isEmpty());
    }

    void twoWindowsKeepEachOthersToggles()
    {
        FakeDialogs otherDialogs;
        MainWindow other(otherDialogs);
        other.load();
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        auto *otherTree = other.findChild<QTreeWidget *>("TreeView1");
        enterTweak();
        QTest::mouseClick(other.findChild<QWidget *>("Option3"), Qt::LeftButton);

        toggleByKeyboard(0);
        toggleByKeyboard(13, otherTree);
        toggleByKeyboard(1);
        QCOMPARE(GameFolder::read(m_w.game->cheatFile()),
                 QByteArray("boolProp testingCheatsEnabled true\r\nboolProp debugCinematics true\r\n"
                            "boolProp snapObjectstoGrid false\r\n"));
        QCOMPARE(marks(), defaultsBut({0, 1, 13}));
        QCOMPARE(marks(otherTree), defaultsBut({0, 13})); // as the file was at its toggle
        QVERIFY(m_w.dialogs->messages.isEmpty());
        QVERIFY(otherDialogs.messages.isEmpty());
    }

    // Another writer holds the lock: the window waits for it without stopping
    // (the row greyed with its new mark, a progress box after half a second),
    // writes nothing meanwhile, and makes the change once the lock is free.
    void toggleWaitsForAnotherWritersLock_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::newRow("a slow holder") << "here";
        QTest::newRow("a stopped holder") << "stopped";
    }
    void toggleWaitsForAnotherWritersLock()
    {
        QFETCH(QString, holder);
        const QString path = m_w.game->cheatFile();
        const QByteArray before = "boolProp lotWater false\r\n";
        GameFolder::write(path, before);
        enterTweak();
        OtherWriter other(path, holder);
        QVERIFY(other.held());
        toggleByKeyboard(8); // Show Effects off
        QVERIFY(tweak()->waiting());
        QCOMPARE(GameFolder::read(path), before);
        QVERIFY(!(tree()->topLevelItem(8)->flags() & Qt::ItemIsEnabled)); // pending
        QCOMPARE(marks(), defaultsBut({4, 8}));
        QTRY_VERIFY(progress() && progress()->isVisible());
        const int shownAt = progress()->value();
        QTRY_VERIFY(progress() && progress()->value() > shownAt); // the box follows the wait
        QCOMPARE(GameFolder::read(path), before);

        other.release();
        QTRY_VERIFY(!tweak()->waiting());
        QCOMPARE(GameFolder::read(path), before + "boolProp useEffects false\r\n");
        QVERIFY(tree()->topLevelItem(8)->flags() & Qt::ItemIsEnabled);
        QCOMPARE(marks(), defaultsBut({4, 8}));
        QTRY_VERIFY(!progress() || !progress()->isVisible());
        QVERIFY(m_w.dialogs->messages.isEmpty());
    }

    // A wait that runs out, or that the player cancels, makes no change: the
    // mark springs back, and only the first says why.
    void waitThatEndsSpringsTheMarkBack_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("time limit") << false;
        QTest::newRow("Cancel") << true;
    }
    void waitThatEndsSpringsTheMarkBack()
    {
        QFETCH(bool, cancelled);
        const QString path = m_w.game->cheatFile();
        const QByteArray before = "boolProp lotWater false\r\n";
        GameFolder::write(path, before);
        enterTweak();
        tweak()->setLockWaitLimit(cancelled ? 60000 : 700);
        OtherWriter other(path, "here");
        QVERIFY(other.held());
        toggleByKeyboard(0);
        toggleByKeyboard(4); // a second change waits behind the first
        QCOMPARE(marks(), defaultsBut({0}));
        if (cancelled) {
            QTRY_VERIFY(progress() && progress()->isVisible());
            auto *cancel = progress()->findChild<QAbstractButton *>();
            QVERIFY(cancel);
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
        QTRY_VERIFY(!tweak()->waiting());
        QCOMPARE(marks(), defaultsBut({4}));
        QVERIFY(tree()->topLevelItem(0)->flags() & Qt::ItemIsEnabled);
        QCOMPARE(GameFolder::read(path), before);
        if (cancelled) {
            QVERIFY(m_w.dialogs->messages.isEmpty());
        } else {
            QCOMPARE(m_w.dialogs->messages.size(), 1);
            QVERIFY2(m_w.dialogs->messages.constFirst().text.contains("Another program is changing"),
                     qPrintable(m_w.dialogs->messages.constFirst().text));
        }
        // The lock free again: a toggle saves at once.
        other.release();
        toggleByKeyboard(0);
        QCOMPARE(GameFolder::read(path), before + "boolProp testingCheatsEnabled true\r\n");
    }

    void restoreDefaultsWaitsForTheLock()
    {
        const QString path = m_w.game->cheatFile();
        const QByteArray before = "# mine\r\nboolProp lotWater false\r\n";
        GameFolder::write(path, before);
        enterTweak();
        OtherWriter other(path, "here");
        QVERIFY(other.held());
        QTest::mouseClick(button("Command5"), Qt::LeftButton);
        QVERIFY(tweak()->waiting());
        QCOMPARE(GameFolder::read(path), before);
        QCOMPARE(marks(), defaultsBut({4}));
        other.release();
        QTRY_VERIFY(!tweak()->waiting());
        QCOMPARE(GameFolder::read(path), QByteArray("# mine\r\n"));
        QCOMPARE(marks(), kDefaults);
        QVERIFY(m_w.dialogs->messages.isEmpty());
    }

    // A player's own line whose key begins with an option's stays as it is.
    void toggleLeavesAPlayersLongerKey()
    {
        const QString path = m_w.game->cheatFile();
        const QByteArray before = "boolProp useEffectsOnLots true\r\n";
        GameFolder::write(path, before);
        enterTweak();
        toggleByKeyboard(8); // Show Effects off
        QCOMPARE(GameFolder::read(path), before + "boolProp useEffects false\r\n");
        toggleByKeyboard(8);
        QCOMPARE(GameFolder::read(path), before + "boolProp useEffects true\r\n");
        QVERIFY(m_w.dialogs->messages.isEmpty());
    }

    // A toggle that would take the file past what can be read back is refused:
    // the file stays, the mark springs back, and the next start reads it.
    void toggleAtTheSizeLimitIsRefused()
    {
        const QString path = m_w.game->cheatFile();
        GameFolder::write(path, "boolProp lotWater false\r\n");
        QCOMPARE(::truncate(QFile::encodeName(path).constData(), CheatLineList::MaxFileSize), 0);
        const FileStamp before = fileStamp(path);
        enterTweak();
        QCOMPARE(marks(), defaultsBut({4}));
        toggleByKeyboard(0);
        QCOMPARE(fileStamp(path), before);
        QCOMPARE(marks(), defaultsBut({4}));
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        QVERIFY2(m_w.dialogs->messages.constFirst().text.contains("read back"),
                 qPrintable(m_w.dialogs->messages.constFirst().text));
    }

    void failedSaveIsShownAndKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("savedBefore"); // a toggle was saved before the failed one
        QTest::newRow("first toggle") << false;
        QTest::newRow("after a saved toggle") << true;
    }
    void failedSaveIsShownAndKeepsTheOldFile()
    {
        QFETCH(bool, savedBefore);
        QByteArray old = "boolProp lotWater false\r\n";
        GameFolder::write(m_w.game->cheatFile(), old);
        enterTweak();
        if (savedBefore) {
            toggleByKeyboard(1);
            old = GameFolder::read(m_w.game->cheatFile());
            QVERIFY(old.size() > 25);
        }
        // A file size limit stops root too: the new file cannot be written whole.
        {
            FileSizeLimit full(old.size());
            QVERIFY(full.active());
            toggleByKeyboard(0);
        }

        QCOMPARE(GameFolder::read(m_w.game->cheatFile()), old);
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        const FakeDialogs::Message &m = m_w.dialogs->messages.constFirst();
        QCOMPARE(m.style, 48);
        QCOMPARE(m.title, QStringLiteral("Tavelin"));
        QVERIFY(m.text.contains(m_w.game->cheatFile()));
        QVERIFY(m.text.contains("File too large")); // the system's reason
        // The tick springs back: the tree shows what the file holds.
        QCOMPARE(marks(), savedBefore ? defaultsBut({1, 4}) : defaultsBut({4}));
        // The next toggle saves its own change, not the one that failed.
        toggleByKeyboard(2);
        QCOMPARE(marks(), savedBefore ? defaultsBut({1, 2, 4}) : defaultsBut({2, 4}));
        CheatLineList saved;
        QCOMPARE(saved.load(m_w.game->cheatFile()), CheatLineList::FileState::Read);
        QCOMPARE(saved.lines().mid(0, QByteArray(old).count('\n')), CheatLineList::fromBytes(old).lines());
        QCOMPARE(saved.count(), CheatLineList::fromBytes(old).count() + 1);
    }

    void missingConfigFolderIsShown()
    {
        QDir(m_w.game->game() + "/Config").removeRecursively();
        enterTweak();
        QCOMPARE(marks(), kDefaults);
        QVERIFY(m_w.dialogs->messages.isEmpty());
        toggleByKeyboard(1);
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        QVERIFY(!QFileInfo::exists(m_w.game->game() + "/Config")); // never created
        // The mark shows what the game will read: the default again.
        QCOMPARE(marks(), kDefaults);
    }

private:
    QTreeWidget *tree() { return m_w.form->findChild<QTreeWidget *>("TreeView1"); }
    TweakMode *tweak() { return m_w.form->findChild<TweakMode *>(); }
    QProgressDialog *progress() { return m_w.form->findChild<QProgressDialog *>(); }
    QWidget *button(const char *name) { return m_w.form->findChild<QWidget *>(name); }
    void clickOption(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void enterTweak()
    {
        clickOption("Option3");
        QVERIFY(tree()->isVisible());
    }
    QList<bool> marks(QTreeWidget *of = nullptr)
    {
        QTreeWidget *t = of ? of : tree();
        QList<bool> out;
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            out << (t->topLevelItem(i)->checkState(0) == Qt::Checked);
        return out;
    }
    void toggleByKeyboard(int row, QTreeWidget *of = nullptr)
    {
        QTreeWidget *t = of ? of : tree();
        t->setFocus();
        t->setCurrentItem(t->topLevelItem(row));
        QTest::keyClick(t->viewport(), Qt::Key_Space);
    }
    void toggleByMouse(int row)
    {
        QTreeWidgetItem *item = tree()->topLevelItem(row);
        QStyleOptionViewItem opt;
        opt.initFrom(tree());
        opt.rect = tree()->visualItemRect(item);
        opt.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = tree()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator,
                                                          &opt, tree());
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, box.center());
    }

    WindowFixture m_w;
};

QTEST_MAIN(TestTweak)
#include "tst_tweak.moc"
