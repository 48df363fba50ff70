#pragma once

#include <QListView>
#include <QStringList>

// A list box that behaves as list boxes do on players' desktops:
// - with nothing picked yet, the keys that move (arrows, Home, End, Page Up,
//   Page Down) pick an entry, where Qt would only move its focus frame;
// - an entry once picked stays picked: Ctrl+click and Ctrl+Space do not unpick
//   it, so the list never disagrees with what was shown for the pick;
// - the focus frame is a thin dotted outline in every style, never a tint that
//   could be taken for a pick, and shows also while the list is empty;
// - a name too wide to be seen whole shows whole in a tooltip;
// - files dropped from a file manager are handed on with the entry they fell on.
class ListBox : public QListView
{
    Q_OBJECT

public:
    explicit ListBox(QWidget *parent = nullptr);

    // Whether files may be dropped, and whether only onto an entry.
    void setTakesDrops(bool takes, bool ontoEntriesOnly = false);

signals:
    // Files dropped onto the list, named by their bytes (QFile::encodeName's
    // form), so that a name that is not valid UTF-8 still reaches its file; `row`
    // is the entry they fell on, -1 for none. Sent once the drop is over, so that
    // the file manager is not kept waiting while they are copied.
    void filesDropped(const QList<QByteArray> &nativePaths, int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    int rows() const;
    bool showsWhole(const QModelIndex &index) const;
    bool takeDrop(QDropEvent *event) const;

    bool m_dropsOntoEntriesOnly = false;
};
