#include "app/tweakmode.h"

#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "game/gamepaths.h"
#include "files/fileremoval.h"
#include "options/optioncatalogue.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QProgressDialog>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

// Node key of an option in the tree.
constexpr int NodeKeyRole = Qt::UserRole;

// How often a change that waits tries the lock again.
constexpr int LockRetryMs = 20;
// When the progress box comes up over a change that waits.
constexpr int ProgressAfterMs = 500;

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
    m_retry.setInterval(LockRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &TweakMode::runPending);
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

void TweakMode::showStates(const std::array<bool, optionCatalogue.size()> &states)
{
    const QSignalBlocker quiet(m_optionTree);
    for (int i = 0; i < m_optionTree->topLevelItemCount() && i < int(states.size()); ++i)
        m_optionTree->topLevelItem(i)->setCheckState(0, states[i] ? Qt::Checked : Qt::Unchecked);
}

void TweakMode::toggleOption(QTreeWidgetItem *option)
{
    PendingChange change;
    change.row = m_optionTree->indexOfTopLevelItem(option);
    change.key = option->data(0, NodeKeyRole).toString();
    change.on = option->checkState(0) == Qt::Checked;
    m_pending.push_back(change);
    runPending();
}

void TweakMode::restoreDefaults()
{
    PendingChange change;
    change.restoreDefaults = true;
    m_pending.push_back(change);
    runPending();
}

void TweakMode::runPending()
{
    // A message box of one change turns the event loop, and with it the timer.
    if (m_running)
        return;
    m_running = true;
    while (!m_pending.empty()) {
        PendingChange change = m_pending.front();
        change.waited = m_retry.isActive();
        // It leaves the queue before any message of its own is shown.
        if (!tryChange(change))
            break; // the lock is still another writer's
    }
    m_running = false;
    if (m_pending.empty()) {
        endWait();
        return;
    }
    if (!m_retry.isActive()) {
        m_waited.start();
        m_retry.start();
        m_progress = new QProgressDialog(tr("Waiting for another program to finish changing the game "
                                            "options…"),
                                         tr("Cancel"), 0, m_lockWaitLimitMs, m_optionTree->window());
        m_progress->setWindowTitle(QString::fromLatin1(AppTitle));
        // It shows how long it has waited, of the most it will: no percentage.
        auto *bar = new QProgressBar(m_progress);
        bar->setTextVisible(false);
        m_progress->setBar(bar);
        m_progress->setRange(0, m_lockWaitLimitMs);
        m_progress->setWindowModality(Qt::WindowModal);
        m_progress->setMinimumDuration(ProgressAfterMs);
        m_progress->setAutoClose(false);
        m_progress->setAutoReset(false);
        connect(m_progress, &QProgressDialog::canceled, this, [this] { dropPending(false); });
    }
    for (const PendingChange &change : m_pending)
        showPending(change.row, true);
    if (m_waited.elapsed() >= m_lockWaitLimitMs)
        dropPending(true);
    else if (m_progress)
        m_progress->setValue(int(m_waited.elapsed())); // the bar moves while it waits
}

bool TweakMode::tryChange(const PendingChange &change)
{
    const QString path = GamePaths::cheatFile(m_game.path());
    if (change.restoreDefaults) {
        // The options' lines go and the player's own stay. A file that cannot
        // be changed stays as it was, and the rebuilt tree shows it again; one
        // that cannot be read is reported by the rebuild.
        const DefaultsRestored done = restoreOptionDefaults(m_cheatLines, path);
        if (done.result == DefaultsRestored::Busy)
            return false;
        m_pending.pop_front();
        m_linesRead = true;
        if (done.result == DefaultsRestored::DeleteFailed)
            warn(deleteFailedText(done.path, done.reason));
        else if (done.result == DefaultsRestored::SaveFailed)
            warn(cheatSaveFailedText(done.path, done.reason));
        // Asked for a while ago: the window rebuilt the tree then.
        if (change.waited)
            enter();
        return true;
    }
    const auto toggle = [&](CheatLineList &lines) { applyOptionToggle(lines, change.key, change.on); };
    const CheatLineList::Update done =
        m_linesRead ? m_cheatLines.update(path, toggle) : m_cheatLines.update(path, m_shownStates, toggle);
    if (done.result == CheatLineList::Update::Busy)
        return false;
    m_pending.pop_front();
    m_linesRead = true;
    showPending(change.row, false);
    switch (done.result) {
    case CheatLineList::Update::Busy: // returned above
        break;
    case CheatLineList::Update::Saved:
        // Another program had changed the file: show what it says now.
        if (done.reread || change.waited)
            showStates(optionStates(m_cheatLines));
        break;
    case CheatLineList::Update::Refused:
        // Saving would put part of the player's file in place of all of it.
        setMark(change.row, !change.on);
        warn(cheatReadFailedText(path, done.reason));
        break;
    case CheatLineList::Update::SaveFailed:
    case CheatLineList::Update::ChangedMeanwhile:
        // The file is as it was (or as another program left it): the marks
        // show what it holds, not what the player asked for.
        // The lines hold the change that was not saved: the next toggle
        // reads the file again.
        showStates(readOptionStates(m_shownStates, path));
        m_linesRead = false;
        warn(cheatSaveFailedText(path, done.reason));
        break;
    }
    return true;
}

void TweakMode::setMark(int row, bool on)
{
    if (QTreeWidgetItem *item = m_optionTree->topLevelItem(row)) {
        const QSignalBlocker quiet(m_optionTree);
        item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
}

void TweakMode::showPending(int row, bool pending)
{
    QTreeWidgetItem *item = row >= 0 ? m_optionTree->topLevelItem(row) : nullptr;
    if (!item)
        return;
    const QSignalBlocker quiet(m_optionTree);
    item->setFlags(pending ? item->flags() & ~Qt::ItemIsEnabled : item->flags() | Qt::ItemIsEnabled);
}

void TweakMode::dropPending(bool timedOut)
{
    const std::deque<PendingChange> dropped = std::exchange(m_pending, {});
    endWait();
    // Latest first, so that a row toggled twice gets its first mark back.
    for (auto change = dropped.rbegin(); change != dropped.rend(); ++change) {
        if (change->restoreDefaults)
            continue;
        showPending(change->row, false);
        setMark(change->row, !change->on);
    }
    if (timedOut)
        warn(cheatSaveFailedText(GamePaths::cheatFile(m_game.path()),
                                 tr("Another program is changing the file at this moment; try again "
                                    "once it has finished.")));
}

void TweakMode::endWait()
{
    m_retry.stop();
    if (m_progress) {
        m_progress->hide();
        m_progress->deleteLater();
    }
    m_progress = nullptr;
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

void TweakMode::warn(const QString &text)
{
    m_dialogs.message(text, StyleExclamation, QString::fromLatin1(AppTitle));
}
