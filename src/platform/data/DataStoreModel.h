// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/data/DataWindowDef.h"

#include <QAbstractTableModel>
#include <QHash>

class DataStore;

/**
 * A table model over the rows of a DataStore, so that item views (and screen readers) can show
 * them: model row r is store row r + 1, model column c is store column c + 1.
 *
 * The store reports a change after it has happened, while a model must announce it before. For
 * the moment between the two the model keeps showing the old shape: while an inserted row is being
 * announced it leaves that row out, and while a removed row is being announced it keeps an empty
 * row in its place. A notice that does not fit the shape the model knows resets the model.
 *
 * DisplayRole gives the value as text: whole numbers plainly, other numbers as numberText() writes
 * them, dates as dd/MM/yyyy; EditRole gives the value.
 */
class DataStoreModel : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DataStoreModel)

public:
    explicit DataStoreModel(DataStore& store, QObject* parent = nullptr);
    ~DataStoreModel() override;

    DataStore& store() const { return m_store; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /** Horizontal: the text set with setHeaderData, else the column's name; vertical: the row number. */
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    /** Sets the text of a horizontal section (DisplayRole); an empty text restores the column name. */
    bool setHeaderData(
        int section, Qt::Orientation orientation, const QVariant& value, int role = Qt::EditRole) override;

    /**
     * SetRedraw: while off, the model keeps the shape it had and passes no change on; turning it on
     * again resets the model to the store's rows (one notice in place of one per change).
     */
    void setRedraw(bool on);

    /** The text DisplayRole shows for `value` in a column of `type`. */
    static QString displayText(const QVariant& value, ColumnType type);
    /**
     * The text every grid, chart and report shows for a number: the shortest decimal text of at
     * most 15 significant digits (48.15, never 48.150000000000006), with no exponent and no
     * grouping, and `separator` as its decimal separator; empty for infinities and NaN. Fifteen
     * digits are what a double always holds, so the text reads back as a value that shows the same.
     */
    static QString numberText(double value, QChar separator);
    /**
     * The decimal separator of the edition, which displayText and every new chart use ('.' until
     * set); start-up sets it once the edition is known.
     */
    static void setDecimalSeparator(QChar separator);
    static QChar decimalSeparator();

private:
    /** Store row shown at model row `row`, or 0 for the placeholder of a row being removed. */
    long storeRow(int row) const;
    void resetFromStore();
    void onRowInserted(long row);
    void onRowRemoved(long row);
    void onItemChanged(long row, int col);

    DataStore& m_store;
    int m_rows = 0;
    int m_columns = 0;
    long m_insertPending = 0; // store row being announced as inserted (left out meanwhile)
    long m_removePending = 0; // store row being announced as removed (shown empty meanwhile)
    QHash<int, QString> m_headerTexts;
    bool m_redraw = true;
};
