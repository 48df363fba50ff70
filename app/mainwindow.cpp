#include "mainwindow.h"

#include "backgroundbitmap.h"
#include "commondialogs.h"
#include "dialogs.h"
#include "fileremoval.h"
#include "gamepaths.h"
#include "medialists.h"
#include "messages.h"
#include "optioncatalogue.h"
#include "stations.h"

#include <QButtonGroup>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QItemSelectionModel>
#include <QListView>
#include <QPixmap>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <algorithm>

namespace {

const QString HintMusic = QStringLiteral("Use these buttons to add music files to the game.");
const QString HintMovies =
    QStringLiteral("Use these buttons to add movie files to the game's televisions.");
const QString HintTweak = QStringLiteral("Use these options to change how the game runs.");
const QString HintBodyShop =
    QStringLiteral("Press \"F5\" in \"The Sims 2 Body Shop\" to use the selected colour.");

QString aboutText()
{
    return QStringLiteral("Tavelin") + CR + CR
        + QStringLiteral("Music, movies, start-up options and the Body Shop background, "
                         "kept in order for your game.")
        + CR + CR + QStringLiteral("Made by the Tavelin project:") + CR
        + QStringLiteral("https://tavelin.example.org/") + CR + CR
        + QStringLiteral("Please do not redistribute this program without permission.");
}

// The selected entry of a list, -1 when none is: not Qt's current one, since
// focusing an empty selection makes a row current without the user picking it.
int selectedRow(const QAbstractItemView *list)
{
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

} // namespace

MainWindow::MainWindow(Dialogs &dialogs, QWidget *parent)
    : QWidget(parent)
    , dialogs(dialogs)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(AppTitle));
    // Fixed single border: no resizing, no maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidthTwips / TwipsPerPixel, ClientHeightTwips / TwipsPerPixel);

    buildControls();

    buttonStateTimer.setObjectName(QStringLiteral("Timer1"));
    buttonStateTimer.setSingleShot(true);
    buttonStateTimer.setInterval(0);
    connect(&buttonStateTimer, &QTimer::timeout, this, &MainWindow::updateButtonStates);
    buttonStateTimer.start();
}

MainWindow::~MainWindow() = default;

template<typename T>
T *MainWindow::make(T *&slot)
{
    slot = new T(this);
    return slot;
}

void MainWindow::buildControls()
{
    using enum Mode;
    const Modes all = {Music, Movies, Tweak, BodyShop};
    const Modes media = {Music, Movies};

    // In the order of the tab chain. The media buttons stay shown in every mode:
    // in Tweak and Body Shop they lie covered, and disabled, under that mode's
    // buttons.
    controls = {
        // object name, widget, caption, twips rectangle, stack level, focus, shown in
        {"List2", make(stationList), nullptr, {120, 600, 7095, 1860}, 5, true, media},
        {"List3", make(trackList), nullptr, {120, 2520, 7095, 2025}, 6, true, media},
        {"Command1", make(deleteButton), "Delete", {4920, 4680, 2295, 375}, 7, true, all},
        {"Command2", make(importButton), "Import", {120, 4680, 2295, 375}, 8, true, all},
        {"Command3", make(exportButton), "Export", {2520, 4680, 2295, 375}, 9, true, all},
        {"Option1", make(musicButton), "Music", {120, 120, 1695, 375}, 4, true, all},
        {"Option2", make(moviesButton), "Movies", {1920, 120, 1695, 375}, 3, true, all},
        {"Option3", make(tweakButton), "Tweak", {3720, 120, 1695, 375}, 2, true, all},
        {"Command5", make(restoreDefaultsButton), "Restore Defaults", {120, 4680, 2295, 375}, 11, true, {Tweak}},
        {"Command7", make(deselectAllButton), "Deselete All", {4920, 4680, 2295, 375}, 12, true, {Tweak}},
        {"Command8", make(selectAllButton), "Select All", {2520, 4680, 2295, 375}, 13, true, {Tweak}},
        {"Option4", make(bodyShopButton), "Body Shop", {5520, 120, 1695, 375}, 1, true, all},
        {"Picture1", make(previewFrame), nullptr, {120, 600, 7095, 3975}, 10, false, {BodyShop}},
        {"Command4", make(changeColourButton), "Change Colour", {2520, 4680, 2295, 375}, 14, true, {BodyShop}},
        {"Command6", make(restoreDefaultButton), "Restore Default", {120, 4680, 2295, 375}, 15, true, {BodyShop}},
        {"Label1", make(hintLabel), nullptr, {120, 5160, 7095, 255}, 0, false, all},
        {"TreeView1", make(optionTree), nullptr, {120, 600, 7095, 3975}, 16, true, {Tweak}},
        {"Command9", make(aboutButton), "About...", {4920, 4680, 2295, 375}, 17, true, {BodyShop}},
    };

    QWidget *previousInChain = nullptr;
    for (const Control &c : std::as_const(controls)) {
        c.widget->setObjectName(QLatin1String(c.objectName));
        c.widget->setGeometry(c.twips.left() / TwipsPerPixel, c.twips.top() / TwipsPerPixel,
                              c.twips.width() / TwipsPerPixel, c.twips.height() / TwipsPerPixel);
        if (auto *button = qobject_cast<QPushButton *>(c.widget)) {
            button->setText(QLatin1String(c.caption));
            button->setAutoDefault(false);
        }
        if (c.takesFocus) {
            if (previousInChain)
                setTabOrder(previousInChain, c.widget);
            previousInChain = c.widget;
        }
    }
    // Stacking order: a control covers every control of a lower level that it
    // overlaps.
    QList<const Control *> byLevel;
    for (const Control &c : std::as_const(controls))
        byLevel << &c;
    std::sort(byLevel.begin(), byLevel.end(),
              [](const Control *a, const Control *b) { return a->stackLevel < b->stackLevel; });
    for (const Control *c : std::as_const(byLevel))
        c->widget->raise();

    // The lists read their rows from the folders' listings when they show them:
    // no item per row is made, and every row has the one font, so one row is
    // measured instead of each of a station's thousands of tracks.
    stationModel = new StationListModel(this);
    trackModel = new TrackListModel(tracks, this);
    stationList->setModel(stationModel);
    trackList->setModel(trackModel);
    stationList->setSelectionMode(QAbstractItemView::SingleSelection);
    trackList->setSelectionMode(QAbstractItemView::SingleSelection);
    stationList->setUniformItemSizes(true);
    trackList->setUniformItemSizes(true);

    previewFrame->setFrameShape(QFrame::Panel);
    previewFrame->setFrameShadow(QFrame::Sunken);
    previewFrame->setAutoFillBackground(true);
    preview = new QLabel(previewFrame);
    preview->setObjectName(QStringLiteral("Image1"));
    preview->setGeometry(previewFrame->contentsRect());
    preview->setScaledContents(true);

    optionTree->setHeaderHidden(true);
    optionTree->setRootIsDecorated(false);
    optionTree->setColumnCount(1);

    // The four option buttons are one exclusive group, drawn as push buttons that
    // stay pressed while selected; a button's id is its mode.
    modeGroup = new QButtonGroup(this);
    modeGroup->setExclusive(true);
    for (auto [button, mode] : {std::pair{musicButton, Music}, {moviesButton, Movies},
                                {tweakButton, Tweak}, {bodyShopButton, BodyShop}}) {
        button->setCheckable(true);
        modeGroup->addButton(button, int(mode));
    }
    musicButton->setChecked(true);
    for (const Control &c : std::as_const(controls))
        c.widget->setVisible(c.shownIn.contains(Music));

    connect(modeGroup, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            updateMode();
    });
    connect(aboutButton, &QPushButton::clicked, this, &MainWindow::showAbout);
    connect(deleteButton, &QPushButton::clicked, this, &MainWindow::deleteSelectedTrack);
    connect(importButton, &QPushButton::clicked, this, &MainWindow::importTrack);
    connect(exportButton, &QPushButton::clicked, this, &MainWindow::exportSelectedTrack);
    connect(changeColourButton, &QPushButton::clicked, this, &MainWindow::changeColour);
    connect(restoreDefaultButton, &QPushButton::clicked, this,
            &MainWindow::restoreDefaultBackground);
    connect(stationList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (selectedRow(stationList) > -1)
            showStationTracks();
        buttonStateTimer.start();
    });
    connect(trackList->selectionModel(), &QItemSelectionModel::selectionChanged,
            &buttonStateTimer, qOverload<>(&QTimer::start));
    connect(restoreDefaultsButton, &QPushButton::clicked, this,
            &MainWindow::restoreDefaultOptions);
    connect(deselectAllButton, &QPushButton::clicked, this, &MainWindow::deselectAllOptions);
    connect(selectAllButton, &QPushButton::clicked, this, &MainWindow::selectAllOptions);
    // Only the player's toggles reach this: every mark the program sets is set
    // with the tree's signals blocked.
    connect(optionTree, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem *item, int) { toggleOption(item); });
}

void MainWindow::load()
{
    updateMode();
}

QStringList MainWindow::stationPaths() const
{
    return stationModel->catalogue().paths();
}

Mode MainWindow::mode() const
{
    return Mode(modeGroup->checkedId());
}

void MainWindow::updateMode()
{
    const Mode current = mode();
    for (const Control &c : std::as_const(controls))
        c.widget->setVisible(c.shownIn.contains(current));

    // Then the entered mode is rebuilt from what is on disk now.
    switch (current) {
    case Mode::BodyShop:
        hintLabel->setText(HintBodyShop);
        reloadPreview();
        break;
    case Mode::Tweak:
        hintLabel->setText(HintTweak);
        // A file that cannot be read gives no lines: every option shows its default.
        cheatLines.load(GameLocation::cheatFile());
        buildOptionTree();
        break;
    case Mode::Music:
    case Mode::Movies: {
        const bool movies = current == Mode::Movies;
        hintLabel->setText(movies ? HintMovies : HintMusic);
        // Emptying and refilling is not the player picking a station.
        const QSignalBlocker quiet(stationList->selectionModel());
        trackModel->clear();
        stationModel->setCatalogue(buildStationCatalogue(
            movies ? GameLocation::moviesFolder() : GameLocation::musicFolder()));
        break;
    }
    }
    buttonStateTimer.start();
}

void MainWindow::showAbout()
{
    dialogs.message(aboutText(), StyleInformation, QString::fromLatin1(AppTitle));
}

void MainWindow::reloadPreview()
{
    // Clear first, so that a missing or unreadable file leaves the preview empty.
    preview->clear();
    // Read the file itself each time: QPixmap::load would answer from its cache
    // for a file rewritten within the same second.
    const QImage picture(GameLocation::backgroundBitmap());
    if (!picture.isNull())
        preview->setPixmap(QPixmap::fromImage(picture));
}

void MainWindow::changeColour()
{
    const std::optional<QColor> colour = chooseColour(dialogs, this);
    if (!colour)
        return;
    const QString path = GameLocation::backgroundBitmap();
    const QString failure = writeBackgroundBitmap(path, rgbValue(*colour));
    if (!failure.isEmpty()) {
        warn(backgroundSaveFailedText(path, failure));
        return;
    }
    reloadPreview();
}

void MainWindow::restoreDefaultBackground()
{
    // Without the file the Body Shop shows its own background. A file that cannot
    // be removed stays, and the preview shows it again.
    QFile::remove(GameLocation::backgroundBitmap());
    reloadPreview();
}

void MainWindow::updateButtonStates()
{
    const bool mediaMode = mode() == Mode::Music || mode() == Mode::Movies;
    deleteButton->setEnabled(mediaMode && selectedRow(trackList) > -1);
    importButton->setEnabled(mediaMode && selectedRow(stationList) > -1);
    exportButton->setEnabled(mediaMode && selectedRow(trackList) > -1);
}

// Node key of an option in the tree.
static constexpr int NodeKeyRole = Qt::UserRole;

void MainWindow::buildOptionTree()
{
    const QSignalBlocker quiet(optionTree);
    optionTree->clear();
    for (const GameOption &option : optionCatalogue) {
        auto *node = new QTreeWidgetItem(optionTree, {QString::fromLatin1(option.label)});
        node->setData(0, NodeKeyRole, QString::fromLatin1(option.key));
        node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        const bool on =
            cheatLines.isBoolpropCheatOn(QString::fromLatin1(option.key), option.defaultOn);
        node->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
}

void MainWindow::toggleOption(QTreeWidgetItem *option)
{
    const QString key = option->data(0, NodeKeyRole).toString();
    applyOptionToggle(cheatLines, key, option->checkState(0) == Qt::Checked);
    const QString path = GameLocation::cheatFile();
    const QString failure = cheatLines.save(path);
    // The box now disagrees with what the game will read: say so.
    if (!failure.isEmpty())
        warn(cheatSaveFailedText(path, failure));
}

void MainWindow::setAllOptions(bool on)
{
    // Only the marks change; the file keeps what the player last set.
    const QSignalBlocker quiet(optionTree);
    for (int i = 0; i < optionTree->topLevelItemCount(); ++i)
        optionTree->topLevelItem(i)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

void MainWindow::selectAllOptions() { setAllOptions(true); }
void MainWindow::deselectAllOptions() { setAllOptions(false); }

void MainWindow::restoreDefaultOptions()
{
    // Without the file the game starts with its own defaults. A file that cannot
    // be removed stays, and the rebuilt tree shows it again.
    QFile::remove(GameLocation::cheatFile());
    updateMode();
}

void MainWindow::showStationTracks()
{
    const int station = selectedRow(stationList);
    const StationCatalogue &stations = stationModel->catalogue();
    tracks.path = station >= 0 && station < stations.count() ? stations.path(station) : QString();
    tracks.pattern = mediaPattern(mode() == Mode::Movies);
    trackModel->refresh();
    buttonStateTimer.start();
}

void MainWindow::refreshTracks()
{
    const int selected = selectedRow(trackList);
    const QString remembered = selected >= 0 ? tracks.shownName(selected) : QString();
    showStationTracks();
    if (selected < 0)
        return;
    for (qsizetype row = 0; row < tracks.count(); ++row) {
        if (tracks.shownName(row) == remembered) {
            trackList->setCurrentIndex(trackModel->index(int(row))); // selects it too
            break;
        }
    }
}

void MainWindow::copyShowingFailure(const QString &source, const QString &target,
                                    const std::function<CopyResult(const CopyProgress &)> &copy)
{
    // Large movies take a while: after half a second a progress dialog offers a
    // Cancel, and the window keeps painting between chunks.
    QProgressDialog progress(QStringLiteral("Copying %1 ...").arg(QFileInfo(source).fileName()),
                             QStringLiteral("Cancel"), 0, 1000, this);
    progress.setWindowTitle(QString::fromLatin1(AppTitle));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setAutoReset(false);
    progress.setValue(0);
    const CopyResult copied = copy([&progress](qint64 done, qint64 total) {
        progress.setValue(total > 0 ? int(done * 1000 / total) : 1000);
        return !progress.wasCanceled();
    });
    if (copied.status == CopyResult::Failed)
        warn(copyFailedText(source, target, copied.reason));
}

QString MainWindow::chooseMediaFile(bool open)
{
    QString filter = mediaFilter(tracks.pattern);
    qint32 flags = 0;
    QString fileName;
    QString fileTitle;
    if (!showOpenSaveDialog(dialogs, this, flags, fileName, fileTitle,
                            mediaExtension(tracks.pattern), QString(), filter, QString(), open))
        return {};
    return fileName;
}

void MainWindow::warn(const QString &text)
{
    dialogs.message(text, StyleExclamation, QString::fromLatin1(AppTitle));
}

void MainWindow::importTrack()
{
    const QString fileName = chooseMediaFile(true);
    if (fileName.isEmpty())
        return;
    const QString station = tracks.path;
    copyShowingFailure(fileName, importTarget(fileName, station),
                       [&](const CopyProgress &progress) {
                           return ::importTrack(fileName, station, progress);
                       });
    refreshTracks();
}

QString MainWindow::selectedTrackPath() const
{
    const int track = selectedRow(trackList);
    return track >= 0 && track < tracks.count() ? tracks.fullPath(track) : QString();
}

QByteArray MainWindow::selectedTrackNativePath() const
{
    const int track = selectedRow(trackList);
    return track >= 0 && track < tracks.count() && !tracks.isExact(track)
        ? tracks.nativePath(track)
        : QByteArray();
}

void MainWindow::exportSelectedTrack()
{
    const QString source = selectedTrackPath();
    if (source.isEmpty())
        return;
    const QByteArray nativeSource = selectedTrackNativePath();
    const QString fileName = chooseMediaFile(false);
    if (fileName.isEmpty())
        return;
    copyShowingFailure(source, fileName, [&](const CopyProgress &progress) {
        return nativeSource.isEmpty()
            ? copyFileReplacing(source, fileName, progress)
            : copyNativeFileReplacing(nativeSource, fileName, progress);
    });
}

void MainWindow::deleteSelectedTrack()
{
    const QString path = selectedTrackPath();
    if (path.isEmpty())
        return;
    const QByteArray nativePath = selectedTrackNativePath();
    qint32 errNumber = 0;
    QString errDescription;
    const bool listChanged = nativePath.isEmpty()
        ? removeFile(dialogs, path, true, errNumber, errDescription)
        : removeNativeFile(dialogs, nativePath, true, errNumber, errDescription);
    if (listChanged) {
        refreshTracks();
        return;
    }
    // Only a failure after the player's Yes gets here.
    warn(deleteFailedText(path, errDescription));
}
