#pragma once

#include <QString>
#include <QStringList>

// What a mode's tracks are: "*.mp3" in Music, "*.avi" in Movies.
QString mediaPattern(bool movies);
// The pattern's extension: "mp3" or "avi".
QString mediaExtension(const QString &pattern);
// The dialogs' one file type: "MP3 Files (*.mp3)|*.mp3".
QString mediaFilter(const QString &pattern);

// A track as the list shows it: the file name without its last extension.
QString trackShownName(const QString &fileName);

// The files of one station that match the mode's pattern (case ignored), in
// name order (case ignored), without hidden files and without anything that is
// not a regular file. Holds bare names; the folder is kept beside them.
class TrackFolder
{
public:
    QString path;
    QString pattern;

    // Reads the folder again. A folder that is missing or unreadable has no files.
    void refresh();

    qsizetype count() const { return m_names.size(); }
    const QStringList &names() const { return m_names; }
    QString fullPath(qsizetype i) const { return path + QLatin1Char('/') + m_names.at(i); }

private:
    QStringList m_names;
};
