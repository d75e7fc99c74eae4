// SPDX-License-Identifier: GPL-3.0-or-later
// The full report of the shipped English content (with three value rows per indicator), and of
// the same content with ten and a hundred times the indicators and value rows, each timed from
// the button to the written ODT (opening it is not counted), against LibreOffice's own headless
// conversion of that ODT to PDF, measured in the same run. The cost must grow with the content,
// not with its square: a hundred times costs at most 11 times ten times. The peak resident memory
// is taken over the largest run alone: it runs first, in a process that has made no report yet, so
// what the smaller runs leave behind is not counted in it.
#include "BenchReport.h"
#include "ProgramFolderFixture.h"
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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vek_dalu_d::create();
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    Shell::setRecording(true);
    const QString reports = cache.filePath(QStringLiteral("vek_dalu/reports"));

    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        std::fprintf(stderr, "soffice is not installed: the benchmark has no anchor\n");
        return 1;
    }
    QTemporaryDir work;

    struct Figures {
        double reportMs = 0;
        double anchorMs = 0;
        double peakMb = 0;
        qint64 bytes = 0;
    };
    std::vector<Figures> figures;

    // `bench_fullreport 100` measures that size alone (no ratios): for looking at one size.
    std::vector<int> sizes;
    for (int k = 1; k < argc; ++k)
        sizes.push_back(QString::fromLocal8Bit(argv[k]).toInt());
    const bool allSizes = sizes.empty();
    if (allSizes)
        sizes = {100, 10, 1};
    for (const int copies : sizes) {
        ProgramFolderFixture folder(
            5, ProgramFolderFixture::Connect::Sqlca, QStringLiteral(VEK_SOURCE_DIR "/db/content/eng.sql"));
        QString error;
        if (!folder.isValid() || !folder.copyShipped(QStringLiteral("docs"), &error)
            || !folder.copyShipped(QStringLiteral("ICONES"), &error)
            || !folder.copyShipped(QStringLiteral("IMATGES"), &error)) {
            std::fprintf(stderr, "cannot set up the program folder: %s %s\n", qPrintable(folder.errorString()),
                qPrintable(error));
            return 1;
        }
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
        // Three dated values per indicator.
        sql += QStringLiteral(
            "INSERT INTO t_valors_indicadors (id_valors, id_indicador, data, camp_1, camp_2, camp_3, camp_4, camp_5) "
            "SELECT k_indicador * 10 + 1, k_indicador, '2021-12-31 00:00:00', 100, 20, 30, 10, 5 FROM t_indicadors;\n"
            "INSERT INTO t_valors_indicadors (id_valors, id_indicador, data, camp_1, camp_2, camp_3, camp_4, camp_5) "
            "SELECT k_indicador * 10 + 2, k_indicador, '2022-12-31 00:00:00', 120, 25, 35, 12, 6 FROM t_indicadors;\n"
            "INSERT INTO t_valors_indicadors (id_valors, id_indicador, data, camp_1, camp_2, camp_3, camp_4, camp_5) "
            "SELECT k_indicador * 10 + 3, k_indicador, '2023-12-31 00:00:00', 130, 30, 40, 15, 2 FROM t_indicadors;\n"
            "UPDATE t_valors_indicadors SET camp_1 = 1 WHERE id_indicador IN "
            "(SELECT k_indicador FROM t_indicadors WHERE cols = 0);\n");
        if (!folder.database().execute(sql, &error, folder.dsn())) {
            std::fprintf(stderr, "cannot add the value rows: %s\n", qPrintable(error));
            return 1;
        }
        const QString indicators
            = folder.database().query(QStringLiteral("SELECT count(*) FROM t_indicadors;"), folder.dsn()).trimmed();
        const QString values = folder.database()
                                   .query(QStringLiteral("SELECT count(*) FROM t_valors_indicadors;"), folder.dsn())
                                   .trimmed();
        const QString rows
            = folder.database().query(QStringLiteral("SELECT count(*) FROM t_memoria;"), folder.dsn()).trimmed();

        QWidget* menu = WindowRegistry::open(QStringLiteral("w_menu"));
        std::vector<double> reportMs;
        QString lastFile;
        resetPeakResident();
        for (int round = 0; round < (copies >= 100 ? 1 : rounds); ++round) {
            QWidget* window = WindowRegistry::open(QStringLiteral("w_informe"), menu);
            auto* button = window ? window->findChild<PictureButton*>(QStringLiteral("pb_8")) : nullptr;
            if (!button) {
                std::fprintf(stderr, "the report window did not open\n");
                return 1;
            }
            QApplication::processEvents();
            const int before = static_cast<int>(QDir(reports).entryList({QStringLiteral("*.odt")}).size());
            QElapsedTimer timer;
            timer.start();
            button->click();
            reportMs.push_back(BenchReport::ms(timer));
            const QStringList written = QDir(reports).entryList({QStringLiteral("*.odt")}, QDir::Files, QDir::Time);
            if (written.size() != before + 1) {
                std::fprintf(stderr, "the report was not written\n");
                return 1;
            }
            lastFile = QDir(reports).filePath(written.first());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
        }
        Figures f;
        f.reportMs = BenchReport::median(reportMs);
        f.peakMb = peakResidentMb();
        f.bytes = QFileInfo(lastFile).size();
        std::printf("%d times the shipped indicators: %s template rows, %s indicators, %s value rows; report %.1f ms "
                    "(median of %d), %lld bytes, peak resident memory %.1f MB\n",
            copies, qPrintable(rows), qPrintable(indicators), qPrintable(values), f.reportMs,
            static_cast<int>(reportMs.size()), static_cast<long long>(f.bytes), f.peakMb);

        if (!soffice.isEmpty() && allSizes) {
            std::vector<double> anchorMs;
            const QString profile = QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString();
            // The largest document is converted once: its conversion alone takes minutes.
            const int conversions = copies == 100 ? 1 : rounds;
            for (int round = 0; round <= conversions; ++round) {
                QProcess convert;
                convert.setStandardOutputFile(QProcess::nullDevice());
                convert.setStandardErrorFile(QProcess::nullDevice());
                QElapsedTimer timer;
                timer.start();
                convert.start(soffice,
                    {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                        QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), work.path(),
                        lastFile});
                if (!convert.waitForFinished(600000) || convert.exitCode() != 0) {
                    std::fprintf(stderr, "soffice did not convert the report\n");
                    return 1;
                }
                // The first conversion warms the profile and the caches; it is not counted.
                if (round > 0)
                    anchorMs.push_back(BenchReport::ms(timer));
            }
            f.anchorMs = BenchReport::median(anchorMs);
            std::printf(
                "  soffice --headless --convert-to pdf of that ODT, median of %d: %.1f ms\n", conversions, f.anchorMs);
        }
        figures.push_back(f);
        WindowRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    if (!allSizes)
        return 0;
    // In the order of the sizes: the shipped content, ten times, a hundred times.
    std::reverse(figures.begin(), figures.end());
    const Figures& small = figures.at(0);
    const Figures& ten = figures.at(1);
    const Figures& hundred = figures.at(2);
    if (small.anchorMs <= 0) {
        // Without the anchor the figures cannot be judged: the run fails rather than print none.
        std::fprintf(stderr, "soffice is not installed: no anchor for the full report\n");
        return 1;
    }
    const char* const names[] = {"full report, shipped content", "full report, ten times the indicators",
        "full report, a hundred times the indicators"};
    for (int k = 0; k < 3; ++k) {
        const Figures& f = figures.at(static_cast<size_t>(k));
        std::printf(
            "ratio report / conversion, %-44s %.2f (target: at most 0.50)\n", names[k], f.reportMs / f.anchorMs);
        BenchReport::figure(names[k], f.reportMs, "soffice PDF conversion", f.anchorMs, 0.5);
    }
    std::printf("ratio ten times / shipped content:     %.2f\n", ten.reportMs / small.reportMs);
    std::printf(
        "ratio a hundred times / ten times:     %.2f (target: at most 11.00)\n", hundred.reportMs / ten.reportMs);
    std::printf("peak resident memory, a hundred times: %.1f MB (target: at most 150)\n", hundred.peakMb);
    BenchReport::figure(names[2], hundred.reportMs, "full report, ten times", ten.reportMs, 11.0);
    // A fixed limit: the "anchor" is the limit itself, in MB.
    BenchReport::figure("peak resident MB, a hundred times the indicators", hundred.peakMb, "150 MB", 150.0, 1.0);
    return 0;
}
