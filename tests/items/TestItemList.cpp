// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/globals.h"
#include "platform/controls/Color.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/StaticText.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataWindowControl.h"
#include "platform/windows/WindowRegistry.h"

#include "ItemsFixture.h"
#include "TestRegistry.h"

#include <QPointer>
#include <QTest>

class TestItemList : public QObject {
    Q_OBJECT

private slots:
    void opensWithEveryItemInKeyOrder()
    {
        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        gi_row_items = 7;
        gs_docname = QStringLiteral("left.rtf");
        QWidget* list = ItemsFixture::open(QStringLiteral("w_items"));
        QVERIFY(list);

        QCOMPARE(list->windowTitle(), f.literal(10));
        QCOMPARE(control<StaticText>(list, "st_items1")->text(), f.literal(50));
        auto* dw_1 = control<DataWindowControl>(list, "dw_1");
        auto* dw_2 = control<DataWindowControl>(list, "dw_2");
        QVERIFY(dw_1->isVisible());
        QVERIFY(!dw_2->isVisible());
        QCOMPARE(dw_1->store().rowCount(), 19L);
        QCOMPARE(dw_1->store().getItemString(1, QStringLiteral("nom")), QStringLiteral("I1 Presentation letter"));
        QCOMPARE(
            dw_1->store().getItemString(19, QStringLiteral("nom")), QStringLiteral("I19 Verification of the report"));
        QVERIFY(!control<PictureButton>(list, "pb_2")->isEnabled());
        QCOMPARE(control<PictureButton>(list, "pb_tornar")->toolTip(), f.literal(62));

        // Every opening starts from the first item.
        QCOMPARE(gi_row_items, 1);
        QCOMPARE(gs_docname, QStringLiteral("presentacio.rtf"));
    }

    void headerReadsInBothPalettes_data()
    {
        QTest::addColumn<int>("altContrast");
        QTest::newRow("normal palette") << 0;
        QTest::newRow("high contrast") << 1;
    }

    void headerReadsInBothPalettes()
    {
        QFETCH(int, altContrast);
        ItemsFixture f(altContrast);
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        QWidget* list = ItemsFixture::open(QStringLiteral("w_items"));
        auto* dw_1 = control<DataWindowControl>(list, "dw_1");
        QVERIFY(dw_1);

        QCOMPARE(dw_1->gridColor(), Color::toQColor(gl_color[1]));
        QCOMPARE(dw_1->objectColor(QStringLiteral("nom")), Color::toQColor(gl_color[50]));
        QVERIFY(dw_1->objectColor(QStringLiteral("nom_t")) != dw_1->gridColor());
        QVERIFY(dw_1->objectColor(QStringLiteral("nom")) != dw_1->objectBackground(QStringLiteral("nom")));
    }

    void choosingAnItem_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<long>("row");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<int>("rowAfter");
        QTest::addColumn<QString>("docnameAfter");

        QTest::newRow("an item with a document opens the detail")
            << QString() << 4L << "w_items_2" << 4 << "missio_valors.rtf";
        QTest::newRow("the company item opens the company form") << QString() << 5L << "w_dades_empresa" << 5 << "";
        QTest::newRow("a window flag of 2 means no window")
            << "UPDATE t_items SET window_sn = 2, \"window\" = 'w_empresa' WHERE id_items = 3" << 3L << "w_items_2" << 3
            << "historia_activitat.rtf";
        QTest::newRow("a window flag of 1.7 counts as 1")
            << "UPDATE t_items SET window_sn = 1.7, \"window\" = 'w_empresa' WHERE id_items = 3" << 3L
            << "w_dades_empresa" << 3 << "historia_activitat.rtf";
        QTest::newRow("an unknown window opens nothing")
            << "UPDATE t_items SET window_sn = 1, \"window\" = 'w_other' WHERE id_items = 3" << 3L << "" << 3
            << "historia_activitat.rtf";
        QTest::newRow("no window name opens nothing")
            << "UPDATE t_items SET window_sn = 1 WHERE id_items = 3" << 3L << "" << 3 << "historia_activitat.rtf";
        QTest::newRow("the header chooses nothing") << QString() << 0L << "" << 0 << "presentacio.rtf";
    }

    void choosingAnItem()
    {
        QFETCH(QString, change);
        QFETCH(long, row);
        QFETCH(QString, opened);
        QFETCH(int, rowAfter);
        QFETCH(QString, docnameAfter);

        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        if (!change.isEmpty())
            QVERIFY(f.exec(change));
        QPointer<QWidget> list = ItemsFixture::open(QStringLiteral("w_items"));
        auto* dw_1 = control<DataWindowControl>(list, "dw_1");
        QVERIFY(dw_1);

        const QString name = dw_1->store().getItemString(row, QStringLiteral("nom"));
        ItemsFixture::clickRow(*dw_1, row);

        QCOMPARE(gi_row_items, rowAfter);
        QCOMPARE(gs_docname, docnameAfter);
        for (const char* other : {"w_items_2", "w_dades_empresa"})
            QCOMPARE(WindowRegistry::isOpen(QLatin1String(other)), opened == QLatin1String(other));
        QCOMPARE(WindowRegistry::isOpen(QStringLiteral("w_items")), opened.isEmpty());
        if (opened == QLatin1String("w_items_2")) {
            auto* shown = control<QWidget>(WindowRegistry::find(opened), "sle_1");
            QVERIFY(shown);
            QCOMPARE(shown->property("text").toString(), name);
        }
    }

    void backClosesTheListAndSectionsMoveOn()
    {
        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        QWidget* list = ItemsFixture::open(QStringLiteral("w_items"));
        QTest::mouseClick(control<PictureButton>(list, "pb_tornar"), Qt::LeftButton);
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_items")));

        list = ItemsFixture::open(QStringLiteral("w_items"));
        QTest::mouseClick(control<PictureButton>(list, "pb_6"), Qt::LeftButton);
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_introduccio")));
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_items")));
    }
};

VEK_REGISTER_TEST(TestItemList)
#include "TestItemList.moc"
