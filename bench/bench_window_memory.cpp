// SPDX-License-Identifier: GPL-3.0-or-later
// Opens and closes every registered window class many times on the test content and prints, per
// class, the resident memory after the 10th and after the last cycle. A window that leaves
// something behind at each opening shows as a growth; the target is at most 10 % of the resident
// memory after the 10th cycle. The program exits with 2 when a class misses it.
//
//   bench_window_memory [cycles] [class ...]     (default 1000 cycles, every class)
#include "ProgramFolderFixture.h"
#include "WindowTestScope.h"
#include "common/globals.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/carrega_colors.h"
#include "startup/carrega_literals.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmapCache>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr int warmUpCycles = 10;

// Resident memory in KiB, after the allocator has given back what it can, so that memory freed
// but kept by malloc does not count. Qt's pixmap cache is emptied first: the style caches its
// drawings there under each new palette, so it fills up to its fixed limit (10 MB) over the first
// few dozen openings of any window, and that bounded fill is no leak.
long residentKiB()
{
    QPixmapCache::clear();
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
    if (fields.size() < 2)
        return -1;
    return fields.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int cycles = 1000;
    QStringList classes;
    for (int i = 1; i < argc; ++i) {
        bool number = false;
        const int n = QString::fromLocal8Bit(argv[i]).toInt(&number);
        if (number && n > warmUpCycles)
            cycles = n;
        else
            classes << QString::fromLocal8Bit(argv[i]);
    }
    if (classes.isEmpty())
        classes = WindowRegistry::registeredClasses();

    ProgramFolderFixture folder(5);
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot set up the program folder: %s\n", qPrintable(folder.errorString()));
        return 1;
    }
    QString error;
    for (const char* shipped : {"ICONES", "IMATGES", "LOGOS", "grafic_i_1"}) {
        if (!folder.copyShipped(QLatin1String(shipped), &error)) {
            std::fprintf(stderr, "cannot copy %s: %s\n", shipped, qPrintable(error));
            return 1;
        }
    }
    carrega_literals();
    carrega_colors();
    testsupport::beginWindowTest();
    // Windows that show one row read position 1; the summary and its details read vector 1.
    gi_row_items = 1;
    gi_row_preguntes = 1;
    gi_vector = 1;
    gi_kindicador = 1;

    std::printf("%-22s %12s %12s %8s %10s\n", "window class", "after 10 KiB", "after last", "growth", "ms/cycle");
    int failures = 0;
    for (const QString& className : std::as_const(classes)) {
        long early = 0;
        QElapsedTimer timer;
        for (int n = 1; n <= cycles; ++n) {
            if (n == warmUpCycles + 1)
                timer.start();
            testsupport::openAndCloseWindow(className);
            if (n == warmUpCycles)
                early = residentKiB();
        }
        const double msPerCycle = static_cast<double>(timer.elapsed()) / (cycles - warmUpCycles);
        const long late = residentKiB();
        const double growth = early > 0 ? 100.0 * static_cast<double>(late - early) / static_cast<double>(early) : 0;
        const bool flat = growth <= 10.0;
        failures += flat ? 0 : 1;
        std::printf("%-22s %12ld %12ld %7.1f%% %10.1f%s\n", qPrintable(className), early, late, growth, msPerCycle,
            flat ? "" : "  (more than 10 %)");
        std::fflush(stdout);
    }
    testsupport::endWindowTest();
    std::printf("%d of %lld window classes grew by more than 10 %% over %d cycles\n", failures,
        static_cast<long long>(classes.size()), cycles);
    return failures == 0 ? 0 : 2;
}
