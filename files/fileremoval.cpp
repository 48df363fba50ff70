#include "files/fileremoval.h"

#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "files/fileread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

namespace {

bool playerSaysYes(Dialogs &dialogs, const QString &path)
{
    const QString question =
        path + CR + CR + QCoreApplication::translate("Files", "Are you sure you want to delete this file?");
    return dialogs.message(question, StyleYesNoExclamation,
                           QCoreApplication::translate("Files", "  Confirm File Delete"))
        == AnswerYes;
}

} // namespace

bool removeFile(Dialogs &dialogs, const QString &fileName, bool confirm, qint32 &errNumber,
                QString &errDescription)
{
    errNumber = 0;
    errDescription.clear();
    const QString path = trimSpaces(fileName);
    if (path.isEmpty()) {
        errNumber = -1;
        errDescription = QCoreApplication::translate("Files", "No file specified to delete");
        return false;
    }
    if (!fileExists(path))
        return true;
    if (confirm && !playerSaysYes(dialogs, path))
        return true;
    QFile file(path);
#ifdef Q_OS_WIN
    // A read-only file is deleted too: the player has just said so. Only Windows
    // refuses to delete one; elsewhere deleting is up to the folder's rights, and
    // the file's own mode is left alone (a hard link shares it with another name).
    const QFileInfo info(path);
    if (info.isFile() && !info.isSymLink())
        file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
#endif
    if (!file.remove()) {
        errNumber = qint32(file.error());
        errDescription = file.errorString();
        return false;
    }
    return true;
}

bool removeNativeFile(Dialogs &dialogs, const QByteArray &nativeFileName, bool confirm,
                      qint32 &errNumber, QString &errDescription)
{
    const QString path = QFile::decodeName(nativeFileName);
#ifdef Q_OS_UNIX
    if (QFile::encodeName(path) == nativeFileName)
        return removeFile(dialogs, path, confirm, errNumber, errDescription);
    // The same steps on the bytes; such a name has no spaces to trim.
    errNumber = 0;
    errDescription.clear();
    struct stat st;
    if (::lstat(nativeFileName.constData(), &st) != 0)
        return true;
    if (confirm && !playerSaysYes(dialogs, path))
        return true;
    if (::unlink(nativeFileName.constData()) != 0) {
        errNumber = qint32(QFileDevice::RemoveError);
        errDescription = qt_error_string(errno);
        return false;
    }
    return true;
#else
    // Elsewhere every name the system gives is valid text.
    return removeFile(dialogs, path, confirm, errNumber, errDescription);
#endif
}

PlainFileRemoval removePlainFile(const QString &path)
{
    const ResolvedPath target = resolveLinks(path);
    PlainFileRemoval done{target.path, {}};
    if (target.error != 0) {
        done.reason = qt_error_string(target.error);
        return done;
    }
    switch (target.kind) {
    case FileKind::Missing:
        return done;
    case FileKind::Regular:
        break;
    default:
        done.reason = notPlainFileText(target.kind);
        return done;
    }
#ifdef Q_OS_UNIX
    // The name is looked at again as it goes: only a plain file is removed, even
    // if something else took its place meanwhile.
    const QByteArray name = QFile::encodeName(target.path);
    struct stat st;
    if (::lstat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        done.reason = S_ISLNK(st.st_mode)
            ? QCoreApplication::translate("Files", "It changed while it was removed.")
            : notPlainFileText(resolveLinks(target.path).kind);
        return done;
    }
    if (::unlink(name.constData()) != 0 && errno != ENOENT)
        done.reason = qt_error_string(errno);
#else
    QFile file(target.path);
    file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    if (!file.remove() && QFileInfo::exists(target.path))
        done.reason = file.errorString();
#endif
    return done;
}

QString deleteFailedText(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("Files", "The file could not be deleted.") + CR + CR
        + QDir::toNativeSeparators(path) + CR + CR + reason;
}
