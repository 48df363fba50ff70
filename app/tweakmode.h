#pragma once

#include "game/gamepaths.h"
#include "options/cheatlines.h"
#include "options/cheatstates.h"
#include "options/optioncatalogue.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <deque>

class Dialogs;
class QProgressDialog;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The work of Tweak: the tree of start-up options and the cheat lines behind
// it. Ticking or clearing an option saves it at once; Select All and Deselect
// All only change the marks.
//
// While another writer holds the cheat file's lock (another copy of the
// program saving), a toggle or Restore Defaults waits for it without stopping
// the window: the option's row shows its new mark greyed, and after half a
// second a progress box with Cancel comes up. The lock is tried again every
// few milliseconds. When the wait passes lockWaitLimit() or is cancelled, the
// change is not made, and its mark springs back.
class TweakMode : public QObject
{
    Q_OBJECT

public:
    TweakMode(Dialogs &dialogs, const GameInUse &game, QWidget *window, QTreeWidget *optionTree);

    // Enters Tweak: the cheat file is read again and the tree rebuilt from it.
    void enter();

    // The player ticked or cleared `option`.
    void toggleOption(QTreeWidgetItem *option);
    // Takes the options' lines out of the cheat file; the window rebuilds the
    // mode afterwards, which shows what the file says now.
    void restoreDefaults();
    void selectAll();
    void deselectAll();

    // How long a change waits for another writer's lock before it is refused.
    static constexpr int DefaultLockWaitLimitMs = 20000;
    int lockWaitLimit() const { return m_lockWaitLimitMs; }
    void setLockWaitLimit(int ms) { m_lockWaitLimitMs = ms; }
    // Whether a change is waiting for the lock.
    bool waiting() const { return !m_pending.empty(); }

private:
    void buildOptionTree(const std::array<bool, optionCatalogue.size()> &states);
    // Sets the marks of the built tree to these states.
    void showStates(const std::array<bool, optionCatalogue.size()> &states);
    void setMark(int row, bool on);
    void setAllOptions(bool on);
    void warn(const QString &text);

    // A change the player asked for, waiting for the writer lock.
    struct PendingChange {
        bool restoreDefaults = false;
        int row = -1;
        QString key;
        bool on = false;
        bool waited = false; // it could not be made at once
    };
    // Makes the waiting changes, in order, as far as the lock lets them; the
    // rest wait on. Each change reports its own outcome.
    void runPending();
    // Whether the change was made or failed (false: the lock is still busy).
    bool tryChange(const PendingChange &change);
    // Shows the rows of waiting toggles as pending (greyed), or as usual.
    void showPending(int row, bool pending);
    // Gives up every waiting change: the marks show the file again.
    void dropPending(bool timedOut);
    void endWait();

    std::deque<PendingChange> m_pending;
    QTimer m_retry;
    QElapsedTimer m_waited;
    QPointer<QProgressDialog> m_progress;
    int m_lockWaitLimitMs = DefaultLockWaitLimitMs;
    bool m_running = false;

    Dialogs &m_dialogs;
    const GameInUse &m_game; // the window's
    QTreeWidget *m_optionTree;
    // Entering the mode reads the options' states alone; the first toggle after
    // it reads the file's lines, which later toggles edit.
    CheatStateReader m_shownStates;
    CheatLineList m_cheatLines;
    bool m_linesRead = false;
};
