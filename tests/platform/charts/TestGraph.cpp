// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/charts/Graph.h"
#include "platform/charts/GraphParts.h"

#include "platform/data/DataStoreModel.h"

#include "TestRegistry.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDateTime>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// A sequence of calls on a chart; it returns what the calls returned, in order.
struct Calls {
    std::function<QList<int>(GraphDescription&)> run;
};

// Categories in shown order, then one line per series in shown order: a point per shown category,
// "-" for none and "null" for a point without a value.
QStringList describe(const GraphDescription& d)
{
    const QList<int> categoryOrder = d.categoryOrder();
    QStringList texts;
    for (int c : categoryOrder)
        texts << d.categories.at(c).text;
    QStringList lines{QStringLiteral("categories: ") + texts.join(QLatin1Char('|'))};
    for (int s : d.seriesOrder()) {
        QStringList points;
        for (int c : categoryOrder) {
            const GraphPoint& p = d.series.at(s).points.at(c);
            points << (!p.exists ? QStringLiteral("-") : p.value ? d.numberText(*p.value) : QStringLiteral("null"));
        }
        lines << d.series.at(s).name + QStringLiteral(": ") + points.join(QLatin1Char('|'));
    }
    return lines;
}

QDateTime at(int year, int month, int day, int hour = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0));
}

// Pixels of `image` within a small distance of `colour`.
int pixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                    + std::abs(c.blue() - colour.blue())
                < 30)
                ++count;
        }
    }
    return count;
}

} // namespace

Q_DECLARE_METATYPE(Calls)

class TestGraph : public QObject {
    Q_OBJECT

private slots:
    void callSequences_data();
    void callSequences();
    void pieLabels_data();
    void pieLabels();
    void dateCategoryTexts_data();
    void dateCategoryTexts();
    void resetKeepsSettings();
    void newChartCarriesTheDesign();
    void typeCodes_data();
    void typeCodes();
    void drawnSeriesFollowTheDescription();
    void renderShowsSeriesColour();
    void uprightCategoriesStandAsHighAsTheWidest();
    void uprightCategoriesMeasureOnlyTheTextsDrawn();
};

void TestGraph::callSequences_data()
{
    QTest::addColumn<Calls>("calls");
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("time series: data for series that do not exist is ignored")
        << Calls{[](GraphDescription& d) {
               QList<int> r{d.insertSeries(QStringLiteral("A"), 1), d.insertSeries(QStringLiteral("B"), 2)};
               for (int row = 1; row <= 2; ++row) {
                   for (int s = 1; s <= 5; ++s)
                       r << d.insertData(s, row, 10 * row + s, at(2024, row, 1));
               }
               return r;
           }}
        << QList<int>{1, 2, 1, 1, -1, -1, -1, 2, 2, -1, -1, -1}
        << QStringList{QStringLiteral("categories: 01/01/2024|01/02/2024"), QStringLiteral("A: 11|21"),
               QStringLiteral("B: 12|22")};

    QTest::newRow("two rows of one day keep two points under the same date text")
        << Calls{[](GraphDescription& d) {
               QList<int> r{d.insertSeries(QStringLiteral("A"), 1), d.insertSeries(QStringLiteral("B"), 2)};
               r << d.insertData(1, 1, 1, at(2024, 5, 3, 9)) << d.insertData(2, 1, 2, at(2024, 5, 3, 9));
               r << d.insertData(1, 2, 3, at(2024, 5, 3, 17)) << d.insertData(2, 2, 4, at(2024, 5, 3, 17));
               return r;
           }}
        << QList<int>{1, 2, 1, 1, 2, 2}
        << QStringList{
               QStringLiteral("categories: 03/05/2024|03/05/2024"), QStringLiteral("A: 1|3"), QStringLiteral("B: 2|4")};

    QTest::newRow("date categories are sorted by date, not by their text")
        << Calls{[](GraphDescription& d) {
               d.insertSeries(QStringLiteral("A"));
               return QList<int>{d.insertData(1, 1, 1, at(2024, 3, 15)), d.insertData(1, 2, 2, at(2025, 1, 2)),
                   d.insertData(1, 3, 3, QDate(2023, 12, 1))};
           }}
        << QList<int>{1, 2, 3}
        << QStringList{QStringLiteral("categories: 01/12/2023|15/03/2024|02/01/2025"), QStringLiteral("A: 3|1|2")};

    QTest::newRow("unsorted categories keep their insertion order")
        << Calls{[](GraphDescription& d) {
               d.categorySort = GraphSort::Unsorted;
               d.insertSeries(QStringLiteral("A"));
               return QList<int>{d.insertData(1, 1, 1, at(2024, 3, 15)), d.insertData(1, 2, 2, at(2023, 1, 2))};
           }}
        << QList<int>{1, 2}
        << QStringList{QStringLiteral("categories: 15/03/2024|02/01/2023"), QStringLiteral("A: 1|2")};

    QTest::newRow("numeric categories sort as numbers; series sort by name")
        << Calls{[](GraphDescription& d) {
               QList<int> r{d.insertSeries(QStringLiteral("hola"), 1), d.insertSeries(QStringLiteral("adios"), 2)};
               r << d.insertData(1, 1, 1.0, 22.0) << d.insertData(2, 1, 1.0, 21.0) << d.insertData(3, 1, 2.0, 20.0)
                 << d.insertData(4, 1, 1.0, 18.0) << d.insertData(2, 2, 5.0, 9.0);
               return r;
           }}
        << QList<int>{1, 2, 1, 2, -1, -1, 3}
        << QStringList{
               QStringLiteral("categories: 9|21|22"), QStringLiteral("adios: 5|1|-"), QStringLiteral("hola: -|-|1")};

    QTest::newRow("null values and null categories are kept") << Calls{[](GraphDescription& d) {
        d.insertSeries(QString());
        return QList<int>{d.insertData(1, 1, QVariant(), at(2024, 1, 1)), d.insertData(1, 2, 4, QVariant())};
    }} << QList<int>{1, 2} << QStringList{QStringLiteral("categories: 01/01/2024|"), QStringLiteral(": null|4")};

    QTest::newRow("NaN, infinity and text that is no number are refused") << Calls{[](GraphDescription& d) {
        d.insertSeries(QStringLiteral("A"));
        d.insertCategory(QStringLiteral("x"));
        return QList<int>{d.insertData(1, 1, std::nan(""), QStringLiteral("y")),
            d.insertData(1, 1, std::numeric_limits<double>::infinity()),
            d.insertData(1, 1, -std::numeric_limits<double>::infinity(), QStringLiteral("x")),
            d.insertData(1, 1, QStringLiteral("abc"))};
    }} << QList<int>{-1, -1, -1, -1} << QStringList{QStringLiteral("categories: x"), QStringLiteral("A: -")};

    QTest::newRow("pie: three-argument data into inserted categories only")
        << Calls{[](GraphDescription& d) {
               d.graphType = GraphType::Pie;
               QList<int> r{d.insertSeries(QStringLiteral("pastis"), 1)};
               r << d.insertCategory(QStringLiteral("Women"), 1) << d.insertCategory(QStringLiteral("Men"), 2)
                 << d.insertCategory(QStringLiteral("Men"), 3);
               for (int point = 1; point <= 5; ++point)
                   r << d.insertData(1, point, point);
               return r;
           }}
        << QList<int>{1, 1, 2, 3, 1, 2, 3, -1, -1}
        << QStringList{QStringLiteral("categories: Men|Men|Women"), QStringLiteral("pastis: 2|3|1")};

    QTest::newRow("insertion at a position renumbers the later series and categories")
        << Calls{[](GraphDescription& d) {
               d.seriesSort = GraphSort::Unsorted;
               d.categorySort = GraphSort::Unsorted;
               QList<int> r{d.insertSeries(QStringLiteral("second")), d.insertSeries(QStringLiteral("first"), 1)};
               r << d.insertCategory(QStringLiteral("b")) << d.insertCategory(QStringLiteral("a"), 1)
                 << d.insertData(1, 2, 7);
               return r;
           }}
        << QList<int>{1, 1, 1, 1, 2}
        << QStringList{QStringLiteral("categories: a|b"), QStringLiteral("first: -|7"), QStringLiteral("second: -|-")};

    QTest::newRow("comma edition: numbers with a decimal comma, at most fifteen digits")
        << Calls{[](GraphDescription& d) {
               d.decimalSeparator = QLatin1Char(',');
               d.insertSeries(QStringLiteral("A"));
               return QList<int>{d.insertData(1, 1, 0.1 + 0.2, 2.5), d.insertData(1, 2, 1e6, 1.0 / 3)};
           }}
        << QList<int>{1, 2}
        << QStringList{QStringLiteral("categories: 0,333333333333333|2,5"), QStringLiteral("A: 1000000|0,3")};
}

void TestGraph::callSequences()
{
    QFETCH(Calls, calls);
    QFETCH(QList<int>, results);
    QFETCH(QStringList, expected);

    GraphDescription description;
    description.decimalSeparator = QLatin1Char('.');
    QCOMPARE(calls.run(description), results);
    QCOMPARE(describe(description), expected);
}

void TestGraph::pieLabels_data()
{
    QTest::addColumn<QStringList>("seriesNames");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("one series: share of the series")
        << QStringList{QStringLiteral("pastis")} << QVariantList{1, 1, 2} << QChar(QLatin1Char('.'))
        << QStringList{QStringLiteral("25.00%"), QStringLiteral("25.00%"), QStringLiteral("50.00%")};
    QTest::newRow("one series, comma edition, thirds rounded")
        << QStringList{QStringLiteral("pastis")} << QVariantList{1, 1, 1} << QChar(QLatin1Char(','))
        << QStringList{QStringLiteral("33,33%"), QStringLiteral("33,33%"), QStringLiteral("33,33%")};
    QTest::newRow("null, zero and negative values draw no slice and count for nothing")
        << QStringList{QStringLiteral("pastis")} << QVariantList{QVariant(), 0, -5, 3} << QChar(QLatin1Char('.'))
        << QStringList{QString(), QString(), QString(), QStringLiteral("100.00%")};
    QTest::newRow("only zeros: no slice, no division by zero")
        << QStringList{QStringLiteral("pastis")} << QVariantList{0, 0} << QChar(QLatin1Char('.'))
        << QStringList{QString(), QString()};
    QTest::newRow("several series: the series name")
        << QStringList{QStringLiteral("first"), QStringLiteral("second")} << QVariantList{1, 3}
        << QChar(QLatin1Char('.')) << QStringList{QStringLiteral("first"), QStringLiteral("first")};
}

void TestGraph::pieLabels()
{
    QFETCH(QStringList, seriesNames);
    QFETCH(QVariantList, values);
    QFETCH(QChar, separator);
    QFETCH(QStringList, labels);

    GraphDescription d;
    d.graphType = GraphType::Pie;
    d.decimalSeparator = separator;
    for (const QString& name : seriesNames)
        d.insertSeries(name);
    for (qsizetype i = 0; i < values.size(); ++i) {
        d.insertCategory(QString::number(i + 1));
        d.insertData(1, int(i + 1), values.at(i));
    }
    QStringList shown;
    for (int c = 0; c < d.categories.size(); ++c)
        shown << d.pieLabel(0, c);
    QCOMPARE(shown, labels);
}

void TestGraph::dateCategoryTexts_data()
{
    QTest::addColumn<QVariant>("category");
    QTest::addColumn<QString>("text");
    QTest::newRow("leap day") << QVariant(QDate(2024, 2, 29)) << QStringLiteral("29/02/2024");
    QTest::newRow("date and time") << QVariant(at(2023, 11, 5, 17)) << QStringLiteral("05/11/2023");
    QTest::newRow("first year") << QVariant(QDate(1, 1, 1)) << QStringLiteral("01/01/0001");
    QTest::newRow("three-digit year") << QVariant(QDate(999, 12, 31)) << QStringLiteral("31/12/0999");
    QTest::newRow("last four-digit year") << QVariant(QDate(9999, 12, 31)) << QStringLiteral("31/12/9999");
    // Years of other than four digits read as the date's own text form gives them.
    for (const QDate& date : {QDate(10000, 1, 2), QDate(-44, 3, 15)})
        QTest::newRow(qPrintable(QStringLiteral("year %1").arg(date.year())))
            << QVariant(date) << date.toString(QStringLiteral("dd/MM/yyyy"));
}

void TestGraph::dateCategoryTexts()
{
    QFETCH(QVariant, category);
    QFETCH(QString, text);
    GraphDescription d;
    d.insertSeries(QStringLiteral("A"));
    QCOMPARE(d.insertData(1, 1, 1, category), 1);
    QCOMPARE(d.categories.at(0).text, text);
}

void TestGraph::resetKeepsSettings()
{
    Graph graph;
    graph.setGraphType(GraphType::Line);
    graph.setTitle(QStringLiteral("Energy"));
    graph.setCategoryLabel(QStringLiteral("Date"));
    graph.setValuesLabel(QStringLiteral("kWh"));
    graph.setCategorySort(GraphSort::Unsorted);
    graph.setValueGridDotted(true);
    graph.setDecimalSeparator(QLatin1Char(','));
    QCOMPARE(graph.insertSeries(QStringLiteral("A")), 1);
    QCOMPARE(graph.insertSeries(QStringLiteral("B")), 2);
    QCOMPARE(graph.insertData(2, 1, 1.5, at(2024, 1, 1)), 1);
    QCOMPARE(graph.setSeriesStyle(QStringLiteral("A"), QColor(Qt::red)), 1);

    graph.reset();
    const GraphDescription& d = graph.description();
    QVERIFY(d.series.isEmpty());
    QVERIFY(d.categories.isEmpty());
    QCOMPARE(d.graphType, GraphType::Line);
    QCOMPARE(d.title, QStringLiteral("Energy"));
    QCOMPARE(d.categoryLabel, QStringLiteral("Date"));
    QCOMPARE(d.valuesLabel, QStringLiteral("kWh"));
    QCOMPARE(d.categorySort, GraphSort::Unsorted);
    QVERIFY(d.valueGridDotted);
    QCOMPARE(d.decimalSeparator, QLatin1Char(','));

    // Numbering starts again, and the old series' number no longer takes data.
    QCOMPARE(graph.insertData(2, 1, 1.0, at(2024, 1, 1)), -1);
    QCOMPARE(graph.insertSeries(QStringLiteral("C")), 1);
    QCOMPARE(graph.insertData(1, 1, 2.5, at(2024, 2, 1)), 1);
    QCOMPARE(describe(d), (QStringList{QStringLiteral("categories: 01/02/2024"), QStringLiteral("C: 2,5")}));
    QVERIFY(!d.series.at(0).colour.isValid());

    graph.updateChart();
    QCOMPARE(graph.chart()->series().size(), 1);
    QCOMPARE(graph.findChild<QLabel*>(QStringLiteral("title"))->text(), QStringLiteral("Energy"));
}

void TestGraph::newChartCarriesTheDesign()
{
    Graph graph;
    const GraphDescription& d = graph.description();
    QCOMPARE(d.graphType, GraphType::Column);
    QCOMPARE(d.title, QStringLiteral("(None)"));
    QCOMPARE(d.valuesLabel, QStringLiteral("(None)"));
    QCOMPARE(d.categorySort, GraphSort::Ascending);
    QCOMPARE(d.seriesSort, GraphSort::Ascending);
    QCOMPARE(d.legend, 4);
    QVERIFY(!d.valueGridDotted);

    // The edition's decimal separator is the default.
    const QChar previous = DataStoreModel::decimalSeparator();
    DataStoreModel::setDecimalSeparator(QLatin1Char(','));
    const GraphDescription comma;
    DataStoreModel::setDecimalSeparator(previous);
    QCOMPARE(comma.decimalSeparator, QLatin1Char(','));

    graph.insertSeries(QStringLiteral("A"));
    graph.insertData(1, 1, 3, QStringLiteral("x"));
    graph.updateChart();
    QChart* chart = graph.chart();
    // Title, axis labels and legend are drawn by widgets around the plot, not by the chart.
    auto* title = graph.findChild<QLabel*>(QStringLiteral("title"));
    QVERIFY(title->isHidden());
    QVERIFY(title->font().bold());
    QCOMPARE(title->font().family(), QStringLiteral("Arial"));
    QVERIFY(chart->title().isEmpty());
    QVERIFY(!chart->legend()->isVisible());
    QVERIFY(!graph.legend().isHidden());
    QCOMPARE(graph.legend().texts(), QStringList{QStringLiteral("A")});
    QCOMPARE(graph.categoryTexts().texts(), QStringList{QStringLiteral("x")});
    QVERIFY(graph.findChild<QWidget*>(QStringLiteral("valuesLabel"))->isHidden());
    for (QAbstractAxis* axis : chart->axes()) {
        QVERIFY(!axis->isTitleVisible());
        QVERIFY(!axis->isGridLineVisible());
        QVERIFY(!axis->labelsFont().bold());
    }

    graph.setLegend(0);
    graph.setValueGridDotted(true);
    graph.setValuesLabel(QStringLiteral("tonnes"));
    graph.updateChart();
    chart = graph.chart(); // each drawing builds a new Qt chart
    QVERIFY(graph.legend().isHidden());
    const QList<QAbstractAxis*> vertical = chart->axes(Qt::Vertical);
    QCOMPARE(vertical.size(), 1);
    auto* valuesLabel = graph.findChild<VerticalLabel*>(QStringLiteral("valuesLabel"));
    QCOMPARE(valuesLabel->text(), QStringLiteral("tonnes"));
    QVERIFY(!valuesLabel->isHidden());
    QVERIFY(vertical.at(0)->isGridLineVisible());
    QCOMPARE(vertical.at(0)->gridLinePen().style(), Qt::DotLine);
    QVERIFY(!chart->axes(Qt::Horizontal).at(0)->isGridLineVisible());
}

void TestGraph::typeCodes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("seriesType");
    QTest::addColumn<int>("chartSeries");

    // Bar kinds hold all data series in one chart series; lines and pies have one per data series.
    QTest::newRow("6 column") << 6 << int(QAbstractSeries::SeriesTypeBar) << 1;
    QTest::newRow("9 stacked column") << 9 << int(QAbstractSeries::SeriesTypeStackedBar) << 1;
    QTest::newRow("11 line") << 11 << int(QAbstractSeries::SeriesTypeLine) << 2;
    QTest::newRow("12 pie") << 12 << int(QAbstractSeries::SeriesTypePie) << 2;
    QTest::newRow("14 design type draws columns") << 14 << int(QAbstractSeries::SeriesTypeBar) << 1;
}

void TestGraph::typeCodes()
{
    QFETCH(int, type);
    QFETCH(int, seriesType);
    QFETCH(int, chartSeries);

    Graph graph;
    graph.setGraphType(type);
    QCOMPARE(graph.graphType(), type);
    graph.insertSeries(QStringLiteral("A"));
    graph.insertSeries(QStringLiteral("B"));
    graph.insertData(1, 1, 4, QStringLiteral("x"));
    graph.insertData(2, 1, 6, QStringLiteral("x"));
    graph.updateChart();
    const QList<QAbstractSeries*> series = graph.chart()->series();
    QCOMPARE(series.size(), chartSeries);
    for (QAbstractSeries* s : series)
        QCOMPARE(int(s->type()), seriesType);
}

void TestGraph::drawnSeriesFollowTheDescription()
{
    Graph graph;
    graph.setDecimalSeparator(QLatin1Char('.'));
    graph.insertSeries(QStringLiteral("A"));

    // Columns: two categories of one text stay two places on the axis.
    graph.insertData(1, 1, 1, at(2024, 5, 3, 9));
    graph.insertData(1, 2, 2, at(2024, 5, 3, 17));
    graph.insertData(1, 3, QVariant(), at(2024, 6, 1));
    graph.updateChart();
    QCOMPARE(graph.categoryTexts().texts(),
        (QStringList{QStringLiteral("03/05/2024"), QStringLiteral("03/05/2024"), QStringLiteral("01/06/2024")}));
    auto* bars = qobject_cast<QBarSeries*>(graph.chart()->series().value(0));
    QVERIFY(bars);
    QCOMPARE(bars->barSets().value(0)->count(), 3);

    // Lines: the point without a value is left out, the others keep their places.
    graph.setGraphType(GraphType::Line);
    graph.updateChart();
    auto* line = qobject_cast<QLineSeries*>(graph.chart()->series().value(0));
    QVERIFY(line);
    QCOMPARE(line->points(), (QList<QPointF>{{0, 1}, {1, 2}}));

    // Pie: slices labelled with their shares, named by category in the legend, none for a null value.
    graph.reset();
    graph.setGraphType(GraphType::Pie);
    graph.insertSeries(QStringLiteral("pastis"), 1);
    graph.insertCategory(QStringLiteral("Women"), 1);
    graph.insertCategory(QStringLiteral("Men"), 2);
    graph.insertCategory(QStringLiteral("Other"), 3);
    graph.insertData(1, 1, 1);
    graph.insertData(1, 2, 3);
    graph.insertData(1, 3, QVariant());
    graph.updateChart();
    auto* pie = qobject_cast<QPieSeries*>(graph.chart()->series().value(0));
    QVERIFY(pie);
    QStringList labels;
    for (QPieSlice* slice : pie->slices())
        labels << slice->label();
    QCOMPARE(labels, (QStringList{QStringLiteral("75.00%"), QStringLiteral("25.00%")}));
    QStringList legend;
    for (QLegendMarker* marker : graph.chart()->legend()->markers(pie))
        legend << marker->label();
    QCOMPARE(legend, (QStringList{QStringLiteral("Men"), QStringLiteral("Women")}));
}

void TestGraph::renderShowsSeriesColour()
{
    const QColor colour(22, 255, 255);
    Graph graph;
    graph.resize(420, 300);
    graph.insertSeries(QStringLiteral("hola"));
    QCOMPARE(graph.setSeriesStyle(QStringLiteral("hola"), 0, colour), 1);
    QCOMPARE(graph.setSeriesStyle(QStringLiteral("hola"), 1, Qt::black), -1);
    QCOMPARE(graph.setSeriesStyle(QStringLiteral("nobody"), colour), -1);
    graph.show();
    QVERIFY(QTest::qWaitForWindowExposed(&graph));

    // Only the legend's marker shows the colour while the series has no data.
    graph.updateChart();
    const int legendOnly = pixelsOf(graph.grab().toImage(), colour);
    QVERIFY(legendOnly < 400);

    graph.insertData(1, 1, 3, QStringLiteral("a"));
    graph.insertData(1, 2, 5, QStringLiteral("b"));
    QCoreApplication::processEvents(); // the chart is rebuilt from the event loop
    const int withBars = pixelsOf(graph.grab().toImage(), colour);
    QVERIFY2(withBars > legendOnly + 2000, qPrintable(QStringLiteral("%1 vs %2").arg(withBars).arg(legendOnly)));

    // An empty chart draws no series colour at all.
    graph.reset();
    graph.updateChart();
    QCOMPARE(pixelsOf(graph.grab().toImage(), colour), 0);
}

void TestGraph::uprightCategoriesStandAsHighAsTheWidest()
{
    // Every strip is as high as its own widest text needs in its own font, also where another
    // strip wrote the same texts before, in the same font or in another one. The first text is
    // drawn however many the strip leaves out.
    QStringList dates;
    for (int i = 0; i < 80; ++i)
        dates << QDate(1999, 12, 25).addDays(i * 41).toString(QStringLiteral("dd/MM/yyyy"));
    const QStringList longer = QStringList{QStringLiteral("Wednesday 31/12/2025")} + dates;
    auto widest = [](const QFont& font, const QStringList& texts) {
        int width = 0;
        for (const QString& text : texts)
            width = std::max(width, QFontMetrics(font).horizontalAdvance(text));
        return width;
    };
    auto fontOf = [](int points) {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(points);
        return font;
    };
    struct Step {
        int points;
        QStringList texts;
    };
    const Step steps[] = {{8, dates}, {14, dates}, {8, dates}, {8, longer}, {7, longer}};
    for (const Step& step : steps) {
        CategoryStrip strip;
        strip.setFont(fontOf(step.points));
        strip.setSpan(0, 120);
        strip.setTexts(step.texts);
        QVERIFY(strip.isUpright());
        QCOMPARE(strip.height(), widest(fontOf(step.points), step.texts) + 4);
    }

    // A strip whose font changes measures its texts again in the new font.
    CategoryStrip strip;
    strip.setFont(fontOf(8));
    strip.setSpan(0, 120);
    strip.setTexts(longer);
    strip.setFont(fontOf(14));
    QCOMPARE(strip.height(), widest(fontOf(14), longer) + 4);
    QVERIFY(widest(fontOf(14), longer) > widest(fontOf(8), longer));
}

void TestGraph::uprightCategoriesMeasureOnlyTheTextsDrawn()
{
    // Upright texts closer than a line are thinned out, the first one drawn: the strip is as high
    // as the texts it draws need, and a wide text it leaves out (the second of 81 in 120 pixels)
    // makes it no higher.
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    const QFontMetrics metrics(font);
    QStringList dates;
    int widestDate = 0;
    for (int i = 0; i < 80; ++i) {
        dates << QDate(1999, 12, 25).addDays(i * 41).toString(QStringLiteral("dd/MM/yyyy"));
        widestDate = std::max(widestDate, metrics.horizontalAdvance(dates.last()));
    }
    const QString wide = QStringLiteral("Wednesday 31 December 2025, the last day of the year");
    QStringList texts = dates;
    texts.insert(1, wide);
    CategoryStrip strip;
    strip.setFont(font);
    strip.setSpan(0, 120);
    strip.setTexts(texts);
    QVERIFY(strip.isUpright());
    QVERIFY2(
        strip.height() >= metrics.horizontalAdvance(texts.first()) + 4, qPrintable(QString::number(strip.height())));
    QVERIFY2(strip.height() <= widestDate + 4, qPrintable(QString::number(strip.height())));
    QVERIFY(metrics.horizontalAdvance(wide) > widestDate);

    // Wide enough columns draw every text, lying, and the strip is one line high.
    strip.setSpan(0, 81 * (metrics.horizontalAdvance(wide) + 8));
    QVERIFY(!strip.isUpright());
    QCOMPARE(strip.height(), metrics.height() + 2);
}

VEK_REGISTER_TEST(TestGraph)
#include "TestGraph.moc"
