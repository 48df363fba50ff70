#pragma once

#include <QString>
#include <QStringList>

// The name a station or TV channel folder is shown under: the game's short
// folder names become readable, a leading "tv" is dropped, the first letter is
// raised. Depends on the folder's own name alone.
QString stationDisplayName(const QString &folderName);

// The stations of a media folder: its sub-folders in name order (case ignored),
// as full paths and, at the same index, as display names.
struct StationCatalogue {
    QStringList paths;
    QStringList names;
};
StationCatalogue buildStationCatalogue(const QString &mediaFolder);

// Sorts names ascending, case ignored (ties in their byte order, so the order
// is the same on every run).
void sortNamesIgnoringCase(QStringList &names);
