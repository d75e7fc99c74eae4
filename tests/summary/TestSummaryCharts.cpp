// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/globals.h"
#include "platform/charts/Graph.h"
#include "platform/charts/GraphParts.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include "ChartChecks.h"
#include "ProgramFolderFixture.h"
#include "TestRegistry.h"
#include "WindowTestScope.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

// The summary's small charts as painted: every title, axis label, date and legend entry whole.
class TestSummaryCharts : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> m_fixture;

    /**
     * A yearly value row, on the last day of each year from `first` to `last`, for every indicator
     * of the test content: its first value as `firstValue` gives it for the indicator and the year,
     * the other four as `others` lists them.
     */
    static QStringList yearlyRows(
        int first, int last, const QString& others, const std::function<double(int, int)>& firstValue)
    {
        QStringList statements;
        int id = 1;
        for (int key = 1; key <= 10; ++key) {
            for (int year = first; year <= last; ++year)
                statements << QStringLiteral("INSERT INTO t_valors_indicadors (id_valors, id_indicador, data, camp_1, "
                                             "camp_2, camp_3, camp_4, camp_5) VALUES (%1, %2, '%3-12-31 00:00:00', "
                                             "%4, %5);")
                                  .arg(id++)
                                  .arg(key)
                                  .arg(year)
                                  .arg(firstValue(key, year))
                                  .arg(others);
        }
        return statements;
    }

    /** Runs the statements through a second connection, the program's read ended first. */
    bool execute(const QStringList& statements)
    {
        static_cast<void>(sqlca.rollback());
        QString error;
        const bool ok = m_fixture->database().execute(statements.join(QLatin1Char('\n')), &error, m_fixture->dsn());
        if (!ok)
            qWarning("%s", qPrintable(error));
        return ok;
    }

private slots:
    void initTestCase() { vek_dalu_d::create(); }

    void cleanup()
    {
        testsupport::endWindowTest();
        m_fixture.reset();
    }

    void textsAreWhole_data()
    {
        QTest::addColumn<int>("vector");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("charts");
        QTest::addColumn<QString>("sql");
        QTest::newRow("vector 1: formats 2 and 6") << 1 << 1 << 2 << QString();
        QTest::newRow("vector 2: formats 3 and 5") << 2 << 1 << 2 << QString();
        QTest::newRow("vector 3: format 4 with five series") << 3 << 1 << 1 << QString();
        QTest::newRow("vector 3, second: format 3, four series") << 3 << 2 << 1 << QString();
        // Names as long as their columns allow, but for the indicator's name.
        QTest::newRow("long names")
            << 1 << 1 << 2
            << "UPDATE t_indicadors SET nom_cat = 'K1 Surplus of the year after taxes, as approved by the assembly', "
               "y_cat = 'Thousands of euros, after taxes and reserves', x_cat = 'Year of the accounts approved by "
               "the assembly', ncol1_cat = 'Surplus after taxes and the legal reserves' WHERE k_indicador = 1;";
    }

    void textsAreWhole()
    {
        QFETCH(int, vector);
        QFETCH(int, row);
        QFETCH(int, charts);
        QFETCH(QString, sql);
        m_fixture = std::make_unique<ProgramFolderFixture>(1);
        QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorString()));
        QPointer<QWidget> menu = WindowRegistry::open(QStringLiteral("w_menu"));
        testsupport::beginWindowTest();
        // Six yearly rows for every indicator, with all five values.
        QStringList statements = yearlyRows(2019, 2024, QStringLiteral("20, 30, 40, 50"),
            [](int key, int year) { return key == 2 || key == 7 ? 2.0 : 100.0 + year - 2019; });
        if (!sql.isEmpty())
            statements << sql;
        QVERIFY(execute(statements));

        gi_vector = vector;
        gi_row_preguntes = row;
        QWidget* summary = WindowRegistry::open(QStringLiteral("w_resum_ind"), menu);
        QVERIFY(summary);
        QCoreApplication::processEvents();
        const QImage image = summary->grab().toImage();
        int checked = 0;
        for (int slot = 1; slot <= 8; ++slot) {
            auto* chart = summary->findChild<Graph*>(QStringLiteral("gr_%1").arg(slot));
            QVERIFY(chart);
            if (chart->isHidden())
                continue;
            ++checked;
            const QString tag = QStringLiteral("slot %1").arg(slot);
            if (qEnvironmentVariableIsSet("VEK_SAVE_RENDERS"))
                image.copy(QRect(chart->mapTo(summary, QPoint(0, 0)), chart->size()))
                    .save(QStringLiteral("/tmp/summary_%1_%2_%3.png").arg(vector).arg(row).arg(slot));
            QCOMPARE(chartchecks::cutTexts(*chart).join(QLatin1Char(';')), QString());
            QCOMPARE(chartchecks::wrappedTextProblem(*chart), QString());
            // The legend names every series, and the title is shown.
            const GraphDescription& d = chart->description();
            QStringList names;
            for (int s : d.seriesOrder())
                names << d.series.at(s).name;
            if (d.graphType != GraphType::Pie)
                QCOMPARE(chart->legend().texts(), names);
            auto* title = chart->findChild<QLabel*>(QStringLiteral("title"));
            QVERIFY2(title && title->isVisible() && title->text() == d.title, qPrintable(tag));
            // Dates stand under the columns whole.
            if (d.graphType != GraphType::Pie) {
                const QStringList plot = chartchecks::plotTexts(*chart);
                for (const GraphCategory& category : d.categories)
                    QVERIFY2(plot.contains(category.text), qPrintable(tag + QLatin1Char(' ') + category.text));
                QVERIFY2(chart->findChild<QWidget*>(QStringLiteral("valuesLabel"))->isVisible(), qPrintable(tag));
            }
            // The legend's text is painted dark on the chart's background.
            const GraphLegend& legend = chart->legend();
            const QRect legendArea(legend.mapTo(summary, QPoint(0, 0)), legend.size());
            QVERIFY2(chartchecks::pixelsNear(image, legendArea, Qt::black, 100) > 8 * legend.entries().size(),
                qPrintable(tag));
        }
        QCOMPARE(checked, charts);
    }

    // In a fresh start of a comma edition, before any other window opened, the charts write their
    // numbers with a comma: the values axis' ticks and the pie's shares.
    void chartsWriteTheEditionsSeparatorFromTheStart()
    {
        m_fixture = std::make_unique<ProgramFolderFixture>(1, ProgramFolderFixture::Connect::None);
        QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorString()));
        QVERIFY(m_fixture->startProgram());
        testsupport::beginWindowTest();
        QVERIFY(execute(yearlyRows(
            2021, 2024, QStringLiteral("0.2, 0.3, 0.35, 0.45"), [](int, int year) { return 0.1 * (year - 2020); })));

        // Vector 2's first commitment: a line chart and a pie.
        gi_vector = 2;
        gi_row_preguntes = 1;
        QWidget* summary
            = WindowRegistry::open(QStringLiteral("w_resum_ind"), WindowRegistry::find(QStringLiteral("w_menu")));
        QVERIFY(summary);
        QCoreApplication::processEvents();
        QStringList ticks;
        QStringList shares;
        for (const Graph* chart : summary->findChildren<Graph*>()) {
            if (chart->isHidden())
                continue;
            for (const ValueStrip::Tick& tick : chart->valueTexts().ticks())
                ticks << tick.text;
            shares << chartchecks::pieLabels(*chart);
        }
        QVERIFY2(!shares.isEmpty() && !ticks.filter(QStringLiteral(",")).isEmpty(),
            qPrintable(ticks.join(QLatin1Char(' '))));
        QCOMPARE(ticks.filter(QStringLiteral(".")), QStringList());
        for (const QString& share : std::as_const(shares))
            QVERIFY2(QRegularExpression(QStringLiteral("^\\d+,\\d\\d%$")).match(share).hasMatch(), qPrintable(share));
    }
};

VEK_REGISTER_TEST(TestSummaryCharts)
#include "TestSummaryCharts.moc"
