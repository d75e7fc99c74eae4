// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the indicator detail of an indicator with 10,000 value rows until its opening has ended
// on screen, at its last paint (the reads, the grid and the chart, and whatever the window paints
// again once it is shown, as when it is activated), for a time-series (format 2, three columns) and
// a shares indicator (format 6, two columns), each against a plain window that reads the same rows
// through a QSqlQuery into a QTableWidget of the same columns and a QChartView of the same series
// over a value axis of a few ticks, timed the same way. Each side is measured in turn in each
// round; the figures are medians, and the chart paints of each opening are counted. Needs an X
// server: xvfb-run -a bench_indicatordetail [rounds] (7 by default; fewer for a profile).
#include "BenchReport.h"
#include "FirstPaint.h"
#include "common/globals.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataWindowControl.h"
#include "platform/data/Transaction.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include "ProgramFolderFixture.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QPointer>
#include <QSize>
#include <QSqlQuery>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QValueAxis>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int valueCount = 10000;
constexpr int defaultRounds = 7;
constexpr double target = 1.5;

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

/** The paints of the plot of the chart view in `window` (its viewport, where the series are drawn). */
int chartPaints(const PaintWatch& watch, const QWidget* window)
{
    const auto* view = window->findChild<QChartView*>();
    return view ? watch.paintsOf(view->viewport()) : 0;
}

/** What one opening took: the milliseconds until its last paint (-1: not painted or not settled), and its chart's
 * paints. */
struct Opening {
    double ms = -1;
    int chartPaints = 0;
};

Opening settled(PaintWatch& watch, QWidget* window, const QElapsedTimer& timer)
{
    return {watch.waitForLastPaint(window, timer), chartPaints(watch, window)};
}

/** The sizes of the detail's chart and grid as shown, which the anchor's are given. */
struct ShownSizes {
    QSize chart;
    QSize grid;
};

/** Opens the window and waits until its opening has settled on screen. */
Opening openPainted(PaintWatch& watch, QWidget* menu, long* gridRows, ShownSizes* sizes)
{
    watch.reset();
    QElapsedTimer timer;
    timer.start();
    QWidget* window = WindowRegistry::open(QStringLiteral("w_detall_indicador"), menu);
    if (!window)
        return {};
    const Opening opening = settled(watch, window, timer);
    auto* grid = window->findChild<DataWindowControl*>(QStringLiteral("dw_1"));
    *gridRows = grid ? grid->store().rowCount() : 0;
    if (const auto* view = window->findChild<QChartView*>())
        sizes->chart = view->size();
    if (grid)
        sizes->grid = grid->size();
    WindowRegistry::close(window);
    settle();
    return opening;
}

/**
 * The anchor: the indicator's value rows read through a forward-only QSqlQuery into a
 * QTableWidget (date and the value columns) and a bar chart of the same series, one bar group a
 * date: for format 2 a column series of each value column, for format 6 the stacked share of the
 * second column in the first and the rest. The bars stand over a QValueAxis with a few ticks, as a
 * plain program would draw 10,000 dates (a category axis would lay out 10,000 labels, which the
 * program does not). A plain window whose table and chart have the sizes of the detail's grid and
 * chart (maximising gives a window no size where no window manager runs), until its opening has
 * settled on screen.
 */
Opening plainWindow(PaintWatch& watch, int indicator, int format, const ShownSizes& sizes)
{
    watch.reset();
    QElapsedTimer timer;
    timer.start();
    auto* window = new QWidget;
    auto* layout = new QHBoxLayout(window);
    auto* table = new QTableWidget(window);
    layout->addWidget(table);
    table->setColumnCount(4);
    const int seriesCount = format == 2 ? 3 : 2;
    std::vector<QBarSet*> sets;
    for (int k = 1; k <= seriesCount; ++k)
        sets.push_back(new QBarSet(QStringLiteral("Series %1").arg(k)));

    QSqlQuery query(sqlca.database());
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT data, camp_1, camp_2, camp_3 FROM t_valors_indicadors "
                                      "WHERE id_indicador = ? ORDER BY data, id_valors"))) {
        delete window;
        return {};
    }
    query.addBindValue(indicator);
    if (!query.exec()) {
        delete window;
        return {};
    }
    int row = 0;
    while (query.next()) {
        const QVariant date = query.value(0);
        const double whole = query.value(1).toDouble();
        const double part = query.value(2).toDouble();
        const double share = whole != 0 ? part * 100 / whole : 0;
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(date.toDate().toString(QStringLiteral("dd/MM/yyyy"))));
        if (format == 2) {
            for (int k = 1; k <= 3; ++k) {
                const double value = query.value(k).toDouble();
                table->setItem(row, k, new QTableWidgetItem(QString::number(value)));
                *sets.at(size_t(k - 1)) << value;
            }
        } else {
            table->setItem(row, 1, new QTableWidgetItem(QString::number(whole)));
            table->setItem(row, 2, new QTableWidgetItem(QString::number(part)));
            table->setItem(row, 3, new QTableWidgetItem(QString::number(share)));
            *sets.at(0) << share;
            *sets.at(1) << 100 - share;
        }
        ++row;
    }
    table->scrollToBottom();

    QAbstractBarSeries* series = format == 2 ? static_cast<QAbstractBarSeries*>(new QBarSeries)
                                             : static_cast<QAbstractBarSeries*>(new QStackedBarSeries);
    for (QBarSet* set : sets)
        series->append(set);
    auto* chart = new QChart;
    chart->addSeries(series);
    auto* dateAxis = new QValueAxis;
    dateAxis->setRange(-0.5, row - 0.5);
    dateAxis->setTickCount(5);
    dateAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(dateAxis, Qt::AlignBottom);
    series->attachAxis(dateAxis);
    auto* valueAxis = new QValueAxis;
    chart->addAxis(valueAxis, Qt::AlignLeft);
    series->attachAxis(valueAxis);
    auto* view = new QChartView(chart, window);
    layout->addWidget(view);
    table->setFixedSize(sizes.grid);
    view->setFixedSize(sizes.chart);

    window->showMaximized();
    const Opening opening = settled(watch, window, timer);
    delete window;
    settle();
    return row == valueCount ? opening : Opening{};
}

struct Side {
    const char* what;
    int indicator;
    int format;
    std::vector<double> detailMs;
    std::vector<double> plainMs;
    long gridRows = 0;
    int detailChartPaints = 0; // the most in one opening
    int plainChartPaints = 0;
    ShownSizes sizes{}; // the detail's, from its first opening (round 0 opens the detail first)
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vek_dalu_d::create();
    // The first round is left out, so at least two.
    const int rounds = argc > 1 ? std::max(2, QString::fromLocal8Bit(argv[1]).toInt()) : defaultRounds;

    ProgramFolderFixture folder(1);
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot set up the program folder: %s\n", qPrintable(folder.errorString()));
        return 1;
    }
    QString error;
    const QString fill = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)\n"
        "INSERT INTO t_valors_indicadors (id_valors, id_indicador, data, camp_1, camp_2, camp_3, camp_4, camp_5) "
        "SELECT i, 8, date('2000-01-01', '+' || i || ' days') || ' 00:00:00', 100 + i % 7, i % 50, i % 13, 0, 0 "
        "FROM n;\n"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)\n"
        "INSERT INTO t_valors_indicadors (id_valors, id_indicador, data, camp_1, camp_2, camp_3, camp_4, camp_5) "
        "SELECT %1 + i, 9, date('2000-01-01', '+' || i || ' days') || ' 00:00:00', 100 + i % 7, i % 50, 0, 0, 0 "
        "FROM n;")
                             .arg(valueCount);
    if (!folder.database().execute(fill, &error, folder.dsn())) {
        std::fprintf(stderr, "cannot fill the tables: %s\n", qPrintable(error));
        return 1;
    }

    QPointer<QWidget> menu = WindowRegistry::open(QStringLiteral("w_menu"));
    PaintWatch watch;
    if (!menu || !watch.waitFor(menu)) {
        std::fprintf(stderr, "w_menu did not open\n");
        return 1;
    }
    settle();

    std::vector<Side> sides{{"format 2", 8, 2, {}, {}}, {"format 6", 9, 6, {}, {}}};
    gi_vector = 1;
    for (int round = 0; round < rounds; ++round) {
        for (Side& side : sides) {
            // Each round starts with the other side, so that neither always runs after the same one.
            const bool plainFirst = round % 2 == 1;
            Opening plain = plainFirst ? plainWindow(watch, side.indicator, side.format, side.sizes) : Opening{};
            gi_kindicador = side.indicator;
            const Opening detail = openPainted(watch, menu, &side.gridRows, &side.sizes);
            if (!plainFirst)
                plain = plainWindow(watch, side.indicator, side.format, side.sizes);
            if (detail.ms < 0 || plain.ms < 0) {
                std::fprintf(stderr, "a window did not open, was not painted or did not settle\n");
                return 1;
            }
            // The first round pays for loading fonts and pictures; it is left out.
            if (round > 0) {
                side.detailMs.push_back(detail.ms);
                side.plainMs.push_back(plain.ms);
                side.detailChartPaints = std::max(side.detailChartPaints, detail.chartPaints);
                side.plainChartPaints = std::max(side.plainChartPaints, plain.chartPaints);
            }
        }
    }
    WindowRegistry::closeAll();
    settle();

    std::printf("value rows: %d, rounds: %d (median, first round left out), until the last paint of the opening\n",
        valueCount, rounds - 1);
    for (const Side& side : sides) {
        if (side.gridRows != valueCount) {
            std::fprintf(stderr, "the %s grid holds %ld rows, not %d\n", side.what, side.gridRows, valueCount);
            return 1;
        }
        const double detail = BenchReport::median(side.detailMs);
        const double plain = BenchReport::median(side.plainMs);
        std::printf("%s: w_detall_indicador %.1f ms, plain table and chart window %.1f ms, ratio %.2f (target <= "
                    "%.2f); chart painted at most %d and %d times in an opening\n",
            side.what, detail, plain, detail / plain, target, side.detailChartPaints, side.plainChartPaints);
        const QByteArray what = QByteArray("indicator detail opened, ") + side.what;
        BenchReport::figure(what.constData(), detail, "plain table + chart window", plain, target);
    }
    return 0;
}
