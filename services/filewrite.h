#pragma once

#include <QByteArrayView>
#include <QString>

class QSaveFile;

// Writes all bytes to an open save file. A short write is retried, so that a
// full disk or a size limit surfaces as the system's own reason. Returns an
// empty string on success, otherwise the reason.
QString writeAll(QSaveFile &file, QByteArrayView bytes);

// Writes the bytes to a new file beside `path` and puts it in the old one's
// place in one step once complete. On failure the old file is left exactly as
// it was, no partial file remains, and the reason is returned; an empty result
// means success. Never creates a folder.
QString replaceFileContents(const QString &path, QByteArrayView bytes);

// Finishes a save file: flushes and checks the last write, then renames it over
// the target. Cancels the save on failure. Returns the reason, empty on success.
QString commitSave(QSaveFile &file);
