#pragma once

#include "media/folderlisting.h"

#include <QString>
#include <QStringList>

// The name a station or TV channel folder is shown under: the game's short
// folder names become readable, a leading "tv" is dropped, the first letter is
// raised. Depends on the folder's own name alone.
QString stationDisplayName(const QString &folderName);

// The stations of a media folder: its sub-folders in name order (case ignored),
// each with its full path and its display name. Hidden folders are left out, and
// so are folders whose names are not valid UTF-8: no path the program could
// import into reaches them. Paths and names are made when asked for, so that a
// list shows a thousand stations without making two thousand strings first.
class StationCatalogue
{
public:
    StationCatalogue() = default;
    explicit StationCatalogue(const QString &mediaFolder);

    qsizetype count() const { return m_folders.count(); }
    QString path(qsizetype i) const;
    QString name(qsizetype i) const;
    QStringList paths() const;
    QStringList names() const;

private:
    QString m_mediaFolder;
    FolderListing m_folders;
};
StationCatalogue buildStationCatalogue(const QString &mediaFolder);
