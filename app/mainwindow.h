#pragma once

#include <QList>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <initializer_list>

class BodyShopMode;
class Dialogs;
class ListBox;
class MediaMode;
class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;
class TweakMode;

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
// re-dresses the shared content area, button row and hint line for it and has
// the mode rebuild its content from what is on disk. The window makes the
// controls and wires them; each mode's work is done by its own class (MediaMode
// for Music and Movies, TweakMode, BodyShopMode) on the controls it is given.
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

    // The folders behind the station list, at the same rows.
    QStringList stationPaths() const;

    // The window's size in twips, and twips in a pixel.
    static constexpr int TwipsPerPixel = 15;
    static constexpr int ClientWidthTwips = 7335;
    static constexpr int ClientHeightTwips = 5535;

    // How long a copy runs before its progress dialog shows (tests shorten it).
    void setProgressDelay(int milliseconds);

public slots:
    // Rebuilds the window for the selected mode from what is on disk now.
    void updateMode();
    void showAbout();
    void updateButtonStates();
    // Lets the player pick the game's documents folder (the window's context menu),
    // remembers it and rebuilds the mode on it.
    void chooseGameFolder();

private:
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
    bool eventFilter(QObject *watched, QEvent *event) override;

    Dialogs &m_dialogs;
    QList<Control> m_controls;

    QButtonGroup *m_modeGroup = nullptr;
    QPushButton *m_musicButton = nullptr;
    QPushButton *m_moviesButton = nullptr;
    QPushButton *m_tweakButton = nullptr;
    QPushButton *m_bodyShopButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_importButton = nullptr;
    QPushButton *m_exportButton = nullptr;
    QPushButton *m_changeColourButton = nullptr;
    QPushButton *m_restoreDefaultsButton = nullptr;
    QPushButton *m_restoreDefaultButton = nullptr;
    QPushButton *m_deselectAllButton = nullptr;
    QPushButton *m_selectAllButton = nullptr;
    QPushButton *m_aboutButton = nullptr;
    ListBox *m_stationList = nullptr;
    ListBox *m_trackList = nullptr;
    QTreeWidget *m_optionTree = nullptr;
    QFrame *m_previewFrame = nullptr;
    QLabel *m_preview = nullptr;
    QLabel *m_hintLabel = nullptr;

    // Each mode's work; children of the window, made after the controls.
    MediaMode *m_media = nullptr;
    TweakMode *m_tweak = nullptr;
    BodyShopMode *m_bodyShop = nullptr;

    // Button enabling runs between events, after anything that can change the
    // selections or the mode, and never while the program is idle.
    QTimer m_buttonStateTimer;

    QString m_missingGameLine;    // empty once a game folder is in use
    QString m_missingGameDetails;
};
