// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data/DataWindowDef.h"

#include <QRegularExpression>
#include <QSet>

#include <map>
#include <utility>

namespace {

// A node-based map, so that a pointer from find() stays valid while other objects are added.
std::map<QString, DataWindowDef>& registry()
{
    static std::map<QString, DataWindowDef> defs;
    return defs;
}

// Words that cannot stand as a bare column or table name in the engines we target.
bool isReservedWord(const QString& word)
{
    static const QSet<QString> words = {
        QStringLiteral("all"),
        QStringLiteral("and"),
        QStringLiteral("by"),
        QStringLiteral("case"),
        QStringLiteral("check"),
        QStringLiteral("column"),
        QStringLiteral("default"),
        QStringLiteral("from"),
        QStringLiteral("group"),
        QStringLiteral("order"),
        QStringLiteral("select"),
        QStringLiteral("table"),
        QStringLiteral("to"),
        QStringLiteral("user"),
        QStringLiteral("where"),
        QStringLiteral("window"),
    };
    return words.contains(word.toLower());
}

bool isPlainName(const QString& part)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(part).hasMatch();
}

bool isQuoted(const QString& part)
{
    return part.size() >= 2 && part.startsWith(u'"') && part.endsWith(u'"');
}

bool hasWhere(const QString& from)
{
    static const QRegularExpression where(QStringLiteral("\\bwhere\\b"), QRegularExpression::CaseInsensitiveOption);
    return where.match(from).hasMatch();
}

} // namespace

DataWindowDef::DataWindowDef(const QString& name)
    : m_name(name)
{
}

DataWindowDef& DataWindowDef::addColumn(const ColumnDef& column)
{
    m_columns.append(column);
    return *this;
}

DataWindowDef& DataWindowDef::addColumn(
    const QString& name, ColumnType type, int width, bool key, bool updatable, const QString& dbName)
{
    return addColumn(ColumnDef{name, dbName, type, width, key, updatable});
}

const ColumnDef* DataWindowDef::column(int col) const
{
    if (col < 1 || col > m_columns.size())
        return nullptr;
    return &m_columns.at(col - 1);
}

int DataWindowDef::columnIndex(const QString& name) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return 0;
}

QList<int> DataWindowDef::keyColumns() const
{
    QList<int> keys;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).key)
            keys.append(i + 1);
    }
    return keys;
}

bool DataWindowDef::canUpdate() const
{
    return !m_external && !m_updateTable.isEmpty() && !keyColumns().isEmpty();
}

QString DataWindowDef::quoteIdentifier(const QString& identifier)
{
    const QString trimmed = identifier.trimmed();
    QStringList parts = trimmed.split(u'.');
    for (QString& part : parts) {
        if (isQuoted(part) || part == QLatin1String("*"))
            continue;
        // Anything but a chain of plain names is an expression and stays as written.
        if (!isPlainName(part))
            return trimmed;
        if (isReservedWord(part))
            part = u'"' + part + u'"';
    }
    return parts.join(u'.');
}

bool DataWindowDef::isUpdateTableColumn(int col) const
{
    const ColumnDef* c = column(col);
    if (!c || m_updateTable.isEmpty())
        return false;
    const QString expr = (c->dbName.isEmpty() ? c->name : c->dbName).trimmed();
    const qsizetype dot = expr.lastIndexOf(u'.');
    if (!isPlainName(expr.mid(dot + 1)))
        return false;
    return dot < 0 || expr.left(dot).compare(m_updateTable, Qt::CaseInsensitive) == 0;
}

QString DataWindowDef::tableColumnName(int col) const
{
    const ColumnDef* c = column(col);
    if (!c)
        return {};
    const QString expr = c->dbName.isEmpty() ? c->name : c->dbName;
    const qsizetype dot = expr.lastIndexOf(u'.');
    return dot < 0 ? expr : expr.mid(dot + 1);
}

QString DataWindowDef::selectSql() const
{
    QStringList list;
    list.reserve(m_columns.size());
    for (const ColumnDef& c : m_columns)
        list.append(quoteIdentifier(c.dbName.isEmpty() ? c.name : c.dbName));
    return QStringLiteral("SELECT ") + list.join(QLatin1String(", ")) + QStringLiteral(" FROM ") + m_from;
}

QString DataWindowDef::selectSql(const QString& condition, const QString& orderBy) const
{
    QString sql = selectSql();
    if (!condition.trimmed().isEmpty())
        sql += (hasWhere(m_from) ? QStringLiteral(" AND (") : QStringLiteral(" WHERE (")) + condition + u')';
    const QString order = orderBy.isEmpty() ? m_orderBy : orderBy;
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order;
    return sql;
}

QString DataWindowDef::updateSql(const QList<int>& changedColumns) const
{
    QStringList sets;
    for (int col : changedColumns) {
        if (column(col))
            sets.append(quoteIdentifier(tableColumnName(col)) + QStringLiteral(" = ?"));
    }
    return QStringLiteral("UPDATE ") + quoteIdentifier(m_updateTable) + QStringLiteral(" SET ")
        + sets.join(QLatin1String(", ")) + QStringLiteral(" WHERE ") + keyWhere();
}

QString DataWindowDef::updateSql(
    const QList<int>& changedColumns, const QList<int>& compared, const QList<bool>& readNull) const
{
    return updateSql(changedColumns) + comparisons(compared, readNull);
}

QString DataWindowDef::countSql(const QList<int>& compared, const QList<bool>& readNull) const
{
    return QStringLiteral("SELECT COUNT(*) FROM ") + quoteIdentifier(m_updateTable) + QStringLiteral(" WHERE ")
        + keyWhere() + comparisons(compared, readNull);
}

QString DataWindowDef::comparisons(const QList<int>& compared, const QList<bool>& readNull) const
{
    QString sql;
    for (qsizetype i = 0; i < compared.size(); ++i) {
        const ColumnDef* c = column(compared.at(i));
        if (!c)
            continue;
        const bool isNull = i < readNull.size() && readNull.at(i);
        const QString name = quoteIdentifier(tableColumnName(compared.at(i)));
        if (isNull && c->type == ColumnType::Number)
            // Nothing lies between the largest finite numbers: not NULL, Inf, NaN or a text, in either engine.
            sql += QStringLiteral(" AND (") + name + QStringLiteral(" IS NULL OR NOT (") + name
                + QStringLiteral(" BETWEEN CAST(-1e308 AS DOUBLE PRECISION) AND CAST(1e308 AS DOUBLE PRECISION)))");
        else if (isNull)
            sql += QStringLiteral(" AND ") + name + QStringLiteral(" IS NULL");
        else if (c->type == ColumnType::Number)
            sql += QStringLiteral(" AND ABS(") + name + QStringLiteral(" - ?) <= ?");
        else
            sql += QStringLiteral(" AND ") + name + QStringLiteral(" = ?");
    }
    return sql;
}

QString DataWindowDef::insertSql(const QList<int>& columns) const
{
    QStringList names;
    QStringList marks;
    for (int col : columns) {
        if (!column(col))
            continue;
        names.append(quoteIdentifier(tableColumnName(col)));
        marks.append(QStringLiteral("?"));
    }
    return QStringLiteral("INSERT INTO ") + quoteIdentifier(m_updateTable) + QStringLiteral(" (")
        + names.join(QLatin1String(", ")) + QStringLiteral(") VALUES (") + marks.join(QLatin1String(", ")) + u')';
}

QString DataWindowDef::keyWhere() const
{
    QStringList where;
    for (int key : keyColumns())
        where.append(quoteIdentifier(tableColumnName(key)) + QStringLiteral(" = ?"));
    return where.join(QLatin1String(" AND "));
}

QString DataWindowDef::deleteSql() const
{
    return QStringLiteral("DELETE FROM ") + quoteIdentifier(m_updateTable) + QStringLiteral(" WHERE ") + keyWhere();
}

void DataWindowDef::add(const DataWindowDef& def)
{
    registry()[def.name().toLower()] = def;
}

const DataWindowDef* DataWindowDef::find(const QString& name)
{
    const auto& defs = registry();
    const auto it = defs.find(name.toLower());
    return it == defs.end() ? nullptr : &it->second;
}
