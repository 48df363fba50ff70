#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringList>

// What the command line asks for. Either the program starts (run, with the game
// folder given by --documents or --game-folder, if any), or it prints text and
// ends with exitCode: --help and --version on standard output with 0, a mistake
// on standard error with 2.
struct CommandLine {
    bool run = true;
    QString gameFolder;           // absolute and clean; empty when no folder was given
    QString text;                 // what to print when not running, ending in a newline
    bool toStandardError = false;
    int exitCode = 0;
};

// Reads the arguments (the first one is the program's name, as argv gives it),
// byte for byte as the system gives them, so that a folder whose name is not
// valid text is still found. Qt's own options (-style, -platform, -session …)
// are left for QApplication. Needs no QCoreApplication, so that every mistake,
// --help and --version are answered without a display; prints nothing and never
// ends the process.
CommandLine parseCommandLine(const QByteArrayList &arguments);

// The same for arguments that are text already (tests).
CommandLine parseCommandLine(const QStringList &arguments);

// A command that would open the window where there is no display to show it on
// ends instead with one line on standard error and 2, as a mistake does (Qt
// would abort, advising to reinstall). There is none when the platform Qt takes
// (-platform, else QT_QPA_PLATFORM, else X11) is X11 or Wayland and neither
// DISPLAY nor WAYLAND_DISPLAY is set, nor -display given. Any other command
// comes back as it is.
CommandLine withDisplayChecked(const CommandLine &command, const QByteArrayList &arguments);
