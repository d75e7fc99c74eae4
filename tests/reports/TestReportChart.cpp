// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/globals.h"
#include "platform/charts/Graph.h"
#include "platform/data/DataStore.h"
#include "reports/ReportChart.h"

#include "ProgramFolderFixture.h"
#include "TestRegistry.h"

#include <QLocale>
#include <QTest>

namespace {

// What a chart holds, in one line: type, title, axis labels, series, categories, then each
// series' points ("-" absent, "null" without a value).
QString describe(const GraphDescription& d)
{
    QStringList parts;
    parts << QStringLiteral("type %1").arg(d.graphType) << d.title << d.valuesLabel << d.categoryLabel;
    QStringList names;
    for (const GraphSeries& s : d.series)
        names << s.name;
    parts << QStringLiteral("series ") + names.join(QLatin1Char(','));
    QStringList categories;
    for (const GraphCategory& c : d.categories)
        categories << c.text;
    parts << QStringLiteral("categories ") + categories.join(QLatin1Char(','));
    for (const GraphSeries& s : d.series) {
        QStringList points;
        for (const GraphPoint& p : s.points)
            points << (!p.exists ? QStringLiteral("-")
                    : p.value    ? QString::number(*p.value, 'g', QLocale::FloatingPointShortest)
                                 : QStringLiteral("null"));
        parts << points.join(QLatin1Char(','));
    }
    return parts.join(QLatin1String(" | "));
}

} // namespace

class TestReportChart : public QObject {
    Q_OBJECT

private slots:
    void fillsEachFormat_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("rows"); // (id, data, camp_1 .. camp_5) of indicator 7
        QTest::addColumn<QString>("chart");
        QTest::addColumn<int>("retrieved");

        const QString threeRows = QStringLiteral("(1, '2022-06-01 00:00:00', 30, 3, 9, 9, 9), "
                                                 "(2, '2021-06-01 23:59:00', 20, 2, 9, 9, 9), "
                                                 "(3, '2023-01-15 00:00:00', 10.5, 1, 9, 9, 9)");
        QTest::newRow("columns over dates in date order")
            << 2 << 2 << threeRows
            << "type 6 | Title | Y | X | series A,B | categories 01/06/2021,01/06/2022,15/01/2023 | 20,30,10.5 | 2,3,1"
            << 3;
        QTest::newRow("lines") << 3 << 1 << threeRows
                               << "type 11 | Title | Y | X | series A | categories 01/06/2021,01/06/2022,15/01/2023 | "
                                  "20,30,10.5"
                               << 3;
        QTest::newRow("stacked columns, five at most") << 4 << 7 << threeRows
                                                       << "type 9 | Title | Y | X | series A,B,C,D,E | categories "
                                                          "01/06/2021,01/06/2022,15/01/2023 | 20,30,10.5 | 2,3,1 | "
                                                          "9,9,9 | 9,9,9 | 9,9,9"
                                                       << 3;
        QTest::newRow("no value columns, no series")
            << 2 << 0 << threeRows << "type 6 | Title | Y | X | series  | categories " << 3;
        QTest::newRow("pie of the latest row, columns as categories")
            << 5 << 3 << threeRows << "type 12 | Title | (None) | (None) | series pastis | categories A,B,C | 10.5,1,9"
            << 3;
        QTest::newRow("pie, two rows on the latest date: the greater key")
            << 5 << 2
            << QStringLiteral("(5, '2023-01-01 00:00:00', 1, 1, 0, 0, 0), (4, '2023-01-01 00:00:00', 7, 8, 0, 0, 0)")
            << "type 12 | Title | (None) | (None) | series pastis | categories A,B | 1,1" << 2;
        QTest::newRow("shares of two columns")
            << 6 << 2
            << QStringLiteral("(1, '2022-01-01 00:00:00', 80, 20, NULL, NULL, NULL), "
                              "(2, '2023-01-01 00:00:00', 6, 5, NULL, NULL, NULL)")
            << "type 9 | Title | Y | X | series B,C | categories 01/01/2022,01/01/2023 | 25,83.33333333333334 | "
               "75,16.666666666666657"
            << 2;
        QTest::newRow("shares of three columns with the remainder")
            << 6 << 3 << QStringLiteral("(1, '2022-01-01 00:00:00', 200, 50, 30, NULL, NULL)")
            << "type 9 | Title | Y | X | series B,C,D | categories 01/01/2022 | 25 | 15 | 60" << 1;
        QTest::newRow("shares of five columns, no remainder")
            << 6 << 5 << QStringLiteral("(1, '2022-01-01 00:00:00', 50, 5, 10, 15, 20)")
            << "type 9 | Title | Y | X | series B,C,D,E | categories 01/01/2022 | 10 | 20 | 30 | 40" << 1;
        QTest::newRow("a whole of 0 or none gives no points, later rows keep theirs")
            << 6 << 2
            << QStringLiteral("(1, '2021-01-01 00:00:00', 0, 5, NULL, NULL, NULL), "
                              "(2, '2022-01-01 00:00:00', NULL, 5, NULL, NULL, NULL), "
                              "(3, '2023-01-01 00:00:00', 50, 75, NULL, NULL, NULL)")
            << "type 9 | Title | Y | X | series B,C | categories 01/01/2023 | 150 | -50" << 3;
        QTest::newRow("a missing part leaves the share and the remainder empty")
            << 6 << 2 << QStringLiteral("(1, '2022-01-01 00:00:00', 40, NULL, NULL, NULL, NULL)")
            << "type 9 | Title | Y | X | series B,C | categories 01/01/2022 | null | null" << 1;
        for (const int other : {0, 1, 7}) {
            QTest::addRow("format %d draws and reads nothing", other)
                << other << 2 << threeRows << "type 6 | (None) | (None) | (None) | series  | categories " << 0;
        }
    }

    void fillsEachFormat()
    {
        QFETCH(int, format);
        QFETCH(int, columns);
        QFETCH(QString, rows);
        QFETCH(QString, chart);
        QFETCH(int, retrieved);

        ProgramFolderFixture folder(5);
        QVERIFY2(folder.isValid(), qPrintable(folder.errorString()));
        QString error;
        QString values = rows;
        values.replace(QStringLiteral("("), QStringLiteral("(7, "));
        QVERIFY2(folder.database().execute(
                     QStringLiteral("INSERT INTO t_valors_indicadors (id_indicador, id_valors, data, camp_1, camp_2, "
                                    "camp_3, camp_4, camp_5) VALUES %1, (8, 99, '2020-01-01 00:00:00', 1, 1, 1, 1, 1);")
                         .arg(values),
                     &error, folder.dsn()),
            qPrintable(error));

        DataStore store;
        QVERIFY(store.setDataObject(QStringLiteral("d_valor_ind")));
        store.setTransObject(sqlca);
        Graph graph;
        ReportIndicator indicator;
        indicator.key = 7;
        indicator.name = QStringLiteral("Title");
        indicator.format = format;
        indicator.columns = columns;
        indicator.xLabel = QStringLiteral("X");
        indicator.yLabel = QStringLiteral("Y");
        indicator.columnNames
            = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")};

        QCOMPARE(fillReportChart(graph, indicator, store), 0);
        QCOMPARE(describe(graph.description()), chart);
        // The rows left behind are this indicator's, for the value table that follows.
        QCOMPARE(store.rowCount(), long(retrieved));
        for (long r = 1; r <= store.rowCount(); ++r)
            QCOMPARE(*store.getItemInteger(r, QStringLiteral("id_indicador")), 7LL);
    }
};

VEK_REGISTER_TEST(TestReportChart)
#include "TestReportChart.moc"
