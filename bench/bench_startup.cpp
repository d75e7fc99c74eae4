// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the main window on screen, on a staged program folder (the test fixture with the
// shipped pictures), against a bare Qt program that shows one maximised window. Both run as
// child processes, alternately, several rounds; the time runs from the start of the process to
// the first paint of its window. Target: the program at most 1.5 times the bare program.
#include "ProgramFolderFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int rounds = 9;
constexpr double target = 1.5;

/** Milliseconds from the start of `program` to its "shown" line, or -1 when it failed. */
double timeToShown(const QString& program, const QString& workingDirectory)
{
    QProcess child;
    child.setProgram(program);
    child.setWorkingDirectory(workingDirectory);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    child.start();
    if (!child.waitForStarted(10000))
        return -1;
    QByteArray out;
    while (!out.contains("shown\n")) {
        if (!child.waitForReadyRead(30000))
            break;
        out += child.readAllStandardOutput();
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    if (!child.waitForFinished(30000))
        child.kill();
    if (!out.contains("shown\n") || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), child.readAllStandardError().constData());
        return -1;
    }
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ProgramFolderFixture fixture(1, ProgramFolderFixture::Connect::None);
    if (!fixture.isValid()) {
        std::fprintf(stderr, "fixture: %s\n", qPrintable(fixture.errorString()));
        return 1;
    }
    for (const char* folder : {"ICONES", "IMATGES", "LOGOS"}) {
        QString error;
        if (!fixture.copyShipped(QLatin1String(folder), &error)) {
            std::fprintf(stderr, "fixture: %s\n", qPrintable(error));
            return 1;
        }
    }

    const QString dir = QCoreApplication::applicationDirPath();
    const QString bare = dir + QStringLiteral("/bench_bare_window");
    const QString program = dir + QStringLiteral("/bench_startup_app");

    // One unmeasured run of each fills the caches.
    if (timeToShown(bare, fixture.path()) < 0 || timeToShown(program, fixture.path()) < 0)
        return 1;

    std::vector<double> bareTimes;
    std::vector<double> programTimes;
    for (int round = 0; round < rounds; ++round) {
        const double b = timeToShown(bare, fixture.path());
        const double p = timeToShown(program, fixture.path());
        if (b < 0 || p < 0)
            return 1;
        bareTimes.push_back(b);
        programTimes.push_back(p);
    }

    const double bareMedian = median(bareTimes);
    const double programMedian = median(programTimes);
    const double ratio = programMedian / bareMedian;
    std::printf("start-up to the window shown, median of %d rounds:\n", rounds);
    std::printf(
        "  bare Qt window   %8.1f ms (best %.1f)\n", bareMedian, *std::min_element(bareTimes.begin(), bareTimes.end()));
    std::printf("  vek_dalu w_menu  %8.1f ms (best %.1f)\n", programMedian,
        *std::min_element(programTimes.begin(), programTimes.end()));
    std::printf(
        "  ratio            %8.2f x (target <= %.1f x): %s\n", ratio, target, ratio <= target ? "met" : "NOT met");
    return 0;
}
