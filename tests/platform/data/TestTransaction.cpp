// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data/Transaction.h"

#include "TempDatabase.h"
#include "TestRegistry.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

const QString schema = QStringLiteral("CREATE TABLE t_log (id INTEGER PRIMARY KEY, txt VARCHAR(20));");

bool run(Transaction& t, const QString& sql)
{
    QSqlQuery query(t.database());
    if (!query.exec(sql)) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        return false;
    }
    return true;
}

} // namespace

class TestTransaction : public QObject {
    Q_OBJECT

private slots:
    void connectsThroughDsn()
    {
        TempDatabase db;
        QString error;
        QVERIFY2(
            db.create({}, schema + QStringLiteral("INSERT INTO t_log VALUES (1, 'one');"), &error), qPrintable(error));

        Transaction t;
        t.setDbms(QStringLiteral("ODBC"));
        t.setDbParm(db.dbParm());
        t.setAutoCommit(false);
        QCOMPARE(t.connect(), 0);
        QCOMPARE(t.sqlCode(), 0);
        QVERIFY(t.sqlErrText().isEmpty());
        QVERIFY(t.isConnected());

        {
            QSqlQuery query(t.database());
            QVERIFY(query.exec(QStringLiteral("SELECT txt FROM t_log")));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("one"));
        }

        QCOMPARE(t.disconnect(), 0);
        QVERIFY(!t.isConnected());
    }

    void connectsWithDriverString()
    {
        TempDatabase db;
        QString error;
        QVERIFY2(db.create({}, schema, &error), qPrintable(error));
        Transaction t;
        t.setDbms(QStringLiteral("ODBC"));
        t.setDbParm(QStringLiteral("ConnectString='%1'").arg(db.driverConnectString()));
        QCOMPARE(t.connect(), 0);
        QVERIFY(run(t, QStringLiteral("INSERT INTO t_log VALUES (5, 'direct')")));
        QCOMPARE(db.query(QStringLiteral("SELECT txt FROM t_log")), QStringLiteral("direct"));
    }

    void connectFailures_data()
    {
        QTest::addColumn<QString>("dbms");
        QTest::addColumn<QString>("dbParm");
        QTest::addColumn<QString>("errorPart");
        QTest::newRow("DSN missing from odbc.ini") << "ODBC"
                                                   << "ConnectString='DSN=vek_nowhere;UID=;PWD='"
                                                   << "Data source name not found";
        QTest::newRow("empty DBParm") << "ODBC" << QString() << "DBParm";
        QTest::newRow("DBMS other than ODBC") << "XYZ"
                                              << "ConnectString='DSN=vek_test;UID=;PWD='"
                                              << "XYZ";
    }

    void connectFailures()
    {
        QFETCH(QString, dbms);
        QFETCH(QString, dbParm);
        QFETCH(QString, errorPart);
        TempDatabase db;
        QString error;
        QVERIFY2(db.create({}, schema, &error), qPrintable(error));

        Transaction t;
        t.setDbms(dbms);
        t.setDbParm(dbParm);
        QCOMPARE(t.connect(), -1);
        QCOMPARE(t.sqlCode(), -1);
        QVERIFY2(t.sqlErrText().contains(errorPart), qPrintable(t.sqlErrText()));
        QVERIFY(!t.isConnected());
        QCOMPARE(t.commit(), -1);
    }

    void manualCommitHoldsAfterCommitAndRollback()
    {
        TempDatabase db;
        QString error;
        QVERIFY2(db.create({}, schema, &error), qPrintable(error));
        auto t = db.connect(false, &error);
        QVERIFY2(t, qPrintable(error));

        QVERIFY(run(*t, QStringLiteral("INSERT INTO t_log VALUES (1, 'kept')")));
        QCOMPARE(db.query(QStringLiteral("SELECT count(*) FROM t_log")), QStringLiteral("0"));
        QCOMPARE(t->commit(), 0);
        QCOMPARE(db.query(QStringLiteral("SELECT count(*) FROM t_log")), QStringLiteral("1"));

        // After the commit a transaction is open again, so this write can still be undone.
        QVERIFY(run(*t, QStringLiteral("INSERT INTO t_log VALUES (2, 'undone')")));
        QCOMPARE(t->rollback(), 0);
        QVERIFY(run(*t, QStringLiteral("INSERT INTO t_log VALUES (3, 'undone too')")));
        QCOMPARE(t->rollback(), 0);
        QVERIFY(run(*t, QStringLiteral("INSERT INTO t_log VALUES (4, 'second commit')")));
        QCOMPARE(t->commit(), 0);
        QCOMPARE(db.query(QStringLiteral("SELECT group_concat(id) FROM (SELECT id FROM t_log ORDER BY id) AS s")),
            QStringLiteral("1,4"));

        // Destroying the object with a write pending discards it.
        QVERIFY(run(*t, QStringLiteral("INSERT INTO t_log VALUES (5, 'pending')")));
        t.reset();
        QCOMPARE(db.query(QStringLiteral("SELECT count(*) FROM t_log")), QStringLiteral("2"));
    }

    void autoCommitWritesAtOnce()
    {
        TempDatabase db;
        QString error;
        QVERIFY2(db.create({}, schema, &error), qPrintable(error));
        auto t = db.connect(true, &error);
        QVERIFY2(t, qPrintable(error));
        QVERIFY(run(*t, QStringLiteral("INSERT INTO t_log VALUES (1, 'at once')")));
        QCOMPARE(db.query(QStringLiteral("SELECT count(*) FROM t_log")), QStringLiteral("1"));
        QCOMPARE(t->rollback(), 0);
        QCOMPARE(db.query(QStringLiteral("SELECT count(*) FROM t_log")), QStringLiteral("1"));
    }

    void reusedDsnReachesTheNewDatabase()
    {
        // A connection to an earlier database of the same DSN name stays open, as the application's does.
        std::unique_ptr<Transaction> kept;
        {
            TempDatabase earlier;
            QString error;
            QVERIFY2(earlier.create({}, schema + QStringLiteral("INSERT INTO t_log VALUES (1, 'earlier');"), &error),
                qPrintable(error));
            kept = earlier.connect(true, &error);
            QVERIFY2(kept, qPrintable(error));
        }
        TempDatabase later;
        QString error;
        QVERIFY2(later.create({}, schema + QStringLiteral("INSERT INTO t_log VALUES (1, 'later');"), &error),
            qPrintable(error));
        auto t = later.connect(true, &error);
        QVERIFY2(t, qPrintable(error));
        QSqlQuery query(t->database());
        QVERIFY(query.exec(QStringLiteral("SELECT txt FROM t_log")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("later"));
    }

    void secondConnectionWaitsForTheLock()
    {
        TempDatabase db;
        QString error;
        QVERIFY2(db.create({}, schema + QStringLiteral("INSERT INTO t_log VALUES (1, 'start');"), &error),
            qPrintable(error));
        auto second = db.connect(false, &error);
        QVERIFY2(second, qPrintable(error));

        // Another connection, in a thread of its own, holds a write of the row and commits a little later.
        std::promise<bool> holding;
        std::future<bool> holdingNow = holding.get_future();
        std::atomic<bool> firstCommitted{false};
        std::atomic<int> firstCommitCode{-2};
        std::thread first([&] {
            Transaction t;
            t.setDbms(QStringLiteral("ODBC"));
            t.setDbParm(db.dbParm());
            t.setAutoCommit(false);
            const bool wrote
                = t.connect() == 0 && run(t, QStringLiteral("UPDATE t_log SET txt = 'first' WHERE id = 1"));
            holding.set_value(wrote);
            if (!wrote)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            firstCommitted = true;
            firstCommitCode = t.commit();
        });
        QVERIFY(holdingNow.get());

        const bool wrote = run(*second, QStringLiteral("UPDATE t_log SET txt = txt || ',second' WHERE id = 1"));
        const bool waited = firstCommitted.load();
        QCOMPARE(second->commit(), 0);
        first.join();
        QVERIFY(wrote);
        QVERIFY2(waited, "the second write returned before the first connection committed");
        QCOMPARE(firstCommitCode.load(), 0);
        QCOMPARE(db.query(QStringLiteral("SELECT txt FROM t_log WHERE id = 1")), QStringLiteral("first,second"));
    }
};

VEK_REGISTER_TEST(TestTransaction)
#include "TestTransaction.moc"
