// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data/DataStoreModel.h"

#include "platform/data/DataStore.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace {

QChar s_decimalSeparator = QLatin1Char('.');

} // namespace

DataStoreModel::DataStoreModel(DataStore& store, QObject* parent)
    : QAbstractTableModel(parent)
    , m_store(store)
    , m_rows(static_cast<int>(store.rowCount()))
    , m_columns(store.columnCount())
{
    connect(&m_store, &DataStore::rowsReset, this, &DataStoreModel::resetFromStore);
    connect(&m_store, &DataStore::rowInserted, this, &DataStoreModel::onRowInserted);
    connect(&m_store, &DataStore::rowRemoved, this, &DataStoreModel::onRowRemoved);
    connect(&m_store, &DataStore::itemChanged, this, &DataStoreModel::onItemChanged);
}

DataStoreModel::~DataStoreModel() = default;

int DataStoreModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DataStoreModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

long DataStoreModel::storeRow(int row) const
{
    const long shown = row + 1;
    if (m_insertPending > 0 && shown >= m_insertPending)
        return shown + 1;
    if (m_removePending > 0) {
        if (shown == m_removePending)
            return 0;
        if (shown > m_removePending)
            return shown - 1;
    }
    return shown;
}

QVariant DataStoreModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const long row = storeRow(index.row());
    if (row == 0)
        return {};
    const QVariant value = m_store.getItem(row, index.column() + 1);
    if (role == Qt::EditRole)
        return value;
    const ColumnDef* column = m_store.definition().column(index.column() + 1);
    return column ? displayText(value, column->type) : QString();
}

QVariant DataStoreModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section >= 0 && section < m_rows ? QVariant(section + 1) : QVariant();
    if (section < 0 || section >= m_columns)
        return {};
    const auto it = m_headerTexts.constFind(section);
    if (it != m_headerTexts.constEnd())
        return *it;
    const ColumnDef* column = m_store.definition().column(section + 1);
    return column ? QVariant(column->name) : QVariant();
}

bool DataStoreModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns
        || (role != Qt::EditRole && role != Qt::DisplayRole))
        return false;
    const QString text = value.toString();
    if (text.isEmpty())
        m_headerTexts.remove(section);
    else
        m_headerTexts.insert(section, text);
    emit headerDataChanged(Qt::Horizontal, section, section);
    return true;
}

QString DataStoreModel::displayText(const QVariant& value, ColumnType type)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (type) {
    case ColumnType::Long:
        return QString::number(value.toLongLong());
    case ColumnType::Number:
        return numberText(value.toDouble(), s_decimalSeparator);
    case ColumnType::DateTime:
        return value.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    case ColumnType::Char:
    case ColumnType::Text:
        break;
    }
    return value.toString();
}

QString DataStoreModel::numberText(double value, QChar separator)
{
    if (!std::isfinite(value))
        return {};
    // Rounded to 15 significant digits first, the shortest text of the rounded value has at most
    // those digits: every decimal of 15 digits reads back from its nearest double.
    const double shown = QLocale::c().toDouble(QLocale::c().toString(value, 'e', 14));
    QString text = QLocale::c().toString(shown, 'f', QLocale::FloatingPointShortest);
    if (separator != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), separator);
    return text;
}

void DataStoreModel::setDecimalSeparator(QChar separator)
{
    s_decimalSeparator = separator;
}

QChar DataStoreModel::decimalSeparator()
{
    return s_decimalSeparator;
}

void DataStoreModel::resetFromStore()
{
    beginResetModel();
    m_insertPending = 0;
    m_removePending = 0;
    if (m_store.columnCount() != m_columns)
        m_headerTexts.clear();
    m_rows = static_cast<int>(m_store.rowCount());
    m_columns = m_store.columnCount();
    endResetModel();
}

void DataStoreModel::setRedraw(bool on)
{
    if (on == m_redraw)
        return;
    m_redraw = on;
    if (on)
        resetFromStore();
}

void DataStoreModel::onRowInserted(long row)
{
    if (!m_redraw)
        return;
    if (m_store.rowCount() != m_rows + 1 || row < 1 || row > m_store.rowCount()) {
        resetFromStore();
        return;
    }
    m_insertPending = row;
    beginInsertRows({}, static_cast<int>(row - 1), static_cast<int>(row - 1));
    m_insertPending = 0;
    ++m_rows;
    endInsertRows();
}

void DataStoreModel::onRowRemoved(long row)
{
    if (!m_redraw)
        return;
    if (m_store.rowCount() != m_rows - 1 || row < 1 || row > m_rows) {
        resetFromStore();
        return;
    }
    m_removePending = row;
    beginRemoveRows({}, static_cast<int>(row - 1), static_cast<int>(row - 1));
    m_removePending = 0;
    --m_rows;
    endRemoveRows();
}

void DataStoreModel::onItemChanged(long row, int col)
{
    if (!m_redraw)
        return;
    if (row < 1 || row > m_rows || col < 1 || col > m_columns)
        return;
    const QModelIndex changed = index(static_cast<int>(row - 1), col - 1);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}
