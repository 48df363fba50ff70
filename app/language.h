#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The languages the program is translated into, as the names of its translation
// files: tavelin_de.qm and so on, built into the program under :/i18n.
QStringList translatedLanguages();

// The language to show: the first of the player's languages (`uiLanguages`, as
// QLocale::uiLanguages() gives them, most wanted first) that the program has,
// "de-AT" taking the German of "de". English is the program's own: a player who
// wants English before any other language gets it, as does the C locale. Empty
// for English.
QString chooseLanguage(const QStringList &uiLanguages, const QStringList &available);

// Whether the player's messages locale is C or POSIX (LC_ALL, LC_MESSAGES, LANG),
// under which the C library ignores LANGUAGE: the program then stays English too.
bool messagesInCLocale();

// Installs into `application` the program's translation and Qt's own
// (qtbase_<language>.qm from Qt's translations folder, for its buttons and
// dialogs) for the player's language, unless that is English. Returns the
// language installed, empty for none. Qt's own is left out quietly when it is
// not installed.
QString installTranslations(QCoreApplication &application);
