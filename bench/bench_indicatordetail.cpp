// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the indicator detail of an indicator with 10,000 value rows until it is painted on
// screen (the reads, the grid and the chart), for a time-series (format 2, three columns) and a
// shares indicator (format 6, two columns), each against a plain window that reads the same rows
// through a QSqlQuery into a QTableWidget of the same columns and a QChartView of the same series
// over a value axis of a few ticks, painted on screen. Each side is measured in turn in each round; the figures are
// medians. Needs an X server (xvfb-run -a bench_indicatordetail).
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
#include <QHBoxLayout>
#include <QPointer>
#include <QSqlQuery>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QValueAxis>
#include <QWidget>

#include <cstdio>
#include <vector>

namespace {

constexpr int valueCount = 10000;
constexpr int rounds = 7;
constexpr double target = 1.5;

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

/** Opens the window and waits until it is painted on screen; the milliseconds, or -1. */
double openPainted(PaintWatch& watch, QWidget* menu, long* gridRows)
{
    watch.reset();
    QElapsedTimer timer;
    timer.start();
    QWidget* window = WindowRegistry::open(QStringLiteral("w_detall_indicador"), menu);
    if (!window || !watch.waitFor(window))
        return -1;
    const double ms = BenchReport::ms(timer);
    auto* grid = window->findChild<DataWindowControl*>(QStringLiteral("dw_1"));
    *gridRows = grid ? grid->store().rowCount() : 0;
    WindowRegistry::close(window);
    settle();
    return ms;
}

/**
 * The anchor: the indicator's value rows read through a forward-only QSqlQuery into a
 * QTableWidget (date and the value columns) and a bar chart of the same series, one bar group a
 * date: for format 2 a column series of each value column, for format 6 the stacked share of the
 * second column in the first and the rest. The bars stand over a QValueAxis with a few ticks, as a
 * plain program would draw 10,000 dates (a category axis would lay out 10,000 labels, which the
 * program does not). A plain window, maximised, painted on screen.
 */
double plainWindow(PaintWatch& watch, int indicator, int format)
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
        return -1;
    }
    query.addBindValue(indicator);
    if (!query.exec()) {
        delete window;
        return -1;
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

    window->showMaximized();
    const bool painted = watch.waitFor(window);
    const double ms = BenchReport::ms(timer);
    delete window;
    settle();
    return painted && row == valueCount ? ms : -1;
}

struct Side {
    const char* what;
    int indicator;
    int format;
    std::vector<double> detailMs;
    std::vector<double> plainMs;
    long gridRows = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vek_dalu_d::create();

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
            double plain = plainFirst ? plainWindow(watch, side.indicator, side.format) : 0;
            gi_kindicador = side.indicator;
            const double detail = openPainted(watch, menu, &side.gridRows);
            if (!plainFirst)
                plain = plainWindow(watch, side.indicator, side.format);
            if (detail < 0 || plain < 0) {
                std::fprintf(stderr, "a window did not open or was not painted\n");
                return 1;
            }
            // The first round pays for loading fonts and pictures; it is left out.
            if (round > 0) {
                side.detailMs.push_back(detail);
                side.plainMs.push_back(plain);
            }
        }
    }
    WindowRegistry::closeAll();
    settle();

    std::printf(
        "value rows: %d, rounds: %d (median, first round left out), until painted on screen\n", valueCount, rounds - 1);
    for (const Side& side : sides) {
        if (side.gridRows != valueCount) {
            std::fprintf(stderr, "the %s grid holds %ld rows, not %d\n", side.what, side.gridRows, valueCount);
            return 1;
        }
        const double detail = BenchReport::median(side.detailMs);
        const double plain = BenchReport::median(side.plainMs);
        std::printf("%s: w_detall_indicador %.1f ms, plain table and chart window %.1f ms, ratio %.2f (target <= "
                    "%.2f)\n",
            side.what, detail, plain, detail / plain, target);
        const QByteArray what = QByteArray("indicator detail opened, ") + side.what;
        BenchReport::figure(what.constData(), detail, "plain table + chart window", plain, target);
    }
    return 0;
}
