#include "app/accessibility.h"

#include "app/mainwindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <QTreeWidget>
#include <algorithm>
#include <utility>

namespace {

// The window itself: a frame with a title, not a bare filler, and its controls
// in reading order, top to bottom and left to right. The order of a widget's
// children is their stacking order, which has the mode buttons last to first.
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return int(readingOrder().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = readingOrder();
        return index >= 0 && index < children.size()
            ? QAccessible::queryAccessibleInterface(children.at(index))
            : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(readingOrder().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

private:
    // The children Qt itself would list, the context menu aside.
    QList<QWidget *> readingOrder() const
    {
        QList<QWidget *> children;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child && !child->isWindow() && !qobject_cast<QMenu *>(child))
                children << child;
        }
        std::stable_sort(children.begin(), children.end(), [](const QWidget *a, const QWidget *b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        return children;
    }
};

// One row of the option tree as a check box: a screen reader says "check box,
// not checked" of an unticked option, where Qt's own row, whose checkable state
// Qt 6.4 does not pass on to AT-SPI, reads like any plain row. Row -1 is the
// column header, which Qt counts as the tree's first child even when hidden,
// and so do the tree's focus and selection events.
class OptionRowAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    OptionRowAccessible(QTreeWidget *tree, int row) : m_tree(tree), m_row(row) {}

    bool isValid() const override { return m_tree && (m_row < 0 || item()); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_tree ? m_tree->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return m_tree ? QAccessible::queryAccessibleInterface(m_tree) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!m_tree)
            return {};
        const QTreeWidgetItem *shown = m_row < 0 ? m_tree->headerItem() : item();
        if (!shown)
            return {};
        switch (t) {
        case QAccessible::Name:
            return shown->text(0);
        case QAccessible::Description:
            return shown->toolTip(0);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!m_tree)
            return {};
        if (m_row < 0) {
            const QHeaderView *header = m_tree->header();
            return header->isVisible() ? QRect(header->mapToGlobal(QPoint(0, 0)), header->size()) : QRect();
        }
        const QTreeWidgetItem *row = item();
        if (!row)
            return {};
        const QRect inView = m_tree->visualItemRect(row);
        return QRect(m_tree->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }

    QAccessible::Role role() const override
    {
        return m_row < 0 ? QAccessible::ColumnHeader : QAccessible::CheckBox;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!m_tree)
            return state;
        if (m_row < 0) {
            state.invisible = m_tree->header()->isHidden() || !m_tree->isVisible();
            return state;
        }
        const QTreeWidgetItem *row = item();
        if (!row) {
            state.invisible = true;
            return state;
        }
        state.checkable = true;
        state.checked = row->checkState(0) == Qt::Checked;
        state.focusable = true;
        state.selectable = true;
        state.selected = row->isSelected();
        state.focused = m_tree->hasFocus() && m_tree->currentItem() == row;
        state.disabled = !m_tree->isEnabled() || row->isDisabled();
        state.invisible = !m_tree->isVisible()
            || !m_tree->viewport()->rect().intersects(m_tree->visualItemRect(row));
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface && m_row >= 0)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {toggleAction(), setFocusAction()}; }
    void doAction(const QString &name) override
    {
        QTreeWidgetItem *row = item();
        if (!row || !m_tree->isEnabled())
            return;
        if (name == toggleAction()) {
            // As a click on the box does: the tree reports the change, and the
            // option is saved as after a click.
            row->setCheckState(0, row->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        } else if (name == setFocusAction()) {
            m_tree->setCurrentItem(row);
            m_tree->setFocus(Qt::OtherFocusReason);
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QTreeWidgetItem *item() const
    {
        return m_tree && m_row >= 0 && m_row < m_tree->topLevelItemCount() ? m_tree->topLevelItem(m_row)
                                                                           : nullptr;
    }

    QPointer<QTreeWidget> m_tree;
    int m_row;
};

// The option tree: its header, then one check box per option. The rows'
// interfaces are made once per position and read the row there when asked, so
// that a tree built again keeps its rows' identities on the bus.
class OptionTreeAccessible : public QAccessibleWidget
{
public:
    explicit OptionTreeAccessible(QTreeWidget *tree) : QAccessibleWidget(tree, QAccessible::Tree) {}
    ~OptionTreeAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(m_rows))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return tree()->topLevelItemCount() + 1; }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        const int row = index - 1;
        if (const auto known = m_rows.constFind(row); known != m_rows.cend())
            return QAccessible::accessibleInterface(*known);
        auto *made = new OptionRowAccessible(tree(), row);
        m_rows.insert(row, QAccessible::registerAccessibleInterface(made));
        return made;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key() + 1 < childCount() ? it.key() + 1 : -1;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint inView = tree()->viewport()->mapFromGlobal(QPoint(x, y));
        QTreeWidgetItem *row = tree()->itemAt(inView);
        return row ? child(tree()->indexOfTopLevelItem(row) + 1) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        QTreeWidgetItem *current = tree()->currentItem();
        return tree()->hasFocus() && current ? child(tree()->indexOfTopLevelItem(current) + 1) : nullptr;
    }

private:
    QTreeWidget *tree() const { return static_cast<QTreeWidget *>(widget()); }

    mutable QHash<int, QAccessible::Id> m_rows;
};

QAccessibleInterface *windowAccessibility(const QString &className, QObject *object)
{
    if (className == QLatin1String("MainWindow") && qobject_cast<MainWindow *>(object))
        return new WindowAccessible(static_cast<QWidget *>(object));
    // The window's one tree is the option tree; asked for as soon as it is made,
    // before it has its name.
    if (auto *tree = qobject_cast<QTreeWidget *>(object); tree && qobject_cast<MainWindow *>(tree->parent()))
        return new OptionTreeAccessible(tree);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowAccessibility);
        return true;
    }();
    Q_UNUSED(installed);
}
