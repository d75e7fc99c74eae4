// SPDX-License-Identifier: GPL-3.0-or-later
// A server that goes away while the program is connected: a read or an update connects again once
// and goes over again, a commit whose connection went is read back, never sent again.
#include "platform/data/DataStore.h"

#include "platform/data/Transaction.h"

#include "PgRelay.h"
#include "TempDatabase.h"
#include "TestRegistry.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

const QString schema = QStringLiteral(R"(
CREATE TABLE t_note (id INTEGER NOT NULL, txt VARCHAR(40), n DOUBLE PRECISION);
INSERT INTO t_note VALUES (1, 'one', 1.5);
INSERT INTO t_note VALUES (2, 'two', NULL);
INSERT INTO t_note VALUES (3, 'three', 3.25);
)");

DataWindowDef noteDef()
{
    DataWindowDef def(QStringLiteral("d_note_test"));
    def.addColumn(QStringLiteral("id"), ColumnType::Long, 0, true, true)
        .addColumn(QStringLiteral("txt"), ColumnType::Char, 40, false, true)
        .addColumn(QStringLiteral("n"), ColumnType::Number, 0, false, true);
    def.setFrom(QStringLiteral("t_note"));
    def.setUpdateTable(QStringLiteral("t_note"));
    def.setOrderBy(QStringLiteral("id"));
    return def;
}

/** The three rows as the database holds them, read on a connection of their own. */
QString stored(const TempDatabase& db)
{
    return db.query(QStringLiteral("SELECT id, txt, n FROM t_note ORDER BY id"));
}

const QString asCreated = QStringLiteral("1|one|1.5\n2|two|\n3|three|3.25");

struct Fixture {
    TempDatabase db;
    std::unique_ptr<Transaction> trans;
    DataStore store;

    /** The table, and a connection to it: through the relay listening on `relayPort` when given. */
    bool open(quint16 relayPort = 0)
    {
        QString error;
        QString dsn = db.dsn();
        bool ok = db.create({}, schema, &error);
        if (ok && relayPort != 0) {
            dsn = QStringLiteral("vek_relay");
            ok = db.addDsnOf(dsn, {}, &error)
                && db.setDsnAttributes(dsn,
                    {{QStringLiteral("Servername"), QStringLiteral("127.0.0.1")},
                        {QStringLiteral("Port"), QString::number(relayPort)}},
                    &error);
        }
        if (!ok || !(trans = db.connect(false, &error, dsn))) {
            qWarning("fixture: %s", qPrintable(error));
            return false;
        }
        store.setDefinition(noteDef());
        store.setTransObject(*trans);
        return store.retrieve() == 3;
    }

    /** Rows 1 and 3 changed and row 2 deleted: an update of three statements. */
    void change()
    {
        store.setItem(1, QStringLiteral("txt"), QStringLiteral("one, changed"));
        store.setItem(3, QStringLiteral("n"), 4.5);
        store.deleteRow(2);
    }
};

const QString changed = QStringLiteral("1|one, changed|1.5\n3|three|4.5");

} // namespace

class TestLostConnection : public QObject {
    Q_OBJECT

private slots:
    void storedAsSentTellsWhetherTheDatabaseHoldsTheChanges_data()
    {
        QTest::addColumn<bool>("commit");
        QTest::addColumn<QString>("since"); // what another copy did after the commit
        QTest::addColumn<int>("storedAsSent");
        QTest::newRow("committed") << true << QString() << 1;
        QTest::newRow("rolled back") << false << QString() << 0;
        QTest::newRow("committed, then a written text changed by another copy")
            << true << QStringLiteral("UPDATE t_note SET txt = 'other' WHERE id = 1;") << 0;
        QTest::newRow("committed, then a written number changed by another copy")
            << true << QStringLiteral("UPDATE t_note SET n = NULL WHERE id = 3;") << 0;
        QTest::newRow("committed, then the deleted row stored again by another copy")
            << true << QStringLiteral("INSERT INTO t_note VALUES (2, 'two', NULL);") << 0;
        QTest::newRow("committed, then a column not written changed by another copy")
            << true << QStringLiteral("UPDATE t_note SET n = 7 WHERE id = 1;") << 1;
    }

    void storedAsSentTellsWhetherTheDatabaseHoldsTheChanges()
    {
        QFETCH(bool, commit);
        QFETCH(QString, since);
        QFETCH(int, storedAsSent);
        Fixture f;
        QVERIFY(f.open());
        f.change();
        QCOMPARE(f.store.update(false), 1);
        QCOMPARE(commit ? f.trans->commit() : f.trans->rollback(), 0);
        QString error;
        if (!since.isEmpty())
            QVERIFY2(f.db.execute(since, &error), qPrintable(error));
        const QString before = stored(f.db);

        QCOMPARE(f.store.storedAsSent(), storedAsSent);
        QCOMPARE(f.trans->sqlCode(), 0);
        QCOMPARE(stored(f.db), before);
    }

    void aReadAfterTheServerRestartedConnectsAgain()
    {
        VEK_REQUIRE_SERVER();
        Fixture f;
        QVERIFY(f.open());
        QString error;
        QVERIFY2(TempDatabase::restartServer(&error), qPrintable(error));
        QVERIFY2(f.db.execute(QStringLiteral("UPDATE t_note SET txt = 'one, since' WHERE id = 1;"), &error),
            qPrintable(error));

        QCOMPARE(f.store.retrieve(), 3L);
        QCOMPARE(f.store.getItemString(1, QStringLiteral("txt")), QStringLiteral("one, since"));
        QCOMPARE(f.trans->sqlCode(), 0);
        QVERIFY(f.trans->isConnected());
        QVERIFY(!f.trans->isLost());
    }

    void anUpdateAfterTheServerRestartedIsSentAgainWhole()
    {
        VEK_REQUIRE_SERVER();
        Fixture f;
        QVERIFY(f.open());
        f.change();
        QString error;
        QVERIFY2(TempDatabase::restartServer(&error), qPrintable(error));

        QCOMPARE(f.store.update(false), 1);
        QCOMPARE(f.trans->commit(), 0);
        QCOMPARE(stored(f.db), changed);
    }

    // The repeated update finds the row as the other copy left it and writes none of the three.
    void anUpdateSentAgainIsRefusedWhenAnotherCopyChangedTheRow()
    {
        VEK_REQUIRE_SERVER();
        Fixture f;
        QVERIFY(f.open());
        f.change();
        QString error;
        QVERIFY2(f.db.endSessions(false, &error), qPrintable(error));
        QVERIFY2(f.db.execute(QStringLiteral("UPDATE t_note SET n = 9 WHERE id = 3;"), &error), qPrintable(error));

        QCOMPARE(f.store.update(false), -1);
        QVERIFY(f.store.rowChanged());
        QCOMPARE(f.trans->rollback(), 0);
        QCOMPARE(stored(f.db), QStringLiteral("1|one|1.5\n2|two|\n3|three|9.0"));
    }

    // While the database takes no connection, reads and updates fail with the driver's words and
    // keep what they hold; once it takes one again, the next of them connects and goes through.
    void aConnectionThatCannotBeMadeAgainIsTriedAgainAtTheNextStatement()
    {
        VEK_REQUIRE_SERVER();
        Fixture f;
        QVERIFY(f.open());
        f.change();
        QString error;
        QVERIFY2(f.db.endSessions(true, &error), qPrintable(error));

        QCOMPARE(f.store.update(false), -1);
        QVERIFY(!f.store.rowChanged());
        QVERIFY(f.trans->isLost());
        QVERIFY2(f.store.lastError().contains(QLatin1String("not currently accepting connections")),
            qPrintable(f.store.lastError()));
        QCOMPARE(f.store.modifiedCount(), 2L);
        QCOMPARE(f.store.deletedCount(), 1L);
        DataStore other;
        other.setDefinition(noteDef());
        other.setTransObject(*f.trans);
        QCOMPARE(other.retrieve(), -1L);
        QCOMPARE(f.trans->failedReads(), 1);

        QVERIFY2(f.db.endSessions(false, &error), qPrintable(error));
        QCOMPARE(f.store.update(false), 1);
        QCOMPARE(f.trans->commit(), 0);
        QVERIFY(!f.trans->isLost());
        QCOMPARE(stored(f.db), changed);
        QCOMPARE(other.retrieve(), 2L);
    }

    // Writes that wait for their commit go with a lost connection: a read after them is not made
    // again on a new connection, and their commit fails as lost, never as stored.
    void writesThatWentWithTheConnectionAreNeverCommitted()
    {
        VEK_REQUIRE_SERVER();
        Fixture f;
        QVERIFY(f.open());
        f.change();
        QCOMPARE(f.store.update(false), 1);
        QString error;
        QVERIFY2(TempDatabase::restartServer(&error), qPrintable(error));
        DataStore other;
        other.setDefinition(noteDef());
        other.setTransObject(*f.trans);

        QCOMPARE(other.retrieve(), -1L);
        QCOMPARE(f.trans->commit(), -1);
        QVERIFY(f.trans->lostAtCommit());
        QCOMPARE(f.store.storedAsSent(), 0);
        QCOMPARE(stored(f.db), asCreated);
        QCOMPARE(other.retrieve(), 3L);
    }

    void aCommitWhoseConnectionWentIsReadBackNotSentAgain_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<int>("storedAsSent");
        QTest::newRow("lost before the server had it") << int(PgRelay::Cut::BeforeCommit) << 0;
        QTest::newRow("lost after the server stored it") << int(PgRelay::Cut::AfterCommit) << 1;
    }

    void aCommitWhoseConnectionWentIsReadBackNotSentAgain()
    {
        QFETCH(int, cut);
        QFETCH(int, storedAsSent);
        VEK_REQUIRE_SERVER();
        PgRelay relay;
        QVERIFY(relay.port() != 0);
        Fixture f;
        QVERIFY(f.open(relay.port()));
        f.change();
        QCOMPARE(f.store.update(false), 1);
        relay.cutAtNextCommit(static_cast<PgRelay::Cut>(cut));

        QCOMPARE(f.trans->commit(), -1);
        QVERIFY(f.trans->lostAtCommit());
        QCOMPARE(relay.cutCount(), 1);
        const QString expected = storedAsSent == 1 ? changed : asCreated;
        QCOMPARE(stored(f.db), expected);
        QCOMPARE(f.store.storedAsSent(), storedAsSent);
        QVERIFY(f.trans->isConnected());
        QCOMPARE(stored(f.db), expected);
    }
};

VEK_REGISTER_TEST(TestLostConnection)
#include "TestLostConnection.moc"
