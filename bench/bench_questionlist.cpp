// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the question list on 500 questions: the read, the chart data file, the grid and the
// radar chart painted, against showing a bare maximised QWidget in the same run. Needs an X
// server (xvfb-run -a bench_questionlist).
#include "common/globals.h"
#include "platform/RadarChart.h"
#include "platform/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include "BenchReport.h"
#include "ProgramFolderFixture.h"
#include "QuestionRows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int questionCount = 500;
constexpr int rounds = 15;

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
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
    settle();

    std::vector<double> listMs;
    std::vector<double> bareMs;
    int sections = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        QWidget* list = WindowRegistry::open(QStringLiteral("w_preguntes"), menu);
        if (!list) {
            std::fprintf(stderr, "w_preguntes did not open\n");
            return 1;
        }
        list->repaint();
        const double ms = BenchReport::ms(timer);
        auto* chart = list->findChild<RadarChart*>(QStringLiteral("ole_1"));
        sections = chart ? chart->chart().sectionCount() : 0;
        WindowRegistry::close(list);
        settle();

        timer.restart();
        auto* bare = new QWidget;
        bare->showMaximized();
        bare->repaint();
        const double bareTime = BenchReport::ms(timer);
        delete bare;
        settle();

        // The first round pays for loading fonts and pictures; it is left out.
        if (round > 0) {
            listMs.push_back(ms);
            bareMs.push_back(bareTime);
        }
    }
    WindowRegistry::closeAll();
    settle();

    if (sections != questionCount) {
        std::fprintf(stderr, "the chart shows %d sections, not %d\n", sections, questionCount);
        return 1;
    }
    std::printf("questions: %d, rounds: %d (median, first round left out)\n", questionCount, rounds - 1);
    std::printf("open w_preguntes (read, chart file, grid, chart painted): %.1f ms (target <= 50)\n",
        BenchReport::median(listMs));
    std::printf("bare maximised QWidget shown and painted:                 %.1f ms\n", BenchReport::median(bareMs));
    BenchReport::figure("question list opened and painted", BenchReport::median(listMs), "fixed 50 ms", 50, 1.0);
    return 0;
}
