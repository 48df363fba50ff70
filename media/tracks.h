#pragma once

#include "media/folderlisting.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a mode's tracks are: "*.mp3" in Music, "*.avi" in Movies.
QString mediaPattern(bool movies);
// The pattern's extension: "mp3" or "avi".
QString mediaExtension(const QString &pattern);
// The dialogs' one file type: "MP3 Files (*.mp3)|*.mp3".
QString mediaFilter(const QString &pattern);

// The files of one station that match the mode's pattern (case ignored), in
// name order (case ignored), without hidden files and without anything that is
// not a regular file. Holds bare names; the folder is kept beside them.
//
// A name that is not valid UTF-8 is listed too, shown with U+FFFD where its bytes
// are not text; Qt's file classes cannot reach such a file by its shown name, so
// isExact() tells which names need nativePath().
class TrackFolder
{
public:
    QString path;
    QString pattern; // "*." and the extension

    // Reads the folder again. A folder that is missing or unreadable has no files.
    void refresh();

    qsizetype count() const { return m_files.count(); }
    // The bare names, and the names as the track list shows them.
    QStringList names() const;
    QString shownName(qsizetype i) const;
    QStringList shownNames() const;
    QString fullPath(qsizetype i) const { return path + QLatin1Char('/') + m_files.name(i); }
    bool isExact(qsizetype i) const { return m_files.isExact(i); }
    // The path as the system names the file, whatever its name's bytes (only
    // Unix gives names that are not exact).
    QByteArray nativePath(qsizetype i) const;

private:
    FolderListing m_files;
    qsizetype m_suffixSize = 0; // of "." and the extension
};
