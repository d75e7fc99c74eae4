// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the indicator detail of an indicator with 1,000 value rows (the reads, the grid and the
// chart painted), for a time-series and a percentage indicator, against opening the question list
// on 500 questions in the same run; the target is at most twice the anchor. Needs an X server
// (xvfb-run -a bench_indicatordetail).
#include "BenchReport.h"
#include "QuestionRows.h"
#include "common/globals.h"
#include "platform/DataStore.h"
#include "platform/DataWindowControl.h"
#include "platform/Graph.h"
#include "platform/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include "ProgramFolderFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int questionCount = 500;
constexpr int valueCount = 1000;
constexpr int rounds = 11;

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

/** Opens the window, paints it and closes it; the time to the painted window, or -1. */
double openPainted(const QString& className, QWidget* menu, long* gridRows = nullptr)
{
    QElapsedTimer timer;
    timer.start();
    QWidget* window = WindowRegistry::open(className, menu);
    if (!window)
        return -1;
    window->repaint();
    const double ms = BenchReport::ms(timer);
    if (gridRows) {
        auto* grid = window->findChild<DataWindowControl*>(QStringLiteral("dw_1"));
        *gridRows = grid ? grid->store().rowCount() : 0;
    }
    WindowRegistry::close(window);
    settle();
    return ms;
}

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
    const QString fill = questionRowsSql(questionCount)
        + QStringLiteral(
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
    if (!menu) {
        std::fprintf(stderr, "w_menu did not open\n");
        return 1;
    }
    settle();

    std::vector<double> listMs;
    std::vector<double> seriesMs;
    std::vector<double> sharesMs;
    long seriesRows = 0;
    long sharesRows = 0;
    for (int round = 0; round < rounds; ++round) {
        gi_vector = 1;
        const double list = openPainted(QStringLiteral("w_preguntes"), menu);
        gi_kindicador = 8;
        const double series = openPainted(QStringLiteral("w_detall_indicador"), menu, &seriesRows);
        gi_kindicador = 9;
        const double shares = openPainted(QStringLiteral("w_detall_indicador"), menu, &sharesRows);
        if (list < 0 || series < 0 || shares < 0) {
            std::fprintf(stderr, "a window did not open\n");
            return 1;
        }
        // The first round pays for loading fonts and pictures; it is left out.
        if (round > 0) {
            listMs.push_back(list);
            seriesMs.push_back(series);
            sharesMs.push_back(shares);
        }
    }
    WindowRegistry::closeAll();
    settle();

    if (seriesRows != valueCount || sharesRows != valueCount) {
        std::fprintf(stderr, "the grids hold %ld and %ld rows, not %d\n", seriesRows, sharesRows, valueCount);
        return 1;
    }
    const double anchor = BenchReport::median(listMs);
    std::printf("value rows: %d, questions: %d, rounds: %d (median, first round left out)\n", valueCount, questionCount,
        rounds - 1);
    std::printf("anchor: open w_preguntes with %d questions, painted:          %.1f ms\n", questionCount, anchor);
    std::printf("open w_detall_indicador, format 2 (3 columns), painted:      %.1f ms  ratio %.2f (target <= 2)\n",
        BenchReport::median(seriesMs), BenchReport::median(seriesMs) / anchor);
    std::printf("open w_detall_indicador, format 6 (2 columns), painted:      %.1f ms  ratio %.2f (target <= 2)\n",
        BenchReport::median(sharesMs), BenchReport::median(sharesMs) / anchor);
    BenchReport::figure(
        "indicator detail opened, format 2", BenchReport::median(seriesMs), "question list opened", anchor, 2.0);
    BenchReport::figure(
        "indicator detail opened, format 6", BenchReport::median(sharesMs), "question list opened", anchor, 2.0);
    return 0;
}
