// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/data/DataWindowDef.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <vector>

class Transaction;

/**
 * A DataWindow buffer without presentation: the rows of one DataWindow object, read through a
 * Transaction and written back by Update.
 *
 * Rows and columns are 1-based; a column is also found by name (case-insensitive). Reading a row or
 * a column that does not exist gives null, and writing one is refused with -1.
 *
 * Row and column status: a retrieved row starts NotModified; SetItem marks the item changed (also
 * when the value is equal) and the row DataModified. InsertRow adds a New row, which becomes
 * NewModified at its first SetItem. DeleteRow moves a retrieved row to the delete buffer and drops
 * a new one. Update sends DELETE for the delete buffer, UPDATE of the changed updatable columns
 * for DataModified rows and INSERT of the set updatable columns for NewModified rows, all with
 * bound values, inside the transaction and without committing. An UPDATE's WHERE holds the key
 * and every other column of the update table with the value read (or given by
 * setOriginalValues()), so it never overwrites or mixes with a change that another program made
 * since: no row matches, Update fails and rowChanged() is true. After success every row is
 * NotModified and the delete buffer is empty, so a second Update sends nothing; after a failure
 * all status stays as it was, so the same changes can be sent again after a rollback.
 *
 * A Retrieve, or an Update, whose statement finds the transaction's connection gone connects again
 * to the same data source once and runs again whole (see Transaction), so a server's restart costs
 * nothing but the new connection; an Update sent again still finds a row another program changed
 * meanwhile and is refused.
 *
 * Values are stored by column type: Long as qlonglong, Number as double, Char and Text as QString,
 * DateTime as QDateTime (stored in the database as ISO text "YYYY-MM-DD HH:MM:SS"). Null is an
 * invalid QVariant. A Number column that holds no finite number (Inf, NaN, a text another program
 * stored) reads as null as well, and the WHERE compares it so that it matches itself.
 */
class DataStore : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DataStore)

public:
    enum class RowStatus { NotModified, DataModified, New, NewModified };

    explicit DataStore(QObject* parent = nullptr);
    ~DataStore() override;

    /** DataObject property: takes the registered definition `name`; false (nothing changed) if unknown. */
    bool setDataObject(const QString& name);
    /** Takes `def` as this store's DataWindow object; the store is reset. */
    void setDefinition(const DataWindowDef& def);
    const DataWindowDef& definition() const { return m_def; }
    /** SetTransObject: reads and writes go through `t` from now on. */
    void setTransObject(Transaction& t);

    /** Retrieve: replaces the rows with the query's; returns the row count, or -1 (then no rows). Current row 1, or 0.
     */
    long retrieve();
    /**
     * The filtered retrieve: the design-time SELECT with `condition` (e.g. "vector = ?") added as WHERE
     * or AND, `keys` bound to its placeholders, ordered by `orderBy` or else the definition's key
     * order. Returns as retrieve(); the SELECT text of the store stays unchanged.
     */
    long retrieveWhere(const QString& condition, const QVariantList& keys, const QString& orderBy = {});
    /** GetSQLSelect: the SELECT text retrieve() runs. */
    QString getSqlSelect() const;
    /** SetSQLSelect: replaces the SELECT text retrieve() runs; an empty text restores the design-time one. */
    void setSqlSelect(const QString& sql);

    /** RowCount: rows in the primary buffer. */
    long rowCount() const { return static_cast<long>(m_rows.size()); }
    /** DeletedCount: retrieved rows waiting in the delete buffer. */
    long deletedCount() const { return static_cast<long>(m_deleted.size()); }
    /** ModifiedCount: rows that Update would write (DataModified or NewModified). */
    long modifiedCount() const;
    int columnCount() const { return m_def.columnCount(); }

    /** SetRow: makes `row` current; returns 1, or -1 when out of range (current row unchanged). */
    int setRow(long row);
    /** GetRow: the current row, 0 when there are no rows. */
    long getRow() const { return m_currentRow; }
    /** InsertRow: a new empty row before `before` (0 appends); returns its number or -1. */
    long insertRow(long before);
    /** DeleteRow: moves `row` (0 = current) to the delete buffer; returns 1 or -1. */
    int deleteRow(long row);
    /** Reset: no rows, nothing pending, current row 0. */
    void reset();
    /** ScrollToRow: makes `row` current (clamped to the rows there are); returns that row, or -1 if none. */
    long scrollToRow(long row);

    /** GetItem: the value at `row`, `col`; null for NULL or a missing row or column. */
    QVariant getItem(long row, int col) const;
    QVariant getItem(long row, const QString& col) const;
    /** GetItemString: the value as text; a null QString for NULL or a missing row or column. */
    QString getItemString(long row, int col) const;
    QString getItemString(long row, const QString& col) const;
    /** GetItemNumber: the value as a number; nullopt for NULL, a non-number or a missing row or column. */
    std::optional<double> getItemNumber(long row, int col) const;
    std::optional<double> getItemNumber(long row, const QString& col) const;
    /** GetItemNumber read into an integer variable: the fraction dropped; nullopt as above. */
    std::optional<qint64> getItemInteger(long row, int col) const;
    std::optional<qint64> getItemInteger(long row, const QString& col) const;
    /** GetItemDateTime: the value as a date and time; nullopt for NULL or a missing row or column. */
    std::optional<QDateTime> getItemDateTime(long row, int col) const;
    std::optional<QDateTime> getItemDateTime(long row, const QString& col) const;

    /**
     * SetItem: stores `value` (converted to the column's type; a null QVariant is NULL) and marks it
     * changed. Returns 1, or -1 for a missing row or column or a value that does not convert.
     */
    int setItem(long row, int col, const QVariant& value);
    int setItem(long row, const QString& col, const QVariant& value);

    /**
     * Update: writes the pending changes; 1, or -1 with SQLCode/SQLErrText set on the transaction.
     * With `resetFlags` false the row and column status stay as they were after success too, so
     * that a failed commit can send the same changes again; resetUpdate() then clears them.
     */
    int update(bool resetFlags = true);
    /**
     * After a Commit whose connection was lost: reads whether the database holds the pending
     * changes as Update sent them (each changed row with the values written, each deleted row
     * gone). 1 when it does, 0 when it does not, -1 when that could not be read.
     */
    int storedAsSent();
    /** ResetUpdate: every row NotModified and the delete buffer empty, as after a successful Update. */
    void resetUpdate();

    /** The values of `row` as they stand, in column order; empty for a missing row. */
    QVariantList rowValues(long row) const;
    /**
     * The values that Update's WHERE compares the columns of `row` with, in place of those
     * read: what the user was shown, from an earlier read. Returns 1, or -1 for a missing or new row
     * or a list of the wrong length.
     */
    int setOriginalValues(long row, const QVariantList& values);
    /** True when the last Update failed because a row had changed or was gone since it was read. */
    bool rowChanged() const { return m_rowChanged; }

    /** GetItemStatus for a row: its status; NotModified for a missing row. */
    RowStatus rowStatus(long row) const;
    /** GetItemStatus for an item: true when SetItem changed it since the last retrieve or update. */
    bool isItemModified(long row, int col) const;
    /** The text of the last failure of Retrieve or Update, empty after success. */
    QString lastError() const { return m_lastError; }

signals:
    /** All rows were replaced (retrieve, reset, new definition). */
    void rowsReset();
    void rowInserted(long row);
    void rowRemoved(long row);
    void itemChanged(long row, int col);
    /** The current row changed (SetRow, ScrollToRow, or rows coming and going). */
    void currentRowChanged(long row);

private:
    struct Row {
        QVariantList values;
        QVariantList original; // values as retrieved; filled at the first change
        QVariantList shown; // values the WHERE compares with, when set by setOriginalValues()
        std::vector<bool> modified; // per column; empty while nothing changed
        bool isNew = false;
    };

    const Row* rowAt(long row) const;
    int columnOf(const QString& name) const;
    long runRetrieve(const QString& sql, const QVariantList& keys);
    long readRows(const QString& sql, const QVariantList& keys, std::size_t previous);
    void setCurrentRow(long row);
    /** True when the transaction is connected, or connected again after a lost connection; else fails. */
    bool connected(const QString& operation);
    /** After a statement found the connection gone: drops it and, when `repeatable`, connects again; true once
     * connected. */
    bool connectedAgain(bool repeatable);
    /** Sends every pending change; false at the first statement that failed. */
    bool writeAll();
    bool writeRow(const Row& row, bool asDelete);
    void fail(const QString& error);

    DataWindowDef m_def;
    QPointer<Transaction> m_trans;
    QString m_sqlSelect; // empty while the design-time text applies
    std::vector<Row> m_rows;
    std::vector<Row> m_deleted;
    long m_currentRow = 0;
    QString m_lastError;
    bool m_rowChanged = false;
    bool m_connectionGone = false; // the last failed statement found the connection gone
};
