// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a new value of an indicator that already has 10,000 value rows (key, insert, commit and
// the detail opened again on the stored rows, painted on screen), against opening that
// indicator's detail until it is painted on screen. The two are measured in turn in each round
// (each round starting with the other one), on the same database; the figures are medians.
#include "BenchReport.h"
#include "FirstPaint.h"
#include "ProgramFolderFixture.h"
#include "common/globals.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/SingleLineEdit.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/carrega_colors.h"
#include "startup/carrega_literals.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int rounds = 7;
constexpr int storedRows = 10000;
constexpr int indicator = 8;

void dropClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString valueRows()
{
    QString sql = QStringLiteral("BEGIN;\n");
    for (int k = 1; k <= storedRows; ++k) {
        const int day = k % 28 + 1;
        const int month = k / 28 % 12 + 1;
        const int year = 1990 + k / 336;
        sql += QStringLiteral("INSERT INTO t_valors_indicadors (id_valors, id_indicador, data, camp_1, camp_2, camp_3) "
                              "VALUES (%1, %2, '%3-%4-%5 00:00:00', %6, %7, %8);\n")
                   .arg(k)
                   .arg(indicator)
                   .arg(year)
                   .arg(month, 2, 10, QLatin1Char('0'))
                   .arg(day, 2, 10, QLatin1Char('0'))
                   .arg(k * 0.5)
                   .arg(k % 97)
                   .arg(k % 13);
    }
    return sql + QStringLiteral("COMMIT;\n");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ProgramFolderFixture folder(5);
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot set up the program folder: %s\n", qPrintable(folder.errorString()));
        return 1;
    }
    QString error;
    if (!folder.database().execute(valueRows(), &error, folder.dsn())) {
        std::fprintf(stderr, "cannot store the value rows: %s\n", qPrintable(error));
        return 1;
    }
    carrega_literals();
    carrega_colors();
    gi_kindicador = indicator;
    gi_vector = 1;

    PaintWatch watch;
    // Opens the detail afresh and waits until it is painted on screen; the milliseconds, or -1.
    auto measureOpening = [&watch]() -> double {
        WindowRegistry::close(QStringLiteral("w_detall_indicador"));
        dropClosedWindows();
        QApplication::processEvents();
        watch.reset();
        QElapsedTimer timer;
        timer.start();
        QWidget* detail = WindowRegistry::open(QStringLiteral("w_detall_indicador"));
        if (!detail || !watch.waitFor(detail))
            return -1;
        return BenchReport::ms(timer);
    };
    // Saves a new value through the value dialog; the milliseconds from the click on save to the
    // detail opened again and painted on screen, or -1.
    auto measureSave = [&watch]() -> double {
        gi_row_valors = 0;
        double measured = -1;
        QTimer::singleShot(0, qApp, [&measured, &watch] {
            QWidget* dialog = WindowRegistry::find(QStringLiteral("w_valors_ind"));
            auto* value = dialog ? dialog->findChild<SingleLineEdit*>(QStringLiteral("sle_2")) : nullptr;
            auto* save = dialog ? dialog->findChild<PictureButton*>(QStringLiteral("pb_1")) : nullptr;
            if (!value || !save)
                return;
            value->setText(QStringLiteral("42"));
            emit value->modified();
            watch.reset();
            QElapsedTimer timer;
            timer.start();
            save->click();
            QWidget* detail = WindowRegistry::find(QStringLiteral("w_detall_indicador"));
            if (detail && watch.waitFor(detail))
                measured = BenchReport::ms(timer);
        });
        WindowRegistry::open(QStringLiteral("w_valors_ind"));
        dropClosedWindows();
        if (!WindowRegistry::isOpen(QStringLiteral("w_detall_indicador")))
            return -1;
        return measured;
    };

    std::vector<double> openMs;
    std::vector<double> saveMs;
    if (measureOpening() < 0) {
        std::fprintf(stderr, "the indicator detail did not open\n");
        return 1;
    }
    for (int round = 0; round < rounds; ++round) {
        double open = 0;
        double save = 0;
        if (round % 2 == 0) {
            open = measureOpening();
            save = measureSave();
        } else {
            save = measureSave();
            open = measureOpening();
        }
        if (open < 0 || save < 0) {
            std::fprintf(stderr, open < 0 ? "the indicator detail did not open\n" : "the value was not saved\n");
            return 1;
        }
        openMs.push_back(open);
        saveMs.push_back(save);
    }
    const QString stored = folder.database().query(
        QStringLiteral("SELECT count(*) FROM t_valors_indicadors WHERE id_indicador = %1").arg(indicator),
        folder.dsn());

    const double open = BenchReport::median(openMs);
    const double save = BenchReport::median(saveMs);
    std::printf("indicator detail with %d value rows, median of %d openings: %.1f ms\n", storedRows, rounds, open);
    std::printf("saving a new value (key, insert, commit, detail opened again and painted), median of %d saves: "
                "%.1f ms "
                "(%s rows stored)\n",
        rounds, save, qPrintable(stored.trimmed()));
    std::printf("ratio save / opening: %.2f (target: at most 2.00)\n", save / open);
    BenchReport::figure("new value saved, indicator detail opened again", save, "indicator detail opened", open, 2.0);
    return 0;
}
