/*
 * Serves two flat lists on demand: a view asks for the row count, then for the text of the rows it
 * shows, and each change of rows is wrapped in a model reset, which also drops the view's
 * selection.
 */
#include "app/medialists.h"

void StationListModel::setCatalogue(StationCatalogue catalogue)
{
    beginResetModel();
    m_catalogue = std::move(catalogue);
    endResetModel();
}

int StationListModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent counts 0.
    return parent.isValid() ? 0 : int(m_catalogue.count());
}

QVariant StationListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return m_catalogue.name(index.row());
}

TrackListModel::TrackListModel(TrackFolder &tracks, QObject *parent)
    : QAbstractListModel(parent)
    , m_tracks(tracks)
{
}

void TrackListModel::refresh()
{
    beginResetModel();
    // Read inside the reset, because the names behind the listed rows change here.
    m_tracks.refresh();
    m_rows = int(m_tracks.count());
    endResetModel();
}

void TrackListModel::clear()
{
    // An empty list stays as it is: a reset would lay it out and paint it again.
    if (m_rows == 0)
        return;
    beginResetModel();
    m_rows = 0;
    endResetModel();
}

int TrackListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant TrackListModel::data(const QModelIndex &index, int role) const
{
    // After clear() even row 0 fails this check, though m_tracks may still hold its name.
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return m_tracks.shownName(index.row());
}
