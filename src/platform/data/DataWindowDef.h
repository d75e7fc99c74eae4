// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

/** Kind of a DataWindow column; decides how a retrieved value is stored and how a written one is bound. */
enum class ColumnType { Long, Number, Char, Text, DateTime };

/** One column of a DataWindow object, in select-list order. */
struct ColumnDef {
    QString name; ///< the column's name in the object, e.g. "t_indicadors_k_indicador"
    QString dbName; ///< the select expression, e.g. "t_indicadors.k_indicador"; empty means `name`
    ColumnType type = ColumnType::Char;
    int width = 0; ///< maximum length of a Char column, 0 when not limited
    bool key = false; ///< part of the update table's key
    bool updatable = false; ///< written by Update when changed
};

/**
 * A DataWindow object as a plain description: its columns, the FROM text (tables and the
 * design-time join conditions), the update table and the key order of every position-addressed read.
 * It builds SQL text with `?` placeholders and never touches a database.
 *
 * Names are quoted only where needed; `window` (a reserved word in several engines) is always
 * written quoted. Objects are registered by name with add() and found with find().
 */
class DataWindowDef {
public:
    DataWindowDef() = default;
    explicit DataWindowDef(const QString& name);

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    /** Appends a column; returns this definition so that columns can be chained. */
    DataWindowDef& addColumn(const ColumnDef& column);
    /** Shorthand for addColumn({name, dbName, type, width, key, updatable}). */
    DataWindowDef& addColumn(const QString& name, ColumnType type, int width = 0, bool key = false,
        bool updatable = false, const QString& dbName = {});
    const QList<ColumnDef>& columns() const { return m_columns; }
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    /** Column `col` (1-based), or nullptr when there is none. */
    const ColumnDef* column(int col) const;
    /** 1-based number of the column called `name` (case-insensitive), 0 when there is none. */
    int columnIndex(const QString& name) const;
    /** 1-based numbers of the key columns, in column order. */
    QList<int> keyColumns() const;

    /** FROM text: the tables, optionally followed by a WHERE with the design-time join conditions. */
    const QString& from() const { return m_from; }
    void setFrom(const QString& from) { m_from = from; }
    /** Table written by Update; empty for objects that are never written. */
    const QString& updateTable() const { return m_updateTable; }
    void setUpdateTable(const QString& table) { m_updateTable = table; }
    /** ORDER BY text used by every retrieve, e.g. "id_literal" or "data, id_valors"; empty for none. */
    const QString& orderBy() const { return m_orderBy; }
    void setOrderBy(const QString& orderBy) { m_orderBy = orderBy; }
    /** An external object has no query: rows come only from InsertRow and SetItem. */
    bool isExternal() const { return m_external; }
    void setExternal(bool external) { m_external = external; }
    /** True when Update has something to write to: not external, an update table and a key. */
    bool canUpdate() const;

    /** The design-time SELECT text: "SELECT <columns> FROM <from>", with no ORDER BY. */
    QString selectSql() const;
    /**
     * The SELECT text for a filtered read: the design-time text with " WHERE (condition)", or
     * " AND (condition)" when the FROM text already has a WHERE, then " ORDER BY " + orderBy when
     * set. An empty condition adds only the ORDER BY. `orderBy` overrides the definition's when given.
     */
    QString selectSql(const QString& condition, const QString& orderBy = {}) const;
    /** "UPDATE t SET a = ?, ... WHERE k = ? AND ..." for the given columns (1-based), values then keys. */
    QString updateSql(const QList<int>& changedColumns) const;
    /**
     * The same UPDATE whose WHERE also compares each column of `compared` with the value read:
     * "... WHERE k = ? AND a = ? AND b IS NULL AND ABS(n - ?) <= ?", where `readNull` (parallel to
     * `compared`) tells which read values were NULL. A Number column compares within a margin
     * (bind the value read, then the margin), since a driver may hand over a double rounded to 15
     * digits. A Number column read as no number matches while it holds none: NULL, or what no
     * driver reads as a finite number (Inf, NaN, a text another program stored). Bind values,
     * then keys, then the non-null read values in order.
     */
    QString updateSql(const QList<int>& changedColumns, const QList<int>& compared, const QList<bool>& readNull) const;
    /**
     * "SELECT COUNT(*) FROM t WHERE k = ? AND ..." with the comparisons of updateSql() on `compared`:
     * how many rows of the key hold those values. Bind keys, then the non-null values in order.
     */
    QString countSql(const QList<int>& compared, const QList<bool>& readNull) const;
    /** "INSERT INTO t (a, ...) VALUES (?, ...)" for the given columns (1-based). */
    QString insertSql(const QList<int>& columns) const;
    /** "DELETE FROM t WHERE k = ? AND ..." on the key columns. */
    QString deleteSql() const;

    /** True when column `col` is a column of the update table: a plain name, or qualified by that table. */
    bool isUpdateTableColumn(int col) const;
    /** The name of a column in the update table: the part of its select expression after the last '.'. */
    QString tableColumnName(int col) const;
    /** `identifier` ("a" or "t.a") with each reserved-word part in double quotes; an expression is left as written. */
    static QString quoteIdentifier(const QString& identifier);

    /** Registers a definition under its name, replacing one of the same name. */
    static void add(const DataWindowDef& def);
    /** The registered definition called `name` (case-insensitive), or nullptr. */
    static const DataWindowDef* find(const QString& name);

private:
    QString keyWhere() const;
    /** The " AND ..." comparisons of `compared` with their values, as updateSql() describes them. */
    QString comparisons(const QList<int>& compared, const QList<bool>& readNull) const;

    QString m_name;
    QList<ColumnDef> m_columns;
    QString m_from;
    QString m_updateTable;
    QString m_orderBy;
    bool m_external = false;
};
