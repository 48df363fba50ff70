// The translations: which language a player gets, every language complete and
// faithful to its English texts, and every caption fitting its control.
#include "app/language.h"
#include "game/gamesearch.h"
#include "tests/support/pseudotranslator.h"
#include "tests/support/windowfixture.h"

#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <QtTest>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Tests language choice as pure functions over wish lists and environment variables, the .ts files
// as parsed text, and the built-in translations in a live window. The list below names the
// expected languages and supplies the rows for complete() and captionsFit(), while
// everyLanguageIsBuiltIn() holds it against what the program reports. readTs() feeds both text
// checks: complete() compares a file with the English texts in both directions, and oneVoice()
// searches it for unwanted wording. These checks gather their findings in a list and fail once at
// the end, so one run names them together. Tests that change the environment or install a
// translator undo that before their final check.
const QStringList Languages{"de", "fr", "es", "it", "nl", "pl", "pt_BR"};

// One message of a .ts file. Context and source together identify it, since the same English text
// may occur in two contexts and be translated differently.
struct Entry {
    QString context;
    QString source;
    QString translation;
    QString type; // "", "unfinished", "vanished", "obsolete"
};

// Reads the file in one forward pass, carrying the latest context name along to the messages that
// follow it. A file that cannot be opened gives an empty list, which complete() then reports as
// every source text missing.
QList<Entry> readTs(const QString &path)
{
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starts afresh with the current context, so that nothing of the previous message is
            // left in this one.
            entry = {context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute has to be read first: readElementText() moves the reader on to the end
            // tag, where the attributes are gone.
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation = xml.readElementText();
            // The translation closes the entry, which relies on the source standing before it
            // within the message.
            entries << entry;
        }
    }
    return entries;
}

// Sorted, because a translation may reorder its placeholders: "%2 of %1" and "%1: %2" both give
// %1, %2. Repeats are kept, so using %1 twice where the source has it once counts as a difference.
// Only one digit is taken: "%12" gives %1.
QStringList placeholders(const QString &text)
{
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%\\d")).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    return found;
}

// Counts plain blanks only; a tab or a no-break space ends the run. A text of nothing but blanks
// comes back whole, and an empty one stays empty.
QString leadingSpaces(const QString &text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(n) == QLatin1Char(' '))
        ++n;
    return text.left(n);
}

// Whether a push button shows its caption whole: the caption with the style's
// margins round it fits the button's fixed size.
bool captionFits(const QPushButton *button)
{
    QStyleOptionButton option;
    // Takes the button's state, font metrics and rectangle, which the style may consult when it
    // works out the margins.
    option.initFrom(button);
    option.text = button->text();
    // The mnemonic flag leaves the marking ampersand out of the measure: "&Play" is as wide as
    // "Play".
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    const QSize needed =
        button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button);
    // The width is compared with the margins included, the height with the bare text only: a low
    // button passes as long as its text is not taller than the button.
    return needed.width() <= button->width() && text.height() <= button->height();
}

} // namespace

// Qt Test runs the private slots in their order here, and a slot ending in _data supplies the rows
// for the slot of the same name without it.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void chooseLanguage_data()
    {
        // The wishes stand in order of preference. An empty result means that no translation is
        // used and the texts stay English.
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt"} << "pt_BR";
        // A bare "pt" must not lead to pt_BR either, so both wishes have to come to nothing.
        QTest::newRow("Portuguese of Portugal: not Brazil's") << QStringList{"pt-PT", "pt"} << "";
        // Japanese is passed over, not taken as a reason for English; then fr-CA is enough to find
        // fr.
        QTest::newRow("first one the program has") << QStringList{"ja-JP", "fr-CA", "fr"} << "fr";
        // English needs no translation file but still counts as found: the search must end there
        // and not go on to German.
        QTest::newRow("English first") << QStringList{"en-GB", "en", "de-DE"} << "";
        QTest::newRow("C locale") << QStringList{"C"} << "";
        QTest::newRow("none") << QStringList{} << "";
        QTest::newRow("script in the name") << QStringList{"nl-Latn-BE"} << "nl";
    }
    void chooseLanguage()
    {
        QFETCH(QStringList, wanted);
        QFETCH(QString, chosen);
        // The leading :: is needed, because inside the class the plain name means this slot.
        QCOMPARE(::chooseLanguage(wanted, translatedLanguages()), chosen);
    }

    // Both lists are sorted, so their order does not matter, but a language too many fails as much
    // as one too few. A new language has to be added to Languages as well, or it gets no rows in
    // complete() and captionsFit().
    void everyLanguageIsBuiltIn()
    {
        QStringList built = translatedLanguages();
        QStringList expected = Languages;
        built.sort();
        expected.sort();
        QCOMPARE(built, expected);
    }

    // gettext's rule: the messages' locale is the first of LC_ALL, LC_MESSAGES and
    // LANG that is set; when it is C, LANGUAGE is ignored and the program stays
    // English.
    void cLocaleStaysEnglish_data()
    {
        // An empty value stands for a variable that is not set at all; the test removes it from
        // the environment.
        QTest::addColumn<QByteArray>("all");
        QTest::addColumn<QByteArray>("messages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<bool>("english");
        QTest::newRow("LANGUAGE=de, LANG=C") << ""_ba << ""_ba << "C"_ba << "de"_ba << true;
        QTest::newRow("LANGUAGE=de, LANG=C.UTF-8") << ""_ba << ""_ba << "C.UTF-8"_ba << "de"_ba << true;
        QTest::newRow("LANGUAGE=de, LANG=POSIX") << ""_ba << ""_ba << "POSIX"_ba << "de"_ba << true;
        QTest::newRow("LANGUAGE=de, no locale") << ""_ba << ""_ba << ""_ba << "de"_ba << true;
        // False says only that the locale is not C; which language is then chosen is not asked
        // here.
        QTest::newRow("LANGUAGE=de, LANG=fr_FR") << ""_ba << ""_ba << "fr_FR.UTF-8"_ba << "de"_ba << false;
        QTest::newRow("LC_ALL=C over LANG=de_DE") << "C.UTF-8"_ba << ""_ba << "de_DE.UTF-8"_ba << ""_ba << true;
        QTest::newRow("LC_ALL=de_DE over LANG=C") << "de_DE.UTF-8"_ba << ""_ba << "C"_ba << ""_ba << false;
        QTest::newRow("LC_MESSAGES=C over LANG=de_DE") << ""_ba << "C"_ba << "de_DE.UTF-8"_ba << "de"_ba << true;
        QTest::newRow("LC_MESSAGES=de_DE over LANG=C") << ""_ba << "de_DE.UTF-8"_ba << "C"_ba << ""_ba << false;
    }
    void cLocaleStaysEnglish()
    {
        QFETCH(QByteArray, all);
        QFETCH(QByteArray, messages);
        QFETCH(QByteArray, lang);
        QFETCH(QByteArray, language);
        QFETCH(bool, english);
        const std::pair<const char *, QByteArray> wanted[] = {
            {"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}, {"LANGUAGE", language}};
        // The optional tells a variable that was unset from one that was set but empty, so each
        // can be put back exactly as it was.
        QList<std::pair<const char *, std::optional<QByteArray>>> before;
        for (const auto &[name, value] : wanted) {
            before.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                                 : std::nullopt});
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
        // The answer is kept and compared only after the environment is restored: a failing
        // QCOMPARE returns at once and would leave the changed variables to the tests that follow.
        const bool inC = messagesInCLocale();
        for (const auto &[name, value] : std::as_const(before)) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
        QCOMPARE(inC, english);
    }

    void complete_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : Languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    // Every text of the code, and only those, translated in full: placeholders,
    // line breaks and leading spaces kept, the English typo not copied.
    void complete()
    {
        QFETCH(QString, language);
        const QString path = QStringLiteral(TAVELIN_TS_DIR "/tavelin_") + language + QStringLiteral(".ts");
        const QList<Entry> entries = readTs(path);
        // Keyed by context and source, to be compared with the code's texts in both directions
        // below.
        QSet<std::pair<QString, QString>> inFile;
        QStringList faults;
        for (const Entry &e : entries) {
            const QString where = e.context + QStringLiteral(" \"") + e.source + QStringLiteral("\": ");
            inFile.insert({e.context, e.source});
            if (!e.type.isEmpty())
                faults << where + e.type;
            if (e.translation.trimmed().isEmpty())
                faults << where + QStringLiteral("no translation");
            if (placeholders(e.translation) != placeholders(e.source))
                faults << where + QStringLiteral("placeholders ") + placeholders(e.translation).join(',');
            // Only the number of line breaks is compared, not where they stand, so a translation
            // may divide its lines differently.
            if (e.translation.count(QLatin1Char('\n')) != e.source.count(QLatin1Char('\n')))
                faults << where + QStringLiteral("line breaks differ");
            if (leadingSpaces(e.translation) != leadingSpaces(e.source))
                faults << where + QStringLiteral("leading spaces differ");
            if (e.translation.contains(QLatin1String("Deselete"), Qt::CaseInsensitive))
                faults << where + QStringLiteral("the English typo");
        }
        const auto inCode = sourceTexts(QStringLiteral(TAVELIN_SOURCE_TS));
        // Guards against a source list that was not read: if it and the translation file both came
        // out empty, the loops would find no fault.
        QVERIFY(inCode.size() > 50);
        for (const auto &[context, source] : inCode)
            if (!inFile.contains({context, source}))
                faults << context + QStringLiteral(" \"") + source + QStringLiteral("\": missing");
        // The other direction: a translation whose English text was changed or removed in the
        // code.
        for (const auto &[context, source] : std::as_const(inFile))
            if (!inCode.contains({context, source}))
                faults << context + QStringLiteral(" \"") + source + QStringLiteral("\": no longer in the code");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

        // lrelease says the same.
#ifdef Q_OS_WIN
        QSKIP("lrelease is the build machine's own program, which a Windows program cannot start");
#endif
        QTemporaryDir out;
        QProcess lrelease;
        lrelease.start(QStringLiteral(TAVELIN_LRELEASE), {path, QStringLiteral("-qm"), out.filePath("x.qm")});
        // Also false when lrelease could not be started, so a missing program fails here and not
        // at the exit code.
        QVERIFY(lrelease.waitForFinished(30000));
        const QString report = QString::fromLocal8Bit(lrelease.readAllStandardOutput()
                                                      + lrelease.readAllStandardError());
        QCOMPARE(lrelease.exitCode(), 0);
        // The "and" before the zero matters: "10 unfinished" does not match.
        QVERIFY2(report.contains(QLatin1String(" finished and 0 unfinished")), qPrintable(report));
        QVERIFY2(!report.contains(QLatin1String("Ignored")), qPrintable(report));
    }

    // One voice in each language: the form of address the language's texts
    // use throughout, the game's own spelling of its names, and French
    // punctuation behind a no-break space, so that a line never starts with it.
    void oneVoice_data()
    {
        // A language may have several rows, each with its own pattern, so a failure names the rule
        // that was broken.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("wrong"); // a pattern no translation matches
        QTest::newRow("German: Sie, not du") << "de" << R"(\b(du|dich|dir|dein\w*)\b)";
        QTest::newRow("German: Body Shop, Schaltflächen")
            << "de" << R"(Bodyshop|Knöpfe|Standardwerte|in Ordnung gehalten|\bKopiere\b)";
        // Its imperatives are the descriptions' third person too ("Elige un
        // color"): the forms that can only be tú, and the sentences that were.
        QTest::newRow("Spanish: usted, not tú")
            << "es" << R"(\b(quieres|puedes|tienes|tus?|tú)\b|[Ii]nicia el juego|usa Examinar|Elige la carpeta|Indica una)";
        QTest::newRow("Spanish: no calque") << "es" << R"(jugada más recientemente)";
        QTest::newRow("Brazilian Portuguese: você, not tu") << "pt_BR" << R"(\b(tu|teu|tua|teus|tuas)\b)";
        QTest::newRow("Brazilian Portuguese: no calque") << "pt_BR" << R"(jogada mais recentemente)";
        QTest::newRow("Italian: tu, not the impersonal form")
            << "it" << R"(\b(fare clic|Si prega|Sceglierne|si dà|Usare|Eliminare davvero|Lei|Suo)\b)";
        QTest::newRow("French: vous, not tu") << "fr" << R"(\b(tu|ton|ta|tes|toi)\b)";
        QTest::newRow("French: no-break space before : ; ? !")
            << "fr" << QStringLiteral("(^|[^\u00A0\u202F])[:;?!](?!//)");
        QTest::newRow("French: no-break space inside « »")
            << "fr" << QStringLiteral("«[^\u00A0\u202F]|[^\u00A0\u202F]»");
        // Anchored at both ends: only a line that is nothing but these words is wrong, while a
        // longer sentence may contain them.
        QTest::newRow("French: a verb on the restore buttons") << "fr" << R"(^Par défaut$)";
        QTest::newRow("Dutch: u, not je") << "nl" << R"(\b(je|jij|jouw)\b)";
        QTest::newRow("Dutch: a verb on the restore buttons") << "nl" << R"(^Standaard(waarden)?$)";
        QTest::newRow("Polish: ty, not Pan") << "pl" << R"(\b(Pan|Pani|Państwo|Prosimy|Twoj\w*)\b)";
    }
    void oneVoice()
    {
        QFETCH(QString, language);
        QFETCH(QString, wrong);
        // Multiline lets ^ and $ match at each line of a text. The Unicode option makes \b and \w
        // treat accented letters as letters; without it "prêtes" would match the French "tes", and
        // "tú" before a blank would go unnoticed.
        const QRegularExpression pattern(wrong, QRegularExpression::MultilineOption
                                                    | QRegularExpression::UseUnicodePropertiesOption);
        // An invalid pattern matches nothing, so without this check its row would pass whatever
        // the texts say.
        QVERIFY2(pattern.isValid(), qPrintable(pattern.errorString()));
        QStringList found;
        for (const Entry &e : readTs(QStringLiteral(TAVELIN_TS_DIR "/tavelin_") + language + QStringLiteral(".ts"))) {
            // A list of search words ("Sims;musique;…") is not a sentence.
            if (!e.translation.contains(QLatin1Char(' ')))
                continue;
            // Only the first match of each text is reported; a second one shows up once the first
            // is mended.
            const QRegularExpressionMatch match = pattern.match(e.translation);
            if (match.hasMatch())
                found << QStringLiteral("\"") + match.captured() + QStringLiteral("\" in \"") + e.translation
                        + QLatin1Char('"');
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    void captionsFit_data() { complete_data(); }
    // Every caption of the window in every mode, the hint lines the missing game
    // included, and the option names, whole within their fixed rectangles.
    void captionsFit()
    {
        QFETCH(QString, language);
#ifdef Q_OS_WIN
        // The minimal platform measures with boxes unless it is told to load the
        // system's fonts (-platform minimal:enable_fonts).
        if (QFontDatabase::families().isEmpty())
            QSKIP("the minimal platform has no real fonts here to measure the captions with");
#endif
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/tavelin_") + language));
        // Installed before the window is made, so that its captions are translated from the start.
        QCoreApplication::installTranslator(&translator);
        WindowFixture w;
        w.start([](GameFolder &game) { game.makeDir("Music/Rock"); });
        // The captions are measured against fixed rectangles, so the results mean something only
        // at this size.
        QCOMPARE(w.form->size(), QSize(489, 369));
        QStringList faults;
        // The hint is measured as a single line, against the label's width inside its frame and
        // its full height. It reads the text shown at that moment, so it has to be called after
        // each change of mode.
        const auto checkLabel = [&](const QString &where) {
            auto *hint = w.control<QLabel>("Label1");
            const int width = hint->fontMetrics().horizontalAdvance(hint->text());
            if (width > hint->contentsRect().width() || hint->fontMetrics().height() > hint->height())
                faults << where + QStringLiteral(": \"") + hint->text() + QStringLiteral("\" is ")
                        + QString::number(width) + QStringLiteral(" wide");
        };
        for (const char *mode : {"Option1", "Option2", "Option3", "Option4"}) {
            w.click(mode);
            // findChildren() returns hidden buttons too, so a button is measured in each mode
            // whether or not that mode shows it.
            for (QPushButton *button : w.form->findChildren<QPushButton *>())
                if (!captionFits(button))
                    faults << QLatin1String(mode) + QStringLiteral(": ") + button->objectName()
                            + QStringLiteral(" \"") + button->text() + QLatin1Char('"');
            checkLabel(QLatin1String(mode));
        }
        auto *tree = w.control<QTreeWidget>("TreeView1");
        // The loop above ended in Option4; the tree's mode has to be entered again before its rows
        // can be measured.
        w.click("Option3");
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QRect item = tree->visualItemRect(tree->topLevelItem(i));
            const int text = tree->fontMetrics().horizontalAdvance(tree->topLevelItem(i)->text(0));
            // Keeps 40 pixels of the row free beside the text: in a viewport 200 wide, a name may
            // take up to 160. An empty rectangle means the row is not laid out at all, which
            // counts as a fault too.
            if (item.isEmpty() || text + 40 > tree->viewport()->width())
                faults << QStringLiteral("option \"") + tree->topLevelItem(i)->text(0) + QLatin1Char('"');
        }
        const GameSearch::NotFoundText missing = GameSearch::notFoundText({}, QDir::homePath());
        // The text is handed over and the folder removed before updateMode(), so that the hint
        // measured next is the one for a missing game.
        w.form->setMissingGameText(missing.line, missing.details());
        QVERIFY(QDir(w.game->game()).removeRecursively());
        w.form->updateMode();
        checkLabel(QStringLiteral("no game folder"));
        w.stop();
        // Removed before the final check, which returns on failure, so the next language's row
        // starts without this one. If an earlier check returns, the translator's destructor takes
        // it out.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

// The class is declared in a .cpp file, so the moc output has to be included below it for its
// slots to be known to Qt Test.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
