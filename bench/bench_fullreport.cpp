// SPDX-License-Identifier: GPL-3.0-or-later
// The full report of the shipped English content (with three value rows per indicator), and of
// the same content with ten and a hundred times the indicators and value rows, each timed from
// the button to the written ODT (opening it is not counted), against LibreOffice's own headless
// conversion of that ODT to PDF, measured in the same run. The cost must grow with the content,
// not with its square: a hundred times costs at most 11 times ten times.
//
// The three contents are three databases of one program folder; the program is connected to
// each in turn. The sizes are timed in rounds, one size after another in each round, so that a
// slower spell of the machine falls on all of them alike; every figure is the median of its
// rounds.
// The peak resident memory is taken over the first report alone, the largest, made by a process
// that has made no report yet, so what the other reports leave behind is not counted in it.
#include "BenchReport.h"
#include "ProgramFolderFixture.h"
#include "common/globals.h"
#include "platform/controls/PictureButton.h"
#include "platform/desktop/Shell.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int rounds = 3;

/** VmHWM of this process in MB: the peak resident memory since start or the last reset. */
double peakResidentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

/** Starts the peak resident memory afresh (Linux: "5" to clear_refs). */
void resetPeakResident()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

/** The statements that make `copies` times the shipped indicators, with three dated values each. */
QString contentSql(int copies)
{
    QString sql;
    for (int j = 1; j < copies; ++j) {
        // Copy j of indicator k has the key k + 1000 j and its own template row after the original's.
        sql += QStringLiteral(
            "INSERT INTO t_indicadors (k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, "
            "format_grafic, no_aplica, gri, identitari, cols, y_cat, x_cat, ncol1_cat, ncol2_cat, ncol3_cat, "
            "ncol4_cat, ncol5_cat, adjunt, notes) SELECT k_indicador + %1, vector, id_compromis, id_indicador, "
            "nom_cat, des_cat, format_grafic, no_aplica, gri, identitari, cols, y_cat, x_cat, ncol1_cat, "
            "ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt, notes FROM t_indicadors WHERE k_indicador < "
            "1000;\n")
                   .arg(1000 * j);
    }
    if (copies > 1) {
        // Every indicator row of the template is followed by the rows of its copies.
        sql += QStringLiteral("CREATE TABLE bench_copies (j INTEGER);\n");
        for (int j = 1; j < copies; ++j)
            sql += QStringLiteral("INSERT INTO bench_copies (j) VALUES (%1);\n").arg(j);
        sql += QStringLiteral(
            "UPDATE t_memoria SET id_posicion = id_posicion * 100;\n"
            "INSERT INTO t_memoria (id_posicion, numero, titulo, origen, datos) SELECT m.id_posicion + c.j, "
            "m.numero, m.titulo, m.origen, CAST(CAST(m.datos AS INTEGER) + 1000 * c.j AS VARCHAR(50)) "
            "FROM t_memoria m, bench_copies c WHERE m.origen = 'indicador';\n");
    }
    sql += QStringLiteral(
        "INSERT INTO t_valors_indicadors (id_valors, id_indicador, data, camp_1, camp_2, camp_3, camp_4, camp_5) "
        "SELECT k_indicador * 10 + 1, k_indicador, '2021-12-31 00:00:00', 100, 20, 30, 10, 5 FROM t_indicadors;\n"
        "INSERT INTO t_valors_indicadors (id_valors, id_indicador, data, camp_1, camp_2, camp_3, camp_4, camp_5) "
        "SELECT k_indicador * 10 + 2, k_indicador, '2022-12-31 00:00:00', 120, 25, 35, 12, 6 FROM t_indicadors;\n"
        "INSERT INTO t_valors_indicadors (id_valors, id_indicador, data, camp_1, camp_2, camp_3, camp_4, camp_5) "
        "SELECT k_indicador * 10 + 3, k_indicador, '2023-12-31 00:00:00', 130, 30, 40, 15, 2 FROM t_indicadors;\n"
        "UPDATE t_valors_indicadors SET camp_1 = 1 WHERE id_indicador IN "
        "(SELECT k_indicador FROM t_indicadors WHERE cols = 0);\n");
    return sql;
}

/** One size: its database and what was measured of it. */
struct Size {
    int copies = 0;
    QString dsn;
    std::vector<double> reportMs;
    double anchorMs = 0;
    double peakMb = 0;
    qint64 bytes = 0;
    QString lastFile;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vek_dalu_d::create();
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    Shell::setRecording(true);
    const QString reportsFolder = cache.filePath(QStringLiteral("vek_dalu/reports"));

    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        std::fprintf(stderr, "soffice is not installed: the benchmark has no anchor\n");
        return 1;
    }
    QTemporaryDir work;

    // `bench_fullreport 100 10` measures those sizes alone (no anchor): for looking at a size.
    std::vector<int> copies;
    for (int k = 1; k < argc; ++k)
        copies.push_back(QString::fromLocal8Bit(argv[k]).toInt());
    const bool allSizes = copies.empty();
    if (allSizes)
        copies = {100, 10, 1};
    // Every database of the folder is built from the shipped English content; one per size.
    const QString dsns[] = {QStringLiteral("vek_eng"), QStringLiteral("vek_cat"), QStringLiteral("vek_cas"),
        QStringLiteral("vek_eus"), QStringLiteral("vek_gal")};
    if (copies.size() > std::size(dsns)) {
        std::fprintf(stderr, "at most %d sizes\n", static_cast<int>(std::size(dsns)));
        return 1;
    }
    ProgramFolderFixture folder(
        5, ProgramFolderFixture::Connect::Sqlca, QStringLiteral(VEK_SOURCE_DIR "/db/content/eng.sql"));
    QString error;
    if (!folder.isValid() || !folder.copyShipped(QStringLiteral("docs"), &error)
        || !folder.copyShipped(QStringLiteral("ICONES"), &error)
        || !folder.copyShipped(QStringLiteral("IMATGES"), &error)) {
        std::fprintf(
            stderr, "cannot set up the program folder: %s %s\n", qPrintable(folder.errorString()), qPrintable(error));
        return 1;
    }
    std::vector<Size> sizes;
    for (size_t k = 0; k < copies.size(); ++k) {
        Size size;
        size.copies = copies[k];
        size.dsn = dsns[k];
        if (!folder.database().execute(contentSql(size.copies), &error, size.dsn)) {
            std::fprintf(stderr, "cannot add the value rows: %s\n", qPrintable(error));
            return 1;
        }
        const auto count = [&](const char* table) {
            return folder.database()
                .query(QStringLiteral("SELECT count(*) FROM %1;").arg(QLatin1String(table)), size.dsn)
                .trimmed();
        };
        std::printf("%d times the shipped indicators: %s template rows, %s indicators, %s value rows\n", size.copies,
            qPrintable(count("t_memoria")), qPrintable(count("t_indicadors")),
            qPrintable(count("t_valors_indicadors")));
        sizes.push_back(size);
    }

    // Reports of `size`, each from a report window of its own on the size's database: their mean
    // time is the round's figure of the size. The smaller sizes make several reports a round, as
    // many as make up the largest size's content (at most ten), so that each size's figure spans
    // about as long a spell of the machine as the largest one's.
    QWidget* menu = WindowRegistry::open(QStringLiteral("w_menu"));
    const auto reportRound = [&](Size& size, int reports) {
        sqlca.disconnect();
        sqlca.setDbParm(folder.database().dbParm(size.dsn));
        if (sqlca.connect() != 0) {
            std::fprintf(stderr, "cannot connect to %s: %s\n", qPrintable(size.dsn), qPrintable(sqlca.sqlErrText()));
            return false;
        }
        double totalMs = 0;
        for (int k = 0; k < reports; ++k) {
            QWidget* window = WindowRegistry::open(QStringLiteral("w_informe"), menu);
            auto* button = window ? window->findChild<PictureButton*>(QStringLiteral("pb_8")) : nullptr;
            if (!button) {
                std::fprintf(stderr, "the report window did not open\n");
                return false;
            }
            QApplication::processEvents();
            const auto before = QDir(reportsFolder).entryList({QStringLiteral("*.odt")}).size();
            QElapsedTimer timer;
            timer.start();
            button->click();
            totalMs += BenchReport::ms(timer);
            const QStringList written
                = QDir(reportsFolder).entryList({QStringLiteral("*.odt")}, QDir::Files, QDir::Time);
            if (written.size() != before + 1) {
                std::fprintf(stderr, "the report was not written\n");
                return false;
            }
            size.lastFile = QDir(reportsFolder).filePath(written.first());
            size.bytes = QFileInfo(size.lastFile).size();
            WindowRegistry::close(window);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
        }
        size.reportMs.push_back(totalMs / reports);
        return true;
    };
    const int largest = sizes.front().copies;
    const auto reportsOf = [&](const Size& size) { return std::clamp(largest / std::max(1, size.copies), 1, 10); };

    // The first report, the largest, alone for the peak memory; it is the first round's report of
    // that size. Then the rounds.
    resetPeakResident();
    if (!reportRound(sizes.front(), 1))
        return 1;
    sizes.front().peakMb = peakResidentMb();
    for (int round = 0; round < rounds; ++round) {
        for (size_t k = 0; k < sizes.size(); ++k) {
            if ((round > 0 || k > 0) && !reportRound(sizes[k], reportsOf(sizes[k])))
                return 1;
        }
    }
    for (const Size& size : sizes) {
        std::printf("%d times the shipped indicators: report %.1f ms (median of %d rounds of %d), %lld bytes\n",
            size.copies, BenchReport::median(size.reportMs), static_cast<int>(size.reportMs.size()), reportsOf(size),
            static_cast<long long>(size.bytes));
    }
    std::printf(
        "peak resident memory of the first report (%d times): %.1f MB\n", sizes.front().copies, sizes.front().peakMb);
    WindowRegistry::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!allSizes)
        return 0;

    for (Size& size : sizes) {
        std::vector<double> anchorMs;
        const QString profile = QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString();
        // The largest document is converted once: its conversion alone takes minutes.
        const int conversions = size.copies >= 100 ? 1 : rounds;
        for (int round = 0; round <= conversions; ++round) {
            QProcess convert;
            convert.setStandardOutputFile(QProcess::nullDevice());
            convert.setStandardErrorFile(QProcess::nullDevice());
            QElapsedTimer timer;
            timer.start();
            convert.start(soffice,
                {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                    QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), work.path(),
                    size.lastFile});
            if (!convert.waitForFinished(600000) || convert.exitCode() != 0) {
                std::fprintf(stderr, "soffice did not convert the report\n");
                return 1;
            }
            // The first conversion warms the profile and the caches; it is not counted.
            if (round > 0)
                anchorMs.push_back(BenchReport::ms(timer));
        }
        size.anchorMs = BenchReport::median(anchorMs);
        std::printf("  soffice --headless --convert-to pdf of the %d times report, median of %d: %.1f ms\n",
            size.copies, conversions, size.anchorMs);
    }

    const Size& hundred = sizes.at(0);
    const Size& ten = sizes.at(1);
    const Size& small = sizes.at(2);
    if (small.anchorMs <= 0) {
        // Without the anchor the figures cannot be judged: the run fails rather than print none.
        std::fprintf(stderr, "soffice is not installed: no anchor for the full report\n");
        return 1;
    }
    const char* const names[] = {"full report, shipped content", "full report, ten times the indicators",
        "full report, a hundred times the indicators"};
    const Size* const inOrder[] = {&small, &ten, &hundred};
    for (int k = 0; k < 3; ++k) {
        const double ms = BenchReport::median(inOrder[k]->reportMs);
        std::printf(
            "ratio report / conversion, %-44s %.2f (target: at most 0.50)\n", names[k], ms / inOrder[k]->anchorMs);
        BenchReport::figure(names[k], ms, "soffice PDF conversion", inOrder[k]->anchorMs, 0.5);
    }
    const double tenMs = BenchReport::median(ten.reportMs);
    const double hundredMs = BenchReport::median(hundred.reportMs);
    std::printf("ratio ten times / shipped content:     %.2f\n", tenMs / BenchReport::median(small.reportMs));
    std::printf("ratio a hundred times / ten times:     %.2f (target: at most 11.00)\n", hundredMs / tenMs);
    std::printf("peak resident memory, a hundred times: %.1f MB (target: at most 150)\n", hundred.peakMb);
    BenchReport::figure(names[2], hundredMs, "full report, ten times", tenMs, 11.0);
    // A fixed limit: the "anchor" is the limit itself, in MB.
    BenchReport::figure("peak resident MB, a hundred times the indicators", hundred.peakMb, "150 MB", 150.0, 1.0);
    return 0;
}
