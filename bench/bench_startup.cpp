// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the main window on screen, on a staged program folder (the test fixture with the
// shipped pictures), against three bare Qt programs that show one maximised window: one that
// loads only Qt Widgets, one that loads every library vek_dalu loads (Qt Charts with its OpenGL
// libraries, Qt Sql, chmlib), the floor that the dynamic loader sets, and that same window with
// one label in the design's font, the floor of any window that shows text. The four run as child
// processes, in turn, several rounds; the time runs from the start of the process to the first
// paint of its window on screen. Target: the program at most 1.10 times the label window.
#include "BenchReport.h"
#include "ProgramFolderFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int rounds = 15;
constexpr double target = 1.10;

/**
 * Milliseconds from the start of `program` to its "shown" line, or -1 when it failed. Each run
 * starts on a settled display: the X server frees a finished client's windows and pixmaps after
 * the client has gone, and that work would otherwise be charged to whichever program runs next.
 */
double timeToShown(const QString& program, const QString& workingDirectory)
{
    QThread::msleep(150);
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
    const double ms = BenchReport::ms(clock);
    if (!child.waitForFinished(30000))
        child.kill();
    if (!out.contains("shown\n") || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), child.readAllStandardError().constData());
        return -1;
    }
    return ms;
}

struct Contender {
    const char* label;
    QString program;
    std::vector<double> times;
};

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
    std::vector<Contender> contenders{
        {"bare Qt window, Widgets only", dir + QStringLiteral("/bench_bare_window"), {}},
        {"bare Qt window, vek_dalu's libraries", dir + QStringLiteral("/bench_bare_window_linked"), {}},
        {"the same with one label in Verdana", dir + QStringLiteral("/bench_label_window"), {}},
        {"vek_dalu w_menu", dir + QStringLiteral("/bench_startup_app"), {}},
    };

    // One unmeasured run of each fills the caches.
    for (const Contender& contender : contenders) {
        if (timeToShown(contender.program, fixture.path()) < 0)
            return 1;
    }
    // Each round starts with another contender, so that none always runs after the same one.
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t turn = 0; turn < contenders.size(); ++turn) {
            Contender& contender = contenders[(turn + static_cast<std::size_t>(round)) % contenders.size()];
            const double ms = timeToShown(contender.program, fixture.path());
            if (ms < 0)
                return 1;
            contender.times.push_back(ms);
        }
    }

    std::printf("start-up to the window shown, median of %d rounds:\n", rounds);
    for (const Contender& contender : contenders) {
        std::printf("  %-40s %8.1f ms (best %.1f)\n", contender.label, BenchReport::median(contender.times),
            *std::min_element(contender.times.begin(), contender.times.end()));
    }
    const double bare = BenchReport::median(contenders[0].times);
    const double linked = BenchReport::median(contenders[1].times);
    const double label = BenchReport::median(contenders[2].times);
    const double program = BenchReport::median(contenders[3].times);
    std::printf("  against the Widgets-only window: %.2f x; against the same libraries: %.2f x; against the label "
                "window: %.2f x (target <= %.2f x)\n",
        program / bare, program / linked, program / label, target);
    BenchReport::figure("start-up to w_menu painted", program, "label window, same libraries", label, target);
    BenchReport::figure("start-up to w_menu painted", program, "bare window, same libraries", linked, 0);
    BenchReport::figure("start-up to w_menu painted", program, "bare window, Widgets only", bare, 0);
    return 0;
}
