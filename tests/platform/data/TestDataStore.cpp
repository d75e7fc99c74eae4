// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data/DataStore.h"

#include "platform/data/Transaction.h"

#include "TempDatabase.h"
#include "TestRegistry.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Rows are stored out of key order and the table has no primary key, so only an ORDER BY gives key order.
const QString schema = QStringLiteral(R"(
CREATE TABLE t_preg (id INTEGER NOT NULL, vector INTEGER, txt VARCHAR(200), notes TEXT, valor INTEGER,
                     pes DOUBLE PRECISION, data TIMESTAMP);
INSERT INTO t_preg VALUES (3, 2, 'third', NULL, 3, 2.5, '2021-03-04 05:06:07');
INSERT INTO t_preg VALUES (1, 1, 'first', 'n1', NULL, NULL, NULL);
INSERT INTO t_preg VALUES (2, 2, '', 'n2', 2, 0.125, '2020-12-31 23:59:59');
)")
    + TempDatabase::refuseUpdatesSql(QStringLiteral("t_preg_refuse"), QStringLiteral("t_preg"),
        QStringLiteral("valor 99 refused"), QStringLiteral("NEW.valor = 99"));

DataWindowDef pregDef()
{
    DataWindowDef def(QStringLiteral("d_preg_test"));
    def.addColumn(QStringLiteral("id"), ColumnType::Long, 0, true, true)
        .addColumn(QStringLiteral("vector"), ColumnType::Long, 0, false, false)
        .addColumn(QStringLiteral("txt"), ColumnType::Char, 200, false, true)
        .addColumn(QStringLiteral("notes"), ColumnType::Text, 0, false, true)
        .addColumn(QStringLiteral("valor"), ColumnType::Long, 0, false, true)
        .addColumn(QStringLiteral("pes"), ColumnType::Number, 0, false, true)
        .addColumn(QStringLiteral("data"), ColumnType::DateTime, 0, false, true);
    def.setFrom(QStringLiteral("t_preg"));
    def.setUpdateTable(QStringLiteral("t_preg"));
    def.setOrderBy(QStringLiteral("id"));
    return def;
}

struct Fixture {
    TempDatabase db;
    std::unique_ptr<Transaction> trans;
    DataStore store;

    bool open(const QString& extraSql = {})
    {
        QString error;
        if (!db.create({}, schema + extraSql, &error) || !(trans = db.connect(false, &error))) {
            qWarning("fixture: %s", qPrintable(error));
            return false;
        }
        store.setDefinition(pregDef());
        store.setTransObject(*trans);
        return true;
    }
    QString sql(const QString& query) const { return db.query(query); }
};

} // namespace

class TestDataStore : public QObject {
    Q_OBJECT

private slots:
    void retrieveReadsTypedRowsInKeyOrder()
    {
        Fixture f;
        QVERIFY(f.open());
        QCOMPARE(f.store.getRow(), 0L);
        QCOMPARE(f.store.retrieve(), 3L);
        QCOMPARE(f.store.rowCount(), 3L);
        QCOMPARE(f.store.getRow(), 1L);

        QCOMPARE(f.store.getItem(1, 1), QVariant(qlonglong(1)));
        QCOMPARE(f.store.getItem(2, QStringLiteral("ID")), QVariant(qlonglong(2)));
        QCOMPARE(f.store.getItemString(3, QStringLiteral("txt")), QStringLiteral("third"));
        QCOMPARE(f.store.getItemNumber(3, 6), std::optional<double>(2.5));
        QCOMPARE(f.store.getItemString(3, 6), QStringLiteral("2.5"));
        QCOMPARE(f.store.getItemNumber(3, QStringLiteral("valor")), std::optional<double>(3));
        QCOMPARE(f.store.getItemDateTime(2, QStringLiteral("data")),
            std::optional<QDateTime>(QDateTime(QDate(2020, 12, 31), QTime(23, 59, 59))));
        QCOMPARE(f.store.getItemString(3, 7), QStringLiteral("2021-03-04 05:06:07"));

        // NULL reads as null in every form; an empty text is empty but not null.
        QVERIFY(!f.store.getItem(1, QStringLiteral("valor")).isValid());
        QCOMPARE(f.store.getItemNumber(1, QStringLiteral("valor")), std::nullopt);
        QCOMPARE(f.store.getItemNumber(1, QStringLiteral("pes")), std::nullopt);
        QCOMPARE(f.store.getItemDateTime(1, QStringLiteral("data")), std::nullopt);
        QVERIFY(f.store.getItemString(3, QStringLiteral("notes")).isNull());
        QVERIFY(!f.store.getItemString(2, QStringLiteral("txt")).isNull());
        QVERIFY(f.store.getItemString(2, QStringLiteral("txt")).isEmpty());
    }

    void missingRowsAndColumnsReadNull_data()
    {
        QTest::addColumn<long>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("name");
        QTest::newRow("row 0") << 0L << 3 << "txt";
        QTest::newRow("row past the end") << 4L << 3 << "txt";
        QTest::newRow("negative row") << -1L << 3 << "txt";
        QTest::newRow("column 0 / unknown name") << 1L << 0 << "nope";
        QTest::newRow("column past the end") << 1L << 8 << "";
    }

    void missingRowsAndColumnsReadNull()
    {
        QFETCH(long, row);
        QFETCH(int, col);
        QFETCH(QString, name);
        Fixture f;
        QVERIFY(f.open());
        QCOMPARE(f.store.retrieve(), 3L);
        QVERIFY(!f.store.getItem(row, col).isValid());
        QVERIFY(!f.store.getItem(row, name).isValid());
        QVERIFY(f.store.getItemString(row, col).isNull());
        QVERIFY(f.store.getItemString(row, name).isNull());
        QCOMPARE(f.store.getItemNumber(row, col), std::nullopt);
        QCOMPARE(f.store.getItemDateTime(row, name), std::nullopt);
        QCOMPARE(f.store.setItem(row, col, QStringLiteral("x")), -1);
        QCOMPARE(f.store.setItem(row, name, QStringLiteral("x")), -1);
        QCOMPARE(f.store.modifiedCount(), 0L);
        QCOMPARE(f.store.setRow(row), row >= 1 && row <= 3 ? 1 : -1);
    }

    void setRowOutOfRangeKeepsTheCurrentRow()
    {
        Fixture f;
        QVERIFY(f.open());
        QCOMPARE(f.store.retrieve(), 3L);
        QCOMPARE(f.store.setRow(3), 1);
        QCOMPARE(f.store.setRow(4), -1);
        QCOMPARE(f.store.setRow(0), -1);
        QCOMPARE(f.store.getRow(), 3L);
        QCOMPARE(f.store.scrollToRow(99), 3L);
        QCOMPARE(f.store.getRow(), 3L);
        QCOMPARE(f.store.scrollToRow(2), 2L);
        QCOMPARE(f.store.getRow(), 2L);
    }

    void updateWritesOnlyChangedColumnsAndResets()
    {
        Fixture f;
        QVERIFY(f.open());
        QCOMPARE(f.store.retrieve(), 3L);
        QCOMPARE(f.trans->commit(), 0); // let the outside writer below take the lock

        // Row 3 (key 3): notes by number, valor set to the value it already has.
        QCOMPARE(f.store.setItem(3, 4, QStringLiteral("new notes")), 1);
        QCOMPARE(f.store.setItem(3, QStringLiteral("valor"), 3), 1);
        QCOMPARE(f.store.setItem(3, QStringLiteral("vector"), 9), 1); // not updatable: never sent
        QCOMPARE(f.store.rowStatus(3), DataStore::RowStatus::DataModified);
        QCOMPARE(f.store.rowStatus(1), DataStore::RowStatus::NotModified);
        QVERIFY(f.store.isItemModified(3, 4));
        QVERIFY(!f.store.isItemModified(3, 3));
        QCOMPARE(f.store.modifiedCount(), 1L);

        // Changed behind the store's back in a row it does not write: that change survives.
        QString error;
        QVERIFY2(
            f.db.execute(QStringLiteral("UPDATE t_preg SET txt = 'outside' WHERE id = 2"), &error), qPrintable(error));

        QCOMPARE(f.store.update(), 1);
        QCOMPARE(f.trans->sqlCode(), 0);
        QCOMPARE(f.trans->commit(), 0);
        QCOMPARE(f.sql(QStringLiteral("SELECT txt, notes, valor, vector FROM t_preg WHERE id = 3")),
            QStringLiteral("third|new notes|3|2"));
        QCOMPARE(f.sql(QStringLiteral("SELECT txt FROM t_preg WHERE id = 2")), QStringLiteral("outside"));
        QCOMPARE(f.sql(QStringLiteral("SELECT count(*) FROM t_preg WHERE notes = 'new notes'")), QStringLiteral("1"));

        // After success nothing is pending: a second Update returns 1 and sends nothing.
        QCOMPARE(f.store.rowStatus(3), DataStore::RowStatus::NotModified);
        QVERIFY(!f.store.isItemModified(3, 4));
        QCOMPARE(f.store.modifiedCount(), 0L);
        QVERIFY(f.db.execute(QStringLiteral("UPDATE t_preg SET notes = 'outside again' WHERE id = 3")));
        QCOMPARE(f.store.update(), 1);
        QCOMPARE(f.trans->commit(), 0);
        QCOMPARE(f.sql(QStringLiteral("SELECT notes FROM t_preg WHERE id = 3")), QStringLiteral("outside again"));
    }

    void anUpdateNeverOverwritesAChangeItHasNotSeen_data()
    {
        QTest::addColumn<QString>("outside");
        QTest::addColumn<bool>("refused");
        QTest::newRow("written text changed") << "UPDATE t_preg SET notes = 'theirs' WHERE id = 1" << true;
        QTest::newRow("NULL read, value stored since") << "UPDATE t_preg SET valor = 7 WHERE id = 1" << true;
        QTest::newRow("row removed") << "DELETE FROM t_preg WHERE id = 1" << true;
        QTest::newRow("a column it does not write") << "UPDATE t_preg SET txt = 'theirs' WHERE id = 1" << true;
        QTest::newRow("a column it never writes") << "UPDATE t_preg SET vector = 5 WHERE id = 1" << true;
        QTest::newRow("NULL date read, date stored since")
            << "UPDATE t_preg SET data = '2020-01-01 00:00:00' WHERE id = 1" << true;
        QTest::newRow("the same values stored again")
            << "UPDATE t_preg SET txt = txt, vector = 1 WHERE id = 1" << false;
        QTest::newRow("only another row") << "UPDATE t_preg SET txt = 'theirs', valor = 8 WHERE id = 2" << false;
    }

    void anUpdateNeverOverwritesAChangeItHasNotSeen()
    {
        QFETCH(QString, outside);
        QFETCH(bool, refused);
        Fixture f;
        QVERIFY(f.open());
        QCOMPARE(f.store.retrieve(), 3L);
        QCOMPARE(f.store.setItem(1, QStringLiteral("notes"), QStringLiteral("mine")), 1);
        QCOMPARE(f.store.setItem(1, QStringLiteral("valor"), 5), 1);
        QString error;
        QVERIFY2(f.db.execute(outside, &error), qPrintable(error));
        const QString before = f.sql(QStringLiteral("SELECT count(*), group_concat(notes) FROM t_preg"));

        QCOMPARE(f.store.update(), refused ? -1 : 1);
        QCOMPARE(f.store.rowChanged(), refused);
        QCOMPARE(f.trans->sqlCode(), refused ? -1 : 0);
        if (refused) {
            QCOMPARE(f.trans->rollback(), 0);
            QCOMPARE(f.sql(QStringLiteral("SELECT count(*), group_concat(notes) FROM t_preg")), before);
            // The changes stay pending, so the same update can be sent again.
            QCOMPARE(f.store.rowStatus(1), DataStore::RowStatus::DataModified);
        } else {
            QCOMPARE(f.trans->commit(), 0);
            QCOMPARE(f.sql(QStringLiteral("SELECT txt, notes, valor FROM t_preg WHERE id = 1")),
                QStringLiteral("first|mine|5"));
        }
    }

    void aStoredValueThatIsNoNumberMatchesItself_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("outside");
        QTest::addColumn<bool>("refused");
        const bool sqlite = TempDatabase::engine() == TempDatabase::Engine::Sqlite;
        const QString inf = sqlite ? QStringLiteral("1e999") : QStringLiteral("'Infinity'");
        QTest::newRow("Inf, left as it is") << inf << QString() << false;
        QTest::newRow("-Inf, left as it is")
            << (sqlite ? QStringLiteral("-1e999") : QStringLiteral("'-Infinity'")) << QString() << false;
        QTest::newRow("Inf, made a number since")
            << inf << QStringLiteral("UPDATE t_preg SET pes = 4 WHERE id = 1") << true;
        // No driver tells a text from NULL in a number column, so either matches any value that is no number.
        QTest::newRow("Inf, made NULL since: still no number")
            << inf << QStringLiteral("UPDATE t_preg SET pes = NULL WHERE id = 1") << false;
        if (sqlite) {
            QTest::newRow("text, left as it is") << QStringLiteral("'n/a'") << QString() << false;
            QTest::newRow("text, made a number since")
                << QStringLiteral("'n/a'") << QStringLiteral("UPDATE t_preg SET pes = 0 WHERE id = 1") << true;
        } else {
            QTest::newRow("NaN, left as it is") << QStringLiteral("'NaN'") << QString() << false;
        }
    }

    void aStoredValueThatIsNoNumberMatchesItself()
    {
        QFETCH(QString, stored);
        QFETCH(QString, outside);
        QFETCH(bool, refused);
        Fixture f;
        QVERIFY(f.open(QStringLiteral("UPDATE t_preg SET pes = %1 WHERE id = 1;").arg(stored)));
        QCOMPARE(f.store.retrieve(), 3L);
        // Read as no value, in every form.
        QVERIFY(!f.store.getItem(1, QStringLiteral("pes")).isValid());
        QCOMPARE(f.store.getItemNumber(1, QStringLiteral("pes")), std::nullopt);
        QVERIFY(f.store.getItemString(1, QStringLiteral("pes")).isNull());
        if (!outside.isEmpty())
            QVERIFY(f.db.execute(outside));
        const QString expected = f.sql(QStringLiteral("SELECT txt, pes FROM t_preg WHERE id = 1"));
        const QString pes = f.sql(QStringLiteral("SELECT pes FROM t_preg WHERE id = 1"));

        QCOMPARE(f.store.setItem(1, QStringLiteral("txt"), QStringLiteral("mine")), 1);
        QCOMPARE(f.store.update(), refused ? -1 : 1);
        QCOMPARE(f.store.rowChanged(), refused);
        if (refused) {
            QCOMPARE(f.trans->rollback(), 0);
            QCOMPARE(f.sql(QStringLiteral("SELECT txt, pes FROM t_preg WHERE id = 1")), expected);
            return;
        }
        QCOMPARE(f.trans->commit(), 0);
        // The value nobody touched is left as it was stored.
        QCOMPARE(f.sql(QStringLiteral("SELECT txt, pes FROM t_preg WHERE id = 1")), QStringLiteral("mine|") + pes);

        // What the user puts in its place is stored.
        QCOMPARE(f.store.retrieve(), 3L);
        QCOMPARE(f.store.setItem(1, QStringLiteral("pes"), 6.5), 1);
        QCOMPARE(f.store.update(), 1);
        QCOMPARE(f.trans->commit(), 0);
        QCOMPARE(f.sql(QStringLiteral("SELECT pes FROM t_preg WHERE id = 1")), QStringLiteral("6.5"));
    }

    void aNumberReadBackComparesEqual_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("a sum with a binary tail") << "0.1 + 0.2";
        QTest::newRow("a third") << "1.0 / 3.0";
        QTest::newRow("large") << "123456789.123456789";
        QTest::newRow("tiny") << "0.000000000123456789";
    }

    void aNumberReadBackComparesEqual()
    {
        // An update compares the number it writes over with the one it read: that must be the stored value exactly.
        QFETCH(QString, stored);
        Fixture f;
        QVERIFY(f.open());
        QString error;
        QVERIFY2(f.db.execute(QStringLiteral("UPDATE t_preg SET pes = %1 WHERE id = 1;").arg(stored), &error),
            qPrintable(error));
        // Another program changes the number in its sixth digit: that change is not overwritten.
        QCOMPARE(f.store.retrieve(), 3L);
        QVERIFY(f.db.execute(QStringLiteral("UPDATE t_preg SET pes = pes * 1.00001 WHERE id = 1;")));
        QCOMPARE(f.store.setItem(1, QStringLiteral("pes"), 2.0), 1);
        QCOMPARE(f.store.update(), -1);
        QVERIFY(f.store.rowChanged());
        QCOMPARE(f.trans->rollback(), 0);

        // Read again, the same number compares equal and the save goes through.
        QCOMPARE(f.store.retrieve(), 3L);
        QCOMPARE(f.store.setItem(1, QStringLiteral("pes"), 2.0), 1);
        QCOMPARE(f.store.update(), 1);
        QCOMPARE(f.trans->commit(), 0);
        QCOMPARE(f.sql(QStringLiteral("SELECT pes FROM t_preg WHERE id = 1")).toDouble(), 2.0);
    }

    void anUpdateComparesWithTheValuesShownWhenGiven()
    {
        Fixture f;
        QVERIFY(f.open());
        QCOMPARE(f.store.retrieve(), 3L);
        const QVariantList shown = f.store.rowValues(2);
        QCOMPARE(shown.size(), f.store.columnCount());

        // Another program changes the notes after the window showed them; the window reads again to save.
        QVERIFY(f.db.execute(QStringLiteral("UPDATE t_preg SET notes = 'theirs' WHERE id = 2")));
        QCOMPARE(f.store.retrieve(), 3L);
        QCOMPARE(f.store.setOriginalValues(2, shown), 1);
        QCOMPARE(f.store.setOriginalValues(2, {}), -1);
        QCOMPARE(f.store.setItem(2, QStringLiteral("notes"), QStringLiteral("mine")), 1);
        QCOMPARE(f.store.update(), -1);
        QVERIFY(f.store.rowChanged());
        QCOMPARE(f.trans->rollback(), 0);
        QCOMPARE(f.sql(QStringLiteral("SELECT notes FROM t_preg WHERE id = 2")), QStringLiteral("theirs"));

        // Shown what is stored now, the same save goes through.
        QCOMPARE(f.store.retrieve(), 3L);
        QCOMPARE(f.store.setOriginalValues(2, f.store.rowValues(2)), 1);
        QCOMPARE(f.store.setItem(2, QStringLiteral("notes"), QStringLiteral("mine")), 1);
        QCOMPARE(f.store.update(), 1);
        QVERIFY(!f.store.rowChanged());
        QCOMPARE(f.trans->commit(), 0);
        QCOMPARE(f.sql(QStringLiteral("SELECT notes FROM t_preg WHERE id = 2")), QStringLiteral("mine"));
    }

    void aReadEndsItsTransactionUnlessWritesWait()
    {
        Fixture f;
        QVERIFY(f.open());
        QCOMPARE(f.store.retrieve(), 3L);
        // Another program writes while the rows are shown.
        QString error;
        QVERIFY2(f.db.execute(QStringLiteral("UPDATE t_preg SET txt = 'other program' WHERE id = 3"), &error),
            qPrintable(error));

        // A read in the middle of a save does not commit what the save wrote so far.
        QCOMPARE(f.store.setItem(1, QStringLiteral("notes"), QStringLiteral("uncommitted")), 1);
        QCOMPARE(f.store.update(), 1);
        QVERIFY(f.trans->hasPendingWrites());
        DataStore other;
        other.setDefinition(pregDef());
        other.setTransObject(*f.trans);
        QCOMPARE(other.retrieve(), 3L);
        QVERIFY(f.trans->hasPendingWrites());
        QCOMPARE(f.trans->rollback(), 0);
        QVERIFY(!f.trans->hasPendingWrites());
        QCOMPARE(f.sql(QStringLiteral("SELECT notes FROM t_preg WHERE id = 1")), QStringLiteral("n1"));
    }

    void valuesConvertOnWrite()
    {
        Fixture f;
        QVERIFY(f.open());
        QCOMPARE(f.store.retrieve(), 3L);
        QCOMPARE(f.store.setItem(1, QStringLiteral("valor"), QStringLiteral("abc")), -1);
        QCOMPARE(f.store.setItem(1, QStringLiteral("data"), QStringLiteral("not a date")), -1);
        QCOMPARE(f.store.modifiedCount(), 0L);

        QCOMPARE(f.store.setItem(1, QStringLiteral("valor"), QStringLiteral(" 2 ")), 1);
        QCOMPARE(f.store.setItem(1, QStringLiteral("pes"), 0.1), 1);
        QCOMPARE(f.store.setItem(1, QStringLiteral("data"), QDateTime(QDate(2024, 3, 5), QTime(14, 30))), 1);
        QCOMPARE(f.store.setItem(2, QStringLiteral("valor"), QVariant()), 1);
        QCOMPARE(f.store.setItem(2, QStringLiteral("notes"), QString()), 1);
        QCOMPARE(f.store.setItem(2, QStringLiteral("data"), QStringLiteral("2019-01-02")), 1);
        QCOMPARE(f.store.getItem(1, QStringLiteral("valor")), QVariant(qlonglong(2)));
        QCOMPARE(f.store.update(), 1);
        QCOMPARE(f.trans->commit(), 0);

        QCOMPARE(f.sql(QStringLiteral("SELECT valor, typeof(valor), pes, data FROM t_preg WHERE id = 1")),
            QStringLiteral("2|integer|0.1|2024-03-05 14:30:00"));
        // A null QVariant writes NULL; an empty QString writes ''.
        QCOMPARE(f.sql(QStringLiteral("SELECT CASE WHEN valor IS NULL THEN 1 ELSE 0 END, CASE WHEN notes IS NULL THEN "
                                      "1 ELSE 0 END, length(notes), data FROM t_preg WHERE id = 2")),
            QStringLiteral("1|0|0|2019-01-02 00:00:00"));
    }

    void insertAndDelete()
    {
        Fixture f;
        QVERIFY(f.open());
        QCOMPARE(f.store.retrieve(), 3L);
        QSignalSpy inserted(&f.store, &DataStore::rowInserted);
        QSignalSpy removed(&f.store, &DataStore::rowRemoved);

        QCOMPARE(f.store.insertRow(0), 4L);
        QCOMPARE(f.store.rowStatus(4), DataStore::RowStatus::New);
        QCOMPARE(f.store.insertRow(1), 1L); // before the first row; stays New, so it is never inserted
        QCOMPARE(f.store.insertRow(9), -1L);
        QCOMPARE(f.store.rowCount(), 5L);
        QCOMPARE(f.store.setItem(5, 1, 10), 1);
        QCOMPARE(f.store.setItem(5, QStringLiteral("txt"), QStringLiteral("tenth")), 1);
        QCOMPARE(f.store.rowStatus(5), DataStore::RowStatus::NewModified);

        QCOMPARE(f.store.deleteRow(3), 1); // key 2
        QCOMPARE(f.store.deletedCount(), 1L);
        QCOMPARE(f.store.insertRow(0), 5L);
        QCOMPARE(f.store.deleteRow(5), 1); // a new row is dropped, not deleted in the database
        QCOMPARE(f.store.deletedCount(), 1L);
        QCOMPARE(f.store.deleteRow(9), -1);
        QCOMPARE(f.store.rowCount(), 4L);
        QCOMPARE(inserted.count(), 3);
        QCOMPARE(removed.count(), 2);
        QCOMPARE(removed.at(0).at(0).value<long>(), 3L);

        QCOMPARE(f.store.update(), 1);
        QCOMPARE(f.store.deletedCount(), 0L);
        QCOMPARE(f.store.rowStatus(4), DataStore::RowStatus::NotModified);
        QCOMPARE(f.trans->commit(), 0);
        QCOMPARE(f.sql(QStringLiteral(
                     "SELECT group_concat(id || ':' || txt, ',') FROM (SELECT * FROM t_preg ORDER BY id) AS s")),
            QStringLiteral("1:first,3:third,10:tenth"));
        QCOMPARE(f.store.update(), 1); // nothing left: deleting key 2 again would fail
    }

    void failedUpdateKeepsEverythingPending()
    {
        Fixture f;
        QVERIFY(f.open());
        QCOMPARE(f.store.retrieve(), 3L);
        QCOMPARE(f.store.setItem(1, QStringLiteral("notes"), QStringLiteral("first change")), 1);
        QCOMPARE(f.store.setItem(2, QStringLiteral("notes"), QStringLiteral("second change")), 1);
        QCOMPARE(f.store.setItem(2, QStringLiteral("valor"), 99), 1); // the trigger refuses this row
        QCOMPARE(f.store.deleteRow(3), 1);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("valor 99 refused")));
        QCOMPARE(f.store.update(), -1);
        QCOMPARE(f.trans->sqlCode(), -1);
        QVERIFY2(f.trans->sqlErrText().contains(QStringLiteral("valor 99 refused")), qPrintable(f.trans->sqlErrText()));
        QVERIFY(f.store.lastError().contains(QStringLiteral("valor 99 refused")));
        QCOMPARE(f.trans->rollback(), 0);

        // The rows written before the refusal are undone by the rollback.
        QCOMPARE(f.sql(QStringLiteral(
                     "SELECT group_concat(id || ':' || ifnull(notes, '-') || ':' || ifnull(valor, '-'), ',') "
                     "FROM (SELECT * FROM t_preg ORDER BY id) AS s")),
            QStringLiteral("1:n1:-,2:n2:2,3:-:3"));
        QCOMPARE(f.store.rowStatus(1), DataStore::RowStatus::DataModified);
        QVERIFY(f.store.isItemModified(2, 5));
        QCOMPARE(f.store.deletedCount(), 1L);
        QCOMPARE(f.store.getItemString(2, QStringLiteral("notes")), QStringLiteral("second change"));

        // The same pending changes go through once the refused value is mended.
        QCOMPARE(f.store.setItem(2, QStringLiteral("valor"), 1), 1);
        QCOMPARE(f.store.update(), 1);
        QCOMPARE(f.trans->commit(), 0);
        QCOMPARE(f.sql(QStringLiteral("SELECT group_concat(id || ':' || notes || ':' || ifnull(valor, '-'), ',') "
                                      "FROM (SELECT * FROM t_preg ORDER BY id) AS s")),
            QStringLiteral("1:first change:-,2:second change:1"));
    }

    void updateOfAVanishedRowFails()
    {
        Fixture f;
        QVERIFY(f.open());
        QCOMPARE(f.store.retrieve(), 3L);
        QCOMPARE(f.trans->commit(), 0);
        QVERIFY(f.db.execute(QStringLiteral("DELETE FROM t_preg WHERE id = 2")));
        QCOMPARE(f.store.setItem(2, QStringLiteral("notes"), QStringLiteral("lost")), 1);
        QCOMPARE(f.store.update(), -1);
        QCOMPARE(f.store.rowStatus(2), DataStore::RowStatus::DataModified);
    }

    void textsRoundTripExactly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("quotes") << QStringLiteral("it's \"quoted\" ''");
        QTest::newRow("SQL punctuation") << QStringLiteral("a; DROP TABLE t_preg; -- b /* c */");
        QTest::newRow("control characters") << QStringLiteral("tab\there\r\nline\x01\x1f end");
        QTest::newRow("non-ASCII") << QStringLiteral("àéïòú ñ ç l·l € 漢字");
        QTest::newRow("1 MB") << QString(1 << 20, u'x').replace(1000, 5, QStringLiteral("ñ'--;"));
    }

    void textsRoundTripExactly()
    {
        QFETCH(QString, text);
        Fixture f;
        QVERIFY(f.open());
        QCOMPARE(f.store.retrieve(), 3L);
        QCOMPARE(f.store.setItem(2, QStringLiteral("notes"), text), 1);
        QCOMPARE(f.store.update(), 1);
        QCOMPARE(f.trans->commit(), 0);
        QCOMPARE(f.sql(QStringLiteral("SELECT length(notes) FROM t_preg WHERE id = 2")), QString::number(text.size()));

        DataStore again;
        again.setDefinition(pregDef());
        again.setTransObject(*f.trans);
        QCOMPARE(again.retrieve(), 3L);
        const QString read = again.getItemString(2, QStringLiteral("notes"));
        QCOMPARE(read.size(), text.size());
        QVERIFY(read == text);
        QCOMPARE(again.getItemString(1, QStringLiteral("notes")), QStringLiteral("n1"));
    }

    void filteredRetrieveBindsItsKeys_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QVariantList>("keys");
        QTest::addColumn<QString>("orderBy");
        QTest::addColumn<QString>("expectedIds");
        QTest::newRow("key matches two rows, key order") << "vector = ?" << QVariantList{2} << QString() << "2,3";
        QTest::newRow("explicit order") << "vector = ?" << QVariantList{2} << "data DESC"
                                        << "3,2";
        QTest::newRow("two keys") << "vector = ? AND valor = ?" << QVariantList{2, 3} << QString() << "3";
        QTest::newRow("key text cannot widen the result")
            << "txt = ?" << QVariantList{"x' OR '1'='1"} << QString() << "";
        QTest::newRow("key no row has") << "vector = ?" << QVariantList{-7} << QString() << "";
        QTest::newRow("no condition, order only") << QString() << QVariantList{} << "txt"
                                                  << "2,1,3";
    }

    void filteredRetrieveBindsItsKeys()
    {
        QFETCH(QString, condition);
        QFETCH(QVariantList, keys);
        QFETCH(QString, orderBy);
        QFETCH(QString, expectedIds);
        Fixture f;
        QVERIFY(f.open());
        const QString design = f.store.getSqlSelect();
        const QStringList expected = expectedIds.isEmpty() ? QStringList() : expectedIds.split(u',');

        QCOMPARE(f.store.retrieveWhere(condition, keys, orderBy), long(expected.size()));
        QStringList ids;
        for (long row = 1; row <= f.store.rowCount(); ++row)
            ids.append(f.store.getItemString(row, 1));
        QCOMPARE(ids, expected);
        QCOMPARE(f.store.getRow(), expected.isEmpty() ? 0L : 1L);
        QCOMPARE(f.store.getSqlSelect(), design);

        // The unfiltered retrieve that follows holds none of the filter.
        QCOMPARE(f.store.retrieve(), 3L);
    }

    void sqlSelectTextAndFailedRetrieve()
    {
        Fixture f;
        QVERIFY(f.open());
        const QString design = f.store.getSqlSelect();
        QCOMPARE(design, QStringLiteral("SELECT id, vector, txt, notes, valor, pes, data FROM t_preg"));

        f.store.setSqlSelect(design + QStringLiteral(" WHERE id <> 1 ORDER BY id DESC"));
        QCOMPARE(f.store.retrieve(), 2L);
        QCOMPARE(f.store.getItemString(1, 1), QStringLiteral("3"));

        // Writing the design-time text back restores the key order too.
        f.store.setSqlSelect(design);
        QCOMPARE(f.store.retrieve(), 3L);
        QCOMPARE(f.store.getItemString(1, 1), QStringLiteral("1"));

        f.store.setSqlSelect(QStringLiteral("SELECT id FROM t_nowhere"));
        QCOMPARE(f.store.retrieve(), -1L);
        QCOMPARE(f.store.rowCount(), 0L);
        QCOMPARE(f.store.getRow(), 0L);
        QCOMPARE(f.trans->sqlCode(), -1);
        QVERIFY2(f.store.lastError().contains(QStringLiteral("t_nowhere")), qPrintable(f.store.lastError()));
        QVERIFY(f.store.getItemString(1, 1).isNull());

        DataStore unbound;
        unbound.setDefinition(pregDef());
        QCOMPARE(unbound.retrieve(), -1L);
        QCOMPARE(unbound.update(), 1); // nothing pending
        QCOMPARE(unbound.insertRow(0), 1L);
        QCOMPARE(unbound.setItem(1, 1, 5), 1);
        QCOMPARE(unbound.update(), -1);
        QVERIFY(!unbound.lastError().isEmpty());
    }

    void externalObjectHoldsRowsOnly()
    {
        DataWindowDef def(QStringLiteral("d_w_external_test"));
        def.addColumn(QStringLiteral("vector"), ColumnType::Char, 10)
            .addColumn(QStringLiteral("pregunta"), ColumnType::Char, 200)
            .addColumn(QStringLiteral("valor"), ColumnType::Number);
        def.setExternal(true);
        DataWindowDef::add(def);

        DataStore store;
        QVERIFY(!store.setDataObject(QStringLiteral("d_w_nowhere")));
        QVERIFY(store.setDataObject(QStringLiteral("d_w_external_test")));
        QSignalSpy changed(&store, &DataStore::itemChanged);
        QSignalSpy reset(&store, &DataStore::rowsReset);
        QCOMPARE(store.insertRow(0), 1L);
        QCOMPARE(store.getRow(), 1L);
        QCOMPARE(store.scrollToRow(1), 1L);
        QCOMPARE(store.setItem(1, 1, QStringLiteral("Econ")), 1);
        QCOMPARE(store.setItem(1, 3, QVariant()), 1);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(1).toInt(), 1);
        QCOMPARE(store.update(), 1);
        QCOMPARE(store.rowStatus(1), DataStore::RowStatus::NotModified);
        QCOMPARE(store.getItemString(1, QStringLiteral("vector")), QStringLiteral("Econ"));
        QCOMPARE(store.getItemNumber(1, 3), std::nullopt);

        store.reset();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(store.rowCount(), 0L);
        QCOMPARE(store.getRow(), 0L);
        QCOMPARE(store.scrollToRow(1), -1L);
    }
};

VEK_REGISTER_TEST(TestDataStore)
#include "TestDataStore.moc"
