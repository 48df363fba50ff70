// The Tweak mode through the window: the option tree, toggles and commands.
#include "filesizelimit.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Ticked rows when the file says nothing: 2 and 4 to 10.
const QList<bool> kDefaults = {false, true, false, true, true, true, true,
                               true,  true, true, false, false, false, false};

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

    void reenteringRebuildsFromTheFileOnce()
    {
        enterTweak();
        GameFolder::write(m_w.game->cheatFile(), "boolProp debugCinematics true\r\n");
        clickOption("Option1");
        enterTweak();
        QCOMPARE(tree()->topLevelItemCount(), 14);
        QVERIFY(marks().constLast());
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

    void restoreDefaultsRemovesTheWholeFile()
    {
        GameFolder::write(m_w.game->cheatFile(), "boolProp lotWater false\r\nunknownCheat on\r\n");
        enterTweak();
        QTest::mouseClick(button("Command5"), Qt::LeftButton);
        QVERIFY(!QFileInfo::exists(m_w.game->cheatFile()));
        QCOMPARE(marks(), kDefaults);
        QCOMPARE(tree()->topLevelItemCount(), 14);
        // Without a file it does nothing and says nothing.
        QTest::mouseClick(button("Command5"), Qt::LeftButton);
        QCOMPARE(marks(), kDefaults);
        QVERIFY(m_w.dialogs->messages.isEmpty());
    }

    void failedSaveIsShownAndKeepsTheOldFile()
    {
        const QByteArray old = "boolProp lotWater false\r\n";
        GameFolder::write(m_w.game->cheatFile(), old);
        enterTweak();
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
        QVERIFY(!tree()->topLevelItem(1)->checkState(0)); // the mark stays as the player set it
    }

private:
    QTreeWidget *tree() { return m_w.form->findChild<QTreeWidget *>("TreeView1"); }
    QWidget *button(const char *name) { return m_w.form->findChild<QWidget *>(name); }
    void clickOption(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void enterTweak()
    {
        clickOption("Option3");
        QVERIFY(tree()->isVisible());
    }
    QList<bool> marks()
    {
        QList<bool> out;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i)
            out << (tree()->topLevelItem(i)->checkState(0) == Qt::Checked);
        return out;
    }
    void toggleByKeyboard(int row)
    {
        tree()->setFocus();
        tree()->setCurrentItem(tree()->topLevelItem(row));
        QTest::keyClick(tree()->viewport(), Qt::Key_Space);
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
