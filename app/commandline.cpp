#include "app/commandline.h"

#include "game/gamesearch.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QLatin1String ProgramName("tavelin");

CommandLine finish(const QString &text, int exitCode)
{
    CommandLine result;
    result.run = false;
    result.text = text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n');
    result.toStandardError = exitCode != 0;
    result.exitCode = exitCode;
    return result;
}

CommandLine mistake(const QString &text)
{
    return finish(ProgramName + QLatin1String(": ") + text + QLatin1Char('\n')
                      + QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.")
                            .arg(ProgramName),
                  2);
}

// Qt writes the executable's name as it was started, or a stand-in while there is
// no QCoreApplication; its own words are in the player's language.
QString helpText(const QCommandLineParser &parser)
{
    // Qt's words, looked up in Qt's translation: not texts of this program.
    const auto qtText = [](const char *text) {
        return QCoreApplication::translate("QCommandLineParser", text);
    };
    QString text = parser.helpText();
    const QString usage = qtText("Usage: %1");
    const QString start = usage.left(usage.indexOf(QLatin1String("%1")));
    const qsizetype options = text.indexOf(QLatin1Char(' ') + qtText("[options]"));
    if (!start.isEmpty() && text.startsWith(start) && options > start.size())
        text.replace(start.size(), options - start.size(), ProgramName);
    return text;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine",
                                    "Manages the music, movies, start-up options and Body Shop background\n"
                                    "of The Sims 2 in the player's \"EA Games/The Sims 2\" folder."));
    // Not addHelpOption(): its --help-all lists Qt's own options, which only an
    // existing QCoreApplication can name. Those options still work: QApplication
    // takes them out (see CommandLine::unknownArguments).
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption documents(
        QStringLiteral("documents"),
        QCoreApplication::translate("CommandLine",
                                    "Use the game in <dir>/EA Games/The Sims 2, for example the Documents "
                                    "folder of a Wine prefix, instead of looking for it."),
        QCoreApplication::translate("CommandLine", "dir"));
    parser.addOption(documents);

    if (!parser.parse(arguments.isEmpty() ? QStringList{ProgramName} : arguments)) {
        CommandLine result = mistake(parser.errorText());
        result.unknownArguments = !parser.unknownOptionNames().isEmpty();
        return result;
    }
    if (parser.isSet(help))
        return finish(helpText(parser), 0);
    if (parser.isSet(version))
        return finish(ProgramName + QLatin1Char(' ') + QLatin1String(TAVELIN_VERSION), 0);
    if (!parser.positionalArguments().isEmpty()) {
        CommandLine result = mistake(
            QCoreApplication::translate("CommandLine", "unexpected argument \"%1\".").arg(parser.positionalArguments().constFirst()));
        result.unknownArguments = true;
        return result;
    }

    CommandLine result;
    if (!parser.isSet(documents))
        return result;
    const QString given = parser.value(documents);
    if (given.isEmpty())
        return mistake(QCoreApplication::translate("CommandLine", "--documents needs a folder."));
    const QString folder = QDir::cleanPath(QFileInfo(given).absoluteFilePath());
    if (!GameSearch::holdsGame(folder)) {
        QString text = QCoreApplication::translate(
                           "CommandLine", "\"%1\" does not hold the game's folder \"EA Games/The Sims 2\".")
                           .arg(given);
        const QString picked = GameSearch::documentsForPickedFolder(folder);
        if (!picked.isEmpty())
            text += QLatin1Char('\n')
                + QCoreApplication::translate(
                      "CommandLine", "Give the folder that holds \"EA Games\" instead: --documents \"%1\"")
                      .arg(picked);
        else
            text += QLatin1Char('\n')
                + QCoreApplication::translate(
                      "CommandLine", "Start the game once to create it, or give the folder that holds \"EA Games\".");
        return finish(ProgramName + QLatin1String(": ") + text, 2);
    }
    result.documents = folder;
    return result;
}
