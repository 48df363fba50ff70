#include "fileremoval.h"

#include "dialogs.h"
#include "messages.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Only spaces are trimmed; tabs and other white space are part of the name.
QString trimSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace

bool fileExists(const QString &path)
{
    const QString trimmed = trimSpaces(path);
    if (trimmed.isEmpty())
        return false;
    const QFileInfo info(trimmed);
    // A dangling link is an entry of its folder too.
    return info.exists() || info.isSymLink();
}

bool removeFile(Dialogs &dialogs, const QString &fileName, bool confirm, qint32 &errNumber,
                QString &errDescription)
{
    errNumber = 0;
    errDescription.clear();
    const QString path = trimSpaces(fileName);
    if (path.isEmpty()) {
        errNumber = -1;
        errDescription = QStringLiteral("No file specified to delete");
        return false;
    }
    if (!fileExists(path))
        return true;
    if (confirm) {
        const QString question =
            path + CR + CR + QStringLiteral("Are you sure you want to delete this file?");
        if (dialogs.message(question, StyleYesNoExclamation, QStringLiteral("  Confirm File Delete"))
            != AnswerYes)
            return true;
    }
    QFile file(path);
    // A read-only file is deleted too: the player has just said so.
    const QFileInfo info(path);
    if (info.isFile() && !info.isSymLink())
        file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    if (!file.remove()) {
        errNumber = qint32(file.error());
        errDescription = file.errorString();
        return false;
    }
    return true;
}
