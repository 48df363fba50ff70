#pragma once

#include <QString>

class Dialogs;

// True when the path, with leading and trailing spaces removed, is not empty
// and names an existing file or folder (hidden ones included).
bool fileExists(const QString &path);

// Deletes one file, after asking the player when confirm is true. Returns true
// when nothing went wrong: the file was deleted, the player answered No, or
// there was no such file. Failures are handed back, never shown: errNumber -1
// with "No file specified to delete" for an empty path, otherwise the failure's
// number and the system's reason.
bool removeFile(Dialogs &dialogs, const QString &fileName, bool confirm, qint32 &errNumber,
                QString &errDescription);

// The same for a file named by the bytes the system gives (QFile::encodeName's
// form): on Unix a name that is not valid UTF-8 has no QString that reaches it.
// The question shows the name decoded, with U+FFFD for such bytes.
bool removeNativeFile(Dialogs &dialogs, const QByteArray &nativeFileName, bool confirm,
                      qint32 &errNumber, QString &errDescription);

// What removing a file behind links did.
struct PlainFileRemoval {
    QString path;   // the file acted on: behind a link, its target
    QString reason; // why it was not removed; empty when it is gone or was never there
    bool ok() const { return reason.isEmpty(); }
};

// Removes the plain file at the path or, when the path is a link, the plain file
// it leads to; the link stays. Anything else there (a folder, a pipe, a device,
// a socket) is left as it is, and the reason says why. Nothing there is no
// failure.
PlainFileRemoval removePlainFile(const QString &path);

// The warning shown when a deletion the player confirmed fails.
QString deleteFailedText(const QString &path, const QString &reason);
