#include "form1.h"
#include "icon.h"
#include "qtdialogs.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavelin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavelin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tavelin"));
    QApplication::setWindowIcon(tavelinIcon());

    QtDialogs dialogs;
    Form1 window(dialogs);
    dialogs.setMessageOwner(&window);
    window.Form_Load();
    window.show();
    return app.exec();
}
