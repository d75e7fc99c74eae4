// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/globals.h"
#include "platform/data/DataStore.h"

#include "ItemsFixture.h"
#include "TestRegistry.h"

#include <QTest>

class TestItemData : public QObject {
    Q_OBJECT

private slots:
    void listAndItemsAgreeOnEveryPosition()
    {
        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        // An index on the names lets an engine hand the rows back in name order, and a row
        // inserted last with the smallest key would come last in insertion order.
        QVERIFY(f.exec(QStringLiteral("CREATE INDEX t_items_nom ON t_items (nom)")));
        QVERIFY(f.exec(QStringLiteral("INSERT INTO t_items (id_items, nom, arxiu_sn, adjunt_sn, window_sn) "
                                      "VALUES (0, 'Z0 inserted last', 0, 0, 0)")));

        DataStore names;
        QVERIFY(names.setDataObject(QStringLiteral("d_w_items")));
        names.setTransObject(sqlca);
        DataStore items;
        QVERIFY(items.setDataObject(QStringLiteral("d_items")));
        items.setTransObject(sqlca);
        QCOMPARE(names.retrieve(), 20L);
        QCOMPARE(items.retrieve(), 20L);

        for (long k = 1; k <= 20; ++k) {
            QCOMPARE(items.getItem(k, QStringLiteral("id_items")).toLongLong(), k - 1);
            QCOMPARE(names.getItemString(k, QStringLiteral("nom")), items.getItemString(k, QStringLiteral("nom")));
        }
        QCOMPARE(items.getItemString(18, QStringLiteral("nom")), QStringLiteral("I17 GRI reference table"));
    }

    void anAttachmentChangesOnlyItsOwnCell()
    {
        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        const QString dump = QStringLiteral("SELECT id_items, nom, descripcio, arxiu, arxiu_sn, adjunt, adjunt_sn, "
                                            "\"window\", window_sn FROM t_items ORDER BY id_items;");
        const QStringList before = f.query(dump).split(QLatin1Char('\n'));

        DataStore items;
        QVERIFY(items.setDataObject(QStringLiteral("d_items")));
        items.setTransObject(sqlca);
        QCOMPARE(items.retrieve(), 19L);
        QCOMPARE(items.setItem(4, QStringLiteral("adjunt"), QStringLiteral("/tmp/statutes.odt")), 1);
        QCOMPARE(items.update(), 1);
        QCOMPARE(sqlca.commit(), 0);

        QStringList expected = before;
        QStringList fourth = expected[3].split(QLatin1Char('|'));
        QCOMPARE(fourth.size(), 9);
        QCOMPARE(fourth[0], QStringLiteral("4"));
        fourth[5] = QStringLiteral("/tmp/statutes.odt");
        expected[3] = fourth.join(QLatin1Char('|'));
        QCOMPARE(f.query(dump).split(QLatin1Char('\n')), expected);
    }
};

VEK_REGISTER_TEST(TestItemData)
#include "TestItemData.moc"
