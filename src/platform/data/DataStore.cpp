// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data/DataStore.h"

#include "platform/data/Transaction.h"

#include <QLocale>
#include <QMetaType>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QString isoFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// How far a number read back may lie from the stored one, relative to its size: SQLite's ODBC
// driver hands doubles over with 15 significant digits, the last of them rounded.
constexpr double kNumberMargin = 1e-13;

QString sqlErrorText(const QSqlError& error)
{
    const QString db = error.databaseText().trimmed();
    return db.isEmpty() ? error.driverText().trimmed() : db;
}

int digits(const QChar* p, int n)
{
    int value = 0;
    for (int i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// "YYYY-MM-DD", "YYYY-MM-DD HH:MM[:SS[.fff]]" (or with 'T'); an invalid QDateTime otherwise.
QDateTime parseIsoDateTime(const QString& text)
{
    const QString s = text.trimmed();
    if (s.size() < 10 || s.at(4) != u'-' || s.at(7) != u'-')
        return {};
    const QChar* p = s.constData();
    const QDate date(digits(p, 4), digits(p + 5, 2), digits(p + 8, 2));
    if (!date.isValid())
        return {};
    if (s.size() == 10)
        return QDateTime(date, QTime(0, 0));
    if (s.size() < 16 || (s.at(10) != u' ' && s.at(10) != u'T') || s.at(13) != u':')
        return {};
    int second = 0;
    int msec = 0;
    if (s.size() >= 19) {
        if (s.at(16) != u':')
            return {};
        second = digits(p + 17, 2);
        if (s.size() > 20 && s.at(19) == u'.') {
            const QString fraction = s.mid(20, 3).leftJustified(3, u'0');
            msec = digits(fraction.constData(), 3);
        }
    }
    const QTime time(digits(p + 11, 2), digits(p + 14, 2), second, msec < 0 ? 0 : msec);
    if (!time.isValid())
        return {};
    return QDateTime(date, time);
}

// A value read from the database, stored as its column's type; null stays an invalid QVariant,
// and so does a number that is not finite (Inf, NaN) or a text no type can read.
QVariant fromDatabase(QVariant&& v, ColumnType type)
{
    if (v.isNull())
        return {};
    const int id = v.typeId();
    switch (type) {
    case ColumnType::Long:
        if (id == QMetaType::LongLong)
            return std::move(v);
        if (id == QMetaType::Int)
            return QVariant(static_cast<qlonglong>(v.toInt()));
        {
            bool ok = false;
            const qlonglong n = v.toLongLong(&ok);
            if (ok)
                return QVariant(n);
            const double d = v.toDouble(&ok);
            return ok && std::isfinite(d) && std::abs(d) < 9.2e18 ? QVariant(static_cast<qlonglong>(d)) : QVariant();
        }
    case ColumnType::Number:
        if (id == QMetaType::Double)
            return std::isfinite(v.toDouble()) ? std::move(v) : QVariant();
        {
            bool ok = false;
            const double d = v.toDouble(&ok);
            return ok && std::isfinite(d) ? QVariant(d) : QVariant();
        }
    case ColumnType::Char:
    case ColumnType::Text:
        if (id == QMetaType::QString) {
            // An empty text is '' and never NULL.
            if (v.toString().isNull())
                return QVariant(QString(QLatin1String("")));
            return std::move(v);
        }
        return QVariant(v.toString());
    case ColumnType::DateTime:
        if (id == QMetaType::QDateTime)
            return std::move(v);
        if (id == QMetaType::QDate)
            return QVariant(QDateTime(v.toDate(), QTime(0, 0)));
        {
            const QDateTime dt = parseIsoDateTime(v.toString());
            return dt.isValid() ? QVariant(dt) : QVariant();
        }
    }
    return std::move(v);
}

// A value given to SetItem, as its column's type; false when it does not convert.
bool fromCaller(const QVariant& v, ColumnType type, QVariant& out)
{
    if (!v.isValid() || v.isNull()) {
        out = QVariant();
        return true;
    }
    bool ok = false;
    switch (type) {
    case ColumnType::Long: {
        const qlonglong n
            = v.typeId() == QMetaType::QString ? v.toString().trimmed().toLongLong(&ok) : v.toLongLong(&ok);
        out = QVariant(n);
        return ok;
    }
    case ColumnType::Number: {
        const double d = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
        out = QVariant(d);
        return ok;
    }
    case ColumnType::Char:
    case ColumnType::Text: {
        QString s = v.toString();
        if (s.isNull())
            s = QString(QLatin1String(""));
        out = QVariant(s);
        return true;
    }
    case ColumnType::DateTime: {
        QDateTime dt;
        if (v.typeId() == QMetaType::QDateTime)
            dt = v.toDateTime();
        else if (v.typeId() == QMetaType::QDate)
            dt = QDateTime(v.toDate(), QTime(0, 0));
        else
            dt = parseIsoDateTime(v.toString());
        out = QVariant(dt);
        return dt.isValid();
    }
    }
    return false;
}

// A stored value as the database receives it: dates as ISO text, NULL with the column's type.
QVariant toDatabase(const QVariant& v, ColumnType type)
{
    switch (type) {
    case ColumnType::Long:
        return v.isValid() ? v : QVariant(QMetaType::fromType<qlonglong>());
    case ColumnType::Number:
        return v.isValid() ? v : QVariant(QMetaType::fromType<double>());
    case ColumnType::Char:
    case ColumnType::Text:
        return v.isValid() ? v : QVariant(QMetaType::fromType<QString>());
    case ColumnType::DateTime:
        return v.isValid() ? QVariant(v.toDateTime().toString(isoFormat)) : QVariant(QMetaType::fromType<QString>());
    }
    return v;
}

// The columns that a WHERE compares with values: which were NULL, and the values bound for the
// others (a number with its margin), in the order DataWindowDef's comparisons take them.
struct Comparison {
    QList<int> columns;
    QList<bool> readNull;

    void add(const DataWindowDef& def, int col, const QVariant& value, QVariantList& bound)
    {
        columns.append(col);
        readNull.append(!value.isValid());
        if (!value.isValid())
            return;
        const ColumnType type = def.column(col)->type;
        bound.append(toDatabase(value, type));
        if (type == ColumnType::Number)
            bound.append(QVariant(std::abs(value.toDouble()) * kNumberMargin));
    }
};

QString numberText(double d)
{
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

} // namespace

DataStore::DataStore(QObject* parent)
    : QObject(parent)
{
}

DataStore::~DataStore() = default;

bool DataStore::setDataObject(const QString& name)
{
    const DataWindowDef* def = DataWindowDef::find(name);
    if (!def)
        return false;
    setDefinition(*def);
    return true;
}

void DataStore::setDefinition(const DataWindowDef& def)
{
    m_def = def;
    m_sqlSelect.clear();
    m_rows.clear();
    m_deleted.clear();
    m_lastError.clear();
    setCurrentRow(0);
    emit rowsReset();
}

void DataStore::setTransObject(Transaction& t)
{
    m_trans = &t;
}

QString DataStore::getSqlSelect() const
{
    return m_sqlSelect.isEmpty() ? m_def.selectSql() : m_sqlSelect;
}

void DataStore::setSqlSelect(const QString& sql)
{
    // Writing back the design-time text restores the definition's key order as well.
    m_sqlSelect = sql == m_def.selectSql() ? QString() : sql;
}

long DataStore::retrieve()
{
    if (m_sqlSelect.isEmpty())
        return runRetrieve(m_def.selectSql(QString()), {});
    return runRetrieve(m_sqlSelect, {});
}

long DataStore::retrieveWhere(const QString& condition, const QVariantList& keys, const QString& orderBy)
{
    return runRetrieve(m_def.selectSql(condition, orderBy), keys);
}

long DataStore::runRetrieve(const QString& sql, const QVariantList& keys)
{
    const std::size_t previous = m_rows.size();
    m_rows.clear();
    m_deleted.clear();
    m_lastError.clear();

    long result = 0;
    if (m_def.isExternal()) {
        result = 0;
    } else if (!connected(QStringLiteral("Retrieve"))) {
        result = -1;
    } else {
        // A read holds nothing that a lost connection could take with it, unless writes wait
        // for their commit: those are gone, and the commit will tell.
        const bool repeatable = !m_trans->hasPendingWrites();
        result = readRows(sql, keys, previous);
        if (result == -1 && m_connectionGone && connectedAgain(repeatable))
            result = readRows(sql, keys, previous);
        m_trans->endRead();
    }
    if (result == -1 && m_trans)
        m_trans->noteFailedRead(m_lastError);
    m_currentRow = m_rows.empty() ? 0 : 1;
    emit rowsReset();
    emit currentRowChanged(m_currentRow);
    return result;
}

long DataStore::readRows(const QString& sql, const QVariantList& keys, std::size_t previous)
{
    long result = 0;
    {
        QSqlQuery query(m_trans->database());
        query.setForwardOnly(true);
        bool ok = false;
        if (keys.isEmpty()) {
            ok = query.exec(sql);
        } else {
            ok = query.prepare(sql);
            if (ok) {
                for (const QVariant& key : keys)
                    query.addBindValue(key);
                ok = query.exec();
            }
        }
        if (ok) {
            const int columns = m_def.columnCount();
            const int available = std::min(columns, query.record().count());
            std::vector<ColumnType> types;
            types.reserve(columns);
            for (const ColumnDef& c : m_def.columns())
                types.push_back(c.type);
            m_rows.reserve(previous);
            while (query.next()) {
                Row row;
                row.values.reserve(columns);
                for (int i = 0; i < available; ++i)
                    row.values.append(fromDatabase(query.value(i), types[i]));
                for (int i = available; i < columns; ++i)
                    row.values.append(QVariant());
                m_rows.push_back(std::move(row));
            }
            ok = !query.lastError().isValid();
        }
        if (ok) {
            m_trans->setResult(0, {});
            result = static_cast<long>(m_rows.size());
        } else {
            m_rows.clear();
            m_connectionGone = m_trans->connectionGone(&query);
            fail(sqlErrorText(query.lastError()));
            result = -1;
        }
    }
    return result;
}

bool DataStore::connected(const QString& operation)
{
    m_connectionGone = false;
    if (m_trans && m_trans->ensureConnected())
        return true;
    if (m_trans && m_trans->isLost())
        fail(m_trans->sqlErrText());
    else
        fail(operation + QStringLiteral(": the data store has no connected transaction"));
    return false;
}

bool DataStore::connectedAgain(bool repeatable)
{
    m_trans->dropLostConnection();
    if (!repeatable)
        return false;
    // What the lost transaction held was this store's own, and it is sent again whole.
    m_trans->m_lostWrites = false;
    const QString lost = m_lastError;
    if (!connected(QString())) {
        // The words of the connect that failed, after those of the statement that found the connection gone.
        fail(lost + u'\n' + m_trans->sqlErrText());
        return false;
    }
    return true;
}

long DataStore::modifiedCount() const
{
    long count = 0;
    for (const Row& row : m_rows) {
        if (!row.modified.empty())
            ++count;
    }
    return count;
}

const DataStore::Row* DataStore::rowAt(long row) const
{
    if (row < 1 || row > rowCount())
        return nullptr;
    return &m_rows[static_cast<std::size_t>(row - 1)];
}

int DataStore::columnOf(const QString& name) const
{
    return m_def.columnIndex(name);
}

void DataStore::setCurrentRow(long row)
{
    if (row == m_currentRow)
        return;
    m_currentRow = row;
    emit currentRowChanged(row);
}

int DataStore::setRow(long row)
{
    if (row < 1 || row > rowCount())
        return -1;
    setCurrentRow(row);
    return 1;
}

long DataStore::insertRow(long before)
{
    if (before < 0 || before > rowCount())
        return -1;
    Row row;
    row.isNew = true;
    row.values.resize(m_def.columnCount());
    const long at = before == 0 ? rowCount() + 1 : before;
    m_rows.insert(m_rows.begin() + (at - 1), std::move(row));
    emit rowInserted(at);
    if (m_currentRow == 0)
        setCurrentRow(at);
    return at;
}

int DataStore::deleteRow(long row)
{
    if (row == 0)
        row = m_currentRow;
    if (row < 1 || row > rowCount())
        return -1;
    auto it = m_rows.begin() + (row - 1);
    if (!it->isNew)
        m_deleted.push_back(std::move(*it));
    m_rows.erase(it);
    emit rowRemoved(row);
    if (m_currentRow > rowCount())
        setCurrentRow(rowCount());
    return 1;
}

void DataStore::reset()
{
    m_rows.clear();
    m_deleted.clear();
    setCurrentRow(0);
    emit rowsReset();
}

long DataStore::scrollToRow(long row)
{
    if (m_rows.empty())
        return -1;
    setCurrentRow(std::clamp(row, 1L, rowCount()));
    return m_currentRow;
}

QVariant DataStore::getItem(long row, int col) const
{
    const Row* r = rowAt(row);
    if (!r || col < 1 || col > r->values.size())
        return {};
    return r->values.at(col - 1);
}

QVariant DataStore::getItem(long row, const QString& col) const
{
    return getItem(row, columnOf(col));
}

QString DataStore::getItemString(long row, int col) const
{
    const QVariant v = getItem(row, col);
    if (!v.isValid())
        return {};
    switch (m_def.column(col)->type) {
    case ColumnType::Number:
        return numberText(v.toDouble());
    case ColumnType::DateTime:
        return v.toDateTime().toString(isoFormat);
    default:
        return v.toString();
    }
}

QString DataStore::getItemString(long row, const QString& col) const
{
    return getItemString(row, columnOf(col));
}

std::optional<double> DataStore::getItemNumber(long row, int col) const
{
    const QVariant v = getItem(row, col);
    if (!v.isValid() || m_def.column(col)->type == ColumnType::DateTime)
        return std::nullopt;
    bool ok = false;
    const double d = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

std::optional<double> DataStore::getItemNumber(long row, const QString& col) const
{
    return getItemNumber(row, columnOf(col));
}

std::optional<qint64> DataStore::getItemInteger(long row, int col) const
{
    const std::optional<double> value = getItemNumber(row, col);
    if (!value)
        return std::nullopt;
    return static_cast<qint64>(std::trunc(*value));
}

std::optional<qint64> DataStore::getItemInteger(long row, const QString& col) const
{
    return getItemInteger(row, columnOf(col));
}

std::optional<QDateTime> DataStore::getItemDateTime(long row, int col) const
{
    const QVariant v = getItem(row, col);
    if (!v.isValid())
        return std::nullopt;
    const QDateTime dt = v.typeId() == QMetaType::QDateTime ? v.toDateTime() : parseIsoDateTime(v.toString());
    return dt.isValid() ? std::optional<QDateTime>(dt) : std::nullopt;
}

std::optional<QDateTime> DataStore::getItemDateTime(long row, const QString& col) const
{
    return getItemDateTime(row, columnOf(col));
}

int DataStore::setItem(long row, int col, const QVariant& value)
{
    if (row < 1 || row > rowCount())
        return -1;
    const ColumnDef* column = m_def.column(col);
    if (!column)
        return -1;
    QVariant stored;
    if (!fromCaller(value, column->type, stored))
        return -1;
    Row& r = m_rows[static_cast<std::size_t>(row - 1)];
    if (r.modified.empty()) {
        if (!r.isNew)
            r.original = r.values;
        r.modified.assign(static_cast<std::size_t>(m_def.columnCount()), false);
    }
    r.values[col - 1] = std::move(stored);
    r.modified[static_cast<std::size_t>(col - 1)] = true;
    emit itemChanged(row, col);
    return 1;
}

int DataStore::setItem(long row, const QString& col, const QVariant& value)
{
    return setItem(row, columnOf(col), value);
}

QVariantList DataStore::rowValues(long row) const
{
    const Row* r = rowAt(row);
    return r ? r->values : QVariantList();
}

int DataStore::setOriginalValues(long row, const QVariantList& values)
{
    if (row < 1 || row > rowCount() || values.size() != m_def.columnCount())
        return -1;
    Row& r = m_rows[static_cast<std::size_t>(row - 1)];
    if (r.isNew)
        return -1;
    r.shown = values;
    return 1;
}

DataStore::RowStatus DataStore::rowStatus(long row) const
{
    const Row* r = rowAt(row);
    if (!r)
        return RowStatus::NotModified;
    if (r->isNew)
        return r->modified.empty() ? RowStatus::New : RowStatus::NewModified;
    return r->modified.empty() ? RowStatus::NotModified : RowStatus::DataModified;
}

bool DataStore::isItemModified(long row, int col) const
{
    const Row* r = rowAt(row);
    if (!r || col < 1 || static_cast<std::size_t>(col) > r->modified.size())
        return false;
    return r->modified[static_cast<std::size_t>(col - 1)];
}

void DataStore::fail(const QString& error)
{
    m_lastError = error;
    if (m_trans)
        m_trans->setResult(-1, error);
}

bool DataStore::writeRow(const Row& row, bool asDelete)
{
    const QVariantList& keyValues = row.original.isEmpty() ? row.values : row.original;
    QString sql;
    QVariantList values;
    bool checkAffected = true;
    if (asDelete) {
        sql = m_def.deleteSql();
        for (int key : m_def.keyColumns())
            values.append(toDatabase(keyValues.at(key - 1), m_def.column(key)->type));
    } else {
        QList<int> columns;
        for (int col = 1; col <= m_def.columnCount(); ++col) {
            if (row.modified[static_cast<std::size_t>(col - 1)] && m_def.column(col)->updatable)
                columns.append(col);
        }
        if (columns.isEmpty())
            return true;
        for (int col : columns)
            values.append(toDatabase(row.values.at(col - 1), m_def.column(col)->type));
        if (row.isNew) {
            sql = m_def.insertSql(columns);
            checkAffected = false;
        } else {
            for (int key : m_def.keyColumns())
                values.append(toDatabase(keyValues.at(key - 1), m_def.column(key)->type));
            // Every column of the row must still hold what was read (or shown), or another
            // program changed the row since: a save never mixes with a change it has not seen.
            const QVariantList& read = row.shown.isEmpty() ? keyValues : row.shown;
            Comparison comparison;
            for (int col = 1; col <= m_def.columnCount(); ++col) {
                if (!m_def.column(col)->key && m_def.isUpdateTableColumn(col))
                    comparison.add(m_def, col, read.at(col - 1), values);
            }
            sql = m_def.updateSql(columns, comparison.columns, comparison.readNull);
        }
    }

    QSqlQuery query(m_trans->database());
    bool ok = query.prepare(sql);
    if (ok) {
        for (const QVariant& v : std::as_const(values))
            query.addBindValue(v);
        ok = query.exec();
    }
    if (!ok) {
        m_connectionGone = m_trans->connectionGone(&query);
        fail(sqlErrorText(query.lastError()));
        return false;
    }
    if (checkAffected && query.numRowsAffected() == 0) {
        m_rowChanged = true;
        fail(QStringLiteral("The row of %1 changed or was removed since it was read").arg(m_def.updateTable()));
        return false;
    }
    return true;
}

int DataStore::update(bool resetFlags)
{
    m_rowChanged = false;
    const bool pending = !m_deleted.empty() || modifiedCount() > 0;
    if (pending && m_def.canUpdate()) {
        if (!connected(QStringLiteral("Update")))
            return -1;
        // The whole update is sent again on a new connection when the one it was sent on is gone,
        // unless the lost transaction held writes of another store, which cannot be sent again.
        const bool repeatable = !m_trans->hasPendingWrites();
        bool written = writeAll();
        if (!written && m_connectionGone && connectedAgain(repeatable))
            written = writeAll();
        if (!written)
            return -1;
        m_trans->setResult(0, {});
    }
    m_lastError.clear();
    if (resetFlags)
        resetUpdate();
    return 1;
}

int DataStore::storedAsSent()
{
    if (!m_def.canUpdate())
        return 1;
    if (!connected(QStringLiteral("Retrieve")))
        return -1;
    int result = 1;
    const auto check = [this, &result](const Row& row, bool deleted) {
        const QVariantList& keyValues = deleted && !row.original.isEmpty() ? row.original : row.values;
        QVariantList values;
        for (int key : m_def.keyColumns())
            values.append(toDatabase(keyValues.at(key - 1), m_def.column(key)->type));
        Comparison comparison;
        for (int col = 1; !deleted && col <= m_def.columnCount(); ++col) {
            if (row.modified[static_cast<std::size_t>(col - 1)] && m_def.column(col)->updatable)
                comparison.add(m_def, col, row.values.at(col - 1), values);
        }
        QSqlQuery query(m_trans->database());
        bool ok = query.prepare(m_def.countSql(comparison.columns, comparison.readNull));
        for (const QVariant& v : std::as_const(values))
            query.addBindValue(v);
        ok = ok && query.exec() && query.next();
        if (!ok) {
            fail(sqlErrorText(query.lastError()));
            result = -1;
            return;
        }
        const qlonglong found = query.value(0).toLongLong();
        if (found != (deleted ? 0 : 1))
            result = 0;
    };
    for (const Row& row : m_deleted) {
        if (result == 1)
            check(row, true);
    }
    for (const Row& row : m_rows) {
        if (result == 1 && !row.modified.empty())
            check(row, false);
    }
    m_trans->endRead();
    return result;
}

bool DataStore::writeAll()
{
    m_rowChanged = false;
    m_trans->m_pendingWrites = true;
    for (const Row& row : m_deleted) {
        if (!writeRow(row, true))
            return false;
    }
    for (const Row& row : m_rows) {
        if (!row.modified.empty() && !writeRow(row, false))
            return false;
    }
    return true;
}

void DataStore::resetUpdate()
{
    m_deleted.clear();
    for (Row& row : m_rows) {
        row.isNew = false;
        row.modified.clear();
        row.original.clear();
        row.shown.clear();
    }
}
