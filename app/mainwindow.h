#pragma once

#include "game/gamepaths.h"
#include "options/cheatlines.h"
#include "media/filecopy.h"
#include "media/tracks.h"

#include <QList>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <initializer_list>

class Dialogs;
class ListBox;
class QButtonGroup;
class QFrame;
class QLabel;
class StationListModel;
class TrackListModel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The four modes, one per option button; the value is the button's id in its group.
enum class Mode { Music = 1, Movies, Tweak, BodyShop };

// A set of modes, for the modes in which a control shows.
class Modes
{
public:
    constexpr Modes(std::initializer_list<Mode> modes)
    {
        for (Mode m : modes)
            m_bits |= bit(m);
    }
    constexpr bool contains(Mode m) const { return (m_bits & bit(m)) != 0; }

private:
    static constexpr unsigned bit(Mode m) { return 1u << unsigned(m); }
    unsigned m_bits = 0;
};

// The program's one window. Four option buttons choose the mode; updateMode()
// re-dresses the shared content area, button row and hint line for it and
// rebuilds the mode's content from what is on disk.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(Dialogs &dialogs, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Runs once, after the controls exist and before the window is shown.
    void load();

    Mode mode() const;

    // When no game folder was found: the hint line says so in every mode, and its
    // tooltip says where the search looked, until the game's folder is there.
    void setMissingGameText(const QString &line, const QString &details);
    // The game folder to work on (empty: none was found), given before load().
    void setGameFolder(const QString &gameFolder);
    QString gameFolder() const { return game.path(); }

    // The folders behind the station list, at the same rows.
    QStringList stationPaths() const;

    // The window's size in twips, and twips in a pixel.
    static constexpr int TwipsPerPixel = 15;
    static constexpr int ClientWidthTwips = 7335;
    static constexpr int ClientHeightTwips = 5535;

    // How long a copy runs before its progress dialog shows (tests shorten it).
    void setProgressDelay(int milliseconds) { progressDelay = milliseconds; }

public slots:
    // Rebuilds the window for the selected mode from what is on disk now.
    void updateMode();
    void showAbout();
    void updateButtonStates();
    // Lets the player pick the game's documents folder (the window's context menu),
    // remembers it and rebuilds the mode on it.
    void chooseGameFolder();

    // Music and Movies
    void showStationTracks();
    void refreshTracks();
    void deleteSelectedTrack();
    void importTrack();
    void exportSelectedTrack();

    // Body Shop
    void changeColour();
    void restoreDefaultBackground();

    // Tweak
    void toggleOption(QTreeWidgetItem *option);
    void restoreDefaultOptions();
    void deselectAllOptions();
    void selectAllOptions();

private:
    GameInUse game;
    // What screen readers say about a control.
    struct Accessible {
        const char *name;        // nullptr: the caption
        const char *description;
    };
    // One control of the window as it is laid out: created, stacked, put in the
    // tab chain and shown or hidden by mode from one table.
    struct Control {
        const char *objectName;
        QWidget *widget;
        const char *caption;  // nullptr: none
        QRect twips;          // left, top, width, height
        int stackLevel;       // 0 is the bottommost
        bool takesFocus;      // in the tab chain, in the table's order
        Modes shownIn;
        Accessible accessible;
    };
    void buildControls();
    template<typename T>
    T *make(T *&slot);

    void addGameFolderMenu();
    void showWhyEmpty();

    void reloadPreview();
    void buildOptionTree();
    // Sets the marks of the built tree to what the cheat lines say.
    void showOptionStates();
    void setAllOptions(bool on);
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
    };
    // Copies files into the picked station under Import's rules and selects them
    // in the track list. Failures, `failures` first, are reported once, at the end.
    void importFiles(const QStringList &files, QList<CopyFailure> failures = {});
    // Dropped files: only the mode's kind of file is taken.
    void importDroppedFiles(const QStringList &paths);
    void selectTracks(const QStringList &paths);
    void warn(const QString &text);
    bool eventFilter(QObject *watched, QEvent *event) override;

    Dialogs &dialogs;
    QList<Control> controls;

    QButtonGroup *modeGroup = nullptr;
    QPushButton *musicButton = nullptr;
    QPushButton *moviesButton = nullptr;
    QPushButton *tweakButton = nullptr;
    QPushButton *bodyShopButton = nullptr;
    QPushButton *deleteButton = nullptr;
    QPushButton *importButton = nullptr;
    QPushButton *exportButton = nullptr;
    QPushButton *changeColourButton = nullptr;
    QPushButton *restoreDefaultsButton = nullptr;
    QPushButton *restoreDefaultButton = nullptr;
    QPushButton *deselectAllButton = nullptr;
    QPushButton *selectAllButton = nullptr;
    QPushButton *aboutButton = nullptr;
    ListBox *stationList = nullptr;
    ListBox *trackList = nullptr;
    QTreeWidget *optionTree = nullptr;
    QFrame *previewFrame = nullptr;
    QLabel *preview = nullptr;
    QLabel *hintLabel = nullptr;

    // Button enabling runs between events, after anything that can change the
    // selections or the mode, and never while the program is idle.
    QTimer buttonStateTimer;
    int progressDelay = 500;

    StationListModel *stationModel = nullptr; // the stations' folders, rows of stationList
    TrackFolder tracks;                       // files of the selected station
    TrackListModel *trackModel = nullptr;     // rows of trackList, read from tracks
    CheatLineList cheatLines;

    QString missingGameLine;    // empty once a game folder is in use
    QString missingGameDetails;
};
