#pragma once

#include <QString>

class Dialogs;

// True when the path, with leading and trailing spaces removed, is not empty
// and names an existing file or folder (hidden ones included).
bool FileExists(const QString &path);

// Deletes one file, after asking the player when Confirm is true. Returns true
// when nothing went wrong: the file was deleted, the player answered No, or
// there was no such file. Failures are handed back, never shown: ErrNumber -1
// with "No file specified to delete" for an empty path, otherwise the failure's
// number and the system's reason.
bool RemoveFile(Dialogs &dialogs, const QString &FileName, bool Confirm, qint32 &ErrNumber,
                QString &ErrDescription);
