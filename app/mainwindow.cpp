#include "app/mainwindow.h"

#include "bodyshop/backgroundbitmap.h"
#include "bodyshop/backgroundcolour.h"
#include "dialogs/commondialogs.h"
#include "dialogs/dialogs.h"
#include "files/fileread.h"
#include "files/fileremoval.h"
#include "game/gamesearch.h"
#include "game/gamepaths.h"
#include "app/listbox.h"
#include "app/medialists.h"
#include "dialogs/messages.h"
#include "options/optioncatalogue.h"
#include "game/programsettings.h"
#include "app/startup.h"
#include "media/stations.h"

#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPixmap>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStandardPaths>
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

// The About box's last line: the game folder the window works on.
QString gameFolderInUse()
{
    const QString documents = GamePaths::documentsFolder();
    if (!GameSearch::holdsGame(documents))
        return QStringLiteral("No game folder found. To choose it, right-click the window.");
    return QStringLiteral("Game folder: ")
        + QDir::toNativeSeparators(GameSearch::gameFolder(documents)) + CR
        + QStringLiteral("To choose another, right-click the window.");
}

// The selected entry of a list, -1 when none is: not Qt's current one, since
// focusing an empty selection makes a row current without the user picking it.
// After an import several tracks may be selected: the first in the list counts.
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
    QString text = QStringLiteral("These files could not be copied into") + CR + station + CR + CR;
    const qsizetype shown = std::min<qsizetype>(lines.size(), ListedFailuresAtMost);
    for (qsizetype i = 0; i < shown; ++i)
        text += lines.at(i) + CR;
    if (lines.size() > shown)
        text += QStringLiteral("... and %1 more.").arg(lines.size() - shown) + CR;
    text.chop(1);
    return text;
}

// Where the folder last used for Import or Export is kept, one for each mode.
QString folderKey(Mode mode, const QString &purpose)
{
    return (mode == Mode::Movies ? QStringLiteral("Movies/last") : QStringLiteral("Music/last"))
        + purpose + QStringLiteral("Folder");
}

} // namespace

MainWindow::MainWindow(Dialogs &seam, QWidget *parent)
    : QWidget(parent)
    , dialogs(seam)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(AppTitle));
    // Fixed single border: no resizing, no maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidthTwips / TwipsPerPixel, ClientHeightTwips / TwipsPerPixel);

    buildControls();
    addGameFolderMenu();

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
    // buttons. The hint line's accessible name is its text, set with it.
    controls = {
        // object name, widget, caption, twips rectangle, stack level, focus, shown in,
        // accessible name and description
        {"List2", make(stationList), nullptr, {120, 600, 7095, 1860}, 5, true, media,
         {"Stations", "The game's radio stations or TV channels. Pick one to see its tracks."}},
        {"List3", make(trackList), nullptr, {120, 2520, 7095, 2025}, 6, true, media,
         {"Tracks", "The music or movie files of the picked station."}},
        {"Command1", make(deleteButton), "Delete", {4920, 4680, 2295, 375}, 7, true, all,
         {nullptr, "Deletes the selected track, after asking."}},
        {"Command2", make(importButton), "Import", {120, 4680, 2295, 375}, 8, true, all,
         {nullptr, "Copies files of your choice into the picked station."}},
        {"Command3", make(exportButton), "Export", {2520, 4680, 2295, 375}, 9, true, all,
         {nullptr, "Copies the selected track to a file you name."}},
        {"Option1", make(musicButton), "Music", {120, 120, 1695, 375}, 4, true, all,
         {nullptr, "Shows the game's radio stations and their music."}},
        {"Option2", make(moviesButton), "Movies", {1920, 120, 1695, 375}, 3, true, all,
         {nullptr, "Shows the game's TV channels and their movies."}},
        {"Option3", make(tweakButton), "Tweak", {3720, 120, 1695, 375}, 2, true, all,
         {nullptr, "Shows the options the game reads when it starts."}},
        {"Command5", make(restoreDefaultsButton), "Restore Defaults", {120, 4680, 2295, 375}, 11, true, {Tweak},
         {nullptr, "Gives every start-up option the game's own setting."}},
        {"Command7", make(deselectAllButton), "Deselete All", {4920, 4680, 2295, 375}, 12, true, {Tweak},
         {nullptr, "Clears the tick of every start-up option in the list."}},
        {"Command8", make(selectAllButton), "Select All", {2520, 4680, 2295, 375}, 13, true, {Tweak},
         {nullptr, "Ticks every start-up option in the list."}},
        {"Option4", make(bodyShopButton), "Body Shop", {5520, 120, 1695, 375}, 1, true, all,
         {nullptr, "Shows the background colour of The Sims 2 Body Shop."}},
        {"Picture1", make(previewFrame), nullptr, {120, 600, 7095, 3975}, 10, false, {BodyShop},
         {"Body Shop background", "The background colour the Body Shop shows; empty for its own."}},
        {"Command4", make(changeColourButton), "Change Colour", {2520, 4680, 2295, 375}, 14, true, {BodyShop},
         {nullptr, "Chooses a new background colour for the Body Shop."}},
        {"Command6", make(restoreDefaultButton), "Restore Default", {120, 4680, 2295, 375}, 15, true, {BodyShop},
         {nullptr, "Gives the Body Shop its own background again."}},
        {"Label1", make(hintLabel), nullptr, {120, 5160, 7095, 255}, 0, false, all,
         {nullptr, "What the buttons of this mode are for."}},
        {"TreeView1", make(optionTree), nullptr, {120, 600, 7095, 3975}, 16, true, {Tweak},
         {"Start-up options", "Options the game reads when it starts. Ticking or clearing one saves it at once."}},
        {"Command9", make(aboutButton), "About...", {4920, 4680, 2295, 375}, 17, true, {BodyShop},
         {nullptr, "Who made Tavelin."}},
    };

    QWidget *previousInChain = nullptr;
    for (const Control &c : std::as_const(controls)) {
        c.widget->setObjectName(QLatin1String(c.objectName));
        c.widget->setGeometry(c.twips.left() / TwipsPerPixel, c.twips.top() / TwipsPerPixel,
                              c.twips.width() / TwipsPerPixel, c.twips.height() / TwipsPerPixel);
        if (const char *name = c.accessible.name ? c.accessible.name : c.caption)
            c.widget->setAccessibleName(QString::fromUtf8(name));
        c.widget->setAccessibleDescription(QString::fromUtf8(c.accessible.description));
        if (auto *button = qobject_cast<QPushButton *>(c.widget)) {
            button->setText(QLatin1String(c.caption));
            // Return and Enter press the focused button (see eventFilter); Qt's
            // auto-default would do it too, but draws the button as the default.
            button->setAutoDefault(false);
            button->installEventFilter(this);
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
    preview->setAccessibleName(previewFrame->accessibleName());
    preview->setAccessibleDescription(previewFrame->accessibleDescription());
    preview->setGeometry(previewFrame->contentsRect());
    preview->setScaledContents(true);

    optionTree->setHeaderHidden(true);
    optionTree->setRootIsDecorated(false);
    optionTree->setColumnCount(1);
    // One font for every row: one row is measured, not fourteen.
    optionTree->setUniformRowHeights(true);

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
    // Files dropped from a file manager go into the station they fall on, or into
    // the picked station when they fall on its tracks (which take drops exactly
    // while Import is enabled).
    stationList->setTakesDrops(true, true);
    connect(stationList, &ListBox::filesDropped, this, [this](const QStringList &paths, int row) {
        if (row < 0 || row >= stationModel->rowCount() || !stationList->isVisible())
            return;
        stationList->setCurrentIndex(stationModel->index(row)); // picks it and lists its tracks
        importDroppedFiles(paths);
    });
    connect(trackList, &ListBox::filesDropped, this, [this](const QStringList &paths, int) {
        if (selectedRow(stationList) > -1 && trackList->isVisible())
            importDroppedFiles(paths);
    });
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
    case Mode::Tweak: {
        hintLabel->setText(HintTweak);
        // No file gives no lines: every option shows its default. So does a
        // file that cannot be read in full, which is then never saved over.
        const QString path = GamePaths::cheatFile();
        cheatLines.load(path);
        buildOptionTree();
        if (cheatLines.state() == CheatLineList::FileState::Unreadable)
            warn(cheatReadFailedText(path, cheatLines.failure()));
        break;
    }
    case Mode::Music:
    case Mode::Movies: {
        const bool movies = current == Mode::Movies;
        hintLabel->setText(movies ? HintMovies : HintMusic);
        // Emptying and refilling is not the player picking a station.
        const QSignalBlocker quiet(stationList->selectionModel());
        trackModel->clear();
        stationModel->setCatalogue(buildStationCatalogue(
            movies ? GamePaths::moviesFolder() : GamePaths::musicFolder()));
        break;
    }
    }
    showWhyEmpty();
    // Screen readers read the hint line by its name.
    hintLabel->setAccessibleName(hintLabel->text());
    buttonStateTimer.start();
}

void MainWindow::showAbout()
{
    dialogs.message(aboutText() + CR + CR + gameFolderInUse(), StyleInformation,
                    QString::fromLatin1(AppTitle));
}

void MainWindow::addGameFolderMenu()
{
    // A right-click on the window (or the keyboard's menu key) offers the folder
    // chooser; the controls keep their places.
    auto *choose = new QAction(QStringLiteral("Choose Game Folder\u2026"), this);
    choose->setObjectName(QStringLiteral("chooseGameFolderAction"));
    connect(choose, &QAction::triggered, this, &MainWindow::chooseGameFolder);
    addAction(choose);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // Keyboards without a menu key have Shift+F10, which X11 does not turn into a
    // context menu request by itself; the menu opens on the control in focus.
    auto *menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        const QWidget *at = focusWidget() ? focusWidget() : this;
        QMenu::exec(actions(), at->mapToGlobal(at->rect().center()), nullptr, this);
    });
}

void MainWindow::setMissingGameText(const QString &line, const QString &details)
{
    missingGameLine = line;
    missingGameDetails = details;
    showWhyEmpty();
}

void MainWindow::showWhyEmpty()
{
    // A game started since then has made its folder: the mode's own hint stands.
    const bool missing =
        !missingGameLine.isEmpty() && !GameSearch::holdsGame(GamePaths::documentsFolder());
    if (missing)
        hintLabel->setText(missingGameLine);
    hintLabel->setToolTip(missing ? missingGameDetails : QString());
}

void MainWindow::chooseGameFolder()
{
    const QString inUse = GamePaths::documentsFolder();
    const QString chosen = dialogs.chooseGameFolder(
        GameSearch::foundDocuments(GameSearch::inputsFromEnvironment()),
        GameSearch::holdsGame(inUse) ? inUse : QString());
    if (chosen.isEmpty())
        return;
    GameSearch::rememberDocuments(chosen);
    useGameDocuments(chosen);
    missingGameLine.clear();
    missingGameDetails.clear();
    updateMode();
}

void MainWindow::reloadPreview()
{
    // Clear first, so that a missing or unreadable file leaves the preview empty.
    preview->clear();
    // Read the file itself each time: QPixmap::load would answer from its cache
    // for a file rewritten within the same second. Only a plain file is read; a
    // pipe in its place would stop the window.
    const QByteArray bytes = readBackgroundBitmap(GamePaths::backgroundBitmap());
    const QImage picture = bytes.isEmpty() ? QImage() : QImage::fromData(bytes);
    if (!picture.isNull())
        preview->setPixmap(QPixmap::fromImage(picture));
}

void MainWindow::changeColour()
{
    const std::optional<QColor> colour =
        chooseColour(dialogs, this, backgroundColour(GamePaths::backgroundBitmap()));
    if (!colour)
        return;
    const QString path = GamePaths::backgroundBitmap();
    const quint32 rgb = rgbValue(*colour);
    const QString failure = writeBackgroundBitmap(path, rgb);
    if (!failure.isEmpty()) {
        warn(backgroundSaveFailedText(path, failure));
        return;
    }
    // The file is now this one colour and nothing else, and on the disk: the
    // preview shows the colour rather than decode the 2.36 MB just written.
    QPixmap solid(preview->size());
    solid.fill(colorOf(rgb));
    preview->setPixmap(solid);
}

void MainWindow::restoreDefaultBackground()
{
    // Without the file the Body Shop shows its own background. Behind a link it
    // is the file the game reads that goes, as a save writes there; the link
    // stays. A file that cannot be removed stays, and the preview shows it again.
    const QString target = fileBehindLinks(GamePaths::backgroundBitmap());
    qint32 errNumber = 0;
    QString errDescription;
    if (!target.isEmpty() && !removeFile(dialogs, target, false, errNumber, errDescription))
        warn(deleteFailedText(target, errDescription));
    reloadPreview();
}

void MainWindow::updateButtonStates()
{
    const bool mediaMode = mode() == Mode::Music || mode() == Mode::Movies;
    deleteButton->setEnabled(mediaMode && selectedRow(trackList) > -1);
    importButton->setEnabled(mediaMode && selectedRow(stationList) > -1);
    exportButton->setEnabled(mediaMode && selectedRow(trackList) > -1);
    trackList->setTakesDrops(importButton->isEnabled());
}

// Node key of an option in the tree.
static constexpr int NodeKeyRole = Qt::UserRole;

void MainWindow::buildOptionTree()
{
    const QSignalBlocker quiet(optionTree);
    optionTree->clear();
    const auto states = optionStates(cheatLines);
    QList<QTreeWidgetItem *> nodes;
    for (size_t i = 0; i < optionCatalogue.size(); ++i) {
        const GameOption &option = optionCatalogue[i];
        auto *node = new QTreeWidgetItem(QStringList{QString::fromLatin1(option.label)});
        node->setData(0, NodeKeyRole, QString::fromLatin1(option.key));
        node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        node->setCheckState(0, states[i] ? Qt::Checked : Qt::Unchecked);
        nodes << node;
    }
    optionTree->addTopLevelItems(nodes);
}

void MainWindow::showOptionStates()
{
    const QSignalBlocker quiet(optionTree);
    const auto states = optionStates(cheatLines);
    for (int i = 0; i < optionTree->topLevelItemCount() && i < int(states.size()); ++i)
        optionTree->topLevelItem(i)->setCheckState(0, states[i] ? Qt::Checked : Qt::Unchecked);
}

void MainWindow::toggleOption(QTreeWidgetItem *option)
{
    const QString key = option->data(0, NodeKeyRole).toString();
    const bool on = option->checkState(0) == Qt::Checked;
    const QString path = GamePaths::cheatFile();
    const CheatLineList::Update done = cheatLines.update(
        path, [&](CheatLineList &lines) { applyOptionToggle(lines, key, on); });
    switch (done.result) {
    case CheatLineList::Update::Refused:
        // Saving would put part of the player's file in place of all of it.
        {
            const QSignalBlocker quiet(optionTree);
            option->setCheckState(0, on ? Qt::Unchecked : Qt::Checked);
        }
        warn(cheatReadFailedText(path, done.reason));
        return;
    case CheatLineList::Update::SaveFailed:
        // The box now disagrees with what the game will read: say so.
        warn(cheatSaveFailedText(path, done.reason));
        break;
    case CheatLineList::Update::Saved:
        break;
    }
    // Another program had changed the file: show what it says now.
    if (done.reread)
        showOptionStates();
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
    // The options' lines go and the player's own stay. A file that cannot be
    // changed stays as it was, and the rebuilt tree shows it again; one that
    // cannot be read is reported by the rebuild.
    const DefaultsRestored done = restoreOptionDefaults(cheatLines, GamePaths::cheatFile());
    if (done.result == DefaultsRestored::DeleteFailed)
        warn(deleteFailedText(done.path, done.reason));
    else if (done.result == DefaultsRestored::SaveFailed)
        warn(cheatSaveFailedText(done.path, done.reason));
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

QList<CopyResult> MainWindow::runCopies(const QList<CopyJob> &jobs)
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
    QProgressDialog progress(QString(), QStringLiteral("Cancel"), 0, 1000, this);
    progress.setWindowTitle(QString::fromLatin1(AppTitle));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(progressDelay);
    progress.setAutoReset(false);
    progress.setValue(0);
    qint64 before = 0;
    for (qsizetype i = 0; i < jobs.size() && !progress.wasCanceled(); ++i) {
        const CopyJob &job = jobs.at(i);
        const qint64 weight = weights.at(i);
        progress.setLabelText(
            QStringLiteral("Copying %1 ...").arg(QFileInfo(job.source).fileName()));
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

QString MainWindow::startFolder(const QString &purpose) const
{
    const QString remembered = programSettings().value(folderKey(mode(), purpose)).toString();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString standard = QStandardPaths::writableLocation(
        mode() == Mode::Movies ? QStandardPaths::MoviesLocation : QStandardPaths::MusicLocation);
    if (!standard.isEmpty() && QFileInfo(standard).isDir())
        return standard;
    return QDir::homePath();
}

void MainWindow::rememberFolder(const QString &purpose, const QString &folder)
{
    programSettings().setValue(folderKey(mode(), purpose), folder);
}

void MainWindow::warn(const QString &text)
{
    dialogs.message(text, StyleExclamation, QString::fromLatin1(AppTitle));
}

void MainWindow::importTrack()
{
    const QStringList files = chooseFilesToOpen(dialogs, this, mediaFilter(tracks.pattern),
                                                mediaExtension(tracks.pattern),
                                                startFolder(QStringLiteral("Import")));
    if (files.isEmpty())
        return;
    rememberFolder(QStringLiteral("Import"), QFileInfo(files.constFirst()).absolutePath());
    importFiles(files);
}

void MainWindow::importDroppedFiles(const QStringList &paths)
{
    // As through Import, where the dialog shows only the mode's files.
    QStringList files;
    QList<CopyFailure> refused;
    const QString station = tracks.path;
    for (const QString &path : paths) {
        if (QDir::match(tracks.pattern, QFileInfo(path).fileName()))
            files << path;
        else
            refused.append({path, importTarget(path, station),
                            QStringLiteral("Only %1 files are imported here.")
                                .arg(mediaExtension(tracks.pattern).toUpper())});
    }
    importFiles(files, refused);
}

void MainWindow::importFiles(const QStringList &files, QList<CopyFailure> failures)
{
    const QString station = tracks.path;
    QList<CopyJob> jobs;
    for (const QString &file : files)
        jobs.append({file, importTarget(file, station), [file, station](const CopyProgress &progress) {
                         return ::importTrack(file, station, progress);
                     }});
    const QList<CopyResult> results = runCopies(jobs);
    QStringList imported;
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        if (results.at(i).ok())
            imported << jobs.at(i).target;
        else if (results.at(i).status == CopyResult::Failed)
            failures.append({jobs.at(i).source, jobs.at(i).target, results.at(i).reason});
    }
    refreshTracks();
    if (!imported.isEmpty())
        selectTracks(imported);
    if (failures.size() == 1) {
        const CopyFailure &failure = failures.constFirst();
        warn(copyFailedText(failure.source, failure.target, failure.reason));
    } else if (!failures.isEmpty()) {
        QStringList lines;
        for (const CopyFailure &failure : std::as_const(failures))
            lines << failure.source + QStringLiteral(": ") + failure.reason;
        warn(importFailedText(station, lines));
    }
}

void MainWindow::selectTracks(const QStringList &paths)
{
    const QSet<QString> wanted(paths.cbegin(), paths.cend());
    QItemSelection selection;
    int first = -1;
    int runStart = -1; // rows next to each other go in as one range
    const auto closeRun = [&](int end) {
        if (runStart >= 0)
            selection.select(trackList->model()->index(runStart, 0),
                             trackList->model()->index(end, 0));
        runStart = -1;
    };
    const int rows = int(std::min<qsizetype>(tracks.count(), trackModel->rowCount()));
    for (int i = 0; i < rows; ++i) {
        if (!wanted.contains(tracks.fullPath(i))) {
            closeRun(i - 1);
            continue;
        }
        if (runStart < 0)
            runStart = i;
        if (first < 0)
            first = i;
    }
    closeRun(rows - 1);
    if (first < 0)
        return;
    trackList->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    trackList->selectionModel()->setCurrentIndex(trackList->model()->index(first, 0),
                                                 QItemSelectionModel::NoUpdate);
    trackList->scrollTo(trackList->model()->index(first, 0));
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Return and Enter press the focused button, as they do on the game's own
    // platform; held down, they press it once.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *button = qobject_cast<QPushButton *>(watched);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (button && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && modifiers == Qt::NoModifier) {
            if (!key->isAutoRepeat() && button->isEnabled() && button->isVisible())
                button->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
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
    // The track's own name is proposed, in the folder used last.
    QString filter = mediaFilter(tracks.pattern);
    qint32 flags = 0;
    QString fileName = QFileInfo(source).fileName();
    QString fileTitle;
    if (!showOpenSaveDialog(dialogs, this, flags, fileName, fileTitle,
                            mediaExtension(tracks.pattern), QString(), filter,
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
