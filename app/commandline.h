#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. Either the program starts (run, with the
// documents folder given by --documents, if any), or it prints text and ends with
// exitCode: --help and --version on standard output with 0, a mistake on standard
// error with 2.
struct CommandLine {
    bool run = true;
    QString documents;            // absolute and clean; empty when --documents is not given
    QString text;                 // what to print when not running, ending in a newline
    bool toStandardError = false;
    int exitCode = 0;
    // The mistake is an option or argument this program does not know. It may be
    // one of Qt's own (-style, -platform, -session …), which QApplication takes
    // out of the arguments: read them again once it has.
    bool unknownArguments = false;
};

// Reads the arguments (the first one is the program's name, as argv gives it). Needs
// no QCoreApplication, so that --help, --version and a wrong --documents are
// answered without a display; prints nothing and never ends the process.
CommandLine parseCommandLine(const QStringList &arguments);
