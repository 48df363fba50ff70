#include "app/mediamode.h"

#include "app/listbox.h"
#include "app/medialists.h"
#include "dialogs/commondialogs.h"
#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "files/fileremoval.h"
#include "game/gamepaths.h"
#include "game/programsettings.h"
#include "media/stations.h"

#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QProgressDialog>
#include <QFile>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <algorithm>

namespace {

// The selected entry of a list, -1 when none is: not Qt's current one, since
// focusing an empty selection makes a row current without the user picking it.
// The lists are single-choice; should several rows ever be selected, the first
// in the list counts.
int selectedRow(const QAbstractItemView *list)
{
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return -1;
    return std::min_element(selected.cbegin(), selected.cend(),
                            [](const QModelIndex &a, const QModelIndex &b) {
                                return a.row() < b.row();
                            })
        ->row();
}

// A message box that is taller than the screen cannot be answered.
constexpr int ListedFailuresAtMost = 20;

QString importFailedText(const QString &station, const QStringList &lines)
{
    QString text = MediaMode::tr("These files were not added to") + CR
        + QDir::toNativeSeparators(station) + CR + CR;
    const qsizetype shown = std::min<qsizetype>(lines.size(), ListedFailuresAtMost);
    for (qsizetype i = 0; i < shown; ++i)
        text += lines.at(i) + CR;
    if (lines.size() > shown)
        text += MediaMode::tr("... and %1 more.").arg(lines.size() - shown) + CR;
    text.chop(1);
    return text;
}

QString refusedText(const QString &source, const QString &reason)
{
    return MediaMode::tr("The file was not added.") + CR + CR + QDir::toNativeSeparators(source)
        + CR + CR + reason;
}

// Where the folder last used for Import or Export is kept, one for each mode.
QString folderKey(bool movies, const QString &purpose)
{
    return (movies ? QStringLiteral("Movies/last") : QStringLiteral("Music/last")) + purpose
        + QStringLiteral("Folder");
}

} // namespace

MediaMode::MediaMode(Dialogs &dialogs, const GameInUse &game, QWidget *window, ListBox *stationList, ListBox *trackList)
    : QObject(window)
    , m_dialogs(dialogs)
    , m_game(game)
    , m_window(window)
    , m_stationList(stationList)
    , m_trackList(trackList)
    , m_stationModel(new StationListModel(this))
    , m_trackModel(new TrackListModel(m_tracks, this))
{
    // The lists read their rows from the folders' listings when they show them:
    // no item per row is made, and every row has the one font, so one row is
    // measured instead of each of a station's thousands of tracks.
    m_stationList->setModel(m_stationModel);
    m_trackList->setModel(m_trackModel);
    m_stationList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_trackList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_stationList->setUniformItemSizes(true);
    m_trackList->setUniformItemSizes(true);
}

void MediaMode::enter(bool movies)
{
    m_movies = movies;
    // Emptying and refilling is not the player picking a station.
    const QSignalBlocker quiet(m_stationList->selectionModel());
    m_trackModel->clear();
    m_stationModel->setCatalogue(
        buildStationCatalogue(movies ? GamePaths::moviesFolder(m_game.path()) : GamePaths::musicFolder(m_game.path())));
}

QStringList MediaMode::stationPaths() const
{
    return m_stationModel->catalogue().paths();
}

bool MediaMode::hasPickedStation() const
{
    return selectedRow(m_stationList) > -1;
}

bool MediaMode::hasSelectedTrack() const
{
    return selectedRow(m_trackList) > -1;
}

void MediaMode::stationSelectionChanged()
{
    if (hasPickedStation())
        showStationTracks();
}

void MediaMode::filesDroppedOnStation(const QList<QByteArray> &paths, int row)
{
    if (row < 0 || row >= m_stationModel->rowCount() || !m_stationList->isVisible())
        return;
    m_stationList->setCurrentIndex(m_stationModel->index(row)); // picks it and lists its tracks
    importFiles(paths);
}

void MediaMode::filesDroppedOnTracks(const QList<QByteArray> &paths)
{
    if (hasPickedStation() && m_trackList->isVisible())
        importFiles(paths);
}

void MediaMode::showStationTracks()
{
    const int station = selectedRow(m_stationList);
    const StationCatalogue &stations = m_stationModel->catalogue();
    m_tracks.path = station >= 0 && station < stations.count() ? stations.path(station) : QString();
    m_tracks.pattern = mediaPattern(m_movies);
    m_trackModel->refresh();
    emit tracksShown();
}

void MediaMode::refreshTracks()
{
    const int selected = selectedRow(m_trackList);
    const QString remembered = selected >= 0 ? m_tracks.shownName(selected) : QString();
    showStationTracks();
    if (selected < 0)
        return;
    for (qsizetype row = 0; row < m_tracks.count(); ++row) {
        if (m_tracks.shownName(row) == remembered) {
            m_trackList->setCurrentIndex(m_trackModel->index(int(row))); // selects it too
            break;
        }
    }
}

QList<CopyResult> MediaMode::runCopies(const QList<CopyJob> &jobs)
{
    QList<CopyResult> results(jobs.size(), CopyResult{CopyResult::Cancelled, {}});
    // The bar moves by bytes over all the files; an empty file counts as one byte.
    QList<qint64> weights;
    qint64 total = 0;
    for (const CopyJob &job : jobs) {
        weights << std::max<qint64>(QFileInfo(job.source).size(), 1);
        total += weights.constLast();
    }
    // Large movies take a while: after half a second a progress dialog offers a
    // Cancel, and the window keeps painting between chunks.
    QProgressDialog progress(QString(), tr("Cancel"), 0, 1000, m_window);
    progress.setWindowTitle(QString::fromLatin1(AppTitle));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(m_progressDelay);
    progress.setAutoReset(false);
    progress.setValue(0);
    qint64 before = 0;
    for (qsizetype i = 0; i < jobs.size() && !progress.wasCanceled(); ++i) {
        const CopyJob &job = jobs.at(i);
        const qint64 weight = weights.at(i);
        progress.setLabelText(
            tr("Copying %1 ...").arg(QFileInfo(job.source).fileName()));
        results[i] = job.copy([&](qint64 done, qint64 size) {
            const qint64 part = size > 0 ? weight * std::clamp<qint64>(done, 0, size) / size : weight;
            progress.setValue(int((before + part) * 1000 / total));
            return !progress.wasCanceled();
        });
        before += weight;
        if (results.at(i).status == CopyResult::Cancelled)
            break;
    }
    // The dialog goes with this scope, its timer too: a warning that follows is
    // never covered by it.
    return results;
}

QString MediaMode::startFolder(const QString &purpose) const
{
    const QString remembered = programSetting(folderKey(m_movies, purpose)).toString();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString standard =
        desktopFolder(m_movies ? QStandardPaths::MoviesLocation : QStandardPaths::MusicLocation);
    if (!standard.isEmpty() && QFileInfo(standard).isDir())
        return standard;
    return QDir::homePath();
}

void MediaMode::rememberFolder(const QString &purpose, const QString &folder)
{
    setProgramSetting(folderKey(m_movies, purpose), folder);
}

void MediaMode::warn(const QString &text)
{
    m_dialogs.message(text, StyleExclamation, QString::fromLatin1(AppTitle));
}

void MediaMode::importTrack()
{
    const QStringList files = chooseFilesToOpen(m_dialogs, m_window, mediaFilter(m_tracks.pattern),
                                                mediaExtension(m_tracks.pattern),
                                                startFolder(QStringLiteral("Import")));
    if (files.isEmpty())
        return;
    rememberFolder(QStringLiteral("Import"), QFileInfo(files.constFirst()).absolutePath());
    QList<QByteArray> nativeFiles;
    for (const QString &file : files)
        nativeFiles << QFile::encodeName(file);
    importFiles(nativeFiles);
}

void MediaMode::importFiles(const QList<QByteArray> &files)
{
    const QString station = m_tracks.path;
    // Every question is answered before the first copy starts.
    const ImportPlan plan = planImport(files, station, mediaExtension(m_tracks.pattern), m_dialogs);
    QList<CopyFailure> failures;
    for (const ImportPlan::Refusal &refusal : plan.refused)
        failures.append({refusal.source, refusal.target, refusal.reason, true});
    QList<CopyJob> jobs;
    for (const ImportPlan::Copy &copy : plan.copies) {
        jobs.append({QFile::decodeName(copy.source), copy.target,
                     [copy](const CopyProgress &progress) { return copyIntoStation(copy, progress); }});
    }
    const QList<CopyResult> results = runCopies(jobs);
    QString firstImported;
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        if (results.at(i).ok()) {
            if (firstImported.isEmpty())
                firstImported = jobs.at(i).target;
        } else if (results.at(i).status == CopyResult::Failed) {
            failures.append({jobs.at(i).source, jobs.at(i).target, results.at(i).reason});
        }
    }
    refreshTracks();
    // One action, one highlight: the first file that came in.
    if (!firstImported.isEmpty())
        selectTrack(firstImported);
    if (failures.size() == 1) {
        const CopyFailure &failure = failures.constFirst();
        // A file that was never copied is not a copy that failed.
        warn(failure.refused ? refusedText(failure.source, failure.reason)
                             : copyFailedText(failure.source, failure.target, failure.reason));
    } else if (!failures.isEmpty()) {
        QStringList lines;
        for (const CopyFailure &failure : std::as_const(failures))
            lines << QDir::toNativeSeparators(failure.source) + QStringLiteral(": ") + failure.reason;
        warn(importFailedText(station, lines));
    }
}

void MediaMode::selectTrack(const QString &path)
{
    const int rows = int(std::min<qsizetype>(m_tracks.count(), m_trackModel->rowCount()));
    for (int i = 0; i < rows; ++i) {
        if (m_tracks.fullPath(i) != path)
            continue;
        const QModelIndex index = m_trackList->model()->index(i, 0);
        m_trackList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        m_trackList->scrollTo(index);
        return;
    }
}

QString MediaMode::selectedTrackPath() const
{
    const int track = selectedRow(m_trackList);
    return track >= 0 && track < m_tracks.count() ? m_tracks.fullPath(track) : QString();
}

QByteArray MediaMode::selectedTrackNativePath() const
{
    const int track = selectedRow(m_trackList);
    return track >= 0 && track < m_tracks.count() && !m_tracks.isExact(track)
        ? m_tracks.nativePath(track)
        : QByteArray();
}

void MediaMode::exportSelectedTrack()
{
    const QString source = selectedTrackPath();
    if (source.isEmpty())
        return;
    const QByteArray nativeSource = selectedTrackNativePath();
    // The track's own name is proposed, in the folder used last.
    QString filter = mediaFilter(m_tracks.pattern);
    qint32 flags = 0;
    QString fileName = QFileInfo(source).fileName();
    QString fileTitle;
    if (!showOpenSaveDialog(m_dialogs, m_window, flags, fileName, fileTitle,
                            mediaExtension(m_tracks.pattern), QString(), filter,
                            startFolder(QStringLiteral("Export")), false))
        return;
    rememberFolder(QStringLiteral("Export"), QFileInfo(fileName).absolutePath());
    const CopyResult copied = runCopies({{source, fileName, [&](const CopyProgress &progress) {
                                              return nativeSource.isEmpty()
                                                  ? copyFileReplacing(source, fileName, progress)
                                                  : copyNativeFileReplacing(nativeSource, fileName,
                                                                            progress);
                                          }}})
                                  .constFirst();
    if (copied.status == CopyResult::Failed)
        warn(copyFailedText(source, fileName, copied.reason));
}

void MediaMode::deleteSelectedTrack()
{
    const QString path = selectedTrackPath();
    if (path.isEmpty())
        return;
    const QByteArray nativePath = selectedTrackNativePath();
    qint32 errNumber = 0;
    QString errDescription;
    const bool listChanged = nativePath.isEmpty()
        ? removeFile(m_dialogs, path, true, errNumber, errDescription)
        : removeNativeFile(m_dialogs, nativePath, true, errNumber, errDescription);
    if (listChanged) {
        refreshTracks();
        return;
    }
    // Only a failure after the player's Yes gets here.
    warn(deleteFailedText(path, errDescription));
}
