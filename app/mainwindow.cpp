#include "app/mainwindow.h"

#include "app/accessibility.h"
#include "app/bodyshopmode.h"
#include "app/listbox.h"
#include "app/mediamode.h"
#include "app/startup.h"
#include "app/tweakmode.h"
#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "game/gamepaths.h"
#include "game/gamesearch.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <algorithm>

namespace {

// The hint line of each mode, translated when shown.
const char *const HintMusic =
    QT_TRANSLATE_NOOP("MainWindow", "Use these buttons to add music files to the game.");
const char *const HintMovies =
    QT_TRANSLATE_NOOP("MainWindow", "Use these buttons to add movie files to the game's televisions.");
const char *const HintTweak =
    QT_TRANSLATE_NOOP("MainWindow", "Use these options to change how the game runs.");
const char *const HintBodyShop = QT_TRANSLATE_NOOP(
    "MainWindow", "Press \"F5\" in \"The Sims 2 Body Shop\" to use the selected colour.");

QString aboutText()
{
    const QString name = QString::fromLatin1(AppTitle);
    return name + CR + CR
        + MainWindow::tr("Music, movies, start-up options and the Body Shop background, "
                         "kept in order for your game.")
        + CR + CR + MainWindow::tr("Made by the %1 project.").arg(name) + CR + CR
        + MainWindow::tr("Please do not redistribute this program without permission.");
}

// The About box's last lines: the edition and the game folder the window works on.
QString gameFolderInUse(const QString &gameFolder)
{
    if (gameFolder.isEmpty() || !QFileInfo(gameFolder).isDir())
        return MainWindow::tr("No game folder found. To choose it, right-click the window.");
    // The edition's name is the game's own, never translated.
    return MainWindow::tr("Edition: %1").arg(GameSearch::editionName(gameFolder)) + CR
        + MainWindow::tr("Game folder: %1").arg(QDir::toNativeSeparators(gameFolder)) + CR
        + MainWindow::tr("To choose another, right-click the window.");
}

} // namespace

MainWindow::MainWindow(Dialogs &seam, QWidget *parent)
    : QWidget(parent)
    , m_dialogs(seam)
{
    installAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(AppTitle));
    setGameFolder({});
    // Fixed single border: no resizing, no maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidthTwips / TwipsPerPixel, ClientHeightTwips / TwipsPerPixel);

    buildControls();
    addGameFolderMenu();

    m_buttonStateTimer.setObjectName(QStringLiteral("Timer1"));
    m_buttonStateTimer.setSingleShot(true);
    m_buttonStateTimer.setInterval(0);
    connect(&m_buttonStateTimer, &QTimer::timeout, this, &MainWindow::updateButtonStates);
    m_buttonStateTimer.start();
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
    // buttons. The hint line's accessible name is its text, set with it. The texts
    // are translated as they are set.
    m_controls = {
        // object name, widget, caption, twips rectangle, stack level, focus, shown in,
        // accessible name and description
        {"List2", make(m_stationList), nullptr, {120, 600, 7095, 1860}, 5, true, media,
         {QT_TR_NOOP("Stations"), QT_TR_NOOP("The game's radio stations or TV channels. Pick one to see its tracks.")}},
        {"List3", make(m_trackList), nullptr, {120, 2520, 7095, 2025}, 6, true, media,
         {QT_TR_NOOP("Tracks"), QT_TR_NOOP("The music or movie files of the picked station.")}},
        {"Command1", make(m_deleteButton), QT_TR_NOOP("Delete"), {4920, 4680, 2295, 375}, 7, true, all,
         {nullptr, QT_TR_NOOP("Deletes the selected track, after asking.")}},
        {"Command2", make(m_importButton), QT_TR_NOOP("Import"), {120, 4680, 2295, 375}, 8, true, all,
         {nullptr, QT_TR_NOOP("Copies files of your choice into the picked station.")}},
        {"Command3", make(m_exportButton), QT_TR_NOOP("Export"), {2520, 4680, 2295, 375}, 9, true, all,
         {nullptr, QT_TR_NOOP("Copies the selected track to a file you name.")}},
        {"Option1", make(m_musicButton), QT_TR_NOOP("Music"), {120, 120, 1695, 375}, 4, true, all,
         {nullptr, QT_TR_NOOP("Shows the game's radio stations and their music.")}},
        {"Option2", make(m_moviesButton), QT_TR_NOOP("Movies"), {1920, 120, 1695, 375}, 3, true, all,
         {nullptr, QT_TR_NOOP("Shows the game's TV channels and their movies.")}},
        {"Option3", make(m_tweakButton), QT_TR_NOOP("Tweak"), {3720, 120, 1695, 375}, 2, true, all,
         {nullptr, QT_TR_NOOP("Shows the options the game reads when it starts.")}},
        {"Command5", make(m_restoreDefaultsButton), QT_TR_NOOP("Restore Defaults"), {120, 4680, 2295, 375}, 11, true, {Tweak},
         {nullptr, QT_TR_NOOP("Gives every start-up option the game's own setting.")}},
        {"Command7", make(m_deselectAllButton), QT_TR_NOOP("Deselete All"), {4920, 4680, 2295, 375}, 12, true, {Tweak},
         {nullptr, QT_TR_NOOP("Clears the tick of every start-up option in the list.")}},
        {"Command8", make(m_selectAllButton), QT_TR_NOOP("Select All"), {2520, 4680, 2295, 375}, 13, true, {Tweak},
         {nullptr, QT_TR_NOOP("Ticks every start-up option in the list.")}},
        {"Option4", make(m_bodyShopButton), QT_TR_NOOP("Body Shop"), {5520, 120, 1695, 375}, 1, true, all,
         {nullptr, QT_TR_NOOP("Shows the background colour of The Sims 2 Body Shop.")}},
        {"Picture1", make(m_previewFrame), nullptr, {120, 600, 7095, 3975}, 10, false, {BodyShop},
         {QT_TR_NOOP("Body Shop background"), QT_TR_NOOP("The background colour the Body Shop shows; empty for its own.")}},
        {"Command4", make(m_changeColourButton), QT_TR_NOOP("Change Colour"), {2520, 4680, 2295, 375}, 14, true, {BodyShop},
         {nullptr, QT_TR_NOOP("Chooses a new background colour for the Body Shop.")}},
        {"Command6", make(m_restoreDefaultButton), QT_TR_NOOP("Restore Default"), {120, 4680, 2295, 375}, 15, true, {BodyShop},
         {nullptr, QT_TR_NOOP("Gives the Body Shop its own background again.")}},
        {"Label1", make(m_hintLabel), nullptr, {120, 5160, 7095, 255}, 0, false, all,
         {nullptr, QT_TR_NOOP("What the buttons of this mode are for.")}},
        {"TreeView1", make(m_optionTree), nullptr, {120, 600, 7095, 3975}, 16, true, {Tweak},
         {QT_TR_NOOP("Start-up options"), QT_TR_NOOP("Options the game reads when it starts. Ticking or clearing one saves it at once.")}},
        {"Command9", make(m_aboutButton), QT_TR_NOOP("About..."), {4920, 4680, 2295, 375}, 17, true, {BodyShop},
         {nullptr, QT_TR_NOOP("Who made Tavelin.")}},
    };

    QWidget *previousInChain = nullptr;
    for (const Control &c : std::as_const(m_controls)) {
        c.widget->setObjectName(QLatin1String(c.objectName));
        c.widget->setGeometry(c.twips.left() / TwipsPerPixel, c.twips.top() / TwipsPerPixel,
                              c.twips.width() / TwipsPerPixel, c.twips.height() / TwipsPerPixel);
        if (const char *name = c.accessible.name ? c.accessible.name : c.caption)
            c.widget->setAccessibleName(tr(name));
        c.widget->setAccessibleDescription(tr(c.accessible.description));
        if (auto *button = qobject_cast<QPushButton *>(c.widget)) {
            // What a screen reader says of a button, a pointer resting on it
            // shows. The lists and the tree keep their rows' own tooltips (a
            // name too long to show whole), the hint line the details of a
            // game that was not found.
            button->setToolTip(button->accessibleDescription());
            button->setText(tr(c.caption));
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
    for (const Control &c : std::as_const(m_controls))
        byLevel << &c;
    std::sort(byLevel.begin(), byLevel.end(),
              [](const Control *a, const Control *b) { return a->stackLevel < b->stackLevel; });
    for (const Control *c : std::as_const(byLevel))
        c->widget->raise();

    // A plain line all round: a sunken panel's light edges vanish on a light
    // window, and the empty preview looked open on two sides.
    m_previewFrame->setFrameShape(QFrame::Box);
    m_previewFrame->setFrameShadow(QFrame::Plain);
    m_previewFrame->setLineWidth(1);
    {
        QPalette framePalette = m_previewFrame->palette();
        framePalette.setColor(QPalette::WindowText, framePalette.color(QPalette::Dark));
        m_previewFrame->setPalette(framePalette);
    }
    m_previewFrame->setAutoFillBackground(true);
    m_preview = new QLabel(m_previewFrame);
    m_preview->setObjectName(QStringLiteral("Image1"));
    m_preview->setAccessibleName(m_previewFrame->accessibleName());
    m_preview->setAccessibleDescription(m_previewFrame->accessibleDescription());
    m_previewFrame->setToolTip(m_previewFrame->accessibleDescription());
    m_preview->setToolTip(m_previewFrame->toolTip());
    m_preview->setGeometry(m_previewFrame->contentsRect());
    m_preview->setScaledContents(true);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setWordWrap(true);
    {
        // The text in the window's own colour, not the frame's line colour.
        QPalette textPalette = m_preview->palette();
        textPalette.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
        m_preview->setPalette(textPalette);
    }

    m_optionTree->setHeaderHidden(true);
    // Screen readers read the hidden header too: "1" unless it is named.
    m_optionTree->setHeaderLabel(tr("Start-up options"));
    m_optionTree->setRootIsDecorated(false);
    m_optionTree->setColumnCount(1);
    // One font for every row: one row is measured, not fourteen.
    m_optionTree->setUniformRowHeights(true);

    // The four option buttons are one exclusive group, drawn as push buttons that
    // stay pressed while selected; a button's id is its mode.
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->setExclusive(true);
    for (auto [button, mode] : {std::pair{m_musicButton, Music}, {m_moviesButton, Movies},
                                {m_tweakButton, Tweak}, {m_bodyShopButton, BodyShop}}) {
        button->setCheckable(true);
        // Screen readers announce a checkable button as a check box unless it is
        // one of several exclusive ones: these are radio buttons. The group keeps
        // them exclusive either way.
        button->setAutoExclusive(true);
        m_modeGroup->addButton(button, int(mode));
    }
    m_musicButton->setChecked(true);
    for (const Control &c : std::as_const(m_controls))
        c.widget->setVisible(c.shownIn.contains(Music));

    connect(m_modeGroup, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            updateMode();
    });

    // Each mode's work on the controls it shows.
    m_media = new MediaMode(m_dialogs, m_game, this, m_stationList, m_trackList);
    m_tweak = new TweakMode(m_dialogs, m_game, this, m_optionTree);
    m_bodyShop = new BodyShopMode(m_dialogs, m_game, this, m_preview);

    connect(m_aboutButton, &QPushButton::clicked, this, &MainWindow::showAbout);
    connect(m_deleteButton, &QPushButton::clicked, m_media, &MediaMode::deleteSelectedTrack);
    connect(m_importButton, &QPushButton::clicked, m_media, &MediaMode::importTrack);
    connect(m_exportButton, &QPushButton::clicked, m_media, &MediaMode::exportSelectedTrack);
    connect(m_changeColourButton, &QPushButton::clicked, m_bodyShop, &BodyShopMode::changeColour);
    connect(m_restoreDefaultButton, &QPushButton::clicked, m_bodyShop,
            &BodyShopMode::restoreDefault);
    connect(m_stationList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        m_media->stationSelectionChanged();
        m_buttonStateTimer.start();
    });
    connect(m_trackList->selectionModel(), &QItemSelectionModel::selectionChanged,
            &m_buttonStateTimer, qOverload<>(&QTimer::start));
    connect(m_media, &MediaMode::tracksShown, &m_buttonStateTimer, qOverload<>(&QTimer::start));
    // Files dropped from a file manager go into the station they fall on, or into
    // the picked station when they fall on its tracks (which take drops exactly
    // while Import is enabled).
    m_stationList->setTakesDrops(true, true);
    connect(m_stationList, &ListBox::filesDropped, m_media, &MediaMode::filesDroppedOnStation);
    connect(m_trackList, &ListBox::filesDropped, m_media,
            [this](const QList<QByteArray> &paths, int) { m_media->filesDroppedOnTracks(paths); });
    connect(m_restoreDefaultsButton, &QPushButton::clicked, this, [this] {
        m_tweak->restoreDefaults();
        updateMode();
    });
    connect(m_deselectAllButton, &QPushButton::clicked, m_tweak, &TweakMode::deselectAll);
    connect(m_selectAllButton, &QPushButton::clicked, m_tweak, &TweakMode::selectAll);
    // Only the player's toggles reach this: every mark the program sets is set
    // with the tree's signals blocked.
    connect(m_optionTree, &QTreeWidget::itemChanged, m_tweak,
            [this](QTreeWidgetItem *item, int) { m_tweak->toggleOption(item); });
}

void MainWindow::load()
{
    updateMode();
}

QStringList MainWindow::stationPaths() const
{
    return m_media->stationPaths();
}

void MainWindow::setProgressDelay(int milliseconds)
{
    m_media->setProgressDelay(milliseconds);
}

Mode MainWindow::mode() const
{
    return Mode(m_modeGroup->checkedId());
}

void MainWindow::updateMode()
{
    const Mode current = mode();
    for (const Control &c : std::as_const(m_controls))
        c.widget->setVisible(c.shownIn.contains(current));
    // A control that shows asks to be painted through a posted event, which
    // would come after the paint the mode button's own change has asked for:
    // taken now, the whole switch is painted once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);

    // Then the entered mode is rebuilt from what is on disk now.
    switch (current) {
    case Mode::BodyShop:
        m_hintLabel->setText(tr(HintBodyShop));
        m_bodyShop->enter();
        break;
    case Mode::Tweak:
        m_hintLabel->setText(tr(HintTweak));
        m_tweak->enter();
        break;
    case Mode::Music:
    case Mode::Movies: {
        const bool movies = current == Mode::Movies;
        m_hintLabel->setText(tr(movies ? HintMovies : HintMusic));
        m_media->enter(movies);
        break;
    }
    }
    showWhyEmpty();
    // Screen readers read the hint line by its name.
    m_hintLabel->setAccessibleName(m_hintLabel->text());
    m_buttonStateTimer.start();
}

void MainWindow::showAbout()
{
    m_dialogs.message(aboutText() + CR + CR + gameFolderInUse(m_game.path()), StyleInformation,
                      QString::fromLatin1(AppTitle));
}

void MainWindow::addGameFolderMenu()
{
    // A right-click on the window (or the keyboard's menu key) offers the folder
    // chooser; the controls keep their places.
    auto *choose = new QAction(tr("Choose Game Folder…"), this);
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

void MainWindow::setGameFolder(const QString &gameFolder)
{
    // Nothing found: the disc release's place in the desktop's documents folder,
    // so that a game started since then is found at the next mode.
    m_game.set(gameFolder.isEmpty() ? specialFolder(PersonalFolder) + QStringLiteral("/EA Games/The Sims 2")
                                    : gameFolder);
}

void MainWindow::setMissingGameText(const QString &line, const QString &details)
{
    m_missingGameLine = line;
    m_missingGameDetails = details;
    showWhyEmpty();
}

void MainWindow::showWhyEmpty()
{
    // A game started since then has made its folder: the mode's own hint stands.
    const bool missing =
        !m_missingGameLine.isEmpty() && !QFileInfo(m_game.path()).isDir();
    if (missing)
        m_hintLabel->setText(m_missingGameLine);
    m_hintLabel->setToolTip(missing ? m_missingGameDetails : QString());
}

void MainWindow::chooseGameFolder()
{
    const QString inUse = m_game.path();
    const QString chosen = m_dialogs.chooseGameFolder(
        GameSearch::foundGameFolders(GameSearch::inputsFromEnvironment()),
        QFileInfo(inUse).isDir() ? inUse : QString());
    if (chosen.isEmpty())
        return;
    GameSearch::rememberGameFolder(chosen);
    setGameFolder(chosen);
    m_missingGameLine.clear();
    m_missingGameDetails.clear();
    updateMode();
}

void MainWindow::updateButtonStates()
{
    const bool mediaMode = mode() == Mode::Music || mode() == Mode::Movies;
    m_deleteButton->setEnabled(mediaMode && m_media->hasSelectedTrack());
    m_importButton->setEnabled(mediaMode && m_media->hasPickedStation());
    m_exportButton->setEnabled(mediaMode && m_media->hasSelectedTrack());
    m_trackList->setTakesDrops(m_importButton->isEnabled());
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
