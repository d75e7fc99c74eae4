// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data/DataWindowAccessible.h"

#include "platform/data/DataStore.h"
#include "platform/data/DataStoreModel.h"
#include "platform/data/DataWindowControl.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>

#include <algorithm>

namespace {

class GridAccessible;

/**
 * A part of the table: a cell, one radio button of a cell (code >= 0), a header cell (row -1), a
 * row's header cell (column -1) or the corner between the two headers (both -1).
 */
struct PartKey {
    int row = 0;
    int column = 0;
    int code = -1;
    bool operator==(const PartKey&) const = default;
};

size_t qHash(const PartKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.row, key.column, key.code);
}

/**
 * The table of a grid's rows. Its children are numbered as Qt numbers a table view's, which its
 * focus events name: the header row first, and in each row the row's header cell first, also
 * where the grid hides them. It makes the interfaces of its parts when they are first asked for
 * and keeps them until the model changes or the view goes.
 */
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    GridAccessible(QTableView* view, DataWindowControl* control)
        : QAccessibleWidget(view, QAccessible::Table)
        , m_control(control)
    {
    }

    ~GridAccessible() override { forgetParts(); }

    GridAccessible(const GridAccessible&) = delete;
    GridAccessible& operator=(const GridAccessible&) = delete;

    QTableView* view() const { return static_cast<QTableView*>(object()); }
    const DataWindowControl* control() const { return m_control; }
    bool headerShown() const { return !view()->horizontalHeader()->isHidden(); }
    QAbstractItemModel* model() const { return view()->model(); }

    /** The interface of a part, made when first asked for. */
    QAccessibleInterface* part(int row, int column, int code) const;

    /** The column object that shows model column `column`, or nullptr. */
    const GridColumnObject* columnObject(int column) const
    {
        const ColumnDef* def = m_control ? m_control->store().definition().column(column + 1) : nullptr;
        return def ? m_control->presentation().column(def->name) : nullptr;
    }

    /** The codes of a radio-button column, each a radio button of its cells; none for another column. */
    int codeCount(int column) const
    {
        const GridColumnObject* object = columnObject(column);
        return object && object->editStyle == GridEditStyle::RadioButtons ? int(object->codeTable.size()) : 0;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return (rowCount() + 1) * (columnCount() + 1); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        const int width = columnCount() + 1;
        return part(index / width - 1, index % width - 1, -1);
    }

    int indexOfChild(const QAccessibleInterface* child) const override;

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint global(x, y);
        QHeaderView* header = view()->horizontalHeader();
        if (headerShown()) {
            const QPoint at = header->viewport()->mapFromGlobal(global);
            if (header->viewport()->rect().contains(at)) {
                const int column = header->logicalIndexAt(at.x());
                return column >= 0 ? part(-1, column, -1) : nullptr;
            }
        }
        const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(global));
        return index.isValid() ? part(index.row(), index.column(), -1) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex current = view()->currentIndex();
        return current.isValid() && view()->hasFocus() ? part(current.row(), current.column(), -1) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }

    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        return part(row, column, -1);
    }

    int columnCount() const override { return model() ? model()->columnCount() : 0; }
    int rowCount() const override { return model() ? model()->rowCount() : 0; }
    QString columnDescription(int column) const override
    {
        return model() ? model()->headerData(column, Qt::Horizontal).toString() : QString();
    }
    QString rowDescription(int) const override { return {}; }

    // The grid selects nothing.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    void modelChange(QAccessibleTableModelChangeEvent*) override { forgetParts(); }

private:
    void forgetParts()
    {
        for (QAccessible::Id id : std::as_const(m_parts))
            QAccessible::deleteAccessibleInterface(id);
        m_parts.clear();
    }

    QPointer<DataWindowControl> m_control;
    mutable QHash<PartKey, QAccessible::Id> m_parts;
};

/** A header cell, a cell of the rows, or a radio button of a cell. */
class GridPart : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridPart(const GridAccessible& table, const PartKey& key)
        : m_table(table)
        , m_key(key)
    {
    }

    GridPart(const GridPart&) = delete;
    GridPart& operator=(const GridPart&) = delete;

    const GridAccessible& grid() const { return m_table; }
    const PartKey& key() const { return m_key; }
    bool isHeader() const { return m_key.row < 0 || m_key.column < 0; }
    bool isCode() const { return m_key.code >= 0; }

    bool isValid() const override
    {
        return m_table.isValid() && m_table.control() && m_key.column < m_table.columnCount()
            && m_key.row < m_table.rowCount() && (m_key.column < 0 || m_key.code < m_table.codeCount(m_key.column));
    }

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_table.window(); }

    QAccessible::Role role() const override
    {
        if (m_key.row < 0)
            return m_key.column < 0 ? QAccessible::Pane : QAccessible::ColumnHeader;
        if (m_key.column < 0)
            return QAccessible::RowHeader;
        return isCode() ? QAccessible::RadioButton : QAccessible::Cell;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !isValid())
            return {};
        if (m_key.row < 0)
            return m_key.column < 0 ? QString() : m_table.columnDescription(m_key.column);
        if (m_key.column < 0)
            return m_table.model()->headerData(m_key.row, Qt::Vertical).toString();
        if (isCode()) {
            const GridCode& code = m_table.columnObject(m_key.column)->codeTable.at(m_key.code);
            if (!code.label.isEmpty())
                return code.label;
            const ColumnDef* def = m_table.control()->store().definition().column(m_key.column + 1);
            return DataStoreModel::displayText(code.value, def->type);
        }
        const QModelIndex index = modelIndex();
        const QString spoken = index.data(Qt::AccessibleTextRole).toString();
        return spoken.isEmpty() ? index.data(Qt::DisplayRole).toString() : spoken;
    }

    void setText(QAccessible::Text, const QString&) override { }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        QTableView* view = m_table.view();
        if (isHeader()) {
            QHeaderView* header = view->horizontalHeader();
            if (m_key.row >= 0 || m_key.column < 0 || header->isHidden())
                return {};
            const QRect section(
                header->sectionViewportPosition(m_key.column), 0, header->sectionSize(m_key.column), header->height());
            return QRect(header->viewport()->mapToGlobal(section.topLeft()), section.size());
        }
        if (isCode()) {
            const DataWindowControl* control = m_table.control();
            const QRect at = control->codeRect(m_key.row + 1, columnName(), m_key.code);
            return at.isEmpty() ? QRect() : QRect(control->mapToGlobal(at.topLeft()), at.size());
        }
        const QRect cell = view->visualRect(modelIndex());
        return cell.isEmpty() ? QRect() : QRect(view->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        QTableView* view = m_table.view();
        if (!view->isEnabled())
            state.disabled = true;
        if (rect().isEmpty() || !view->isVisible()
            || (m_key.column >= 0 && view->horizontalHeader()->isSectionHidden(m_key.column)))
            state.invisible = true;
        else if (!isHeader() && !view->viewport()->rect().intersects(view->visualRect(modelIndex())))
            state.offscreen = true;
        if (isCode()) {
            state.checkable = true;
            state.checked = m_table.control()->isCodeChosen(m_key.row + 1, columnName(), m_key.code);
        }
        return state;
    }

    QAccessibleInterface* parent() const override
    {
        if (isCode())
            return m_table.part(m_key.row, m_key.column, -1);
        return const_cast<GridAccessible*>(&m_table);
    }

    int childCount() const override
    {
        return isHeader() || isCode() || !isValid() ? 0 : m_table.codeCount(m_key.column);
    }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return m_table.part(m_key.row, m_key.column, index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* part = dynamic_cast<const GridPart*>(child);
        if (!part || &part->m_table != &m_table || !part->isCode() || part->m_key.row != m_key.row
            || part->m_key.column != m_key.column || isCode())
            return -1;
        return part->m_key.code;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            QAccessibleInterface* button = child(index);
            if (button && button->rect().contains(x, y))
                return button;
        }
        return nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface && !isCode())
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        if (isHeader() || !m_table.headerShown())
            return {};
        return {m_table.part(-1, m_key.column, -1)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return std::max(m_key.column, 0); }
    int rowIndex() const override { return std::max(m_key.row, 0); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return const_cast<GridAccessible*>(&m_table); }

private:
    QModelIndex modelIndex() const
    {
        return m_table.model() ? m_table.model()->index(m_key.row, m_key.column) : QModelIndex();
    }

    QString columnName() const
    {
        const ColumnDef* def = m_table.control()->store().definition().column(m_key.column + 1);
        return def ? def->name : QString();
    }

    const GridAccessible& m_table;
    PartKey m_key;
};

QAccessibleInterface* GridAccessible::part(int row, int column, int code) const
{
    const PartKey key{row, column, code};
    const auto found = m_parts.constFind(key);
    if (found != m_parts.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto* made = new GridPart(*this, key);
    m_parts.insert(key, QAccessible::registerAccessibleInterface(made));
    return made;
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* part = dynamic_cast<const GridPart*>(child);
    if (!part || &part->grid() != this || part->isCode())
        return -1;
    return (part->key().row + 1) * (columnCount() + 1) + part->key().column + 1;
}

QAccessibleInterface* gridFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("QTableView"))
        return nullptr;
    auto* view = qobject_cast<QTableView*>(object);
    auto* control = view ? qobject_cast<DataWindowControl*>(view->parentWidget()) : nullptr;
    if (!control || control->view() != view)
        return nullptr;
    return new GridAccessible(view, control);
}

} // namespace

namespace DataWindowAccessible {

void install()
{
    static const bool installed = (QAccessible::installFactory(gridFactory), true);
    Q_UNUSED(installed)
}

} // namespace DataWindowAccessible
