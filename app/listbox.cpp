#include "app/listbox.h"

#include <QDropEvent>
#include <QFile>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QUrl>

namespace {

// The dropped files' paths as the bytes their URLs carry: a file manager
// percent-encodes a name's own bytes, which need not be valid UTF-8, and
// QUrl::toLocalFile() would turn those into U+FFFD and miss the file.
QList<QByteArray> localFiles(const QMimeData *data)
{
    QList<QByteArray> paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile())
            continue;
#ifdef Q_OS_WIN
        // Windows' names are text: the URL's path as a file name, "C:/…" and
        // not "/C:/…", a share as "//host/path".
        paths << QFile::encodeName(url.toLocalFile());
#else
        QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        if (!url.host().isEmpty()) // a share: //host/path, as toLocalFile() has it
            path = "//" + QFile::encodeName(url.host()) + path;
        paths << path;
#endif
    }
    return paths;
}

// Draws the entries without the style's focus frame: some styles (Fusion among
// them) fill that frame with a tint of the selection colour, so that the entry
// in it looked picked when it was not. The list draws its own frame instead.
class NoFocusFrameDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
    }
};

} // namespace

ListBox::ListBox(QWidget *parent)
    : QListView(parent)
{
    setItemDelegate(new NoFocusFrameDelegate(this));
}

int ListBox::rows() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

void ListBox::setTakesDrops(bool takes, bool ontoEntriesOnly)
{
    m_dropsOntoEntriesOnly = ontoEntriesOnly;
    setAcceptDrops(takes);
    viewport()->setAcceptDrops(takes);
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool steps = key == Qt::Key_Up || key == Qt::Key_Down;
    const bool moves = steps || key == Qt::Key_Left || key == Qt::Key_Right
        || key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_PageUp
        || key == Qt::Key_PageDown;
    if (!moves || rows() == 0 || selectionModel()->hasSelection()) {
        QListView::keyPressEvent(event);
        return;
    }
    // Nothing is picked. Taking the keyboard made the first entry current without
    // picking it, so Home would stay where it is and Down would pass it by: the
    // first arrow picks the entry in the focus frame, and every other move picks
    // where it lands.
    if (!currentIndex().isValid())
        selectionModel()->setCurrentIndex(model()->index(0, 0, rootIndex()),
                                          QItemSelectionModel::NoUpdate);
    if (steps) {
        setCurrentIndex(currentIndex()); // picks it
        scrollTo(currentIndex());
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
    if (!selectionModel()->hasSelection() && currentIndex().isValid())
        setCurrentIndex(currentIndex());
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex &index,
                                                              const QEvent *event) const
{
    const QItemSelectionModel::SelectionFlags command =
        QListView::selectionCommand(index, event);
    if (selectionMode() == SingleSelection && command.testFlag(QItemSelectionModel::Deselect))
        return QItemSelectionModel::NoUpdate;
    return command;
}

void ListBox::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    if (!hasFocus())
        return;
    // The focus frame is a thin dotted outline, nothing filled, whatever the
    // style: round the current entry, or round the inside of a list that has none.
    const QModelIndex current = currentIndex();
    const bool onEntry = rows() > 0 && current.isValid();
    QRect rect = onEntry ? visualRect(current) : viewport()->rect().adjusted(1, 1, -1, -1);
    rect.adjust(0, 0, -1, -1);
    if (rect.width() < 2 || rect.height() < 2)
        return;
    const bool picked = onEntry && selectionModel()->isSelected(current);
    QPainter painter(viewport());
    QPen pen(palette().color(picked ? QPalette::HighlightedText : QPalette::Text));
    pen.setStyle(Qt::DotLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
}

void ListBox::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    viewport()->update();
}

void ListBox::focusOutEvent(QFocusEvent *event)
{
    QListView::focusOutEvent(event);
    viewport()->update();
}

bool ListBox::showsWhole(const QModelIndex &index) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int needed = itemDelegateForIndex(index)->sizeHint(option, index).width();
    const QRect rect = visualRect(index);
    const QRect seen = rect.intersected(viewport()->rect());
    return seen.left() == rect.left() && seen.width() >= needed;
}

bool ListBox::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.isValid() && !showsWhole(index)) {
            QToolTip::showText(help->globalPos(), index.data(Qt::DisplayRole).toString(),
                               viewport(), visualRect(index));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QListView::viewportEvent(event);
}

bool ListBox::takeDrop(QDropEvent *event) const
{
    if (!acceptDrops() || localFiles(event->mimeData()).isEmpty()
        || !(event->possibleActions() & Qt::CopyAction))
        return false;
    if (m_dropsOntoEntriesOnly && !indexAt(event->position().toPoint()).isValid())
        return false;
    // Always a copy: a move would take the player's file out of its folder.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

void ListBox::dragEnterEvent(QDragEnterEvent *event)
{
    // Entered anywhere: whether the spot takes the drop is for the moves to say.
    if (!acceptDrops() || localFiles(event->mimeData()).isEmpty()
        || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void ListBox::dragMoveEvent(QDragMoveEvent *event)
{
    if (!takeDrop(event))
        event->ignore();
}

void ListBox::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
}

void ListBox::dropEvent(QDropEvent *event)
{
    if (!takeDrop(event)) {
        event->ignore();
        return;
    }
    const QList<QByteArray> paths = localFiles(event->mimeData());
    const int row = indexAt(event->position().toPoint()).row();
    QMetaObject::invokeMethod(
        this, [this, paths, row] { emit filesDropped(paths, row); }, Qt::QueuedConnection);
}
