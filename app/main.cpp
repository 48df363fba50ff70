#include "icon.h"
#include "mainwindow.h"
#include "qtdialogs.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavelin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tavelin"));
    QApplication::setWindowIcon(tavelinIcon());

    QtDialogs dialogs;
    MainWindow window(dialogs);
    dialogs.setMessageOwner(&window);
    window.load();
    window.show();
    return app.exec();
}
