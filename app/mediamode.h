#pragma once

#include "game/gamepaths.h"
#include "media/filecopy.h"
#include "media/importrules.h"
#include "media/tracks.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>

class Dialogs;
class ListBox;
class StationListModel;
class TrackListModel;
class QWidget;

// The work of Music and Movies: the station list and the picked station's
// tracks, and Import, Export, Delete and files dropped on the lists. It fills
// the two lists the window made and reads what is on disk into them.
class MediaMode : public QObject
{
    Q_OBJECT

public:
    // `window` owns the dialogs this mode opens.
    MediaMode(Dialogs &dialogs, const GameInUse &game, QWidget *window, ListBox *stationList, ListBox *trackList);

    // Enters Music or Movies: the stations are read again, no station is picked
    // and no track is listed.
    void enter(bool movies);

    // The folders behind the station list, at the same rows.
    QStringList stationPaths() const;
    bool hasPickedStation() const;
    bool hasSelectedTrack() const;

    // How long a copy runs before its progress dialog shows (tests shorten it).
    void setProgressDelay(int milliseconds) { m_progressDelay = milliseconds; }

    // The station list's selection changed: a picked station shows its tracks.
    void stationSelectionChanged();
    void deleteSelectedTrack();
    void importTrack();
    void exportSelectedTrack();
    // Files dropped onto a station, or onto the picked station's tracks.
    // They are named by their bytes (ListBox::filesDropped).
    void filesDroppedOnStation(const QList<QByteArray> &paths, int row);
    void filesDroppedOnTracks(const QList<QByteArray> &paths);

signals:
    // The listed tracks were read again; what the buttons can do may differ.
    void tracksShown();

private:
    void showStationTracks();
    // Lists the station's tracks again and keeps the selected one selected.
    void refreshTracks();
    // The selected track's path as shown; and, only when that text cannot reach
    // the file (a name that is not valid UTF-8), the path's bytes.
    QString selectedTrackPath() const;
    QByteArray selectedTrackNativePath() const;
    // The folder a file dialog of the mode starts in: the one used last for
    // `purpose` ("Import", "Export"), else the player's music or movies folder.
    QString startFolder(const QString &purpose) const;
    void rememberFolder(const QString &purpose, const QString &folder);
    // Copies one after another behind one progress dialog, which is gone again
    // when this returns; a Cancel stops the copy under way and the rest, whose
    // results stay Cancelled.
    struct CopyJob {
        QString source;
        QString target;
        std::function<CopyResult(const CopyProgress &)> copy;
    };
    QList<CopyResult> runCopies(const QList<CopyJob> &jobs);
    struct CopyFailure {
        QString source;
        QString target;
        QString reason;
        bool refused = false; // not copied at all: Import's rules turned it away
    };
    // Copies files, named by their bytes, into the picked station under Import's
    // rules (media/importrules.h), after its questions, and selects the first that
    // came in. What was refused or failed is reported once, at the end.
    void importFiles(const QList<QByteArray> &files);
    // Selects the track of that full path alone and scrolls it into view.
    void selectTrack(const QString &path);
    void warn(const QString &text);

    Dialogs &m_dialogs;
    const GameInUse &m_game; // the window's
    QWidget *m_window;
    ListBox *m_stationList;
    ListBox *m_trackList;
    bool m_movies = false;
    int m_progressDelay = 500;

    StationListModel *m_stationModel; // the stations' folders, rows of m_stationList
    TrackFolder m_tracks;             // files of the picked station
    TrackListModel *m_trackModel;     // rows of m_trackList, read from m_tracks
};
