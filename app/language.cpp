/*
 * Finds the language for the program's messages and installs the translators for it.
 * installTranslations() drives the rest: a C locale ends it at once, otherwise chooseLanguage()
 * matches the wanted languages against the names translatedLanguages() reads from the resource
 * folder. An empty name stands for the untranslated English.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QLatin1String Prefix("tavelin_");
const QLatin1String Folder(":/i18n");

} // namespace

QStringList translatedLanguages()
{
    QStringList languages;
    const QStringList files =
        QDir(Folder).entryList({Prefix + QLatin1String("*.qm")}, QDir::Files, QDir::Name);
    // "tavelin_pt_BR.qm" loses its prefix and the three characters of ".qm", leaving "pt_BR".
    for (const QString &file : files)
        languages << file.mid(Prefix.size()).chopped(3);
    return languages;
}

QString chooseLanguage(const QStringList &uiLanguages, const QStringList &available)
{
    for (const QString &wanted : uiLanguages) {
        // "pt-BR" names the file tavelin_pt_BR; "de-Latn-AT" falls back to "de".
        const QString full = QString(wanted).replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = full.section(QLatin1Char('_'), 0, 0).toLower();
        // Ends the whole search: with "en-GB" before "de", German is not tried even if available.
        if (language == QLatin1String("en") || language == QLatin1String("c")
            || language == QLatin1String("posix"))
            return {};
        for (const QString &name : {full, language}) {
            if (available.contains(name))
                return name;
        }
    }
    return {};
}

bool messagesInCLocale()
{
    // The first variable that is not empty decides: LC_ALL=de_DE.UTF-8 outweighs LANG=C.
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (value.isEmpty())
            continue;
        return value == "C" || value == "POSIX" || value.startsWith("C.");
    }
    return true;
}

QString installTranslations(QCoreApplication &application)
{
    if (messagesInCLocale())
        return {};
    const QString language = chooseLanguage(QLocale().uiLanguages(), translatedLanguages());
    if (language.isEmpty())
        return {};
    auto *own = new QTranslator(&application);
    // On failure Qt's translation is not tried either, so its dialogs don't differ in language
    // from the program.
    if (!own->load(Prefix + language, Folder) || !QCoreApplication::installTranslator(own)) {
        delete own;
        return {};
    }
    auto *qt = new QTranslator(&application);
    if (qt->load(QLatin1String("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return language;
}
