#include "app/commandline.h"
#include "files/filewrite.h"
#include "app/icon.h"
#include "app/mainwindow.h"
#include "app/appdialogs.h"
#include "app/language.h"
#include "app/startup.h"

#include <QApplication>
#include <cstdio>
#ifdef Q_OS_WIN
#include <QFontDatabase>
#include <QFontInfo>
#endif

// --help and --version on standard output, a mistake on standard error.
static int printAndEnd(const CommandLine &command)
{
    std::FILE *out = command.toStandardError ? stderr : stdout;
    std::fputs(command.text.toLocal8Bit().constData(), out);
    std::fflush(out);
    return command.exitCode;
}

#ifdef Q_OS_WIN
// The fonts Windows names for dialogs and lists ("MS Shell Dlg 2" and the
// like) stand for its interface font. Where such a name is no installed font
// (under Wine), Qt draws a serif fallback: take the interface font itself, the
// first one installed, for the window and for each kind of widget Windows
// gives a font of its own. On Windows itself the names are real fonts, and
// nothing changes.
static void useAnInstalledInterfaceFont()
{
    const QStringList installed = QFontDatabase::families();
    QString family;
    for (const char *candidate : {"Segoe UI", "Tahoma", "DejaVu Sans", "Arial"}) {
        if (installed.contains(QLatin1String(candidate), Qt::CaseInsensitive)) {
            family = QLatin1String(candidate);
            break;
        }
    }
    if (family.isEmpty())
        return;
    const auto mend = [&](const char *className) {
        QFont font = QApplication::font(className);
        // Wine lists the dialog font's name, and draws it with whatever comes first.
        if (QFontInfo(font).family().compare(font.family(), Qt::CaseInsensitive) == 0)
            return;
        font.setFamilies({family});
        QApplication::setFont(font, className);
    };
    mend(nullptr);
    for (const char *className : {"QAbstractItemView", "QHeaderView", "QTipLabel", "QMessageBoxLabel",
                                  "QLabel", "QMenu", "QMenuBar", "QStatusBar", "QComboMenuItem",
                                  "QDockWidgetTitle", "QGroupBox"})
        mend(className);
}
#endif

int main(int argc, char *argv[])
{
    // Read before Qt starts, byte for byte, so that --help, --version and every
    // mistake are answered without a display.
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    CommandLine command = withDisplayChecked(parseCommandLine(arguments), arguments);
    if (!command.run) {
        // In the player's language: the translations need an application object,
        // and this one needs no display.
        QCoreApplication core(argc, argv);
        if (!installTranslations(core).isEmpty())
            command = withDisplayChecked(parseCommandLine(arguments), arguments);
        return printAndEnd(command);
    }

    ignoreFileSizeSignal();
    QApplication app(argc, argv);
#ifdef Q_OS_WIN
    useAnInstalledInterfaceFont();
#endif
    installTranslations(app);
    QApplication::setApplicationName(QStringLiteral("Tavelin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tavelin"));
    QApplication::setWindowIcon(tavelinIcon());

    AppDialogs dialogs;
    MainWindow window(dialogs);
    // A question at start-up comes before the window shows, on its own.
    findGameForWindow(window, dialogs, command.gameFolder);
    dialogs.setMessageOwner(&window);
    window.load();
    window.show();
    const int code = app.exec();
    finishFolderSyncs(); // the last save's folder is on the disk too
    return code;
}
