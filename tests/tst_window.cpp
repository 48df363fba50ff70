// The main window: layout, modes, hint lines, About box, start-up.
#include "windowfixture.h"
#include "gamepaths.h"
#include "qtdialogs.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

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
        QVERIFY(about.text.contains("https://"));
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
        QCOMPARE(specialFolder(5), m_w.game->documents());
        for (int unknown : {0, 16, 35, -1})
            QCOMPARE(specialFolder(unknown), QString());
        QCOMPARE(GameLocation::cheatFile(),
                 m_w.game->documents() + "/EA Games/The Sims 2/Config/userStartup.cheat");
        QCOMPARE(GameLocation::moviesFolder(),
                 m_w.game->documents() + "/EA Games/The Sims 2/Movies/Broadcast");
    }

    void documentsFolderFollowsItsMove()
    {
        GameFolder::write(m_w.game->home() + "/.config/user-dirs.dirs",
                          "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
        QCOMPARE(specialFolder(5), m_w.game->home() + "/Papers");
        QCOMPARE(GameLocation::musicFolder(), m_w.game->home() + "/Papers/EA Games/The Sims 2/Music");
    }

    // The real message box: style, buttons, title and line breaks as asked.
    void realMessageBox_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("answer");
        QTest::newRow("48") << 48 << int(QMessageBox::Warning) << int(QMessageBox::Ok) << 1;
        QTest::newRow("52") << 52 << int(QMessageBox::Warning)
                            << int(QMessageBox::Yes | QMessageBox::No) << 6;
        QTest::newRow("64") << 64 << int(QMessageBox::Information) << int(QMessageBox::Ok) << 1;
    }
    void realMessageBox()
    {
        QFETCH(int, style);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(int, answer);
        QtDialogs real;
        real.setMessageOwner(m_w.form.get());
        QString seenTitle, seenText;
        int seenIcon = -1, seenButtons = -1;
        bool defaultIsYes = false;
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll.stop();
            seenTitle = box->windowTitle();
            seenText = box->text();
            seenIcon = box->icon();
            seenButtons = int(box->standardButtons());
            defaultIsYes = box->button(QMessageBox::Yes)
                && box->defaultButton() == box->button(QMessageBox::Yes);
            QTest::keyClick(box, Qt::Key_Return); // the default button
        });
        poll.start();
        const int result = real.message(QStringLiteral("first") + QChar(13) + "second", style, {});
        QCOMPARE(result, answer);
        QCOMPARE(seenTitle, QStringLiteral("Tavelin"));
        QCOMPARE(seenText, QStringLiteral("first\nsecond"));
        QCOMPARE(seenIcon, icon);
        QCOMPARE(seenButtons, buttons);
        QCOMPARE(defaultIsYes, style == 52);
    }

private:
    WindowFixture m_w;
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
