#pragma once

#include "tests/support/fakedialogs.h"
#include "app/mainwindow.h"
#include "tests/support/gamefolder.h"

#include <QtTest>
#include <memory>

// One window on a private home folder, its dialogs answered by the test.
struct WindowFixture {
    std::unique_ptr<GameFolder> game;
    std::unique_ptr<FakeDialogs> dialogs;
    std::unique_ptr<MainWindow> form;

    // Creates the home folder; `prepare` may fill it before the window loads.
    template<typename Prepare>
    void start(Prepare prepare)
    {
        game = std::make_unique<GameFolder>();
        prepare(*game);
        dialogs = std::make_unique<FakeDialogs>();
        form = std::make_unique<MainWindow>(*dialogs);
#ifdef Q_OS_WIN
        // Windows names its documents folder itself, whatever HOME says: the
        // private one is the game folder in use, as --game-folder makes it.
        form->setGameFolder(game->game());
#endif
        form->load();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void start()
    {
        start([](GameFolder &) {});
    }
    void stop()
    {
        form.reset();
        dialogs.reset();
        game.reset();
    }

    template<typename T = QWidget>
    T *control(const char *name) const
    {
        return form->findChild<T *>(QLatin1String(name));
    }
    void click(const char *name) const
    {
        QTest::mouseClick(control(name), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
};
