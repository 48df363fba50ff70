#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <utility>

// The texts lupdate finds in the program's code, (context, source) pairs, read
// from a .ts file.
inline QSet<std::pair<QString, QString>> sourceTexts(const QString &tsPath)
{
    QSet<std::pair<QString, QString>> texts;
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString context;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            texts.insert({context, xml.readElementText()});
    }
    return texts;
}

// A translation into no language: every text that lupdate finds in the code comes
// out as itself between marks. A text shown without the marks has not gone
// through tr() (or went through it where lupdate cannot see it, so that no
// translator would ever get it).
class PseudoTranslator : public QTranslator
{
public:
    static constexpr char16_t Open = u'\u27E6';
    static constexpr char16_t Close = u'\u27E7';

    explicit PseudoTranslator(QSet<std::pair<QString, QString>> texts) : m_texts(std::move(texts)) {}

    QString translate(const char *context, const char *source, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!source)
            return {};
        const QString text = QString::fromUtf8(source);
        if (!m_texts.contains({QString::fromUtf8(context), text}))
            return {};
        return QChar(Open) + text + QChar(Close);
    }
    bool isEmpty() const override { return m_texts.isEmpty(); }

private:
    QSet<std::pair<QString, QString>> m_texts;
};

// What is left of a text shown under the pseudo-translation once its marked
// parts, the texts that are never translated (`untranslated`: file and folder
// names, the program's name …) and the lines that are paths are taken out;
// empty when nothing but punctuation, digits and spaces is left.
inline QString unmarkedText(const QString &shown, QStringList untranslated)
{
    QString outside;
    int depth = 0;
    for (const QChar c : shown) {
        if (c == QChar(PseudoTranslator::Open))
            ++depth;
        else if (c == QChar(PseudoTranslator::Close))
            depth = std::max(0, depth - 1);
        else if (depth == 0)
            outside += c;
    }
    // The longest first, so that a name inside another is not cut out of it.
    std::sort(untranslated.begin(), untranslated.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &name : std::as_const(untranslated))
        outside.remove(name);
    // Lines that are paths: the places the search looked in, files that failed
    // ("~/…", "/…", and Windows' "C:\…" or "\…").
    outside.replace(QChar(13), QLatin1Char('\n'));
    outside.remove(QRegularExpression(QStringLiteral("^([~/\\\\]|[A-Za-z]:[\\\\/])[^\\n\\r]*"),
                                      QRegularExpression::MultilineOption));
    const bool anyLetter = std::any_of(outside.cbegin(), outside.cend(),
                                       [](QChar c) { return c.isLetter(); });
    return anyLetter ? outside.trimmed() : QString();
}
