#pragma once

#include "game/gamepaths.h"
#include "options/cheatlines.h"
#include "options/cheatstates.h"
#include "options/optioncatalogue.h"

#include <QObject>

class Dialogs;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The work of Tweak: the tree of start-up options and the cheat lines behind
// it. Ticking or clearing an option saves it at once; Select All and Deselect
// All only change the marks.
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

private:
    void buildOptionTree(const std::array<bool, optionCatalogue.size()> &states);
    // Sets the marks of the built tree to what the cheat lines say.
    void showOptionStates();
    void setAllOptions(bool on);
    void warn(const QString &text);

    Dialogs &m_dialogs;
    const GameInUse &m_game; // the window's
    QTreeWidget *m_optionTree;
    // Entering the mode reads the options' states alone; the first toggle after
    // it reads the file's lines, which later toggles edit.
    CheatStateReader m_shownStates;
    CheatLineList m_cheatLines;
    bool m_linesRead = false;
};
