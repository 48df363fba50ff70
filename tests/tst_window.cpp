// The main window: layout, modes, hint lines, About box, start-up.
#include "tests/support/windowfixture.h"
#include "bodyshop/backgroundbitmap.h"
#include "game/gamepaths.h"
#include "dialogs/qtdialogs.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>
#ifdef Q_OS_UNIX
#include "tests/support/devicenodes.h"
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace {

struct ControlRect {
    const char *name;
    int left, top, width, height; // twips
};

// The window's visible controls, from the topmost to the bottommost.
const ControlRect kControls[] = {
    {"Command9", 4920, 4680, 2295, 375}, {"TreeView1", 120, 600, 7095, 3975},
    {"Command6", 120, 4680, 2295, 375},  {"Command4", 2520, 4680, 2295, 375},
    {"Command8", 2520, 4680, 2295, 375}, {"Command7", 4920, 4680, 2295, 375},
    {"Command5", 120, 4680, 2295, 375},  {"Picture1", 120, 600, 7095, 3975},
    {"Command3", 2520, 4680, 2295, 375}, {"Command2", 120, 4680, 2295, 375},
    {"Command1", 4920, 4680, 2295, 375}, {"List3", 120, 2520, 7095, 2025},
    {"List2", 120, 600, 7095, 1860},     {"Option1", 120, 120, 1695, 375},
    {"Option2", 1920, 120, 1695, 375},   {"Option3", 3720, 120, 1695, 375},
    {"Option4", 5520, 120, 1695, 375},   {"Label1", 120, 5160, 7095, 255},
};

QStringList visibleControls(QWidget &w)
{
    QStringList names;
    for (const ControlRect &c : kControls) {
        auto *child = w.findChild<QWidget *>(QLatin1String(c.name));
        if (child && child->isVisibleTo(&w))
            names << QLatin1String(c.name);
    }
    names.sort();
    return names;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Pixels of a picture that carry colour: the selection colour or a tint of it.
// Text, lines and the list's ground are grey in the styles the program runs with.
int tintedPixels(const QImage &picture)
{
    int tinted = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y).hsvSaturation() > 24)
                ++tinted;
    return tinted;
}

// Saves a picture of a window test for a person to look at, when asked to.
void keepPicture(const QImage &picture, const QString &name)
{
    const QString folder = qEnvironmentVariable("TAVELIN_TEST_PICTURES");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        picture.save(folder + '/' + name + ".png");
}

} // namespace

class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_w.start(); }
    void cleanup() { m_w.stop(); }

    void windowIsFixedAndCaptioned()
    {
        QCOMPARE(m_w.form->windowTitle(), QStringLiteral("Tavelin"));
        QCOMPARE(m_w.form->size(), QSize(489, 369)); // 7335 x 5535 twips
        QCOMPARE(m_w.form->minimumSize(), m_w.form->maximumSize());
        QVERIFY(!(m_w.form->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void controlsSitAtTheirPlacesInStackingOrder()
    {
        QList<QObject *> stack = m_w.form->children(); // bottommost first
        int previous = int(stack.size());
        for (const ControlRect &c : kControls) {
            auto *w = m_w.form->findChild<QWidget *>(QLatin1String(c.name));
            QVERIFY2(w, c.name);
            QCOMPARE(w->geometry(),
                     QRect(c.left / 15, c.top / 15, c.width / 15, c.height / 15));
            const int at = int(stack.indexOf(w));
            QVERIFY2(at < previous, c.name); // below the control listed before it
            previous = at;
        }
        auto *image = m_w.form->findChild<QLabel *>("Image1");
        QVERIFY(image);
        QCOMPARE(image->parentWidget()->objectName(), QStringLiteral("Picture1"));
        QVERIFY(image->hasScaledContents());
    }

    void tabOrderFollowsTheTabIndexes()
    {
        // Walk the whole chain and keep the window's named controls.
        QStringList chain;
        QWidget *w = m_w.form->findChild<QWidget *>("List2");
        for (int i = 0; i < 40 && w; ++i) {
            if (!chain.contains(w->objectName()) && !w->objectName().isEmpty()
                && w->parentWidget() == m_w.form.get())
                chain << w->objectName();
            w = w->nextInFocusChain();
        }
        const QStringList tabIndexOrder = {"List2",    "List3",    "Command1", "Command2",
                                           "Command3", "Option1",  "Option2",  "Option3",
                                           "Command5", "Command7", "Command8", "Option4",
                                           "Command4", "Command6", "TreeView1", "Command9"};
        QStringList focusable;
        for (const QString &name : chain)
            if (tabIndexOrder.contains(name))
                focusable << name;
        QCOMPARE(focusable, tabIndexOrder);
    }

    void startsInMusicMode()
    {
        QVERIFY(m_w.form->findChild<QAbstractButton *>("Option1")->isChecked());
        QCOMPARE(m_w.form->findChild<QLabel *>("Label1")->text(),
                 QStringLiteral("Use these buttons to add music files to the game."));
        QVERIFY(!m_w.form->findChild<QWidget *>("Command9")->isVisible());
        for (const char *name : {"Command1", "Command2", "Command3"})
            QVERIFY2(m_w.form->findChild<QWidget *>(name)->isVisible(), name);
    }

    void modeSwitch_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QStringList>("visible");
        const QStringList common = {"Option1", "Option2",  "Option3", "Option4",
                                    "Label1",  "Command1", "Command2", "Command3"};
        QTest::newRow("Music") << "Option1"
                               << "Use these buttons to add music files to the game."
                               << sorted(common + QStringList{"List2", "List3"});
        QTest::newRow("Movies") << "Option2"
                                << "Use these buttons to add movie files to the game's "
                                   "televisions."
                                << sorted(common + QStringList{"List2", "List3"});
        QTest::newRow("Tweak") << "Option3"
                               << "Use these options to change how the game runs."
                               << sorted(common
                                         + QStringList{"TreeView1", "Command5", "Command7",
                                                       "Command8"});
        QTest::newRow("Body Shop")
            << "Option4"
            << "Press \"F5\" in \"The Sims 2 Body Shop\" to use the selected colour."
            << sorted(common + QStringList{"Picture1", "Command4", "Command6", "Command9"});
    }
    void modeSwitch()
    {
        QFETCH(QString, option);
        QFETCH(QString, hint);
        QFETCH(QStringList, visible);
        // From every other mode into this one, clicked as the user does.
        for (const char *from : {"Option1", "Option2", "Option3", "Option4"}) {
            if (option == QLatin1String(from))
                continue;
            QTest::mouseClick(m_w.form->findChild<QWidget *>(from), Qt::LeftButton);
            QTest::mouseClick(m_w.form->findChild<QWidget *>(option), Qt::LeftButton);
            int checked = 0;
            for (const char *o : {"Option1", "Option2", "Option3", "Option4"})
                checked += m_w.form->findChild<QAbstractButton *>(o)->isChecked();
            QCOMPARE(checked, 1);
            QVERIFY(m_w.form->findChild<QAbstractButton *>(option)->isChecked());
            QCOMPARE(m_w.form->findChild<QLabel *>("Label1")->text(), hint);
            QCOMPARE(visibleControls(*m_w.form), visible);
        }
        // Outside Music and Movies the covered media buttons are disabled.
        QCoreApplication::processEvents();
        const bool media = option == "Option1" || option == "Option2";
        if (!media)
            for (const char *name : {"Command1", "Command2", "Command3"})
                QVERIFY2(!m_w.form->findChild<QWidget *>(name)->isEnabled(), name);
    }

    void keyboardSelectsAMode()
    {
        auto *tweak = m_w.form->findChild<QPushButton *>("Option3");
        tweak->setFocus();
        QTest::keyClick(tweak, Qt::Key_Space);
        QVERIFY(tweak->isChecked());
        QCOMPARE(m_w.form->findChild<QLabel *>("Label1")->text(),
                 QStringLiteral("Use these options to change how the game runs."));
    }

    void aboutBoxGoesThroughTheSeam()
    {
        m_w.form->findChild<QAbstractButton *>("Option4")->click();
        QTest::mouseClick(m_w.form->findChild<QWidget *>("Command9"), Qt::LeftButton);
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        const FakeDialogs::Message &about = m_w.dialogs->messages.constFirst();
        QCOMPARE(about.style, 64);
        QCOMPARE(about.title, QStringLiteral("Tavelin"));
        QVERIFY(about.text.contains("Tavelin project"));
        // No address until one exists: a placeholder sent players nowhere.
        QVERIFY(!about.text.contains("https://"));
        QVERIFY(!about.text.contains("example.org"));
        QVERIFY(about.text.contains("do not redistribute"));
        QVERIFY(!about.text.contains('\n')); // lines break with a carriage return
        QVERIFY(about.text.contains(QChar(13)));
    }

    void startWithoutAnyGameFolderShowsNoMessage()
    {
        QVERIFY(!QFileInfo::exists(m_w.game->game()));
        for (const char *o : {"Option2", "Option3", "Option4", "Option1"})
            m_w.form->findChild<QAbstractButton *>(o)->click();
        QCoreApplication::processEvents();
        QVERIFY(m_w.dialogs->messages.isEmpty());
        QVERIFY(!QFileInfo::exists(m_w.game->game())); // nothing was created either
    }

    void documentsFolderLookup()
    {
#ifdef Q_OS_WIN
        // Windows names the documents folder itself, outside the test's home, and
        // the fixture names the game folder there.
        QCOMPARE(specialFolder(5), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        for (int unknown : {0, 16, 35, -1})
            QCOMPARE(specialFolder(unknown), QString());
        QSKIP("the game folder's place without a game is in Windows' own documents folder, "
              "outside the test's home");
#endif
        QCOMPARE(specialFolder(5), m_w.game->documents());
        for (int unknown : {0, 16, 35, -1})
            QCOMPARE(specialFolder(unknown), QString());
        // Without a game found, the window keeps to the disc release's place there.
        QCOMPARE(m_w.form->gameFolder(), m_w.game->documents() + "/EA Games/The Sims 2");
        QCOMPARE(GamePaths::cheatFile(m_w.form->gameFolder()),
                 m_w.game->documents() + "/EA Games/The Sims 2/Config/userStartup.cheat");
        QCOMPARE(GamePaths::moviesFolder(m_w.form->gameFolder()),
                 m_w.game->documents() + "/EA Games/The Sims 2/Movies/Broadcast");
    }

    void documentsFolderFollowsItsMove()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows keeps the documents folder's place itself, not in XDG's user-dirs.dirs");
#endif
        GameFolder::write(m_w.game->home() + "/.config/user-dirs.dirs",
                          "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
        QCOMPARE(specialFolder(5), m_w.game->home() + "/Papers");
        QCOMPARE(GamePaths::musicFolder(m_w.form->gameFolder()), m_w.game->home() + "/Papers/EA Games/The Sims 2/Music");
        // Rewritten in place at once with as many bytes: the time stamp may not
        // have moved, and the new place is followed all the same.
        const QString userDirs = m_w.game->home() + "/.config/user-dirs.dirs";
        QFile same(userDirs);
        QVERIFY(same.open(QIODevice::ReadWrite));
        QVERIFY(same.seek(same.size() - 3) && same.write("t\"\n", 3) == 3);
        same.close();
        QCOMPARE(specialFolder(5), m_w.game->home() + "/Papert");
        // An older file is read once, and a change to it is seen.
        const QDateTime old = QDateTime::currentDateTime().addSecs(-60);
        QVERIFY(same.open(QIODevice::ReadWrite) && same.setFileTime(old, QFileDevice::FileModificationTime));
        same.close();
        QCOMPARE(specialFolder(5), m_w.game->home() + "/Papert");
        QCOMPARE(specialFolder(5), m_w.game->home() + "/Papert");
        GameFolder::write(userDirs, "XDG_DOCUMENTS_DIR=\"$HOME/Paper\"\n");
        QCOMPARE(specialFolder(5), m_w.game->home() + "/Paper");
        QVERIFY(QFile::remove(userDirs));
        QCOMPARE(specialFolder(5), m_w.game->home() + "/Documents");
    }

    // The real message box: style, buttons, title and line breaks as asked; what
    // Return and Escape answer. A question that replaces or copies something
    // doubtful answers No to both.
    void realMessageBox_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        const int yesNo = int(QMessageBox::Yes | QMessageBox::No);
        const int all = int(QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No
                            | QMessageBox::NoToAll);
        QTest::newRow("48") << 48 << int(QMessageBox::Warning) << int(QMessageBox::Ok)
                            << int(Qt::Key_Return) << 1;
        QTest::newRow("48, Escape") << 48 << int(QMessageBox::Warning) << int(QMessageBox::Ok)
                                    << int(Qt::Key_Escape) << 1;
        QTest::newRow("52") << 52 << int(QMessageBox::Warning) << yesNo << int(Qt::Key_Return) << 6;
        QTest::newRow("52, Escape") << 52 << int(QMessageBox::Warning) << yesNo
                                    << int(Qt::Key_Escape) << 7;
        QTest::newRow("52, No the default") << int(StyleYesNoExclamation | StyleDefaultNo)
                                            << int(QMessageBox::Warning) << yesNo
                                            << int(Qt::Key_Return) << 7;
        QTest::newRow("52, No the default, Escape") << int(StyleYesNoExclamation | StyleDefaultNo)
                                                    << int(QMessageBox::Warning) << yesNo
                                                    << int(Qt::Key_Escape) << 7;
        QTest::newRow("to all, No the default") << int(StyleYesNoAllExclamation | StyleDefaultNo)
                                                << int(QMessageBox::Warning) << all
                                                << int(Qt::Key_Return) << 7;
        QTest::newRow("to all, No the default, Escape")
            << int(StyleYesNoAllExclamation | StyleDefaultNo) << int(QMessageBox::Warning) << all
            << int(Qt::Key_Escape) << 7;
        QTest::newRow("64") << 64 << int(QMessageBox::Information) << int(QMessageBox::Ok)
                            << int(Qt::Key_Return) << 1;
    }
    void realMessageBox()
    {
        QFETCH(int, style);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(int, key);
        QFETCH(int, answer);
        QtDialogs real;
        real.setMessageOwner(m_w.form.get());
        QString seenTitle, seenText;
        int seenIcon = -1, seenButtons = -1;
        answerModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            seenTitle = box->windowTitle();
            seenText = box->text();
            seenIcon = box->icon();
            seenButtons = int(box->standardButtons());
            if (style == (StyleYesNoExclamation | StyleDefaultNo) && key == Qt::Key_Return)
                keepPicture(box->grab().toImage(), "question-no-default");
            QTest::keyClick(box, Qt::Key(key));
        });
        const int result = real.message(QStringLiteral("first") + QChar(13) + "second", style, {});
        QCOMPARE(result, answer);
        QCOMPARE(seenTitle, QStringLiteral("Tavelin"));
        QCOMPARE(seenText, QStringLiteral("first\nsecond"));
        QCOMPARE(seenIcon, icon);
        QCOMPARE(seenButtons, buttons);
        // The fake seam tells the tests the same.
        QCOMPARE(result, key == Qt::Key_Return ? defaultAnswer(style) : escapeAnswer(style));
    }

    void everyControlIsNamedForScreenReaders()
    {
        const QList<QPair<const char *, QString>> names = {
            {"List2", "Stations"},        {"List3", "Tracks"},
            {"TreeView1", "Start-up options"}, {"Picture1", "Body Shop background"},
            {"Image1", "Body Shop background"}, {"Option1", "Music"},
            {"Option2", "Movies"},        {"Option3", "Tweak"},
            {"Option4", "Body Shop"},     {"Command1", "Delete"},
            {"Command2", "Import"},       {"Command3", "Export"},
            {"Command4", "Change Colour"}, {"Command5", "Restore Defaults"},
            {"Command6", "Restore Default"}, {"Command7", "Deselete All"},
            {"Command8", "Select All"},   {"Command9", "About..."},
            {"Label1", "Use these buttons to add music files to the game."},
        };
        for (const auto &[control, name] : names) {
            auto *w = m_w.form->findChild<QWidget *>(QLatin1String(control));
            QVERIFY2(w, control);
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(a, control);
            QCOMPARE(a->text(QAccessible::Name), name);
            QVERIFY2(!a->text(QAccessible::Description).isEmpty(), control);
            // A pointer resting on a button or the preview shows the same.
            if (qobject_cast<QAbstractButton *>(w) || QByteArray(control).startsWith("Picture")
                || QByteArray(control).startsWith("Image"))
                QCOMPARE(w->toolTip(), a->text(QAccessible::Description));
        }
        // Hovering over Import shows what it does.
        auto *import = m_w.control("Command2");
        const QPoint middle = import->rect().center();
        QHelpEvent hover(QEvent::ToolTip, middle, import->mapToGlobal(middle));
        QCoreApplication::sendEvent(import, &hover);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Copies files of your choice into the picked station."));
        QToolTip::hideText();
        // The hint line is read as it reads in each mode.
        m_w.click("Option3");
        QCOMPARE(QAccessible::queryAccessibleInterface(m_w.control("Label1"))->text(QAccessible::Name),
                 QStringLiteral("Use these options to change how the game runs."));
    }

    // A screen reader meets a frame, and the controls in reading order: the
    // mode buttons from Music to Body Shop, then the lists below them; every
    // option row can be ticked, ticked or not.
    void screenReadersReadTheWindowInOrder()
    {
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_w.form.get());
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        QStringList order;
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface *child = window->child(i);
            QVERIFY(child);
            QCOMPARE(window->indexOfChild(child), i);
            QCOMPARE(child->parent(), window);
            order << child->object()->objectName();
        }
        const auto at = [&order](const char *name) { return order.indexOf(QLatin1String(name)); };
        for (const char *name : {"Option1", "Option2", "Option3", "Option4", "List2", "List3", "Label1"})
            QVERIFY2(at(name) >= 0, name);
        QVERIFY(at("Option1") < at("Option2") && at("Option2") < at("Option3")
                && at("Option3") < at("Option4"));
        QVERIFY(at("Option4") < at("List2") && at("List2") < at("List3") && at("List3") < at("Label1"));

        // A game folder whose cheat file can be saved: a mark that is not saved
        // springs back.
        m_w.game->makeDir("Config");
        m_w.click("Option3");
        auto *tree = m_w.control<QTreeWidget>("TreeView1");
        QAccessibleInterface *treeAccess = QAccessible::queryAccessibleInterface(tree);
        QVERIFY(treeAccess);
        QCOMPARE(treeAccess->role(), QAccessible::Tree);
        // The header first, as the tree's own focus events count it.
        QCOMPARE(treeAccess->childCount(), tree->topLevelItemCount() + 1);
        QCOMPARE(treeAccess->child(0)->role(), QAccessible::ColumnHeader);
        QCOMPARE(treeAccess->child(0)->text(QAccessible::Name), QStringLiteral("Start-up options"));
        int ticked = 0, unticked = 0;
        for (int row = 0; row < tree->topLevelItemCount(); ++row) {
            QAccessibleInterface *cell = treeAccess->child(row + 1);
            QVERIFY(cell);
            QCOMPARE(treeAccess->child(row + 1), cell); // the same each time
            QCOMPARE(treeAccess->indexOfChild(cell), row + 1);
            QCOMPARE(cell->parent(), treeAccess);
            const QString name = cell->text(QAccessible::Name);
            QCOMPARE(name, tree->topLevelItem(row)->text(0));
            // A check box, ticked or not: Qt 6.4 tells AT-SPI of no checkable
            // state, but every screen reader knows a check box can be ticked.
            QCOMPARE(cell->role(), QAccessible::CheckBox);
            QVERIFY2(cell->state().checkable, qPrintable(name));
            const bool on = tree->topLevelItem(row)->checkState(0) == Qt::Checked;
            QCOMPARE(bool(cell->state().checked), on);
            (on ? ticked : unticked)++;
        }
        QVERIFY(ticked > 0 && unticked > 0);
        // The row the keyboard is on is the one in focus.
        tree->setFocus();
        QTRY_VERIFY(tree->hasFocus());
        tree->setCurrentItem(tree->topLevelItem(2));
        QCOMPARE(treeAccess->focusChild(), treeAccess->child(3));
        QVERIFY(treeAccess->child(3)->state().focused);
        // A screen reader's toggle ticks the row as a click does.
        QAccessibleActionInterface *action = treeAccess->child(1)->actionInterface();
        QVERIFY(action);
        const Qt::CheckState before = tree->topLevelItem(0)->checkState(0);
        action->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(tree->topLevelItem(0)->checkState(0) != before);
        QCOMPARE(bool(treeAccess->child(1)->state().checked), tree->topLevelItem(0)->checkState(0) == Qt::Checked);
    }

    void changeColourStartsOnTheCurrentColour()
    {
        m_w.game->makeDir("");
        m_w.click("Option4");
        const auto ask = [this] {
            m_w.click("Command4"); // cancelled
            return m_w.dialogs->colorRequests.constLast();
        };
        QVERIFY(!ask().preselect); // no file
        const QByteArray current = backgroundBitmapBytes(0x3366CC);
        GameFolder::write(m_w.game->background(), current);
        const Dialogs::ColorRequest asked = ask();
        QVERIFY(asked.preselect);
        QCOMPARE(asked.initial, 0x3366CCu);
        QCOMPARE(GameFolder::read(m_w.game->background()), current); // a cancel changes nothing
        // A picture that is not one colour starts the dialog as before.
        QByteArray spotted = current;
        spotted[54 + 3 * 1024 * 400] = 0;
        GameFolder::write(m_w.game->background(), spotted);
        QVERIFY(!ask().preselect);
#ifdef Q_OS_UNIX
        // Nor does a FIFO in the file's place, and the window does not wait on it.
        QFile::remove(m_w.game->background());
        QCOMPARE(::mkfifo(QFile::encodeName(m_w.game->background()).constData(), 0600), 0);
        QVERIFY(!ask().preselect);
#endif
        QVERIFY(m_w.dialogs->messages.isEmpty());
    }

    // The real dialogs, answered as a player would: what they show, what they
    // give back, and that Qt's settings shared by every program stay as they were.
    void realDialogs()
    {
        // Settings that cannot be written are passed over without a word.
#ifdef Q_OS_WIN
        QSKIP("Qt's settings shared by every program are in Windows' registry, not in a "
              "QtProject.conf file in the test's home");
#endif
        QTest::failOnWarning(QRegularExpression("QSettings|QLockFile|QSaveFile|[Ss]ettings"));
        const QString shared = m_w.game->home() + "/.config/QtProject.conf";
        QCOMPARE(QSettings(QSettings::UserScope, "QtProject").fileName(), shared);
        GameFolder::write(shared, "[FileDialog]\nhistory=file:///elsewhere\n\n[Qt]\ncustomColors\\0=4281558681\n");
        const QByteArray before = GameFolder::read(shared);
        const QString folder = m_w.game->home() + "/pick";
        GameFolder::write(folder + "/a.mp3", "a");
        GameFolder::write(folder + "/b.mp3", "b");

        QtDialogs real;
        QString title;
        QList<QColor> customInside;
        QColor startedOn;
        answerModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QColorDialog *>(modal);
            title = dialog->windowTitle();
            startedOn = dialog->currentColor();
            for (int i = 0; i < QColorDialog::customCount(); ++i)
                customInside << QColorDialog::customColor(i);
            dialog->setCurrentColor(QColor(1, 2, 3));
            dialog->accept();
        });
        Dialogs::ColorAnswer colour = real.chooseColor({m_w.form.get(), true, 0x3366CC});
        QVERIFY(colour.accepted);
        QCOMPARE(colour.rgb, 0x030201u);
        QCOMPARE(startedOn, QColor(0xCC, 0x66, 0x33));
        QCOMPARE(customInside, QList<QColor>(QColorDialog::customCount(), QColor(Qt::white)));
        QCOMPARE(title, QStringLiteral("Select Color"));
        QCOMPARE(GameFolder::read(shared), before);

        // Two files typed at once into the open dialog; it has its plain title.
        Dialogs::FileRequest open;
        open.owner = m_w.form.get();
        open.initialDir = folder;
        open.filters = {"MP3 Files (*.mp3)"};
        open.defaultExt = "mp3";
        open.multiple = true;
        answerModal([&](QWidget *modal) {
            title = modal->windowTitle();
            modal->findChild<QLineEdit *>("fileNameEdit")->setText("\"a.mp3\" \"b.mp3\"");
            QTest::keyClick(modal->findChild<QLineEdit *>("fileNameEdit"), Qt::Key_Return);
        });
        const Dialogs::FileAnswer files = real.chooseFile(open);
        QVERIFY(files.accepted);
        QCOMPARE(files.paths, (QStringList{folder + "/a.mp3", folder + "/b.mp3"}));
        QCOMPARE(files.path, folder + "/a.mp3");
        QCOMPARE(title, QStringLiteral("Open"));
        QCOMPARE(GameFolder::read(shared), before);

        // The save dialog proposes the name it is given.
        Dialogs::FileRequest save = open;
        save.open = false;
        save.multiple = false;
        save.initialDir = folder + "/Song.mp3";
        QString proposed;
        answerModal([&](QWidget *modal) {
            title = modal->windowTitle();
            proposed = modal->findChild<QLineEdit *>("fileNameEdit")->text();
            qobject_cast<QDialog *>(modal)->reject();
        });
        QVERIFY(!real.chooseFile(save).accepted);
        QCOMPARE(title, QStringLiteral("Save As"));
        QCOMPARE(proposed, QStringLiteral("Song.mp3"));
        QCOMPARE(GameFolder::read(shared), before);

        // Without a shared file, none is made; the settings path is back as it was.
        QVERIFY(QFile::remove(shared));
        answerModal([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
        real.chooseColor({m_w.form.get(), false, 0});
        answerModal([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
        real.chooseFile(open);
        QVERIFY(!QFileInfo::exists(shared));
        QCOMPARE(QSettings(QSettings::UserScope, "QtProject").fileName(), shared);
    }

#ifdef Q_OS_UNIX
    // Qt's dialogs read the shared settings when they are made: whatever is at
    // that name, they open, answer, and leave it as it is.
    void realDialogsOpenWhateverTheSharedSettingsAre_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to a device") << "device";
        QTest::newRow("folder") << "folder";
    }
    void realDialogsOpenWhateverTheSharedSettingsAre()
    {
        QFETCH(QString, kind);
        const QString shared = m_w.game->home() + "/.config/QtProject.conf";
        const QByteArray name = QFile::encodeName(shared);
        QFile::remove(shared);
        QVERIFY(QDir().mkpath(QFileInfo(shared).path()));
        if (kind == "fifo") {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else if (kind == "device") {
            const QString device = m_w.game->home() + "/device-node";
            if (!makeCharDeviceAt(device))
                QSKIP("Only root can make a device node.");
            QVERIFY(QFile::link(device, shared));
        } else {
            QVERIFY(QDir().mkdir(shared));
        }
        struct stat before;
        QCOMPARE(::lstat(name.constData(), &before), 0);

        QtDialogs real;
        Dialogs::FileRequest open;
        open.owner = m_w.form.get();
        open.initialDir = m_w.game->home();
        bool answered = false;
        answerModal([&](QWidget *modal) {
            answered = true;
            qobject_cast<QDialog *>(modal)->reject();
        });
        QVERIFY(!real.chooseFile(open).accepted);
        QVERIFY(answered);
        answered = false;
        answerModal([&](QWidget *modal) {
            answered = true;
            qobject_cast<QDialog *>(modal)->reject();
        });
        real.chooseColor({m_w.form.get(), false, 0});
        QVERIFY(answered);
        struct stat after;
        QCOMPARE(::lstat(name.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        QVERIFY(kind == "folder" ? QDir().rmdir(shared) : QFile::remove(shared));
        QCOMPARE(QSettings(QSettings::UserScope, "QtProject").fileName(), shared);
    }
#endif

    // No row looks picked while none is, and an empty list with the keyboard is
    // outlined, not filled, in every style Qt offers here (Fusion and Windows).
    void focusIsAnOutlineInEveryStyle_data()
    {
        QTest::addColumn<QString>("styleName");
        for (const QString &key : QStyleFactory::keys())
            QTest::newRow(qPrintable(key)) << key;
    }
    void focusIsAnOutlineInEveryStyle()
    {
        QFETCH(QString, styleName);
        std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
        QVERIFY(style);
        m_w.stop();
        m_w.start([](GameFolder &game) {
            for (const char *station : {"Rock", "Pop", "hiphop"})
                game.makeDir(QString("Music/") + station);
        });
        for (QWidget *w : m_w.form->findChildren<QWidget *>())
            w->setStyle(style.get());
        m_w.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w.form.get()));
        auto *stations = m_w.control<QListView>("List2");
        auto *tracks = m_w.control<QListView>("List3");
        const QColor base = stations->palette().color(QPalette::Base);
        const QColor text = stations->palette().color(QPalette::Text);

        // At start: the stations have the keyboard, nothing is picked, and no row
        // carries the selection colour or a tint of it.
        stations->setFocus();
        QTRY_VERIFY(stations->hasFocus());
        QCOMPARE(stations->selectionModel()->selectedRows().size(), 0);
        const QImage start = stations->viewport()->grab().toImage();
        keepPicture(m_w.form->grab().toImage(), "start-" + styleName);
        QCOMPARE(tintedPixels(start), 0);
        // The buttons follow the selection from the event loop's first turn, which
        // the minimal platform does not need to show the window.
        QTRY_VERIFY(!m_w.control("Command2")->isEnabled());

        // The empty track list with the keyboard: a thin outline, nothing filled.
        tracks->setFocus();
        QTRY_VERIFY(tracks->hasFocus());
        QCOMPARE(tracks->model()->rowCount(), 0);
        const QImage empty = tracks->viewport()->grab().toImage();
        keepPicture(m_w.form->grab().toImage(), "focused-empty-list-" + styleName);
        QCOMPARE(tintedPixels(empty), 0);
        int outline = 0;
        for (int x = 0; x < empty.width(); ++x)
            outline += empty.pixelColor(x, 1) == text ? 1 : 0;
        QVERIFY2(outline > empty.width() / 4, "no outline along the top");
        for (int y = 4; y < empty.height() - 4; ++y)
            for (int x = 4; x < empty.width() - 4; ++x)
                QCOMPARE(empty.pixelColor(x, y), base);
    }

    // The empty Body Shop preview: a frame closed on all four sides and a short
    // text in the middle saying what an empty preview means.
    void emptyPreviewSaysWhatItMeans()
    {
        m_w.game->makeDir("");
        m_w.click("Option4");
        auto *label = m_w.control<QLabel>("Image1");
        QCOMPARE(label->text(), QStringLiteral("The Body Shop's own background"));
        QVERIFY(label->alignment() & Qt::AlignHCenter);
        QVERIFY(label->alignment() & Qt::AlignVCenter);
        const QImage frame = m_w.control("Picture1")->grab().toImage();
        keepPicture(m_w.form->grab().toImage(), "empty-preview");
        const QColor window = m_w.form->palette().color(QPalette::Window);
        const QColor line = frame.pixelColor(0, 0);
        QVERIFY(line != window);
        for (int x = 0; x < frame.width(); ++x) {
            QCOMPARE(frame.pixelColor(x, 0), line);
            QCOMPARE(frame.pixelColor(x, frame.height() - 1), line);
        }
        for (int y = 0; y < frame.height(); ++y) {
            QCOMPARE(frame.pixelColor(0, y), line);
            QCOMPARE(frame.pixelColor(frame.width() - 1, y), line);
        }
        // A background in place: the picture, no text.
        GameFolder::write(m_w.game->background(), backgroundBitmapBytes(0x3366CC));
        m_w.click("Option1");
        m_w.click("Option4");
        QVERIFY(label->text().isEmpty());
        QVERIFY(!label->pixmap().isNull());
    }

    // Screen readers hear the mode buttons as radio buttons with their captions,
    // and the option list's hidden header by a name, not "1".
    void modeButtonsAreRadioButtonsToScreenReaders()
    {
        for (const char *name : {"Option1", "Option2", "Option3", "Option4"}) {
            auto *button = m_w.control<QAbstractButton>(name);
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(button);
            QVERIFY2(a, name);
            QCOMPARE(a->role(), QAccessible::RadioButton);
            QCOMPARE(a->text(QAccessible::Name), button->text());
            QCOMPARE(a->state().checked, button->isChecked());
        }
        // Still one mode at a time, and a second click keeps it.
        m_w.click("Option3");
        m_w.click("Option3");
        QVERIFY(m_w.control<QAbstractButton>("Option3")->isChecked());
        QVERIFY(!m_w.control<QAbstractButton>("Option1")->isChecked());
        auto *tree = m_w.control<QTreeWidget>("TreeView1");
        QVERIFY(tree->isHeaderHidden());
        QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Start-up options"));
        QCOMPARE(tree->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Start-up options"));
    }

    // The real open dialog: several typed names that are not plain files it lists
    // (a pipe, a name that does not exist) are given back too, so that Import can
    // name each; and its columns show a name, a size and a date whole.
    void realOpenDialogKeepsEveryTypedName()
    {
        const QString folder = m_w.game->home() + "/pick";
        GameFolder::write(folder + "/a.mp3", "a");
        {
            QFile big(folder + "/Track 01 - a rather long song title.mp3");
            QVERIFY(big.open(QIODevice::WriteOnly));
            QVERIFY(big.resize(19 * 1024 * 1024 + 12345)); // "19.01 MiB", sparse
        }
#ifdef Q_OS_UNIX
        QCOMPARE(::mkfifo(QFile::encodeName(folder + "/Pipe.mp3").constData(), 0600), 0);
#endif
        QtDialogs real;
        Dialogs::FileRequest open;
        open.owner = m_w.form.get();
        open.initialDir = folder;
        open.filters = {"MP3 Files (*.mp3)"};
        open.defaultExt = "mp3";
        open.multiple = true;
        QStringList cut;
        answerModal([&](QWidget *modal) {
            auto *view = modal->findChild<QTreeView *>("treeView");
            auto *model = modal->findChild<QFileSystemModel *>();
            const QString big = folder + "/Track 01 - a rather long song title.mp3";
            // The folder is read in the background; its columns are fitted then.
            QTRY_VERIFY(model->index(big).isValid());
            const auto whole = [&](int column) {
                const QModelIndex index = model->index(big, column);
                const int needed = view->fontMetrics().horizontalAdvance(index.data().toString());
                return view->header()->sectionSize(column) > needed;
            };
            QTRY_VERIFY_WITH_TIMEOUT(whole(0) && whole(1) && whole(3), 3000);
            for (int column : {0, 1, 2, 3})
                if (!whole(column))
                    cut << model->index(big, column).data().toString();
            keepPicture(modal->grab().toImage(), "open-dialog");
            auto *edit = modal->findChild<QLineEdit *>("fileNameEdit");
            edit->setText("\"a.mp3\" \"Pipe.mp3\" \"Gone.mp3\"");
            QTest::keyClick(edit, Qt::Key_Return);
        });
        const Dialogs::FileAnswer files = real.chooseFile(open);
        QVERIFY(cut.isEmpty());
        QVERIFY(files.accepted);
        QCOMPARE(files.paths,
                 (QStringList{folder + "/a.mp3", folder + "/Pipe.mp3", folder + "/Gone.mp3"}));
    }

    // The real question with Yes to All and No to All: each button gives its answer.
    void realQuestionOffersYesAndNoToAll_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << int(AnswerYes);
        QTest::newRow("Yes to All") << int(QMessageBox::YesToAll) << int(AnswerYesToAll);
        QTest::newRow("No") << int(QMessageBox::No) << int(AnswerNo);
        QTest::newRow("No to All") << int(QMessageBox::NoToAll) << int(AnswerNoToAll);
    }
    void realQuestionOffersYesAndNoToAll()
    {
        QFETCH(int, button);
        QFETCH(int, answer);
        QtDialogs real;
        real.setMessageOwner(m_w.form.get());
        QStringList captions;
        answerModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            for (QAbstractButton *b : box->buttons())
                captions << b->text().remove('&');
            keepPicture(box->grab().toImage(), "replace-question");
            box->button(QMessageBox::StandardButton(button))->click();
        });
        QCOMPARE(real.message(u"Track 01.mp3 is already in this station. Replace it?"_s,
                              StyleYesNoAllExclamation, u"Import"_s),
                 answer);
        captions.sort();
        QCOMPARE(captions, (QStringList{"No", "No to All", "Yes", "Yes to All"}));
    }

private:
    // Answers the next modal dialog once it is up, from a timer, as Qt's own
    // dialog tests do.
    template<typename Answer>
    void answerModal(Answer answer)
    {
        auto *poll = new QTimer(this);
        poll->setInterval(5);
        connect(poll, &QTimer::timeout, this, [poll, answer] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            answer(modal);
        });
        poll->start();
    }

    WindowFixture m_w;
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
