// The program as a player starts it from a terminal: --help, --version and every
// wrong use answer without a display, Qt's own options are still taken.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Starts the built program as a child process and checks its exit code and what it prints on
// standard output and standard error. The rows of run_data() drive run(), which builds a throwaway
// home, puts real paths into the arguments, sets the child's environment and matches both streams
// against patterns. helpLanguage() does the same for the help text under several locale settings.
// The child's display and locale variables are set or removed for the row, so the terminal the
// test runs in does not decide the result.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void run_data()
    {
        QTest::addColumn<QStringList>("arguments"); // "@" stands for a folder with no game
        QTest::addColumn<QString>("platform");      // xcb: without a display, Qt would stop the program
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");           // patterns; empty: nothing printed there
        QTest::addColumn<QString>("err");

        const QString xcb = QStringLiteral("xcb");
        const QString offscreen = QStringLiteral("offscreen");
        // The pattern spans the whole output, so a second line would fail it. The empty last
        // column demands a silent standard error.
        QTest::newRow("--version") << QStringList{"--version"} << xcb << 0 << "^tavelin \\d+\\.\\d+\\.\\d+\\n$" << "";
        QTest::newRow("--help") << QStringList{"--help"} << xcb << 0
                                << "^Usage: tavelin \\[options\\]\\n[\\s\\S]*--documents <dir>" << "";
        QTest::newRow("no game there") << QStringList{"--documents", "@"} << xcb << 2 << ""
                                       << "^tavelin: \".*\" holds no game folder\\.";
        // The placeholder sits inside an argument here; run() replaces it there too, giving
        // "--documents=<home>/Documents/missing".
        QTest::newRow("missing folder") << QStringList{"--documents=@/missing"} << xcb << 2 << ""
                                        << "holds no game folder";
        QTest::newRow("empty folder name") << QStringList{"--documents="} << xcb << 2 << ""
                                           << "^tavelin: --documents needs a folder\\.\\nUsage: tavelin \\[--documents DIR\\]";
        // The editions' folders as the system writes paths.
        const QString twoSims = QRegularExpression::escape(QDir::toNativeSeparators("/Two/EA Games/The Sims 2"));
        // Both editions' names and paths begin with "The Sims 2", so the pattern fits whichever of
        // the two is listed first.
        QTest::newRow("several editions") << QStringList{"--documents", "@/Two"} << xcb << 2 << ""
                                          << "^tavelin: \".*\" holds several editions of the game:\\n  The Sims 2[^\\n]*" + twoSims
                                             + "[^\\n]*\\n  The Sims 2[^\\n]*\\nName one with --game-folder DIR\\.\\n$";
        QTest::newRow("--game-folder not a game") << QStringList{"--game-folder", "@"} << xcb << 2 << ""
                                                  << "is not a game folder";
        // Qt's own options go to Qt; what is left is read as before.
        QTest::newRow("-platform, then a wrong folder") << QStringList{"-platform", "offscreen", "--documents", "@"} << xcb
                                                        << 2 << "" << "holds no game folder";
        QTest::newRow("-style, then --version") << QStringList{"-style", "fusion", "--version"} << offscreen << 0
                                                << "^tavelin \\d" << "";
        // Nowhere to show the window: one line that says so, and 2, where Qt would
        // abort. Another platform is left to Qt.
        const QString noDisplay = QStringLiteral("^tavelin: there is no display to show the window on "
                                                 "\\(neither DISPLAY nor WAYLAND_DISPLAY is set\\)\\.\\n$");
        // run() removes DISPLAY and WAYLAND_DISPLAY from the child's environment, so asking for
        // xcb is enough to reach this message.
        QTest::newRow("no display") << QStringList{} << xcb << 2 << "" << noDisplay;
        // The empty platform makes run() remove QT_QPA_PLATFORM altogether, which leaves the
        // choice to Qt.
        QTest::newRow("no display, Qt's default platform") << QStringList{} << QString() << 2 << "" << noDisplay;
        QTest::newRow("no display, Wayland") << QStringList{} << QStringLiteral("wayland") << 2 << "" << noDisplay;
        // "The Sims 2" names one of the two editions in the folder, so the choice of game is
        // settled and the display is what remains to complain about.
        QTest::newRow("no display, a game given")
            << QStringList{"--documents", "@/Two", "--game-folder", "The Sims 2"} << xcb << 2 << "" << noDisplay;
        // The argument must outrank the environment: offscreen alone would need no display, and
        // the message would not appear.
        QTest::newRow("no display, -platform xcb over offscreen")
            << QStringList{"-platform", "xcb"} << offscreen << 2 << "" << noDisplay;
        // Every wrong use: the usage on standard error and 2, without a display too.
        for (const QString &platform : {xcb, offscreen}) {
            // The platform goes into the row's name to keep the names of the two passes apart.
            QTest::addRow("unknown option, %s", qPrintable(platform))
                << QStringList{"--bogus"} << platform << 2 << ""
                << "^tavelin: Unknown option 'bogus'\\.\\nUsage: tavelin \\[--documents DIR\\][^\\n]*\\nTry 'tavelin --help'";
            QTest::addRow("stray argument, %s", qPrintable(platform))
                << QStringList{"foo"} << platform << 2 << ""
                << "^tavelin: unexpected argument \"foo\"\\.\\nUsage: tavelin ";
            QTest::addRow("Qt's option without its value, %s", qPrintable(platform))
                << QStringList{"-style"} << platform << 2 << "" << "^tavelin: Unknown options?: [^\\n]*\\nUsage: ";
        }
    }

    void run()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
#ifdef Q_OS_WIN
        // The rows are picked by the start of their name, so a new row about a missing display
        // needs a name that begins with "no display" to be skipped on Windows.
        if (QString::fromLatin1(QTest::currentDataTag()).startsWith(QLatin1String("no display")))
            QSKIP("Windows always has its desktop to show the window on: no X11 or Wayland display to miss");
#endif

        QTemporaryDir home;
        // Documents itself holds no game and stands for "@"; its subfolder Two holds two editions,
        // for the rows that need a choice.
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Documents")));
        for (const char *edition : {"The Sims 2", "The Sims 2 Legacy"})
            QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Documents/Two/EA Games/") + QLatin1String(edition)));
        for (QString &a : arguments)
            a.replace(QLatin1Char('@'), home.filePath(QStringLiteral("Documents")));

        // The child starts from the real environment, so what it needs to load and run stays; the
        // lines below change just what could sway the result.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORMTHEME", "WINEPREFIX"})
            env.remove(QLatin1String(name));
        if (platform.isEmpty())
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        else
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        // With the home and the configuration folder inside the temporary folder, the settings of
        // whoever runs the test play no part.
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("run"))); // private, as Qt wants it
        // Qt warns on standard error when the runtime folder is missing or open to others. Such a
        // line would break the rows that want an empty standard error and the patterns anchored at
        // its start.
        QVERIFY(QFile::setPermissions(home.filePath(QStringLiteral("run")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));

        QProcess tavelin;
        tavelin.setProcessEnvironment(env);
        tavelin.start(QStringLiteral(TAVELIN_BINARY), arguments);
        // A program that opened its window instead of answering would run on; after 30 seconds
        // this fails the row.
        QVERIFY(tavelin.waitForFinished(30000));
        QString stdOut = QString::fromLocal8Bit(tavelin.readAllStandardOutput());
        QString stdErr = QString::fromLocal8Bit(tavelin.readAllStandardError());
#ifdef Q_OS_WIN
        // Windows' C runtime ends the lines it writes in text mode with CR LF.
        stdOut.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        stdErr.replace(QLatin1String("\r\n"), QLatin1String("\n"));
#endif
        // Checked before the exit code, which means nothing after a crash or an abort. What the
        // program wrote is shown on failure.
        QVERIFY2(tavelin.exitStatus() == QProcess::NormalExit, qPrintable(stdErr));
        QCOMPARE(tavelin.exitCode(), exitCode);
        // An empty pattern needs its own case: as a regular expression it would match any text,
        // while here it has to mean that nothing was printed.
        const auto matches = [](const QString &text, const QString &pattern) {
            return pattern.isEmpty() ? text.isEmpty() : QRegularExpression(pattern).match(text).hasMatch();
        };
        QVERIFY2(matches(stdOut, out), qPrintable(stdOut));
        QVERIFY2(matches(stdErr, err), qPrintable(stdErr));
    }

    // --help in the player's language, by gettext's rule: LANGUAGE counts only
    // when the messages' locale is not C.
    void helpLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        // The value for LANGUAGE; empty leaves the variable unset.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("says");
        const QString english = QStringLiteral("Displays this help.");
        const QString german = QStringLiteral("Zeigt diese Hilfe an.");
        QTest::newRow("LANGUAGE=de, LANG=C") << "C" << "de" << english;
        QTest::newRow("LANGUAGE=de, LANG=C.UTF-8") << "C.UTF-8" << "de" << english;
        QTest::newRow("LANGUAGE=de, LANG=de_DE.UTF-8") << "de_DE.UTF-8" << "de" << german;
        // The locale is French and LANGUAGE says German: German wins, since LANGUAGE outranks LANG
        // once the locale is not C.
        QTest::newRow("LANGUAGE=de, LANG=fr_FR.UTF-8") << "fr_FR.UTF-8" << "de" << german;
        QTest::newRow("LANG=de_DE.UTF-8") << "de_DE.UTF-8" << "" << german;
    }
    void helpLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QString, language);
        QFETCH(QString, says);
#ifdef Q_OS_WIN
        if (!language.isEmpty())
            QSKIP("Windows takes the language from its own settings: it has no LANGUAGE");
#endif
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL and LC_MESSAGES outrank LANG, so a value left over from the tester's shell would
        // decide the language instead of the row.
        for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LANG"), lang);
        if (!language.isEmpty())
            env.insert(QStringLiteral("LANGUAGE"), language);
        QProcess tavelin;
        tavelin.setProcessEnvironment(env);
        tavelin.start(QStringLiteral(TAVELIN_BINARY), {QStringLiteral("--help")});
        QVERIFY(tavelin.waitForFinished(30000));
        QCOMPARE(tavelin.exitCode(), 0);
        const QString help = QString::fromUtf8(tavelin.readAllStandardOutput());
        QVERIFY2(help.contains(says), qPrintable(help));
        // The value's name after the option is the one its text speaks of.
        const QRegularExpressionMatch option =
            QRegularExpression(QStringLiteral("--documents (<[^>]+>)")).match(help);
        // The name may be translated, so it is taken from the help itself, angle brackets
        // included, and then counted.
        QVERIFY2(option.hasMatch(), qPrintable(help));
        QCOMPARE(help.count(option.captured(1)), 4); // two options, each named and described
    }
};

// The test process needs no display of its own: the platform under test is the child's, set
// through its environment.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
