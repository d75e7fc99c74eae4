// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the question list on 500 questions until it is painted on screen (the read, the chart
// data file, the grid and the radar chart), against a plain maximised QTableWidget that reads the
// same 500 rows and three columns through a QSqlQuery and is painted on screen. The two are
// measured in turn in each round; the figures are medians. Needs an X server
// (xvfb-run -a bench_questionlist).
#include "common/globals.h"
#include "platform/charts/RadarChart.h"
#include "platform/data/Transaction.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include "BenchReport.h"
#include "FirstPaint.h"
#include "ProgramFolderFixture.h"
#include "QuestionRows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSqlQuery>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int questionCount = 500;
constexpr int rounds = 15;
constexpr double target = 1.5;

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

/**
 * The anchor: the question rows read through a forward-only QSqlQuery into a plain QTableWidget
 * of three columns, shown maximised and painted on screen. Its milliseconds, or -1.
 */
double plainTable(PaintWatch& watch)
{
    watch.reset();
    QElapsedTimer timer;
    timer.start();
    auto* table = new QTableWidget;
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({QStringLiteral("Vector"), QStringLiteral("Question"), QStringLiteral("Value")});
    QSqlQuery query(sqlca.database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT vector, preg_cat, valor FROM t_preguntes ORDER BY id_pregunta"))) {
        delete table;
        return -1;
    }
    int row = 0;
    while (query.next()) {
        table->insertRow(row);
        for (int column = 0; column < 3; ++column)
            table->setItem(row, column, new QTableWidgetItem(query.value(column).toString()));
        ++row;
    }
    table->scrollToBottom();
    table->showMaximized();
    const bool painted = watch.waitFor(table);
    const double ms = BenchReport::ms(timer);
    const bool complete = row == questionCount;
    delete table;
    settle();
    return painted && complete ? ms : -1;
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
    const QString questions = questionRowsSql(questionCount);
    if (!folder.database().execute(questions, &error, folder.dsn())) {
        std::fprintf(stderr, "cannot fill the questions: %s\n", qPrintable(error));
        return 1;
    }

    QPointer<QWidget> menu = WindowRegistry::open(QStringLiteral("w_menu"));
    if (!menu) {
        std::fprintf(stderr, "w_menu did not open\n");
        return 1;
    }
    PaintWatch watch;
    if (!watch.waitFor(menu)) {
        std::fprintf(stderr, "w_menu was not painted\n");
        return 1;
    }
    settle();

    std::vector<double> listMs;
    std::vector<double> tableMs;
    int sections = 0;
    for (int round = 0; round < rounds; ++round) {
        // Each round starts with the other side, so that neither always runs after the same one.
        const bool tableFirst = round % 2 == 1;
        double table = tableFirst ? plainTable(watch) : 0;

        watch.reset();
        QElapsedTimer timer;
        timer.start();
        QWidget* list = WindowRegistry::open(QStringLiteral("w_preguntes"), menu);
        if (!list || !watch.waitFor(list)) {
            std::fprintf(stderr, "w_preguntes did not open or was not painted\n");
            return 1;
        }
        const double ms = BenchReport::ms(timer);
        auto* chart = list->findChild<RadarChart*>(QStringLiteral("ole_1"));
        sections = chart ? chart->chart().sectionCount() : 0;
        WindowRegistry::close(list);
        settle();

        if (!tableFirst)
            table = plainTable(watch);
        if (table < 0) {
            std::fprintf(stderr, "the plain table did not read its rows or was not painted\n");
            return 1;
        }
        // The first round pays for loading fonts and pictures; it is left out.
        if (round > 0) {
            listMs.push_back(ms);
            tableMs.push_back(table);
        }
    }
    WindowRegistry::closeAll();
    settle();

    if (sections != questionCount) {
        std::fprintf(stderr, "the chart shows %d sections, not %d\n", sections, questionCount);
        return 1;
    }
    const double list = BenchReport::median(listMs);
    const double table = BenchReport::median(tableMs);
    std::printf("questions: %d, rounds: %d (median, first round left out), until painted on screen\n", questionCount,
        rounds - 1);
    std::printf("open w_preguntes (read, chart file, grid, chart):          %.1f ms\n", list);
    std::printf("plain QTableWidget of the same rows (QSqlQuery read):      %.1f ms\n", table);
    std::printf("ratio: %.2f (target <= %.2f)\n", list / table, target);
    BenchReport::figure("question list opened and painted", list, "plain QTableWidget, painted", table, target);
    return 0;
}
