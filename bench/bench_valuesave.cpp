// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a new value of an indicator that already has 10,000 value rows (key, insert, commit and
// the detail opened again on the stored rows), against opening that indicator's detail. Both are
// measured in this run, on the same database; the figures are medians.
#include "BenchReport.h"
#include "ProgramFolderFixture.h"
#include "common/globals.h"
#include "platform/PictureButton.h"
#include "platform/SingleLineEdit.h"
#include "platform/WindowRegistry.h"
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

    std::vector<double> openMs;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        QWidget* detail = WindowRegistry::open(QStringLiteral("w_detall_indicador"));
        QApplication::processEvents();
        openMs.push_back(BenchReport::ms(timer));
        if (!detail) {
            std::fprintf(stderr, "the indicator detail did not open\n");
            return 1;
        }
        WindowRegistry::close(detail);
        dropClosedWindows();
    }

    std::vector<double> saveMs;
    WindowRegistry::open(QStringLiteral("w_detall_indicador"));
    for (int round = 0; round < rounds; ++round) {
        gi_row_valors = 0;
        double measured = -1;
        QTimer::singleShot(0, qApp, [&measured] {
            QWidget* dialog = WindowRegistry::find(QStringLiteral("w_valors_ind"));
            auto* value = dialog ? dialog->findChild<SingleLineEdit*>(QStringLiteral("sle_2")) : nullptr;
            auto* save = dialog ? dialog->findChild<PictureButton*>(QStringLiteral("pb_1")) : nullptr;
            if (!value || !save)
                return;
            value->setText(QStringLiteral("42"));
            emit value->modified();
            QElapsedTimer timer;
            timer.start();
            save->click();
            QApplication::processEvents();
            measured = BenchReport::ms(timer);
        });
        WindowRegistry::open(QStringLiteral("w_valors_ind"));
        dropClosedWindows();
        if (measured < 0 || !WindowRegistry::isOpen(QStringLiteral("w_detall_indicador"))) {
            std::fprintf(stderr, "the value was not saved\n");
            return 1;
        }
        saveMs.push_back(measured);
    }
    const QString stored = folder.database().query(
        QStringLiteral("SELECT count(*) FROM t_valors_indicadors WHERE id_indicador = %1").arg(indicator),
        folder.dsn());

    const double open = BenchReport::median(openMs);
    const double save = BenchReport::median(saveMs);
    std::printf("indicator detail with %d value rows, median of %d openings: %.1f ms\n", storedRows, rounds, open);
    std::printf("saving a new value (key, insert, commit, detail opened again), median of %d saves: %.1f ms "
                "(%s rows stored)\n",
        rounds, save, qPrintable(stored.trimmed()));
    std::printf("ratio save / opening: %.2f (target: at most 2.00)\n", save / open);
    BenchReport::figure("new value saved, indicator detail opened again", save, "indicator detail opened", open, 2.0);
    return 0;
}
