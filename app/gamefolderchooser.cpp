#include "app/gamefolderchooser.h"

#include "game/gamesearch.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QString defaultPicker(QWidget *parent, const QString &startFolder)
{
    return QFileDialog::getExistingDirectory(
        parent, GameFolderChooser::tr("Choose the Folder That Holds \"EA Games\""), startFolder);
}

QListWidgetItem *itemFor(const QString &documents)
{
    auto *item = new QListWidgetItem(documents);
    const QFileInfo game(GameSearch::gameFolder(documents));
    item->setToolTip(GameFolderChooser::tr("%1\nchanged %2")
                         .arg(QDir::toNativeSeparators(game.filePath()),
                              QLocale().toString(game.lastModified(), QLocale::ShortFormat)));
    return item;
}

} // namespace

GameFolderChooser::GameFolderChooser(const QStringList &candidates, const QString &current, QWidget *parent)
    : QDialog(parent),
      m_list(new QListWidget(this)),
      m_message(new QLabel(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      m_picker(defaultPicker)
{
    setWindowTitle(tr("Game Folder"));

    auto *intro = new QLabel(tr("Folders that hold \"EA Games/The Sims 2\", the most recently changed first:"), this);
    intro->setWordWrap(true);
    m_list->setObjectName(QStringLiteral("candidateList"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_message->setObjectName(QStringLiteral("messageLabel"));
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    m_browse = new QPushButton(tr("Browse…"), this);
    m_browse->setObjectName(QStringLiteral("browseButton"));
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
    if (!current.isEmpty() && !shown.contains(current))
        shown.prepend(current);
    int widest = 0;
    for (const QString &documents : shown) {
        m_list->addItem(itemFor(documents));
        widest = std::max(widest, m_list->fontMetrics().horizontalAdvance(documents));
    }
    // Full paths are long; show them whole up to a sensible width.
    m_list->setMinimumWidth(std::clamp(widest + 40, 360, 900));
    if (!current.isEmpty())
        m_list->setCurrentRow(int(shown.indexOf(current)));
    if (shown.isEmpty())
        m_message->setText(tr("No game folder was found. Start the game once, or use Browse to choose "
                              "the folder that holds \"EA Games\"."));
    m_message->setVisible(!m_message->text().isEmpty());

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_browse, &QPushButton::clicked, this, &GameFolderChooser::browse);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &GameFolderChooser::updateOkButton);
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);
    updateOkButton();
}

QString GameFolderChooser::documents() const
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    return selected.isEmpty() ? QString() : selected.constFirst()->text();
}

void GameFolderChooser::setFolderPicker(FolderPicker picker)
{
    m_picker = std::move(picker);
}

void GameFolderChooser::browse()
{
    const QString start = !documents().isEmpty() ? documents() : QDir::homePath();
    const QString picked = m_picker(this, start);
    if (picked.isEmpty())
        return;
    const QString found = GameSearch::documentsForPickedFolder(picked);
    if (found.isEmpty()) {
        m_message->setText(tr("\"%1\" does not hold \"EA Games/The Sims 2\". Choose the folder that holds "
                              "\"EA Games\" (often Documents), or the game's folder \"The Sims 2\" itself.")
                               .arg(QDir::toNativeSeparators(picked)));
        m_message->show();
        return;
    }
    m_message->clear();
    m_message->hide();
    addAndSelect(found);
}

void GameFolderChooser::addAndSelect(const QString &documents)
{
    const QList<QListWidgetItem *> same = m_list->findItems(documents, Qt::MatchExactly);
    QListWidgetItem *item = same.isEmpty() ? itemFor(documents) : same.constFirst();
    if (same.isEmpty())
        m_list->insertItem(0, item);
    m_list->setCurrentItem(item);
    item->setSelected(true);
}

void GameFolderChooser::updateOkButton()
{
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!m_list->selectedItems().isEmpty());
}
