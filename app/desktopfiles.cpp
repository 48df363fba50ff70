// Writes the desktop entry or the AppStream metainfo with every language's
// texts beside the English ones, taken from the program's own translations, so
// that a translator edits one file per language.
//
// Usage: tavelin_desktopfiles ENGLISH_FILE OUTPUT_FILE
// A translatable line of the desktop entry is "GenericName=", "Comment=" or
// "Keywords=" with its English text; of the metainfo, a <summary>, <p> or <li>
// element on one line. Each such text must be one of DesktopTexts, so that no
// English text goes untranslated unseen: the build fails otherwise.
#include "app/desktoptexts.h"
#include "app/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTranslator>
#include <cstdio>
#include <map>
#include <memory>

namespace {

QString escapedXml(const QString &text)
{
    return text.toHtmlEscaped().replace(QLatin1String("&quot;"), QLatin1String("\""));
}

QString unescapedXml(QString text)
{
    return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

int fail(const QString &text)
{
    std::fprintf(stderr, "tavelin_desktopfiles: %s\n", qPrintable(text));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return fail(QStringLiteral("usage: tavelin_desktopfiles ENGLISH_FILE OUTPUT_FILE"));
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly))
        return fail(in.fileName() + QStringLiteral(": ") + in.errorString());
    const QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));

    QSet<QString> known;
    for (const char *text : DesktopTexts)
        known.insert(QString::fromUtf8(text));
    std::map<QString, std::unique_ptr<QTranslator>> translators;
    for (const QString &language : translatedLanguages()) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral(":/i18n/tavelin_") + language))
            return fail(QStringLiteral("no translation ") + language);
        translators.emplace(language, std::move(translator));
    }

    static const QRegularExpression desktopLine(QStringLiteral("^(GenericName|Comment|Keywords)=(.*)$"));
    static const QRegularExpression xmlLine(QStringLiteral("^(\\s*)<(summary|p|li)>(.*)</\\2>\\s*$"));
    QSet<QString> used;
    QStringList out;
    for (const QString &line : lines) {
        out << line;
        const QRegularExpressionMatch desktop = desktopLine.match(line);
        const QRegularExpressionMatch xml = xmlLine.match(line);
        if (!desktop.hasMatch() && !xml.hasMatch())
            continue;
        const QString english = desktop.hasMatch() ? desktop.captured(2) : unescapedXml(xml.captured(3));
        if (!known.contains(english))
            return fail(in.fileName() + QStringLiteral(": not among the translated texts: ") + english);
        used.insert(english);
        for (const auto &[language, translator] : translators) {
            const QString text = translator->translate("Desktop", english.toUtf8().constData());
            if (text.isEmpty() || text == english)
                continue;
            if (desktop.hasMatch())
                out << desktop.captured(1) + QLatin1Char('[') + language + QStringLiteral("]=") + text;
            else
                out << xml.captured(1) + QLatin1Char('<') + xml.captured(2) + QStringLiteral(" xml:lang=\"")
                        + language + QStringLiteral("\">")
                        + escapedXml(text) + QStringLiteral("</") + xml.captured(2) + QLatin1Char('>');
        }
    }
    if (used.isEmpty())
        return fail(in.fileName() + QStringLiteral(": no text to translate"));

    QSaveFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out.join(QLatin1Char('\n')).toUtf8()) < 0
        || !file.commit())
        return fail(file.fileName() + QStringLiteral(": ") + file.errorString());
    return 0;
}
