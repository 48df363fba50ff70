#include "filewrite.h"
#include "icon.h"
#include "mainwindow.h"
#include "qtdialogs.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavelin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavelin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tavelin"));
    QApplication::setWindowIcon(tavelinIcon());

    QtDialogs dialogs;
    MainWindow window(dialogs);
    dialogs.setMessageOwner(&window);
    window.load();
    window.show();
    return app.exec();
}
