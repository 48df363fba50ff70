// Every text a player sees goes through tr(): under a translation that marks
// every text lupdate finds in the code, the window in each mode, its message
// boxes, the progress dialog, the game folder chooser and --help show nothing
// unmarked but what is never translated.
#include "app/commandline.h"
#include "app/gamefolderchooser.h"
#include "app/listbox.h"
#include "app/startup.h"
#include "dialogs/commondialogs.h"
#include "tests/support/pseudotranslator.h"
#include "tests/support/windowfixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Texts of one widget as a player or a screen reader meets them.
QStringList widgetTexts(const QWidget *w)
{
    QStringList texts{w->toolTip(), w->accessibleName(), w->accessibleDescription(),
                      w->whatsThis()};
    if (w->isWindow())
        texts << w->windowTitle();
    if (auto *button = qobject_cast<const QAbstractButton *>(w)) {
        // OK and Cancel of a button box are Qt's own, in Qt's translation.
        auto *box = qobject_cast<const QDialogButtonBox *>(w->parent());
        if (!box || box->standardButton(const_cast<QAbstractButton *>(button)) == QDialogButtonBox::NoButton)
            texts << button->text();
    }
    if (auto *label = qobject_cast<const QLabel *>(w))
        texts << label->text();
    if (auto *tree = qobject_cast<const QTreeWidget *>(w)) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            texts << tree->topLevelItem(i)->text(0) << tree->topLevelItem(i)->toolTip(0);
    } else if (auto *view = qobject_cast<const QAbstractItemView *>(w); view && view->model()) {
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex index = view->model()->index(row, 0);
            texts << index.data(Qt::DisplayRole).toString() << index.data(Qt::ToolTipRole).toString();
        }
    }
    for (const QAction *action : w->actions())
        texts << action->text() << action->toolTip();
    texts.removeAll(QString());
    return texts;
}

QStringList allTexts(const QWidget *top)
{
    QStringList texts = widgetTexts(top);
    for (const QWidget *child : top->findChildren<QWidget *>())
        texts << widgetTexts(child);
    return texts;
}

} // namespace

class TestPseudoTranslation : public QObject
{
    Q_OBJECT

    WindowFixture m_w;
    std::unique_ptr<PseudoTranslator> m_pseudo;
    QStringList m_unmarked;

    // What is shown as it is in every language: the program's name, the game's
    // file and folder names, the station names of the game's own table, the
    // procedure and library names of error reports, the web address, and Qt's
    // own words: its buttons, and the words and option names in --help (Qt's
    // translation has them); what an exception says.
    QStringList neverTranslated() const
    {
        QStringList names{
            "Tavelin", "tavelin", "Dokumente", "EA Games", "The Sims 2", "Music", "Movies",
            "Broadcast", "Config", "userStartup.cheat", "userBkg.bmp", "Rock", "cas",
            "Create a Sim", "tvChildren", "KidzTube", "One", "One.mp3", "Two", "Two.avi",
            "wrong", ".mp3", "song.txt", "big1.mp3", "big2.mp3", "big3.mp3",
            "DLG_GetOpenFileName", "DLG_ChooseColor", "CD_ShowOpen_Save", "COMDLG32.DLL",
            "https://tavelin.example.org/", "broken",
            "Usage:", "[options]", "Options:", "Displays version information.", "Unknown option 'bogus'.",
            "--help", "-h", "--version", "-v", "--documents", "--game-folder", "<dir>", "bogus", "AM", "PM"};
        if (m_w.game)
            names << m_w.game->home();
#ifdef Q_OS_WIN
        // Windows' own home holds the test's: a place in it is named from "~".
        if (m_w.game)
            names << QStringLiteral("~/") + QDir::home().relativeFilePath(m_w.game->home()) + QLatin1Char('/');
#endif
        return names;
    }

    void check(const QString &where, const QStringList &texts)
    {
        for (const QString &text : texts) {
            const QString left = unmarkedText(text, neverTranslated());
            if (!left.isEmpty())
                m_unmarked << where + QStringLiteral(": \"") + left + QStringLiteral("\" in \"") + text
                        + QLatin1Char('"');
        }
    }
    void checkMessages(const QString &where)
    {
        for (const FakeDialogs::Message &m : std::as_const(m_w.dialogs->messages))
            check(where, {m.text, m.title});
        for (const Dialogs::FileRequest &r : std::as_const(m_w.dialogs->fileRequests))
            check(where + QStringLiteral(" (file dialog)"), QStringList{r.title} + r.filters);
        m_w.dialogs->messages.clear();
        m_w.dialogs->fileRequests.clear();
    }
    void verifyAllMarked()
    {
        const QStringList unmarked = std::exchange(m_unmarked, {});
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1Char('\n'))));
    }

    void pick(const char *list, const QString &text)
    {
        auto *view = m_w.control<QAbstractItemView>(list);
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex index = view->model()->index(row, 0);
            if (index.data().toString() == text) {
                view->setCurrentIndex(index);
                QCoreApplication::processEvents();
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no entry ") + text));
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        const auto texts = sourceTexts(QStringLiteral(TAVELIN_SOURCE_TS));
        QVERIFY2(texts.size() > 50, "the texts lupdate found in the code were not read");
        m_pseudo = std::make_unique<PseudoTranslator>(texts);
        QVERIFY(QCoreApplication::installTranslator(m_pseudo.get()));
    }
    void cleanupTestCase() { QCoreApplication::removeTranslator(m_pseudo.get()); }

    void init()
    {
        m_unmarked.clear();
        m_w.start([](GameFolder &game) {
            GameFolder::write(game.game() + "/Music/Rock/One.mp3", "x");
            game.makeDir("Music/cas");
            GameFolder::write(game.game() + "/Movies/Broadcast/tvChildren/Two.avi", "x");
            GameFolder::write(game.cheatFile(), "boolProp testingCheatsEnabled true\r\n");
        });
    }
    void cleanup() { m_w.stop(); }

    void everyModeAndItsMessages()
    {
        // The window in each mode.
        for (const char *mode : {"Option2", "Option3", "Option4", "Option1"}) {
            m_w.click(mode);
            check(QLatin1String(mode), allTexts(m_w.form.get()));
        }
        // The game's own names are shown as they are.
        pick("List2", QStringLiteral("Create a Sim"));
        pick("List2", QStringLiteral("Rock"));
        check(QStringLiteral("Music, a station picked"), allTexts(m_w.form.get()));

        // The delete question, answered No.
        pick("List3", QStringLiteral("One"));
        m_w.click("Command1");
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        checkMessages(QStringLiteral("Delete"));

        // Import: the file dialog's filter, a dialog error, a failure inside the
        // dialog, then 21 files that cannot be copied, and a big file behind the
        // progress dialog.
        m_w.dialogs->dialogErrors.enqueue(0x3002);
        m_w.click("Command2");
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        QVERIFY(m_w.dialogs->messages.constFirst().text.contains(QLatin1String("'DLG_GetOpenFileName'")));
        checkMessages(QStringLiteral("Import, dialog error"));
        m_w.dialogs->failInside = QStringLiteral("broken");
        m_w.click("Command2");
        m_w.dialogs->failInside.clear();
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        checkMessages(QStringLiteral("Import, failure inside"));

        const QString from = m_w.game->home() + "/in";
        QStringList hidden;
        for (int i = 0; i < 21; ++i) {
            hidden << from + "/.hidden" + QString::number(i) + ".mp3";
            GameFolder::write(hidden.constLast(), "x");
        }
        m_w.dialogs->fileAnswers.enqueue({true, hidden.constFirst(), {}, hidden});
        m_w.click("Command2");
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        checkMessages(QStringLiteral("Import, 21 failures"));
        m_w.dialogs->fileAnswers.enqueue({true, hidden.constFirst()});
        m_w.click("Command2");
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        checkMessages(QStringLiteral("Import, one failure"));

        QStringList big;
        for (const char *name : {"/big1.mp3", "/big2.mp3", "/big3.mp3"}) {
            big << from + QLatin1String(name);
            GameFolder::write(big.constLast(), QByteArray(256 * 1024, 'x'));
        }
        m_w.form->setProgressDelay(0);
        bool progressSeen = false;
        QTimer player;
        player.setInterval(0);
        connect(&player, &QTimer::timeout, this, [&] {
            for (QProgressDialog *progress : m_w.form->findChildren<QProgressDialog *>()) {
                if (progress->isVisible() && !progressSeen) {
                    check(QStringLiteral("progress dialog"), allTexts(progress));
                    progressSeen = true;
                }
            }
        });
        player.start();
        m_w.dialogs->fileAnswers.enqueue({true, big.constFirst(), {}, big});
        for (int i = 0; i < 3; ++i)
            m_w.dialogs->messageAnswers.enqueue(AnswerYes); // copy them all the same
        m_w.click("Command2");
        player.stop();
        QVERIFY(progressSeen);
        checkMessages(QStringLiteral("Import, a big file"));

        // Dropped files of another kind.
        GameFolder::write(from + "/song.txt", "x");
        emit m_w.control<ListBox>("List3")->filesDropped({QFile::encodeName(from + "/song.txt")}, 0);
        QTRY_COMPARE(m_w.dialogs->messages.size(), 1);
        checkMessages(QStringLiteral("Drop"));

        // Export's dialog.
        pick("List3", QStringLiteral("One"));
        m_w.click("Command3");
        checkMessages(QStringLiteral("Export"));
        verifyAllMarked();
    }

    void tweakAndBodyShopMessages()
    {
        // A cheat file that cannot be read: a folder in its place.
        QVERIFY(QFile::remove(m_w.game->cheatFile()));
        QVERIFY(QDir().mkpath(m_w.game->cheatFile()));
        m_w.click("Option3");
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        checkMessages(QStringLiteral("Tweak, unreadable file"));
        QVERIFY(QDir(m_w.game->cheatFile()).removeRecursively());

        // The cheat lines the program writes are the game's, in every language.
        m_w.click("Option1");
        m_w.click("Option3");
        auto *tree = m_w.control<QTreeWidget>("TreeView1");
        tree->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        const QByteArray written = GameFolder::read(m_w.game->cheatFile());
        QVERIFY2(written.contains("boolProp snapObjectstoGrid false"), written.constData());
        QVERIFY(!QString::fromUtf8(written).contains(QChar(PseudoTranslator::Open)));

        // Body Shop: the background cannot be saved (a folder in its place), the
        // colour dialog fails with an error code, the About box.
        QVERIFY(QDir().mkpath(m_w.game->background()));
        m_w.click("Option4");
        m_w.dialogs->colorAnswers.enqueue({true, 0x123456});
        m_w.click("Command4");
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        checkMessages(QStringLiteral("Change Colour, save fails"));
        m_w.dialogs->dialogErrors.enqueue(0x2001);
        m_w.click("Command4");
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        checkMessages(QStringLiteral("Change Colour, dialog error"));
        m_w.click("Command9");
        QCOMPARE(m_w.dialogs->messages.size(), 1);
        QVERIFY(m_w.dialogs->messages.constFirst().text.contains(QDir::toNativeSeparators(m_w.game->game())));
        checkMessages(QStringLiteral("About"));
        verifyAllMarked();
    }

    void extendedErrorTexts()
    {
        for (const qint32 code : {0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xA, 0xB, 0xC,
                                  0x1001, 0x1002, 0x1003, 0x1004, 0x1005, 0x1006, 0x1007, 0x1008,
                                  0x1009, 0x100A, 0x100B, 0x100C, 0x2001, 0x2002, 0x3001, 0x3002,
                                  0x3003, 0xFFFF, 0x4242}) {
            const QString text = extendedErrorText(code);
            check(QStringLiteral("error %1").arg(code), {text});
            // The procedure's name is never translated: it stands outside the marks' words.
            if (code == 0x1001)
                QVERIFY2(text.contains(QLatin1String("The DLG_PrintDialog function"))
                             || text.contains(QLatin1String("DLG_PrintDialog")),
                         qPrintable(text));
        }
        verifyAllMarked();
    }

    void noGameFolder()
    {
        m_w.stop();
        m_w.start(); // no game folder
        findGameForWindow(*m_w.form, *m_w.dialogs, {});
        for (const char *mode : {"Option1", "Option2", "Option3", "Option4"}) {
            m_w.click(mode);
            check(QLatin1String(mode) + QStringLiteral(" without a game"), allTexts(m_w.form.get()));
        }
        checkMessages(QStringLiteral("without a game"));
        m_w.click("Command9");
        checkMessages(QStringLiteral("About without a game"));
        verifyAllMarked();
    }

    void chooser()
    {
        GameFolderChooser empty({}, {}, *m_w.dialogs);
        check(QStringLiteral("chooser, nothing found"), allTexts(&empty));
        // A documents folder with a name of its own: the rows name it so, and
        // no English word for it.
        const QString dokumente = m_w.game->home() + "/Dokumente";
        const QString game = dokumente + "/EA Games/The Sims 2";
        QVERIFY(QDir().mkpath(game + "/Music"));
        QVERIFY(QDir().mkpath(game + "/Config"));
        QVERIFY(QDir().mkpath(m_w.game->home() + "/.config"));
        QFile userDirs(m_w.game->home() + "/.config/user-dirs.dirs");
        QVERIFY(userDirs.open(QIODevice::WriteOnly));
        userDirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
        userDirs.close();
        GameFolderChooser chooser({game}, {}, *m_w.dialogs);
        auto *rows = chooser.findChild<QListWidget *>();
        QVERIFY(rows);
#ifndef Q_OS_WIN
        // (Windows names its documents folder itself, outside the test's home: the
        // row names the folder by its path there, which has no words to translate.)
        QCOMPARE(rows->item(0)->text(), QStringLiteral("The Sims 2 \u2014 Dokumente"));
#endif
        m_w.dialogs->folderAnswers.enqueue(m_w.game->home() + "/wrong");
        QVERIFY(QDir().mkpath(m_w.game->home() + "/wrong"));
        chooser.browse();
        check(QStringLiteral("chooser"), allTexts(&chooser));
        verifyAllMarked();
    }

    void commandLine()
    {
        const QString documents = m_w.game->home();
        for (const QStringList &arguments :
             {QStringList{"--help"}, {"--bogus"}, {"wrong"}, {"--documents="},
              {"--documents", documents}, {"--documents", documents + "/Documents/EA Games"}}) {
            const CommandLine command = parseCommandLine(QStringList{"tavelin"} + arguments);
            check(arguments.join(QLatin1Char(' ')), {command.text});
        }
        verifyAllMarked();
    }
};

QTEST_MAIN(TestPseudoTranslation)
#include "tst_pseudotranslation.moc"
