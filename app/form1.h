#pragma once

#include "cheatlines.h"
#include "tracks.h"

#include <QTimer>
#include <QVariant>
#include <QWidget>

class Dialogs;
class QButtonGroup;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The program's one window. Four option buttons choose the mode; UpdateType
// re-dresses the shared content area, button row and hint line for it.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(Dialogs &dialogs, QWidget *parent = nullptr);
    ~Form1() override;

    // Runs once, after the controls exist and before the window is shown.
    void Form_Load();

    // Rebuilds the window for the selected mode from what is on disk now.
    void UpdateType();

    // Control names and geometry as the window lays them out, in twips.
    static constexpr int TwipsPerPixel = 15;
    static constexpr int ClientWidthTwips = 7335;
    static constexpr int ClientHeightTwips = 5535;

public slots:
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Command9_Click();
    void Timer1_Timer();

    // Music and Movies
    void List2_Click();
    QVariant SafeRefresh();
    void Command1_Click(); // Delete
    void Command2_Click(); // Import
    void Command3_Click(); // Export

    // Body Shop
    void Command4_Click(); // Change Colour
    void Command6_Click(); // Restore Default

    // Tweak
    void TreeView1_NodeCheck(QTreeWidgetItem *Node);
    void Command5_Click(); // Restore Defaults
    void Command7_Click(); // Deselete All
    void Command8_Click(); // Select All

public:
    // The folders behind the station list.
    const QStringList &stationPaths() const { return List1; }

    // Selected entry of a list box, -1 when none is selected.
    static int ListIndex(const QListWidget *list);

private:
    void buildControls();
    void ReloadPreview();
    void BuildOptionTree();
    void setAllOptions(bool on);
    QString selectedTrackPath() const;
    QString chooseMediaFile(bool open);
    void copyShowingFailure(const QString &source, const QString &target);
    void warn(const QString &text);

    Dialogs &m_dialogs;

    QButtonGroup *m_modeGroup = nullptr;
    QPushButton *Option1 = nullptr;
    QPushButton *Option2 = nullptr;
    QPushButton *Option3 = nullptr;
    QPushButton *Option4 = nullptr;
    QPushButton *Command1 = nullptr; // Delete
    QPushButton *Command2 = nullptr; // Import
    QPushButton *Command3 = nullptr; // Export
    QPushButton *Command4 = nullptr; // Change Colour
    QPushButton *Command5 = nullptr; // Restore Defaults
    QPushButton *Command6 = nullptr; // Restore Default
    QPushButton *Command7 = nullptr; // Deselete All
    QPushButton *Command8 = nullptr; // Select All
    QPushButton *Command9 = nullptr; // About...
    QListWidget *List2 = nullptr;    // stations
    QListWidget *List3 = nullptr;    // tracks
    QTreeWidget *TreeView1 = nullptr;
    QFrame *Picture1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;

    // Button enabling runs between events, after anything that can change the
    // selections or the mode, and never while the program is idle.
    QTimer Timer1;

    QStringList List1;  // station folder paths, parallel to List2
    TrackFolder File1;  // files of the selected station, parallel to List3
    CheatLineList List4;
};
