// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/MessageTexts.h"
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
        QTest::addColumn<bool>("read"); // false: the table could not be read at all

        QTest::newRow("keys 10, 20, 30 stored out of order fill literals 1, 2, 3")
            << literalRows({30, 10, 20}) << QStringList{"text 10", "text 20", "text 30"} << true;

        QStringList ninety;
        for (int k = 1; k <= 90; ++k)
            ninety << QStringLiteral("text %1").arg(k);
        QTest::newRow("90 rows leave the rest empty") << literalRows(range(1, 90)) << ninety << true;

        QStringList all;
        for (int k = 1; k <= kLiteralCount; ++k)
            all << QStringLiteral("text %1").arg(k);
        QTest::newRow("one row more than is read: the last is ignored")
            << literalRows(range(1, kLiteralCount + 1)) << all << true;

        QTest::newRow("empty table") << QString() << QStringList() << true;
        QTest::newRow("no table at all") << QStringLiteral("DROP TABLE t_literals;") << QStringList() << false;
        QTest::newRow("a NULL text leaves its literal empty") << literalRows({1})
                + QStringLiteral("INSERT INTO t_literals (id_literal, l_cat) VALUES (2, NULL);\n") + literalRows({3})
                                                              << QStringList{"text 1", "", "text 3"} << true;

        QStringList blankMessages = ninety;
        blankMessages[86 - 1] = QStringLiteral("  ");
        blankMessages[88 - 1] = QString();
        QTest::newRow("blank message rows take the fixed texts") << literalRows(range(1, 85))
                + QStringLiteral("INSERT INTO t_literals (id_literal, l_cat) VALUES (86, '  ');\n") + literalRows({87})
                + QStringLiteral("INSERT INTO t_literals (id_literal, l_cat) VALUES (88, '');\n")
                + literalRows(range(89, 90)) << blankMessages << true;
    }

    void literalsComeByPositionInKeyOrder()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, expected);
        QFETCH(bool, read);

        TempDatabase db(QStringLiteral("vek_literals"));
        QString error;
        QVERIFY2(db.create({QStringLiteral(VEK_SOURCE_DIR "/db/schema.sql")}, sql, &error), qPrintable(error));
        sqlca.setDbms(QStringLiteral("ODBC"));
        sqlca.setAutoCommit(false);
        sqlca.setDbParm(db.dbParm());
        QCOMPARE(sqlca.connect(), 0);

        error.clear();
        QCOMPARE(carrega_literals(&error), read);
        if (!read)
            QVERIFY2(error.contains(QStringLiteral("no such table"), Qt::CaseInsensitive), qPrintable(error));

        // The rows fill the literals as they stand; a message literal that stays empty or blank
        // after a read gets its fixed text, so no message box shows an empty text.
        for (int k = 1; k <= kLiteralCount; ++k) {
            QString want = k <= expected.size() ? expected.at(k - 1) : QString();
            if (read && want.trimmed().isEmpty() && !MessageTexts::fallback(k).isEmpty())
                want = MessageTexts::fallback(k);
            QVERIFY2(gs_literal[k] == want, qPrintable(QStringLiteral("literal %1: %2").arg(k).arg(gs_literal[k])));
        }
        static_cast<void>(sqlca.disconnect());
    }
};

VEK_REGISTER_TEST(TestLiterals)
#include "TestLiterals.moc"
