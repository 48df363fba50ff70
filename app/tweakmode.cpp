#include "app/tweakmode.h"

#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "game/gamepaths.h"
#include "files/fileremoval.h"
#include "options/optioncatalogue.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

// Node key of an option in the tree.
constexpr int NodeKeyRole = Qt::UserRole;

} // namespace

TweakMode::TweakMode(Dialogs &dialogs, const GameInUse &game, QWidget *window, QTreeWidget *optionTree)
    : QObject(window)
    , m_dialogs(dialogs)
    , m_game(game)
    , m_optionTree(optionTree)
{
    // The tree is hidden until Tweak is first entered, and a hidden widget hears
    // of its size only when it shows. Its one column would then stretch to the
    // row width after the first paint, from a timer, and the rows be painted a
    // second time. Told its size now, the column is as wide as the rows before
    // the tree is ever shown; the show then finds nothing to change.
    for (QWidget *widget : {static_cast<QWidget *>(m_optionTree), m_optionTree->viewport()}) {
        QResizeEvent sized(widget->size(), QSize());
        QCoreApplication::sendEvent(widget, &sized);
    }
}

void TweakMode::enter()
{
    // No file gives no lines: every option shows its default. So does a file
    // that cannot be read in full, which is then never saved over.
    const QString path = GamePaths::cheatFile(m_game.path());
    buildOptionTree(readOptionStates(m_shownStates, path));
    m_linesRead = false;
    if (m_shownStates.state() == CheatLineList::FileState::Unreadable)
        warn(cheatReadFailedText(path, m_shownStates.failure()));
}

void TweakMode::buildOptionTree(const std::array<bool, optionCatalogue.size()> &states)
{
    const QSignalBlocker quiet(m_optionTree);
    m_optionTree->clear();
    QList<QTreeWidgetItem *> nodes;
    for (size_t i = 0; i < optionCatalogue.size(); ++i) {
        const GameOption &option = optionCatalogue[i];
        auto *node = new QTreeWidgetItem(QStringList{optionLabel(option)});
        node->setData(0, NodeKeyRole, QString::fromLatin1(option.key));
        node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        node->setCheckState(0, states[i] ? Qt::Checked : Qt::Unchecked);
        nodes << node;
    }
    m_optionTree->addTopLevelItems(nodes);
    // Laid out now rather than from a timer after the first paint, which would
    // then paint the rows a second time.
    m_optionTree->doItemsLayout();
}

void TweakMode::showOptionStates()
{
    const QSignalBlocker quiet(m_optionTree);
    const auto states = optionStates(m_cheatLines);
    for (int i = 0; i < m_optionTree->topLevelItemCount() && i < int(states.size()); ++i)
        m_optionTree->topLevelItem(i)->setCheckState(0, states[i] ? Qt::Checked : Qt::Unchecked);
}

void TweakMode::toggleOption(QTreeWidgetItem *option)
{
    const QString key = option->data(0, NodeKeyRole).toString();
    const bool on = option->checkState(0) == Qt::Checked;
    const QString path = GamePaths::cheatFile(m_game.path());
    const auto change = [&](CheatLineList &lines) { applyOptionToggle(lines, key, on); };
    const CheatLineList::Update done =
        m_linesRead ? m_cheatLines.update(path, change) : m_cheatLines.update(path, m_shownStates, change);
    m_linesRead = true;
    switch (done.result) {
    case CheatLineList::Update::Refused:
        // Saving would put part of the player's file in place of all of it.
        {
            const QSignalBlocker quiet(m_optionTree);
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

void TweakMode::setAllOptions(bool on)
{
    // Only the marks change; the file keeps what the player last set.
    const QSignalBlocker quiet(m_optionTree);
    for (int i = 0; i < m_optionTree->topLevelItemCount(); ++i)
        m_optionTree->topLevelItem(i)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

void TweakMode::selectAll() { setAllOptions(true); }
void TweakMode::deselectAll() { setAllOptions(false); }

void TweakMode::restoreDefaults()
{
    // The options' lines go and the player's own stay. A file that cannot be
    // changed stays as it was, and the rebuilt tree shows it again; one that
    // cannot be read is reported by the rebuild.
    const DefaultsRestored done = restoreOptionDefaults(m_cheatLines, GamePaths::cheatFile(m_game.path()));
    m_linesRead = true;
    if (done.result == DefaultsRestored::DeleteFailed)
        warn(deleteFailedText(done.path, done.reason));
    else if (done.result == DefaultsRestored::SaveFailed)
        warn(cheatSaveFailedText(done.path, done.reason));
}

void TweakMode::warn(const QString &text)
{
    m_dialogs.message(text, StyleExclamation, QString::fromLatin1(AppTitle));
}
