/*
 * Builds the game folder dialog and carries its choice as a full path stored in each list row. The
 * constructor fills the list and wires the signals; from then on the list's selection is the only
 * state that decides what gameFolder returns and whether OK is enabled. Browse passes the picked
 * folder through GameSearch and either explains in the message label why nothing was found or
 * hands the results to addAndSelect, which changes the selection and so updates OK.
 */
#include "app/gamefolderchooser.h"

#include "dialogs/dialogs.h"
#include "game/gamepaths.h"
#include "game/gamesearch.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Rows show a description, so the real path is kept under this role; gameFolder and the duplicate
// check in addAndSelect both read it.
constexpr int PathRole = Qt::UserRole;
} // namespace

GameFolderChooser::GameFolderChooser(const QStringList &candidates, const QString &current, Dialogs &dialogs,
                                     QWidget *parent)
    : QDialog(parent),
      m_dialogs(dialogs),
      m_home(QDir::homePath()),
      m_documents(specialFolder(PersonalFolder)),
      m_list(new QListWidget(this)),
      m_message(new QLabel(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setWindowTitle(tr("Game Folder"));

    auto *intro = new QLabel(tr("Game folders found, the most recently played first:"), this);
    intro->setWordWrap(true);
    m_list->setObjectName(QStringLiteral("candidateList"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    intro->setBuddy(m_list);
    m_message->setObjectName(QStringLiteral("messageLabel"));
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    m_buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    // Not in the initialiser list: m_browse holds no usable pointer before this assignment.
    m_browse = new QPushButton(tr("Browse…"), this);
    m_browse->setObjectName(QStringLiteral("browseButton"));
    // Keeps OK the default button even when Browse has the focus.
    m_browse->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_list);
    auto *browseRow = new QHBoxLayout;
    browseRow->addWidget(m_message, 1);
    browseRow->addStretch(); // keeps Browse on the right while there is no message
    browseRow->addWidget(m_browse, 0, Qt::AlignTop);
    layout->addLayout(browseRow);
    layout->addWidget(m_buttons);

    QStringList shown = candidates;
    // Also guarantees that indexOf finds a non-empty current when the row is selected further
    // down.
    if (!current.isEmpty() && !shown.contains(current))
        shown.prepend(current);
    int widest = 0;
    for (const QString &folder : shown) {
        QListWidgetItem *item = itemFor(folder);
        m_list->addItem(item);
        widest = std::max(widest, m_list->fontMetrics().horizontalAdvance(item->text()));
    }
    // Leaves 40 pixels beside the longest text, within limits: a widest text of 300 gives 360, 500
    // gives 540, and 1000 gives 900.
    m_list->setMinimumWidth(std::clamp(widest + 40, 360, 900));
    // The row that looks current is the one selected, so that OK and Return take it.
    if (!shown.isEmpty()) {
        m_list->setCurrentRow(current.isEmpty() ? 0 : int(shown.indexOf(current)));
        m_list->currentItem()->setSelected(true);
    }
    if (shown.isEmpty())
        m_message->setText(tr("No game folder was found. Start the game once, or use Browse to choose "
                              "the game's folder or the documents folder that holds \"EA Games\"."));
    m_message->setVisible(!m_message->text().isEmpty());

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_browse, &QPushButton::clicked, this, &GameFolderChooser::browse);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &GameFolderChooser::updateOkButton);
    // Selects the activated row before accepting, because gameFolder reads the selection.
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        item->setSelected(true);
        accept();
    });
    // The initial selection was made before the signal was connected, so the button's first state
    // has to be set by hand.
    updateOkButton();
}

// The new item belongs to no list yet; the caller must insert it into m_list, which then owns it.
QListWidgetItem *GameFolderChooser::itemFor(const QString &gameFolder) const
{
    auto *item = new QListWidgetItem(GameSearch::describe(gameFolder, m_home, m_documents));
    item->setData(PathRole, gameFolder);
    const QFileInfo game(gameFolder);
    // Both values go into one arg call, so a "%2" inside the path is not taken for a placeholder.
    item->setToolTip(tr("%1\nchanged %2")
                         .arg(QDir::toNativeSeparators(gameFolder),
                              QLocale().toString(game.lastModified(), QLocale::ShortFormat)));
    return item;
}

QString GameFolderChooser::gameFolder() const
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    return selected.isEmpty() ? QString() : selected.constFirst()->data(PathRole).toString();
}

void GameFolderChooser::browse()
{
    Dialogs::FolderRequest request;
    request.owner = this;
    request.title = tr("Choose the Game's Folder or the Folder That Holds \"EA Games\"");
    request.initialDir = !gameFolder().isEmpty() ? gameFolder() : m_home;
    const QString picked = m_dialogs.chooseFolder(request);
    // An empty answer leaves the list, the selection and any earlier message as they were.
    if (picked.isEmpty())
        return;
    const QStringList found = GameSearch::gameFoldersForPickedFolder(picked);
    if (found.isEmpty()) {
        m_message->setText(tr("\"%1\" holds no game folder. Choose the game's folder (\"The Sims 2\", "
                              "\"The Sims 2 Legacy\"\u2026), its \"EA Games\" folder or the documents "
                              "folder that holds it.")
                               .arg(QDir::toNativeSeparators(picked)));
        m_message->show();
        return;
    }
    m_message->clear();
    m_message->hide();
    addAndSelect(found);
}

// Adds what Browse found on top (those already listed stay where they are) and
// selects the first of them.
void GameFolderChooser::addAndSelect(const QStringList &gameFolders)
{
    QListWidgetItem *first = nullptr;
    // Advances only for new rows, which keeps them in found order. With A, B listed and C, A, D
    // found, the list becomes C, D, A, B and C is selected.
    int insertAt = 0;
    for (const QString &folder : gameFolders) {
        QListWidgetItem *item = nullptr;
        for (int i = 0; i < m_list->count() && !item; ++i) {
            if (m_list->item(i)->data(PathRole).toString() == folder)
                item = m_list->item(i);
        }
        if (!item) {
            item = itemFor(folder);
            m_list->insertItem(insertAt++, item);
        }
        if (!first)
            first = item;
    }
    // Needs a non-empty gameFolders, or first would be null; browse returns earlier when nothing
    // was found.
    m_list->setCurrentItem(first);
    first->setSelected(true);
}

void GameFolderChooser::updateOkButton()
{
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!m_list->selectedItems().isEmpty());
}
