// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/globals.h"
#include "startup/carrega_literals.h"

#include "TempDatabase.h"
#include "TestRegistry.h"

#include <QTest>

namespace {

/** Inserts one literal row per key, in the order given; the text of key k is "text k". */
QString literalRows(const QList<int>& keys)
{
    QString sql;
    for (int key : keys)
        sql += QStringLiteral("INSERT INTO t_literals (id_literal, l_cat) VALUES (%1, 'text %1');\n").arg(key);
    return sql;
}

QList<int> range(int from, int to)
{
    QList<int> keys;
    for (int k = from; k <= to; ++k)
        keys << k;
    return keys;
}

} // namespace

class TestLiterals : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { resetGlobals(); }

    void literalsComeByPositionInKeyOrder_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("expected"); // literals 1, 2, ...; the rest stay empty

        QTest::newRow("keys 10, 20, 30 stored out of order fill literals 1, 2, 3")
            << literalRows({30, 10, 20}) << QStringList{"text 10", "text 20", "text 30"};

        QStringList ninety;
        for (int k = 1; k <= 90; ++k)
            ninety << QStringLiteral("text %1").arg(k);
        QTest::newRow("90 rows leave the rest empty") << literalRows(range(1, 90)) << ninety;

        QStringList all;
        for (int k = 1; k <= kLiteralCount; ++k)
            all << QStringLiteral("text %1").arg(k);
        QTest::newRow("one row more than is read: the last is ignored")
            << literalRows(range(1, kLiteralCount + 1)) << all;

        QTest::newRow("empty table") << QString() << QStringList();
        QTest::newRow("no table at all") << QStringLiteral("DROP TABLE t_literals;") << QStringList();
        QTest::newRow("a NULL text leaves its literal empty") << literalRows({1})
                + QStringLiteral("INSERT INTO t_literals (id_literal, l_cat) VALUES (2, NULL);\n")
                + literalRows({3}) << QStringList{"text 1", "", "text 3"};
    }

    void literalsComeByPositionInKeyOrder()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, expected);

        TempDatabase db(QStringLiteral("vek_literals"));
        QString error;
        QVERIFY2(db.create({QStringLiteral(VEK_SOURCE_DIR "/db/schema.sql")}, sql, &error), qPrintable(error));
        sqlca.setDbms(QStringLiteral("ODBC"));
        sqlca.setAutoCommit(false);
        sqlca.setDbParm(db.dbParm());
        QCOMPARE(sqlca.connect(), 0);

        carrega_literals();

        for (int k = 1; k <= kLiteralCount; ++k) {
            const QString want = k <= expected.size() ? expected.at(k - 1) : QString();
            QVERIFY2(gs_literal[k] == want, qPrintable(QStringLiteral("literal %1: %2").arg(k).arg(gs_literal[k])));
        }
        static_cast<void>(sqlca.disconnect());
    }
};

VEK_REGISTER_TEST(TestLiterals)
#include "TestLiterals.moc"
