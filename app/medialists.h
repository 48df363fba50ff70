#pragma once

#include "media/stations.h"
#include "media/tracks.h"

#include <QAbstractListModel>

// The rows of the station list: a row's text is made when the list shows it, so
// that filling the list costs no more than reading the folder.
class StationListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void setCatalogue(StationCatalogue catalogue);
    const StationCatalogue &catalogue() const { return m_catalogue; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    StationCatalogue m_catalogue;
};

// The rows of the track list: the shown names of a station's files, read from
// the TrackFolder the media mode keeps, made when the list shows them.
class TrackListModel : public QAbstractListModel
{
public:
    TrackListModel(TrackFolder &tracks, QObject *parent);

    // Reads the folder again and shows its tracks.
    void refresh();
    // Shows no tracks; the folder keeps what it read.
    void clear();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    TrackFolder &m_tracks;
    int m_rows = 0;
};
