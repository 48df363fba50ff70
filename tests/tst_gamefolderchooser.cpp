// The dialog in which the player picks the game's documents folder, and the line an
// empty window shows when no game was found.
#include "app/gamefolderchooser.h"
#include "game/gamesearch.h"
#include "app/appdialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

QListWidget *list(GameFolderChooser &d) { return d.findChild<QListWidget *>(QStringLiteral("candidateList")); }
QLabel *message(GameFolderChooser &d) { return d.findChild<QLabel *>(QStringLiteral("messageLabel")); }
QPushButton *okButton(GameFolderChooser &d)
{
    return d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
}
QStringList rows(GameFolderChooser &d)
{
    QStringList texts;
    for (int i = 0; i < list(d)->count(); ++i)
        texts << list(d)->item(i)->text();
    return texts;
}
void clickRow(GameFolderChooser &d, int row)
{
    QListWidget *l = list(d);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
}

} // namespace

class TestGameFolderChooser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    void pickFromTheList()
    {
        const QStringList found = {"/a/Documents", "/b/My Documents", "/c/Documents"};
        GameFolderChooser d(found, QStringLiteral("/b/My Documents"));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(rows(d), found);
        QCOMPARE(d.documents(), QStringLiteral("/b/My Documents"));
        QVERIFY(okButton(d)->isEnabled());
        QVERIFY(message(d)->isHidden());

        clickRow(d, 2);
        QCOMPARE(d.documents(), QStringLiteral("/c/Documents"));
        QTest::mouseClick(okButton(d), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.documents(), QStringLiteral("/c/Documents"));
    }

    void modalRun()
    {
        // As the window will run it: exec() until the player answers.
        GameFolderChooser d({"/a/Documents", "/b/Documents"});
        QVERIFY(!okButton(d)->isEnabled()); // nothing chosen yet
        QTimer poll;
        connect(&poll, &QTimer::timeout, &d, [&] {
            if (QApplication::activeModalWidget() != &d)
                return;
            poll.stop();
            clickRow(d, 1);
            QTest::keyClick(list(d), Qt::Key_Return);
        });
        poll.start(10);
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        QCOMPARE(d.documents(), QStringLiteral("/b/Documents"));
    }

    void throughTheDialogSeam()
    {
        // The window asks through its dialog seam, whose real side runs this chooser.
        AppDialogs dialogs;
        QStringList shown;
        QString selectedAtFirst;
        bool cancel = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *d = qobject_cast<GameFolderChooser *>(QApplication::activeModalWidget());
            if (!d)
                return;
            poll.stop();
            shown = rows(*d);
            selectedAtFirst = d->documents();
            if (cancel) {
                QTest::keyClick(list(*d), Qt::Key_Escape);
                return;
            }
            clickRow(*d, 2);
            QTest::mouseClick(okButton(*d), Qt::LeftButton);
        });
        poll.start(5);
        QCOMPARE(dialogs.chooseGameFolder({"/a/Documents", "/b/Documents"}, QStringLiteral("/given")),
                 QStringLiteral("/b/Documents"));
        QCOMPARE(shown, QStringList({"/given", "/a/Documents", "/b/Documents"}));
        QCOMPARE(selectedAtFirst, QStringLiteral("/given"));

        cancel = true;
        poll.start(5);
        QCOMPARE(dialogs.chooseGameFolder({"/a/Documents"}, {}), QString());
        QCOMPARE(shown, QStringList{"/a/Documents"});
        QVERIFY(selectedAtFirst.isEmpty());
    }

    void folderInUseNotFoundBySearch()
    {
        GameFolderChooser d({"/a/Documents"}, QStringLiteral("/given/on/command line"));
        QCOMPARE(rows(d), QStringList({"/given/on/command line", "/a/Documents"}));
        QCOMPARE(d.documents(), QStringLiteral("/given/on/command line"));
    }

    void nothingFound()
    {
        GameFolderChooser d({});
        d.show();
        QCOMPARE(list(d)->count(), 0);
        QVERIFY(!okButton(d)->isEnabled());
        QVERIFY(message(d)->isVisible());
        QVERIFY(message(d)->text().contains(QLatin1String("Browse")));
        QTest::mouseClick(d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    void browse_data()
    {
        QTest::addColumn<QString>("picked"); // under the fixture; "-" cancels the folder dialog
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("documents");
        QTest::addColumn<bool>("complaint");
        QTest::newRow("documents folder") << "New" << QStringList{"New", "Old"} << "New" << false;
        QTest::newRow("EA Games") << "New/EA Games" << QStringList{"New", "Old"} << "New" << false;
        QTest::newRow("game folder") << "New/EA Games/The Sims 2" << QStringList{"New", "Old"} << "New" << false;
        QTest::newRow("already listed") << "Old/EA Games/The Sims 2" << QStringList{"Old"} << "Old" << false;
        QTest::newRow("no game there") << "Empty" << QStringList{"Old"} << "" << true;
        QTest::newRow("inside the game") << "New/EA Games/The Sims 2/Music" << QStringList{"Old"} << "" << true;
        QTest::newRow("cancelled") << "-" << QStringList{"Old"} << "" << false;
    }

    void browse()
    {
        QFETCH(QString, picked);
        QFETCH(QStringList, rows);
        QFETCH(QString, documents);
        QFETCH(bool, complaint);
        QTemporaryDir dir;
        const auto at = [&dir](const QString &r) { return r.isEmpty() ? r : dir.filePath(r); };
        for (const char *made : {"New/EA Games/The Sims 2/Music", "Old/EA Games/The Sims 2", "Empty"})
            QVERIFY(QDir().mkpath(dir.filePath(QLatin1String(made))));

        GameFolderChooser d({at(QStringLiteral("Old"))});
        d.show();
        QStringList starts;
        QList<QWidget *> parents;
        d.setFolderPicker([&](QWidget *parent, const QString &start) {
            parents << parent;
            starts << start;
            return picked == QLatin1String("-") ? QString() : at(picked);
        });
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("browseButton")), Qt::LeftButton);
        QCOMPARE(starts, QStringList{QDir::homePath()}); // nothing was selected
        QCOMPARE(parents, QList<QWidget *>{&d});

        QStringList expected;
        for (const QString &r : rows)
            expected << at(r);
        QCOMPARE(::rows(d), expected);
        QCOMPARE(d.documents(), at(documents));
        QCOMPARE(okButton(d)->isEnabled(), !documents.isEmpty());
        QCOMPARE(message(d)->isVisible(), complaint);
        if (complaint) {
            QVERIFY(message(d)->text().contains(at(picked)));
            QVERIFY(message(d)->text().contains(QLatin1String("EA Games/The Sims 2")));
            // A good folder afterwards clears the complaint, and the next dialog
            // starts in the selected folder.
            picked = QStringLiteral("New");
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("browseButton")), Qt::LeftButton);
            QVERIFY(message(d)->isHidden());
            QCOMPARE(d.documents(), at(QStringLiteral("New")));
            d.browse();
            QVERIFY(!starts.isEmpty());
            QCOMPARE(starts.last(), at(QStringLiteral("New")));
        }
    }

    void hintFitsTheWindowsLine()
    {
        // The window's hint line is one line of 473 pixels.
        const GameSearch::NotFoundText text = GameSearch::notFoundText({"/home/me/Documents"}, "/home/me");
        QCOMPARE(text.places, QStringList{"~/Documents"});
        QVERIFY2(QFontMetrics(QApplication::font()).horizontalAdvance(text.line) <= 473, qPrintable(text.line));
    }
};

QTEST_MAIN(TestGameFolderChooser)
#include "tst_gamefolderchooser.moc"
