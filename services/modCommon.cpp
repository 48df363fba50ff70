#include "modCommon.h"

#include "dialogs.h"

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

bool FileExists(const QString &path)
{
    const QString trimmed = trimSpaces(path);
    if (trimmed.isEmpty())
        return false;
    const QFileInfo info(trimmed);
    // A dangling link is an entry of its folder too.
    return info.exists() || info.isSymLink();
}

bool RemoveFile(Dialogs &dialogs, const QString &FileName, bool Confirm, qint32 &ErrNumber,
                QString &ErrDescription)
{
    ErrNumber = 0;
    ErrDescription.clear();
    const QString path = trimSpaces(FileName);
    if (path.isEmpty()) {
        ErrNumber = -1;
        ErrDescription = QStringLiteral("No file specified to delete");
        return false;
    }
    if (!FileExists(path))
        return true;
    if (Confirm) {
        const QString question =
            path + CR + CR + QStringLiteral("Are you sure you want to delete this file?");
        if (dialogs.message(question, MB_YesNoExclamation, QStringLiteral("  Confirm File Delete"))
            != IDYES)
            return true;
    }
    QFile file(path);
    // A read-only file is deleted too: the player has just said so.
    const QFileInfo info(path);
    if (info.isFile() && !info.isSymLink())
        file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    if (!file.remove()) {
        ErrNumber = qint32(file.error());
        ErrDescription = file.errorString();
        return false;
    }
    return true;
}
