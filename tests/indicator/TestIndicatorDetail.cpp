// SPDX-License-Identifier: GPL-3.0-or-later
#include "indicator/w_detall_indicador.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Color.h"
#include "platform/controls/MultiLineEdit.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/SingleLineEdit.h"
#include "platform/controls/StaticText.h"
#include "startup/vek_dalu_d.h"

#include "IndicatorFixture.h"
#include "TestRegistry.h"

#include <QImage>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

// The indicator detail's record, flags, lists and look, and the way there and back from the summary.
class TestIndicatorDetail : public QObject {
    Q_OBJECT

    IndicatorFixture m_fixture;

    template <typename T> static T* control(QWidget* window, const char* name)
    {
        return IndicatorFixture::control<T>(window, QLatin1String(name));
    }

    static QStringList listed(QWidget* detail, const char* list, const char* column)
    {
        auto* grid = control<DataWindowControl>(detail, list);
        QStringList rows;
        for (long row = 1; row <= grid->store().rowCount(); ++row)
            rows << grid->store().getItemString(row, QLatin1String(column));
        rows.sort();
        return rows;
    }

    static QColor pixelIn(const QImage& image, QWidget* window, QWidget* control, QPoint offset)
    {
        return image.pixelColor(control->mapTo(window, QPoint(0, 0)) + offset);
    }

private slots:
    void initTestCase() { vek_dalu_d::create(); }
    void cleanup() { m_fixture.close(); }

    void record()
    {
        QVERIFY(m_fixture.open());
        QVERIFY(m_fixture.execute(QStringLiteral(
            "UPDATE t_indicadors SET adjunt = '/tmp/plan K3.odt', notes = 'K3 notes' WHERE k_indicador = 3;")));
        QWidget* detail = m_fixture.openDetail(3);
        QVERIFY(detail);
        QCOMPARE(control<SingleLineEdit>(detail, "sle_3")->text(), QStringLiteral("V1 economic vector"));
        QCOMPARE(
            control<SingleLineEdit>(detail, "sle_2")->text(), QStringLiteral("C102 Fair distribution of the surplus"));
        QCOMPARE(control<MultiLineEdit>(detail, "mle_11")->text(), QStringLiteral("K3 Use of the surplus (format 6)"));
        QVERIFY(control<MultiLineEdit>(detail, "mle_21")->text().startsWith(QStringLiteral("K3 description")));
        QCOMPARE(control<SingleLineEdit>(detail, "sle_4")->text(), QStringLiteral("/tmp/plan K3.odt"));
        QCOMPARE(gs_notes, QStringLiteral("K3 notes"));
        QCOMPARE(gi_row_valors, 0);
        QVERIFY(detail->windowState() & Qt::WindowMaximized);
        QCOMPARE(detail->windowTitle(), gs_literal[2]);
        QCOMPARE(control<StaticText>(detail, "st_3")->text(), gs_literal[14]);
        QCOMPARE(control<CheckBox>(detail, "cbx_3")->text(), gs_literal[31]);
        QCOMPARE(control<PictureButton>(detail, "pb_8")->toolTip(), gs_literal[64]);
        // Only the user's controls take the keyboard focus, in the design's order.
        QStringList order;
        QWidget* next = control<PictureButton>(detail, "pb_6");
        for (int i = 0; i < 9; ++i) {
            next = next->nextInFocusChain();
            while (next->focusPolicy() == Qt::NoFocus || !(next->focusPolicy() & Qt::TabFocus))
                next = next->nextInFocusChain();
            order << next->objectName();
        }
        QCOMPARE(order,
            (QStringList{"cbx_3", "pb_12", "pb_10", "pb_9", "pb_8", "pb_tornar", "pb_11", "pb_sortir", "pb_help"}));
    }

    void flags_data()
    {
        QTest::addColumn<QString>("noAplica");
        QTest::addColumn<QString>("gri");
        QTest::addColumn<QString>("identitari");
        QTest::addColumn<bool>("notApplicable");
        QTest::addColumn<QStringList>("griList"); // empty: hidden
        QTest::addColumn<QStringList>("esList");

        const QStringList gri{"GRI 201-1 K3"};
        const QStringList es{"ES Members' economic participation K3"};
        QTest::newRow("all 1") << "1"
                               << "1"
                               << "1" << true << gri << es;
        QTest::newRow("all 0") << "0"
                               << "0"
                               << "0" << false << QStringList() << QStringList();
        QTest::newRow("2 counts as unset") << "2"
                                           << "2"
                                           << "2" << false << QStringList() << QStringList();
        QTest::newRow("null counts as unset") << "NULL"
                                              << "NULL"
                                              << "NULL" << false << QStringList() << QStringList();
        QTest::newRow("gri only") << "0"
                                  << "1"
                                  << "0" << false << gri << QStringList();
        QTest::newRow("social economy only") << "0"
                                             << "0"
                                             << "1" << false << QStringList() << es;
    }

    void flags()
    {
        QFETCH(QString, noAplica);
        QFETCH(QString, gri);
        QFETCH(QString, identitari);
        QFETCH(bool, notApplicable);
        QFETCH(QStringList, griList);
        QFETCH(QStringList, esList);
        QVERIFY(m_fixture.open());
        QVERIFY(m_fixture.execute(
            QStringLiteral("UPDATE t_indicadors SET no_aplica = %1, gri = %2, identitari = %3 WHERE k_indicador = 3;")
                .arg(noAplica, gri, identitari)));
        QVERIFY(m_fixture.insertValues({"3|2024-01-01 00:00:00|200|50|30"}));
        QWidget* detail = m_fixture.openDetail(3);
        QVERIFY(detail);
        QCOMPARE(control<CheckBox>(detail, "cbx_3")->isChecked(), notApplicable);
        QCOMPARE(control<PictureButton>(detail, "pb_8")->isHidden(), notApplicable);
        QCOMPARE(control<DataWindowControl>(detail, "dw_1")->isEnabled(), !notApplicable);
        // The list shows and is read only when its flag is 1.
        QCOMPARE(control<DataWindowControl>(detail, "dw_4")->isHidden(), griList.isEmpty());
        QCOMPARE(listed(detail, "dw_4", "gri"), griList);
        QCOMPARE(control<DataWindowControl>(detail, "dw_5")->isHidden(), esList.isEmpty());
        QCOMPARE(listed(detail, "dw_5", "es"), esList);
        // A not-applicable indicator still gets its grid and chart.
        QCOMPARE(control<DataWindowControl>(detail, "dw_1")->store().rowCount(), 1L);
        QVERIFY(!control<Graph>(detail, "gr_1")->isHidden());
        for (const char* hidden : {"cbx_1", "cbx_2", "dw_2", "dw_3"})
            QVERIFY2(control<QWidget>(detail, hidden)->isHidden(), hidden);

        // Ticking and clearing the mark hides and shows the new-value button.
        auto* mark = control<CheckBox>(detail, "cbx_3");
        QTest::mouseClick(mark, Qt::LeftButton, {}, QPoint(8, mark->height() / 2));
        QCOMPARE(control<PictureButton>(detail, "pb_8")->isHidden(), !notApplicable);
        QCOMPARE(control<DataWindowControl>(detail, "dw_1")->isEnabled(), notApplicable);
    }

    void gridIsReadOnly()
    {
        QVERIFY(m_fixture.open());
        QVERIFY(m_fixture.insertValues({"8|2024-01-01 00:00:00|10|20|30"}));
        QWidget* detail = m_fixture.openDetail(8);
        QVERIFY(detail);
        auto* grid = control<DataWindowControl>(detail, "dw_1");
        const QRect cell = grid->objectRect(1, QStringLiteral("val_1"));
        QVERIFY(!cell.isEmpty());
        QWidget* rows = grid->view()->viewport();
        const QPoint at = rows->mapFrom(grid, cell.center());
        QTest::mouseDClick(rows, Qt::LeftButton, {}, at);
        QTest::keyClicks(grid->view(), QStringLiteral("99"));
        QTest::keyClick(grid->view(), Qt::Key_Return);
        QVERIFY(grid->view()->findChildren<QLineEdit*>().isEmpty());
        QCOMPARE(IndicatorFixture::gridContent(*grid),
            (QStringList{"Data Val|K8 local|K8 regional|K8 other", "01/01/2024|10|20|30"}));
    }

    void missingRecord_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("sql");
        QTest::newRow("no such key") << 999 << QString();
        QTest::newRow("key 0") << 0 << QString();
        QTest::newRow("its vector is missing") << 1 << "UPDATE t_indicadors SET vector = 9 WHERE k_indicador = 1;";
        QTest::newRow("its commitment is missing")
            << 1 << "UPDATE t_indicadors SET id_compromis = 999 WHERE k_indicador = 1;";
    }

    void missingRecord()
    {
        QFETCH(int, key);
        QFETCH(QString, sql);
        QVERIFY(m_fixture.open());
        if (!sql.isEmpty())
            QVERIFY(m_fixture.execute(sql));
        QVERIFY(m_fixture.insertValues({"1|2024-01-01 00:00:00|5"}));
        QWidget* detail = m_fixture.openDetail(key);
        QVERIFY(detail);
        QVERIFY(!static_cast<w_detall_indicador*>(detail)->recordFound());
        for (const char* edit : {"sle_2", "sle_3", "sle_4"})
            QCOMPARE(control<SingleLineEdit>(detail, edit)->text(), QString());
        for (const char* edit : {"mle_11", "mle_21"})
            QCOMPARE(control<MultiLineEdit>(detail, edit)->text(), QString());
        QVERIFY(!control<CheckBox>(detail, "cbx_3")->isChecked());
        QCOMPARE(control<DataWindowControl>(detail, "dw_1")->dataObject(), QString());
        for (const char* hidden : {"gr_1", "p_1", "dw_4", "dw_5"})
            QVERIFY2(control<QWidget>(detail, hidden)->isHidden(), hidden);
    }

    void wideKey()
    {
        QVERIFY(m_fixture.open());
        QVERIFY(m_fixture.execute(QStringLiteral(
            "INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, format_grafic, cols, "
            "ncol1_cat) VALUES (40001, 1, 102, 9, 'K40001', 2, 1, 'K40001 one');")));
        QVERIFY(m_fixture.insertValues({"40001|2024-01-01 00:00:00|5", "7233|2024-01-01 00:00:00|6"}));
        QWidget* detail = m_fixture.openDetail(40001);
        QVERIFY(detail);
        QCOMPARE(control<MultiLineEdit>(detail, "mle_11")->text(), QStringLiteral("K40001"));
        QCOMPARE(IndicatorFixture::gridContent(*control<DataWindowControl>(detail, "dw_1")),
            (QStringList{"Data Val|K40001 one", "01/01/2024|5"}));
    }

    void vectorLook_data()
    {
        QTest::addColumn<int>("vector");
        QTest::addColumn<int>("contrast");
        QTest::addColumn<long>("band");
        QTest::addColumn<long>("page");
        QTest::addColumn<long>("labelText");
        QTest::addColumn<QString>("footer");

        QTest::newRow("vector 1") << 1 << 0 << Color::rgb(42, 187, 237) << Color::rgb(191, 235, 250) << Color::Black
                                  << "imatges\\peu_b.gif";
        QTest::newRow("vector 2") << 2 << 0 << Color::rgb(189, 188, 72) << Color::rgb(229, 231, 175) << Color::Black
                                  << "imatges\\peu_v.gif";
        QTest::newRow("vector 3") << 3 << 0 << Color::rgb(254, 134, 12) << Color::rgb(255, 207, 152) << Color::Black
                                  << "imatges\\peu_t.gif";
        QTest::newRow("vector 2, high contrast")
            << 2 << 1 << Color::Black << Color::Black << Color::White << "imatges\\peu_v.gif";
        QTest::newRow("vector 0: the frame's band, page 30, white labels")
            << 0 << 0 << Color::rgb(0, 131, 215) << Color::rgb(191, 235, 250) << Color::Black
            << "imatges\\VEK-fonsBlauVEK.gif";
    }

    void vectorLook()
    {
        QFETCH(int, vector);
        QFETCH(int, contrast);
        QFETCH(long, band);
        QFETCH(long, page);
        QFETCH(long, labelText);
        QFETCH(QString, footer);
        QVERIFY(m_fixture.open(contrast));
        QWidget* detail = m_fixture.openDetail(1, vector);
        QVERIFY(detail);
        const QImage image = detail->grab().toImage();
        auto* caption = control<StaticText>(detail, "st_cap");
        QCOMPARE(pixelIn(image, detail, caption, {2, 2}), Color::toQColor(band));
        QCOMPARE(image.pixelColor(QPoint(3, detail->height() / 2)), Color::toQColor(page));
        // A label's background beside its text, and the darkest or lightest text pixel in it.
        auto* label = control<StaticText>(detail, "st_1");
        const long labelBack = vector == 0 ? Color::White : page;
        QCOMPARE(pixelIn(image, detail, label, {label->width() - 2, label->height() - 2}), Color::toQColor(labelBack));
        auto* mark = control<CheckBox>(detail, "cbx_3");
        QCOMPARE(pixelIn(image, detail, mark, {mark->width() - 2, mark->height() - 2}), Color::toQColor(labelBack));
        const QRect area(label->mapTo(detail, QPoint(0, 0)), label->size());
        bool textFound = false;
        for (int y = area.top(); y <= area.bottom() && !textFound; ++y) {
            for (int x = area.left(); x <= area.right() && !textFound; ++x)
                textFound = image.pixelColor(x, y) == Color::toQColor(labelText);
        }
        QVERIFY(textFound);
        const QString footerName = control<Picture>(detail, "p_peu")->pictureName();
        QVERIFY2(footerName.endsWith(footer), qPrintable(footerName));
        QVERIFY(control<Picture>(detail, "p_logo3")->isHidden());
    }

    void summaryToDetailAndBack_data()
    {
        QTest::addColumn<int>("vector");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shows");

        QTest::newRow("format 1") << 1 << 1 << "K2 Distribution rules approved (format 1)"
                                  << "light";
        QTest::newRow("format 2") << 1 << 2 << "K1 Surplus of the year (format 2)"
                                  << "chart";
        QTest::newRow("format 3") << 2 << 1 << "K4 Energy used (format 3)"
                                  << "chart";
        QTest::newRow("format 4") << 3 << 1 << "K6 Members by age group (format 4)"
                                  << "chart";
        QTest::newRow("format 5") << 2 << 2 << "K5 Energy by source (format 5)"
                                  << "chart";
        QTest::newRow("format 6") << 1 << 3 << "K3 Use of the surplus (format 6)"
                                  << "chart";
    }

    void summaryToDetailAndBack()
    {
        QFETCH(int, vector);
        QFETCH(int, slot);
        QFETCH(QString, name);
        QFETCH(QString, shows);
        QVERIFY(m_fixture.open());
        QStringList values;
        for (int key = 1; key <= 7; ++key)
            values << QStringLiteral("%1|2024-01-01 00:00:00|2|10|20|30|40").arg(key);
        QVERIFY(m_fixture.insertValues(values));
        gi_vector = vector;
        gi_row_preguntes = 1;
        QPointer<QWidget> summary = WindowRegistry::open(QStringLiteral("w_resum_ind"), m_fixture.menu());
        QVERIFY(summary);
        QTest::mouseClick(
            control<PictureButton>(summary, qPrintable(QStringLiteral("pb_2%1").arg(slot))), Qt::LeftButton);
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_resum_ind")));
        QPointer<QWidget> detail = WindowRegistry::find(QStringLiteral("w_detall_indicador"));
        QVERIFY(detail);
        QCOMPARE(control<MultiLineEdit>(detail, "mle_11")->text(), name);
        QCOMPARE(control<DataWindowControl>(detail, "dw_1")->store().rowCount(), 1L);
        QCOMPARE(!control<Graph>(detail, "gr_1")->isHidden(), shows == QLatin1String("chart"));
        QCOMPARE(!control<Picture>(detail, "p_1")->isHidden(), shows == QLatin1String("light"));

        QTest::mouseClick(control<PictureButton>(detail, "pb_tornar"), Qt::LeftButton);
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_detall_indicador")));
        summary = WindowRegistry::find(QStringLiteral("w_resum_ind"));
        QVERIFY(summary);
        QCOMPARE(control<PictureButton>(summary, qPrintable(QStringLiteral("pb_2%1").arg(slot)))->text(), name);
        QCOMPARE(gi_vector, vector);
    }

    void leaving_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("opened");
        QTest::newRow("cancel opens nothing") << "pb_11" << QString();
        QTest::newRow("section 4: the commitment list") << "pb_4"
                                                        << "w_vector";
        QTest::newRow("section 2: the item list") << "pb_2"
                                                  << "w_items";
    }

    void leaving()
    {
        QFETCH(QString, buttonName);
        QFETCH(QString, opened);
        QVERIFY(m_fixture.open());
        QPointer<QWidget> detail = m_fixture.openDetail(1, 2);
        QVERIFY(detail);
        QTest::mouseClick(control<PictureButton>(detail, qPrintable(buttonName)), Qt::LeftButton);
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_detall_indicador")));
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_resum_ind")));
        if (!opened.isEmpty())
            QVERIFY(WindowRegistry::isOpen(opened));
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_menu")));
    }
};

VEK_REGISTER_TEST(TestIndicatorDetail)
#include "TestIndicatorDetail.moc"
