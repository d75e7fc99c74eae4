// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Picture.h"
#include "startup/vek_dalu_d.h"

#include "ChartChecks.h"
#include "IndicatorFixture.h"
#include "TestRegistry.h"

#include <QTest>

// What the detail's grid and chart show for each chart format, on the test content's indicators.
class TestIndicatorFormats : public QObject {
    Q_OBJECT

    IndicatorFixture m_fixture;

    struct Shown {
        QStringList grid;
        QStringList chart; // empty when the chart is hidden
        QString light; // "hidden", "empty" or the picture's file name
    };

    Shown openAndRead(int key)
    {
        QWidget* detail = m_fixture.openDetail(key);
        if (!detail)
            return {};
        Shown shown;
        auto* grid = IndicatorFixture::control<DataWindowControl>(detail, QStringLiteral("dw_1"));
        shown.grid = IndicatorFixture::gridContent(*grid);
        // The view shows every row, the last one current.
        const int rows = int(grid->store().rowCount());
        if (grid->model().rowCount() != rows || grid->store().getRow() != rows)
            shown.grid << QStringLiteral("view shows %1 rows, current %2")
                              .arg(grid->model().rowCount())
                              .arg(grid->store().getRow());
        auto* chart = IndicatorFixture::control<Graph>(detail, QStringLiteral("gr_1"));
        if (!chart->isHidden())
            shown.chart = chartchecks::chartContent(*chart);
        auto* light = IndicatorFixture::control<Picture>(detail, QStringLiteral("p_1"));
        shown.light = light->isHidden()      ? QStringLiteral("hidden")
            : light->pictureName().isEmpty() ? QStringLiteral("empty")
                                             : light->pictureName().section(QLatin1Char('\\'), -1);
        if (!light->isHidden() && !light->pictureName().isEmpty()
            && !light->pictureName().startsWith(gs_dir + QStringLiteral("grafic_i_1\\")))
            shown.light = QStringLiteral("outside the program folder");
        return shown;
    }

    void prepare(const QString& sql, const QStringList& values)
    {
        QVERIFY(m_fixture.open());
        if (!sql.isEmpty())
            QVERIFY(m_fixture.execute(sql));
        QVERIFY(m_fixture.insertValues(values));
    }

private slots:
    void initTestCase() { vek_dalu_d::create(); }
    void cleanup() { m_fixture.close(); }

    void trafficLight_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("grid");
        QTest::addColumn<QString>("light");

        QTest::newRow("no rows: headers only, no light")
            << QString() << QStringList() << QStringList{"Data Val|K2 state"} << "hidden";
        QTest::newRow("rising dates 0, 1, 2: the latest is green")
            << QString() << QStringList{"2|2024-03-01 00:00:00|2", "2|2024-01-01 00:00:00|0", "2|2024-02-01 00:00:00|1"}
            << QStringList{"Data Val|K2 state", "01/01/2024|0", "01/02/2024|1", "01/03/2024|2"} << "sema_verd.jpg";
        QTest::newRow("latest amber after a green")
            << QString() << QStringList{"2|2023-01-01 00:00:00|2", "2|2024-01-01 00:00:00|1"}
            << QStringList{"Data Val|K2 state", "01/01/2023|2", "01/01/2024|1"} << "sema_amba.jpg";
        QTest::newRow("latest red") << QString() << QStringList{"2|2024-01-01 00:00:00|0"}
                                    << QStringList{"Data Val|K2 state", "01/01/2024|0"} << "sema_verm.jpg";
        QTest::newRow("latest null: empty cell, light without picture")
            << QString() << QStringList{"2|2023-01-01 00:00:00|2", "2|2024-01-01 00:00:00|"}
            << QStringList{"Data Val|K2 state", "01/01/2023|2", "01/01/2024|"} << "empty";
        QTest::newRow("older null, latest decides")
            << QString() << QStringList{"2|2023-01-01 00:00:00|", "2|2024-01-01 00:00:00|2"}
            << QStringList{"Data Val|K2 state", "01/01/2023|", "01/01/2024|2"} << "sema_verd.jpg";
        QTest::newRow("3 and -1 are kept, no picture")
            << QString() << QStringList{"2|2023-01-01 00:00:00|3", "2|2024-01-01 00:00:00|-1"}
            << QStringList{"Data Val|K2 state", "01/01/2023|3", "01/01/2024|-1"} << "empty";
        QTest::newRow("fractions truncate toward zero")
            << QString() << QStringList{"2|2023-01-01 00:00:00|-0.5", "2|2024-01-01 00:00:00|1.7"}
            << QStringList{"Data Val|K2 state", "01/01/2023|0", "01/01/2024|1"} << "sema_amba.jpg";
        QTest::newRow("a time of day is not shown")
            << QString() << QStringList{"2|2024-01-01 13:45:10|2"} << QStringList{"Data Val|K2 state", "01/01/2024|2"}
            << "sema_verd.jpg";
        QTest::newRow("one date twice: two rows, the higher key decides")
            << QString() << QStringList{"2|2024-01-01 00:00:00|0", "2|2024-01-01 00:00:00|2"}
            << QStringList{"Data Val|K2 state", "01/01/2024|0", "01/01/2024|2"} << "sema_verd.jpg";
        QTest::newRow("a column count plays no part")
            << "UPDATE t_indicadors SET cols = 3, ncol2_cat = 'K2 two' WHERE k_indicador = 2;"
            << QStringList{"2|2024-01-01 00:00:00|1|5|6"} << QStringList{"Data Val|K2 state", "01/01/2024|1"}
            << "sema_amba.jpg";
        QTest::newRow("other indicators' rows are not listed")
            << QString() << QStringList{"7|2024-01-01 00:00:00|2"} << QStringList{"Data Val|K2 state"} << "hidden";
    }

    void trafficLight()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, values);
        QFETCH(QStringList, grid);
        QFETCH(QString, light);
        prepare(sql, values);
        const Shown shown = openAndRead(2);
        QCOMPARE(shown.grid, grid);
        QCOMPARE(shown.light, light);
        QCOMPARE(shown.chart, QStringList());
    }

    void timeSeries_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("grid");
        QTest::addColumn<QStringList>("chart");

        // K8 with five names; the rows come back by date (and time), then key.
        const QString names = QStringLiteral("UPDATE t_indicadors SET ncol4_cat = 'K8 fourth', ncol5_cat = 'K8 fifth', "
                                             "format_grafic = %1, cols = %2 WHERE k_indicador = 8;");
        const QStringList values{"8|2023-03-01 10:30:00|10|20|30|40|50", "8|2022-01-01 00:00:00|1||3|4|5",
            "8|2023-03-01 00:00:00|7|7|7|7|7"};
        const QStringList allCells{"01/01/2022|1||3|4|5", "01/03/2023|7|7|7|7|7", "01/03/2023|10|20|30|40|50"};
        const QStringList headers{"Data Val", "K8 local", "K8 regional", "K8 other", "K8 fourth", "K8 fifth"};
        // Series in the chart's order (by name), with the points of columns 1 .. 5.
        const QList<QPair<QString, QString>> series{
            {"K8 fifth", "01/01/2022=5 01/03/2023=7 01/03/2023=50"},
            {"K8 fourth", "01/01/2022=4 01/03/2023=7 01/03/2023=40"},
            {"K8 local", "01/01/2022=1 01/03/2023=7 01/03/2023=10"},
            {"K8 other", "01/01/2022=3 01/03/2023=7 01/03/2023=30"},
            {"K8 regional", "01/01/2022=null 01/03/2023=7 01/03/2023=20"},
        };
        auto expect = [&](int format, const QString& cols, int shownColumns, bool withRows) {
            const QString type = format == 2 ? "6" : format == 3 ? "11" : "9";
            QStringList chart{type + "|K8 Purchases by origin (format 2)|K8 euros|K8 year"};
            for (const auto& [name, points] : series) {
                if (headers.indexOf(name) <= shownColumns - 1)
                    chart << name + ": " + (withRows ? points : QString());
            }
            // The first value column shows whatever the count; headers above the count are empty.
            const int columns = std::max(1, shownColumns - 1);
            QStringList head{headers.first()};
            for (int k = 1; k <= columns; ++k)
                head << (k <= shownColumns - 1 ? headers.at(k) : QString());
            QStringList grid{head.join('|')};
            for (const QString& row : allCells) {
                if (withRows)
                    grid << row.section('|', 0, columns);
            }
            QTest::addRow("format %d, cols %s%s", format, qPrintable(cols), withRows ? "" : ", no rows")
                << names.arg(format).arg(cols) << (withRows ? values : QStringList()) << grid << chart;
        };
        for (const auto& [cols, shown] : QList<QPair<QString, int>>{
                 {"NULL", 1}, {"0", 1}, {"1", 2}, {"2", 3}, {"3", 4}, {"4", 5}, {"5", 6}, {"7", 6}})
            expect(2, cols, shown, true);
        expect(3, "3", 4, true);
        expect(4, "3", 4, true);
        expect(3, "5", 6, false);
    }

    void timeSeries()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, values);
        QFETCH(QStringList, grid);
        QFETCH(QStringList, chart);
        prepare(sql, values);
        const Shown shown = openAndRead(8);
        QCOMPARE(shown.grid, grid);
        QCOMPARE(shown.chart, chart);
        QCOMPARE(shown.light, QStringLiteral("hidden"));
    }

    void pie_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("grid");
        QTest::addColumn<QStringList>("chart");

        const QString title = QStringLiteral("12|K5 Energy by source (format 5)|(None)|(None)");
        const QStringList rows{"5|2024-01-01 00:00:00|1||3|4|5", "5|2022-01-01 00:00:00|9|9|9|9|9"};
        QTest::newRow("cols 4: the latest row, slices in column order")
            << QString() << rows
            << QStringList{"Data Val|K5 grid|K5 solar|K5 gas|K5 diesel", "01/01/2022|9|9|9|9", "01/01/2024|1||3|4"}
            << QStringList{title, "pastis: K5 grid=1 K5 solar=null K5 gas=3 K5 diesel=4"};
        QTest::newRow("cols 5") << "UPDATE t_indicadors SET cols = 5, ncol5_cat = 'K5 wood' WHERE k_indicador = 5;"
                                << rows
                                << QStringList{"Data Val|K5 grid|K5 solar|K5 gas|K5 diesel|K5 wood",
                                       "01/01/2022|9|9|9|9|9", "01/01/2024|1||3|4|5"}
                                << QStringList{title, "pastis: K5 grid=1 K5 solar=null K5 gas=3 K5 diesel=4 K5 wood=5"};
        QTest::newRow("cols 2") << "UPDATE t_indicadors SET cols = 2 WHERE k_indicador = 5;" << rows
                                << QStringList{"Data Val|K5 grid|K5 solar", "01/01/2022|9|9", "01/01/2024|1|"}
                                << QStringList{title, "pastis: K5 grid=1 K5 solar=null"};
        QTest::newRow("cols 0: no slices")
            << "UPDATE t_indicadors SET cols = 0 WHERE k_indicador = 5;" << rows
            << QStringList{"Data Val|", "01/01/2022|9", "01/01/2024|1"} << QStringList{title, "pastis: "};
        QTest::newRow("cols null: no slices")
            << "UPDATE t_indicadors SET cols = NULL WHERE k_indicador = 5;" << rows
            << QStringList{"Data Val|", "01/01/2022|9", "01/01/2024|1"} << QStringList{title, "pastis: "};
        QTest::newRow("no rows: an empty pie")
            << QString() << QStringList() << QStringList{"Data Val|K5 grid|K5 solar|K5 gas|K5 diesel"}
            << QStringList{title, "pastis: "};
    }

    void pie()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, values);
        QFETCH(QStringList, grid);
        QFETCH(QStringList, chart);
        prepare(sql, values);
        const Shown shown = openAndRead(5);
        QCOMPARE(shown.grid, grid);
        QCOMPARE(shown.chart, chart);
    }

    void numbersInTheEditionsForm()
    {
        prepare(QString(), {"5|2024-01-01 00:00:00|1.5||3|4"});
        QWidget* detail = m_fixture.openDetail(5);
        QVERIFY(detail);
        // The Catalan edition writes a decimal comma, in the grid and in the pie's shares.
        const GraphDescription& pie = IndicatorFixture::control<Graph>(detail, QStringLiteral("gr_1"))->description();
        QCOMPARE(pie.pieLabel(0, 0), QStringLiteral("17,65%"));
        QCOMPARE(
            IndicatorFixture::gridContent(*IndicatorFixture::control<DataWindowControl>(detail, QStringLiteral("dw_1")))
                .value(1),
            QStringLiteral("01/01/2024|1,5||3|4"));
    }

    void shares_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("grid");
        QTest::addColumn<QStringList>("chart");

        const QString k9 = QStringLiteral("9|K9 Waste recycled (format 6)|K9 per cent|K9 year");
        const QString k9Head = QStringLiteral("Data Val|K9 waste in kg|K9 recycled| % ");
        QTest::newRow("200 and 50: share 25, rest 75")
            << 9 << QString() << QStringList{"9|2024-01-01 00:00:00|200|50"}
            << QStringList{k9Head, "01/01/2024|200|50|25"}
            << QStringList{k9, "K9 not recycled: 01/01/2024=75", "K9 recycled: 01/01/2024=25"};
        QTest::newRow("second above the first: above 100 and a negative rest")
            << 9 << QString() << QStringList{"9|2024-01-01 00:00:00|100|150"}
            << QStringList{k9Head, "01/01/2024|100|150|150"}
            << QStringList{k9, "K9 not recycled: 01/01/2024=-50", "K9 recycled: 01/01/2024=150"};
        QTest::newRow("second value null: share and rest null")
            << 9 << QString() << QStringList{"9|2024-01-01 00:00:00|100|"} << QStringList{k9Head, "01/01/2024|100||"}
            << QStringList{k9, "K9 not recycled: 01/01/2024=null", "K9 recycled: 01/01/2024=null"};
        QTest::newRow("first value 0 or null: no points, empty share")
            << 9 << QString()
            << QStringList{"9|2022-01-01 00:00:00|0|10", "9|2023-01-01 00:00:00||10", "9|2024-01-01 00:00:00|40|10"}
            << QStringList{k9Head, "01/01/2022|0|10|", "01/01/2023||10|", "01/01/2024|40|10|25"}
            << QStringList{k9, "K9 not recycled: 01/01/2024=75", "K9 recycled: 01/01/2024=25"};
        QTest::newRow("no rows: series without points, no share column")
            << 9 << QString() << QStringList() << QStringList{"Data Val|K9 waste in kg|K9 recycled"}
            << QStringList{k9, "K9 not recycled: ", "K9 recycled: "};
        QTest::newRow("dates in order, a time of day dropped, one date twice")
            << 9 << QString()
            << QStringList{"9|2024-05-01 08:00:00|50|25", "9|2024-05-01 00:00:00|10|1", "9|2023-12-31 23:59:59|4|1"}
            << QStringList{k9Head, "31/12/2023|4|1|25", "01/05/2024|10|1|10", "01/05/2024|50|25|50"}
            << QStringList{k9, "K9 not recycled: 31/12/2023=75 01/05/2024=90 01/05/2024=50",
                   "K9 recycled: 31/12/2023=25 01/05/2024=10 01/05/2024=50"};

        const QString k3 = QStringLiteral("9|K3 Use of the surplus (format 6)|K3 per cent|K3 year");
        const QStringList k3Row{"3|2024-01-01 00:00:00|200|50|30|20|10"};
        QTest::newRow("cols 3: every part a share, the share of the second under %")
            << 3 << QString() << k3Row
            << QStringList{"Data Val|K3 total surplus|K3 to reserves|K3 to members| % ", "01/01/2024|200|50|30|25"}
            << QStringList{
                   k3, "K3 other uses: 01/01/2024=60", "K3 to members: 01/01/2024=15", "K3 to reserves: 01/01/2024=25"};
        QTest::newRow("cols 4: every value shown, no share column")
            << 3 << "UPDATE t_indicadors SET cols = 4, ncol5_cat = 'K3 remainder' WHERE k_indicador = 3;" << k3Row
            << QStringList{"Data Val|K3 total surplus|K3 to reserves|K3 to members|K3 other uses",
                   "01/01/2024|200|50|30|20"}
            << QStringList{k3, "K3 other uses: 01/01/2024=10", "K3 remainder: 01/01/2024=50",
                   "K3 to members: 01/01/2024=15", "K3 to reserves: 01/01/2024=25"};
        QTest::newRow("cols 5: four shares, no name left for a rest")
            << 3 << "UPDATE t_indicadors SET cols = 5, ncol5_cat = 'K3 remainder' WHERE k_indicador = 3;" << k3Row
            << QStringList{"Data Val|K3 total surplus|K3 to reserves|K3 to members|K3 other uses|K3 remainder",
                   "01/01/2024|200|50|30|20|10"}
            << QStringList{k3, "K3 other uses: 01/01/2024=10", "K3 remainder: 01/01/2024=5",
                   "K3 to members: 01/01/2024=15", "K3 to reserves: 01/01/2024=25"};
        QTest::newRow("cols 1: nothing to share")
            << 3 << "UPDATE t_indicadors SET cols = 1 WHERE k_indicador = 3;" << k3Row
            << QStringList{"Data Val|K3 total surplus", "01/01/2024|200"} << QStringList{k3};
        QTest::newRow("cols 0") << 3 << "UPDATE t_indicadors SET cols = 0 WHERE k_indicador = 3;" << k3Row
                                << QStringList{"Data Val|K3 total surplus", "01/01/2024|200"} << QStringList{k3};
    }

    void shares()
    {
        QFETCH(int, key);
        QFETCH(QString, sql);
        QFETCH(QStringList, values);
        QFETCH(QStringList, grid);
        QFETCH(QStringList, chart);
        prepare(sql, values);
        const Shown shown = openAndRead(key);
        QCOMPARE(shown.grid, grid);
        QCOMPARE(shown.chart, chart);
    }

    void formatOutsideRange_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("0") << "0";
        QTest::newRow("7") << "7";
        QTest::newRow("null") << "NULL";
    }

    void formatOutsideRange()
    {
        QFETCH(QString, format);
        prepare(QStringLiteral("UPDATE t_indicadors SET format_grafic = %1 WHERE k_indicador = 1;").arg(format),
            {"1|2024-01-01 00:00:00|5"});
        const Shown shown = openAndRead(1);
        QCOMPARE(shown.grid, QStringList());
        QCOMPARE(shown.chart, QStringList());
        QCOMPARE(shown.light, QStringLiteral("hidden"));
    }
};

VEK_REGISTER_TEST(TestIndicatorFormats)
#include "TestIndicatorFormats.moc"
