#pragma once

#include "cheatlines.h"
#include "filecopy.h"
#include "tracks.h"

#include <QList>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <initializer_list>

class Dialogs;
class QButtonGroup;
class QFrame;
class QLabel;
class QListView;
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

    // The folders behind the station list, at the same rows.
    QStringList stationPaths() const;

    // The window's size in twips, and twips in a pixel.
    static constexpr int TwipsPerPixel = 15;
    static constexpr int ClientWidthTwips = 7335;
    static constexpr int ClientHeightTwips = 5535;

public slots:
    // Rebuilds the window for the selected mode from what is on disk now.
    void updateMode();
    void showAbout();
    void updateButtonStates();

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
    };
    void buildControls();
    template<typename T>
    T *make(T *&slot);

    void reloadPreview();
    void buildOptionTree();
    void setAllOptions(bool on);
    // The selected track's path as shown; and, only when that text cannot reach
    // the file (a name that is not valid UTF-8), the path's bytes.
    QString selectedTrackPath() const;
    QByteArray selectedTrackNativePath() const;
    QString chooseMediaFile(bool open);
    // Runs a copy behind a progress dialog and shows the warning when it fails.
    void copyShowingFailure(const QString &source, const QString &target,
                            const std::function<CopyResult(const CopyProgress &)> &copy);
    void warn(const QString &text);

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
    QListView *stationList = nullptr;
    QListView *trackList = nullptr;
    QTreeWidget *optionTree = nullptr;
    QFrame *previewFrame = nullptr;
    QLabel *preview = nullptr;
    QLabel *hintLabel = nullptr;

    // Button enabling runs between events, after anything that can change the
    // selections or the mode, and never while the program is idle.
    QTimer buttonStateTimer;

    StationListModel *stationModel = nullptr; // the stations' folders, rows of stationList
    TrackFolder tracks;                       // files of the selected station
    TrackListModel *trackModel = nullptr;     // rows of trackList, read from tracks
    CheatLineList cheatLines;
};
