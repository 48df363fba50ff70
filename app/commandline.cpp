/*
 * Turns the arguments into a CommandLine that either starts the program, with or without a game
 * folder, or carries a text and an exit code. The byte overload makes text of each argument and
 * passes the list to the text overload, which sets Qt's options aside, parses the rest and only
 * then looks at folders. Results that end the program are built by finish, directly or through
 * mistake, so newline, stream and exit code are decided in one place. withDisplayChecked comes
 * last: it takes the finished result with the same raw arguments and can only turn a start into a
 * failure.
 */
#include "app/commandline.h"

#include "game/gamesearch.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

const QLatin1String ProgramName("tavelin");

// Any exit code but 0 sends the text to standard error. A final newline is added only when
// missing, so both Qt's help text and a bare sentence may be passed.
CommandLine finish(const QString &text, int exitCode)
{
    CommandLine result;
    result.run = false;
    result.text = text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n');
    result.toStandardError = exitCode != 0;
    result.exitCode = exitCode;
    return result;
}

// Puts the program's name before the text and the usage and help hint after it. Exit code 2 sends
// all of it to standard error.
CommandLine mistake(const QString &text)
{
    return finish(ProgramName + QLatin1String(": ") + text + QLatin1Char('\n')
                      + QCoreApplication::translate("CommandLine", "Usage: %1 [--documents DIR] "
                                                                   "[--game-folder DIR] [--help] [--version]")
                            .arg(ProgramName)
                      + QLatin1Char('\n')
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
    // The name to replace stands between the words before "%1" in Qt's translated usage line and "
    // [options]". With "Usage: ./bin/tavelin [options]" start is 7 long and options is 20, so the
    // 13 characters between them give way to ProgramName.
    const QString usage = qtText("Usage: %1");
    const QString start = usage.left(usage.indexOf(QLatin1String("%1")));
    const qsizetype options = text.indexOf(QLatin1Char(' ') + qtText("[options]"));
    // If a translation is worded so that either end cannot be found, Qt's text stays as it is.
    if (!start.isEmpty() && text.startsWith(start) && options > start.size())
        text.replace(start.size(), options - start.size(), ProgramName);
    return text;
}

// The options QGuiApplication, QApplication and the X11 platform take out of the
// arguments themselves, with one or two dashes; the first ones take a value.
const QStringList QtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowtitle",
    "qwindowicon", "session", "display", "name", "visual", "geometry", "title", "icon", "style", "stylesheet",
};
const QStringList QtFlags = {"reverse", "widgetcount", "testability", "sync", "nograb", "dograb"};

// The arguments without Qt's own options, which QApplication reads later.
QStringList withoutQtOptions(const QStringList &arguments)
{
    QStringList left;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        // The program's name is kept whatever it looks like, since the parser expects it first.
        // Arguments without a dash are values or stray words, which the parser judges.
        if (i == 0 || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("--")) {
            left.append(arg);
            continue;
        }
        // "-style" and "--style" both become "style" here.
        const QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
        if (QtFlags.contains(name) || name.startsWith(QLatin1String("qmljsdebugger="))
            || name.startsWith(QLatin1String("style=")) || name.startsWith(QLatin1String("stylesheet=")))
            continue;
        // The value goes with its option: left behind, the "fusion" of "-style fusion" would be
        // reported as an unexpected argument. As the last argument, without a value, the option
        // stays and the parser rejects it.
        if (QtOptionsWithValue.contains(name) && i + 1 < arguments.size()) {
            ++i;
            continue;
        }
        left.append(arg);
    }
    return left;
}

// A folder named by bytes that are not valid text, made reachable through a name
// that is: the deepest folder on its way whose name is not text is opened and
// reached as /proc/self/fd/N for as long as the program runs.
QString reachableFolder(const QByteArray &raw)
{
    const QString decoded = QFile::decodeName(raw);
    // Decoding loses bytes that are not text, so only a name that encodes back to the same bytes
    // can be used as it is.
    if (QFile::encodeName(decoded) == raw)
        return decoded;
#ifdef Q_OS_LINUX
    // Everything from cut onwards is known to be text. The walk goes from the last part of the
    // path to the first and stops at a part that is not. For "/a/X/b", where X is not text, cut
    // moves from 6 to 4: "/a/X" is opened and the result is "/proc/self/fd/N/b".
    qsizetype cut = raw.size();
    for (qsizetype slash = raw.lastIndexOf('/'); slash >= 0; slash = raw.lastIndexOf('/', slash - 1)) {
        const QByteArray rest = raw.mid(slash + 1, cut - slash - 1);
        if (QFile::encodeName(QFile::decodeName(rest)) != rest)
            break;
        cut = slash;
        // Without this stop the next search would start at -1, which lastIndexOf takes as the last
        // character, and the walk would begin again.
        if (slash == 0)
            break;
    }
    const QByteArray head = raw.left(cut);
    // O_PATH needs no permission to read the folder, O_DIRECTORY refuses anything else, and
    // O_CLOEXEC keeps the handle from programs started later. The handle must stay open, because
    // the returned path leads through it.
    const int fd = ::open(head.isEmpty() ? "/" : head.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return decoded;
    return QStringLiteral("/proc/self/fd/%1").arg(fd) + QFile::decodeName(raw.mid(cut));
#else
    return decoded;
#endif
}

// Each entry begins with its own line break, so the messages put the list straight after their
// colon.
QString listOf(const QStringList &gameFolders)
{
    QString text;
    for (const QString &folder : gameFolders)
        text += QStringLiteral("\n  %1: %2").arg(GameSearch::editionName(folder), QDir::toNativeSeparators(folder));
    return text;
}

// A relative folder is taken from the current one, and "." and ".." are resolved in the text
// alone: "../docs/" in "/data/x" becomes "/data/docs". Links are not followed.
QString absolute(const QString &folder)
{
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

} // namespace

CommandLine parseCommandLine(const QByteArrayList &arguments)
{
    // Each argument as text; one whose bytes are not text stands for a folder
    // reached through an open handle.
    QStringList texts;
    for (const QByteArray &raw : arguments) {
        const QString decoded = QFile::decodeName(raw);
        if (QFile::encodeName(decoded) == raw) {
            texts.append(decoded);
            continue;
        }
        // In "--documents=DIR" only the part after the sign is a path. The option's name must stay
        // in front as text, or the parser would not know it.
        const qsizetype equals = raw.indexOf('=');
        if (raw.startsWith("--") && equals > 0)
            texts.append(QFile::decodeName(raw.left(equals + 1)) + reachableFolder(raw.mid(equals + 1)));
        else
            texts.append(reachableFolder(raw));
    }
    return parseCommandLine(texts);
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine",
        "Manages the music, movies, start-up options and Body Shop background of The Sims 2.\n"
        "The game keeps them in its user folder, named after the edition: \"EA Games/The Sims 2\"\n"
        "(disc releases), \"The Sims 2 Legacy\", \"The Sims™ 2 Ultimate Collection\", a translated\n"
        "name such as \"Die Sims 2\", or Aspyr's folder on a Mac. Without options the program looks\n"
        "in the documents folder, then in Wine, Proton, Lutris, Bottles and PlayOnLinux prefixes."));
    // Not addHelpOption(): its --help-all lists Qt's own options, which only an
    // existing QCoreApplication can name. Those options still work: QApplication
    // takes them out, and they are set aside here.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    // The value's name, as --help shows it after the option, in the texts too.
    const QString valueName = QCoreApplication::translate("CommandLine", "dir");
    const QString inBrackets = QLatin1Char('<') + valueName + QLatin1Char('>');
    const QCommandLineOption documents(
        QStringLiteral("documents"),
        QCoreApplication::translate("CommandLine", "Use the game in %1 instead of looking for it: a documents folder (for "
                       "example a Wine prefix's), its \"EA Games\" folder, or the game's folder itself.")
            .arg(inBrackets),
        valueName);
    parser.addOption(documents);
    const QCommandLineOption gameFolder(
        QStringLiteral("game-folder"),
        QCoreApplication::translate("CommandLine", "Use the game folder %1, for example when the folder given with "
                       "--documents holds several editions. A name alone is taken in that folder's "
                       "\"EA Games\".")
            .arg(inBrackets),
        valueName);
    parser.addOption(gameFolder);

    // The parser wants a program name in first place, so an empty list gets one.
    const QStringList own = withoutQtOptions(arguments.isEmpty() ? QStringList{ProgramName} : arguments);
    // parse() only reports what is wrong, where process() would print and end the program itself.
    if (!parser.parse(own))
        return mistake(parser.errorText());
    // Help is answered before any folder is looked at, so "--help --documents=/nowhere" still
    // prints it and ends with 0. An unknown option is reported even beside --help.
    if (parser.isSet(help))
        return finish(helpText(parser), 0);
    if (parser.isSet(version))
        return finish(ProgramName + QLatin1Char(' ') + QLatin1String(TAVELIN_VERSION), 0);
    if (!parser.positionalArguments().isEmpty())
        return mistake(
            QCoreApplication::translate("CommandLine", "unexpected argument \"%1\".").arg(parser.positionalArguments().constFirst()));

    CommandLine result;
    // "--documents=" counts as set though its value is empty. Of a repeated option, value() gives
    // the last.
    for (const QCommandLineOption &option : {documents, gameFolder}) {
        if (parser.isSet(option) && parser.value(option).isEmpty())
            return mistake(QCoreApplication::translate("CommandLine", "--%1 needs a folder.").arg(option.names().constFirst()));
    }
    // Past the next block, an empty list means that --documents was not given, as a search without
    // result ends there. The tests further down rely on this.
    QStringList found;
    QString givenDocuments;
    if (parser.isSet(documents)) {
        givenDocuments = parser.value(documents);
        found = GameSearch::gameFoldersForPickedFolder(absolute(givenDocuments));
        if (found.isEmpty())
            return finish(ProgramName
                              + QCoreApplication::translate("CommandLine", ": \"%1\" holds no game folder. Give a documents folder "
                                               "with \"EA Games/The Sims 2\" (or another edition's folder) "
                                               "in it, its \"EA Games\" folder or the game's folder; or start "
                                               "the game once to create it.")
                                    .arg(givenDocuments),
                          2);
    }
    if (parser.isSet(gameFolder)) {
        const QString given = parser.value(gameFolder);
        QString folder = absolute(given);
        if (!found.isEmpty() && !QDir::isAbsolutePath(given)) {
            // A name alone (or a path relative to the current folder) among those found.
            for (const QString &candidate : std::as_const(found)) {
                // "the sims 2" finds ".../EA Games/The Sims 2". Without a match the folder stays
                // relative to the current one and must pass the checks below.
                if (QFileInfo(candidate).fileName().compare(given, Qt::CaseInsensitive) == 0)
                    folder = candidate;
            }
        }
        if (!GameSearch::isGameFolder(folder))
            return finish(ProgramName
                              + QCoreApplication::translate("CommandLine", ": \"%1\" is not a game folder (one that holds the game's "
                                               "Music, Config, Neighborhoods… folders).")
                                    .arg(given),
                          2);
        if (!found.isEmpty()) {
            // Canonical paths are compared, so that a folder reached through a link counts as the
            // one found.
            const QString id = QFileInfo(folder).canonicalFilePath();
            const bool among = std::any_of(found.cbegin(), found.cend(), [&id](const QString &f) {
                return QFileInfo(f).canonicalFilePath() == id;
            });
            if (!among)
                return finish(ProgramName
                                  + QCoreApplication::translate("CommandLine", ": \"%1\" is not one of the game folders in \"%2\":%3")
                                        .arg(given, givenDocuments, listOf(found)),
                              2);
        }
        result.gameFolder = folder;
        return result;
    }
    // No edition is picked on the player's behalf: the message lists them all.
    if (found.size() > 1)
        return finish(ProgramName
                          + QCoreApplication::translate("CommandLine", ": \"%1\" holds several editions of the game:%2\nName one with "
                                           "--game-folder DIR.")
                                .arg(givenDocuments, listOf(found)),
                      2);
    // One folder at most is left here. With none, gameFolder stays empty and the program starts
    // all the same.
    if (!found.isEmpty())
        result.gameFolder = found.constFirst();
    return result;
}

CommandLine withDisplayChecked(const CommandLine &command, const QByteArrayList &arguments)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // Help, version and mistakes pass unchanged, as they open no window. A variable set to nothing
    // counts as not set.
    if (!command.run || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return command;
    QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    // The last -platform wins over earlier ones and over the environment. The loop ends one short
    // because the option needs a value after it.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == "-platform" || arguments.at(i) == "--platform")
            platforms = arguments.at(i + 1);
        // X11's own option names the display on the command line.
        if (arguments.at(i) == "-display" || arguments.at(i) == "--display")
            return command;
    }
    // Qt tries each of "name;name…" in turn; one that needs no display will do.
    for (const QByteArray &platform : platforms.isEmpty() ? QByteArrayList{"xcb"} : platforms.split(';')) {
        // Whatever follows a colon is the plugin's own parameters and is cut off.
        // "wayland;offscreen" passes because of its second name, while "wayland-egl" needs a
        // display like "wayland".
        const qsizetype colon = platform.indexOf(':');
        const QByteArray name = (colon < 0 ? platform : platform.left(colon)).trimmed();
        if (name != "xcb" && !name.startsWith("wayland"))
            return command;
    }
    return finish(ProgramName
                      + QCoreApplication::translate("CommandLine",
                                                    ": there is no display to show the window on "
                                                    "(neither DISPLAY nor WAYLAND_DISPLAY is set)."),
                  2);
#else
    Q_UNUSED(arguments);
    return command;
#endif
}
