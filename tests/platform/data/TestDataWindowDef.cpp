// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data/DataWindowDef.h"

#include "TestRegistry.h"

#include <QTest>

namespace {

// Three tables joined in the FROM text, as the indicator object reads them.
DataWindowDef joinedDef()
{
    DataWindowDef def(QStringLiteral("d_join"));
    def.addColumn(QStringLiteral("t_indicadors_k_indicador"), ColumnType::Long, 0, true, true,
           QStringLiteral("t_indicadors.k_indicador"))
        .addColumn(
            QStringLiteral("t_indicadors_nom"), ColumnType::Char, 100, false, true, QStringLiteral("t_indicadors.nom"))
        .addColumn(
            QStringLiteral("t_vectors_nom"), ColumnType::Char, 50, false, false, QStringLiteral("t_vectors.nom"));
    def.setFrom(QStringLiteral("t_indicadors, t_vectors WHERE t_indicadors.vector = t_vectors.id_vector"));
    def.setUpdateTable(QStringLiteral("t_indicadors"));
    return def;
}

DataWindowDef itemsDef()
{
    DataWindowDef def(QStringLiteral("d_items_local"));
    def.addColumn(QStringLiteral("id_items"), ColumnType::Long, 0, true, true)
        .addColumn(QStringLiteral("adjunt"), ColumnType::Char, 100, false, true)
        .addColumn(QStringLiteral("window"), ColumnType::Char, 50, false, true);
    def.setFrom(QStringLiteral("t_items"));
    def.setUpdateTable(QStringLiteral("t_items"));
    def.setOrderBy(QStringLiteral("id_items"));
    return def;
}

} // namespace

class TestDataWindowDef : public QObject {
    Q_OBJECT

private slots:
    void selectText_data()
    {
        QTest::addColumn<bool>("joined");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("orderBy");
        QTest::addColumn<QString>("expected");

        QTest::newRow("plain table, key order, no condition")
            << false << QString() << QString() << "SELECT id_items, adjunt, \"window\" FROM t_items ORDER BY id_items";
        QTest::newRow("plain table gets WHERE before ORDER BY")
            << false << "id_items = ?" << QString()
            << "SELECT id_items, adjunt, \"window\" FROM t_items WHERE (id_items = ?) ORDER BY id_items";
        QTest::newRow("explicit order overrides the key order")
            << false << "id_items = ?"
            << "adjunt, id_items"
            << "SELECT id_items, adjunt, \"window\" FROM t_items WHERE (id_items = ?) ORDER BY adjunt, id_items";
        QTest::newRow("join keeps its WHERE and continues with AND")
            << true << "t_indicadors.k_indicador = ?" << QString()
            << "SELECT t_indicadors.k_indicador, t_indicadors.nom, t_vectors.nom FROM t_indicadors, t_vectors "
               "WHERE t_indicadors.vector = t_vectors.id_vector AND (t_indicadors.k_indicador = ?)";
    }

    void selectText()
    {
        QFETCH(bool, joined);
        QFETCH(QString, condition);
        QFETCH(QString, orderBy);
        QFETCH(QString, expected);
        const DataWindowDef def = joined ? joinedDef() : itemsDef();
        QCOMPARE(def.selectSql(condition, orderBy), expected);
    }

    void designTextHasNoOrder()
    {
        QCOMPARE(itemsDef().selectSql(), QStringLiteral("SELECT id_items, adjunt, \"window\" FROM t_items"));
    }

    void writeStatements()
    {
        const DataWindowDef items = itemsDef();
        QCOMPARE(items.updateSql({2, 3}),
            QStringLiteral("UPDATE t_items SET adjunt = ?, \"window\" = ? WHERE id_items = ?"));
        QCOMPARE(items.insertSql({1, 3}), QStringLiteral("INSERT INTO t_items (id_items, \"window\") VALUES (?, ?)"));
        QCOMPARE(items.deleteSql(), QStringLiteral("DELETE FROM t_items WHERE id_items = ?"));

        // A qualified select expression writes its bare column name to the update table.
        const DataWindowDef joined = joinedDef();
        QCOMPARE(joined.updateSql({2}), QStringLiteral("UPDATE t_indicadors SET nom = ? WHERE k_indicador = ?"));
        QCOMPARE(joined.deleteSql(), QStringLiteral("DELETE FROM t_indicadors WHERE k_indicador = ?"));

        DataWindowDef twoKeys(QStringLiteral("d_two"));
        twoKeys.addColumn(QStringLiteral("a"), ColumnType::Long, 0, true, true)
            .addColumn(QStringLiteral("b"), ColumnType::Long, 0, true, true)
            .addColumn(QStringLiteral("v"), ColumnType::Number, 0, false, true);
        twoKeys.setFrom(QStringLiteral("t_two"));
        twoKeys.setUpdateTable(QStringLiteral("t_two"));
        QCOMPARE(twoKeys.updateSql({3}), QStringLiteral("UPDATE t_two SET v = ? WHERE a = ? AND b = ?"));
    }

    void quoting_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain name") << "nom"
                                    << "nom";
        QTest::newRow("reserved word, any case") << "Window"
                                                 << "\"Window\"";
        QTest::newRow("qualified reserved word") << "t_items.window"
                                                 << "t_items.\"window\"";
        QTest::newRow("already quoted") << "\"window\""
                                        << "\"window\"";
        QTest::newRow("expression left alone") << "count(*)"
                                               << "count(*)";
    }

    void quoting()
    {
        QFETCH(QString, identifier);
        QFETCH(QString, expected);
        QCOMPARE(DataWindowDef::quoteIdentifier(identifier), expected);
    }

    void columnsAndRegistry()
    {
        const DataWindowDef def = itemsDef();
        QCOMPARE(def.columnIndex(QStringLiteral("ADJUNT")), 2);
        QCOMPARE(def.columnIndex(QStringLiteral("missing")), 0);
        QVERIFY(def.column(0) == nullptr);
        QVERIFY(def.column(4) == nullptr);
        QCOMPARE(def.keyColumns(), QList<int>{1});
        QVERIFY(def.canUpdate());

        DataWindowDef external(QStringLiteral("d_w_external_test"));
        external.addColumn(QStringLiteral("a"), ColumnType::Char, 10);
        external.setExternal(true);
        external.setUpdateTable(QStringLiteral("t_items"));
        QVERIFY(!external.canUpdate());

        QVERIFY(DataWindowDef::find(QStringLiteral("d_items_local")) == nullptr);
        DataWindowDef::add(def);
        const DataWindowDef* found = DataWindowDef::find(QStringLiteral("D_Items_Local"));
        QVERIFY(found != nullptr);
        QCOMPARE(found->selectSql(), def.selectSql());
    }
};

VEK_REGISTER_TEST(TestDataWindowDef)
#include "TestDataWindowDef.moc"
