// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/vek_dalu_d.h"

#include "ChartChecks.h"
#include "IndicatorFixture.h"
#include "InkChecks.h"
#include "TestRegistry.h"
#include "WindowTestScope.h"

#include <QAccessible>
#include <QChartView>
#include <QDate>
#include <QGuiApplication>
#include <QHash>
#include <QTableView>
#include <QTest>
#include <QWindow>

namespace {

/** Counts the paint events on screen of every widget, and every event the application delivers. */
class PaintCount : public QObject {
public:
    PaintCount() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintCount() override { QCoreApplication::instance()->removeEventFilter(this); }
    PaintCount(const PaintCount&) = delete;
    PaintCount& operator=(const PaintCount&) = delete;

    int of(const QWidget* widget) const { return m_paints.value(widget); }

    /**
     * Delivers what the window system and the program have pending until a round trip to the
     * window system, and the events it and the program posted, deliver no event at all; false
     * when it never came to rest.
     */
    bool settle()
    {
        for (int round = 0; round < 1000; ++round) {
            const qint64 before = m_events;
            QGuiApplication::sync();
            QCoreApplication::sendPostedEvents();
            if (m_events == before)
                return true;
        }
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        ++m_events;
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            const QWindow* handle = widget->window()->windowHandle();
            if (handle && handle->isExposed())
                ++m_paints[widget];
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QHash<const QWidget*, int> m_paints;
    qint64 m_events = 0;
};

} // namespace

// The detail's chart as painted, one indicator of each chart format.
class TestIndicatorRender : public QObject {
    Q_OBJECT

    IndicatorFixture m_fixture;

private slots:
    void initTestCase() { vek_dalu_d::create(); }
    void cleanup() { m_fixture.close(); }

    void chartIsPaintedWhole_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("values");

        const QString longNames = QStringLiteral(
            "UPDATE t_indicadors SET nom_cat = '%1', y_cat = 'Thousands of euros spent in the year, by origin', "
            "ncol1_cat = 'Bought from suppliers within 50 km', ncol2_cat = 'Bought from the rest of the region', "
            "ncol3_cat = 'Bought from anywhere else' WHERE k_indicador = %2;");
        QStringList years;
        for (int year = 2014; year <= 2025; ++year)
            years << QStringLiteral("8|%1-06-30 00:00:00|%2|%3|%4")
                         .arg(year)
                         .arg(year - 2000)
                         .arg(30 - (year - 2014))
                         .arg(7);
        QTest::newRow("format 2, twelve dates, long names")
            << 8
            << longNames
                   .arg(QStringLiteral(
                       "K8 Purchases by origin, from the nearest suppliers to the farthest, year by year"))
                   .arg(8)
            << years;
        QTest::newRow("format 3") << 4 << QString()
                                  << QStringList{"4|2022-01-01 00:00:00|10|20", "4|2023-01-01 00:00:00|15|12",
                                         "4|2024-01-01 00:00:00|18|5"};
        QTest::newRow("format 4") << 6 << QString()
                                  << QStringList{"6|2023-01-01 00:00:00|1|2|3|4|5", "6|2024-01-01 00:00:00|5|4|3|2|1"};
        QTest::newRow("format 5") << 5 << QString() << QStringList{"5|2024-01-01 00:00:00|10|20|30|40"};
        QTest::newRow("format 6") << 9 << QString()
                                  << QStringList{"9|2023-01-01 00:00:00|200|50", "9|2024-01-01 00:00:00|100|80"};
    }

    void chartIsPaintedWhole()
    {
        QFETCH(int, key);
        QFETCH(QString, sql);
        QFETCH(QStringList, values);
        QVERIFY(m_fixture.open());
        if (!sql.isEmpty())
            QVERIFY(m_fixture.execute(sql));
        QVERIFY(m_fixture.insertValues(values));
        QWidget* detail = m_fixture.openDetail(key);
        QVERIFY(detail);
        auto* chart = IndicatorFixture::control<Graph>(detail, QStringLiteral("gr_1"));
        QVERIFY(!chart->isHidden());
        testsupport::growToItsControls(detail);
        QCoreApplication::processEvents();
        const QImage image = detail->grab().toImage();
        const QRect area(chart->mapTo(detail, QPoint(0, 0)), chart->size());
        if (qEnvironmentVariableIsSet("VEK_SAVE_RENDERS"))
            image.copy(area).save(QStringLiteral("/tmp/detail_%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));

        // The grid shows its last row, the latest value.
        auto* grid = IndicatorFixture::control<DataWindowControl>(detail, QStringLiteral("dw_1"));
        const QRect lastRow = grid->objectRect(grid->store().rowCount(), QStringLiteral("data_val"));
        const QRect rows(grid->view()->viewport()->mapTo(grid, QPoint(0, 0)), grid->view()->viewport()->size());
        QVERIFY2(rows.contains(lastRow),
            qPrintable(
                QStringLiteral("last row at %1, rows shown down to %2").arg(lastRow.bottom()).arg(rows.bottom())));

        // Every series (every slice of the pie) has its colour painted, beyond its legend square.
        const GraphLegend& legend = chart->legend();
        QVERIFY(!legend.entries().isEmpty());
        for (const GraphLegend::Entry& entry : legend.entries()) {
            const int painted = chartchecks::pixelsNear(image, area, entry.colour);
            QVERIFY2(painted > 150, qPrintable(QStringLiteral("%1: %2 pixels").arg(entry.text).arg(painted)));
        }
        // The legend names its entries in text drawn dark on the chart's background.
        const QRect legendArea(legend.mapTo(detail, QPoint(0, 0)), legend.size());
        QVERIFY(chartchecks::pixelsNear(image, legendArea, Qt::black, 60) > 20 * legend.entries().size());
        QCOMPARE(chartchecks::cutTexts(*chart), QStringList());
        QCOMPARE(chartchecks::wrappedTextProblem(*chart), QString());
        // Dates stand under the columns as written (the pie names its slices in the legend).
        const QStringList shown
            = chart->graphType() == GraphType::Pie ? legend.texts() : chartchecks::plotTexts(*chart);
        for (const GraphCategory& category : chart->description().categories)
            QVERIFY2(shown.contains(category.text), qPrintable(category.text));
    }

    // A share that doubles make 48.150000000000006 shows as the edition writes 48.15: its cell
    // holds the ink of that text drawn alone in the cell's font and alignment, not the fill mark,
    // and a screen reader reads the same text.
    void shareColumnShowsItsShortText_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("Catalan") << 1 << QStringLiteral("48,15");
        QTest::newRow("English") << 5 << QStringLiteral("48.15");
    }

    void shareColumnShowsItsShortText()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        QVERIFY(m_fixture.open(0, TempDatabase::busyTimeoutMs, language));
        QVERIFY(m_fixture.insertValues({QStringLiteral("9|2024-01-01 00:00:00|2500000|1203750")}));
        QWidget* detail = m_fixture.openDetail(9);
        QVERIFY(detail);
        testsupport::growToItsControls(detail);
        QCoreApplication::processEvents();
        const QImage image = detail->grab().toImage();

        auto* grid = IndicatorFixture::control<DataWindowControl>(detail, QStringLiteral("dw_1"));
        const QString share = QStringLiteral("val_3");
        const QRect inGrid = grid->objectRect(1, share);
        QVERIFY(!inGrid.isEmpty());
        const QRect cell(grid->mapTo(detail, inGrid.topLeft()), inGrid.size());
        const GridColumnObject* column = grid->presentation().column(share);
        QFont font(column->font.family);
        font.setPointSize(column->font.pointSize);
        QCOMPARE(column->alignment, GridAlignment::Right);
        const QColor background = image.pixelColor(cell.topLeft() + QPoint(1, 1));
        const inkchecks::Ink painted = inkchecks::inkOf(image, cell, background);
        const inkchecks::Ink alone
            = inkchecks::inkPlaced(cell.size(), QRect(QPoint(0, 0), cell.size()).adjusted(1, 0, -1, 0), text, font,
                Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                grid->palette().color(QPalette::Active, QPalette::WindowText), background);
        QVERIFY(alone.pixels > 0);
        QVERIFY2(std::abs(painted.left - cell.left() - alone.left) <= 1
                && std::abs(painted.right - cell.left() - alone.right) <= 1 && inkchecks::similarWeight(painted, alone),
            qPrintable(QStringLiteral("the cell's ink spans %1..%2 (weight %3), \"%4\" alone %5..%6 (weight %7)")
                           .arg(painted.left - cell.left())
                           .arg(painted.right - cell.left())
                           .arg(painted.weight)
                           .arg(text)
                           .arg(alone.left)
                           .arg(alone.right)
                           .arg(alone.weight)));

        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid->view());
        QVERIFY(table && table->tableInterface());
        QAccessibleInterface* accessibleCell
            = table->tableInterface()->cellAt(0, grid->store().definition().columnIndex(share) - 1);
        QVERIFY(accessibleCell);
        QCOMPARE(accessibleCell->text(QAccessible::Name), text);
    }

    void chartIsPaintedOnceAsItOpens()
    {
        // Drawing a plot of many columns takes long: the detail lays out its chart with every row
        // before the window is shown, and its plot is not painted again when the window, once
        // painted, becomes the active one.
        QVERIFY(m_fixture.open());
        QStringList values;
        for (int day = 0; day < 400; ++day)
            values << QStringLiteral("9|%1 00:00:00|%2|%3")
                          .arg(QDate(2000, 1, 1).addDays(day).toString(Qt::ISODate))
                          .arg(100 + day % 7)
                          .arg(day % 50);
        QVERIFY(m_fixture.insertValues(values));
        PaintCount paints;
        QWidget* detail = m_fixture.openDetail(9);
        QVERIFY(detail);
        QVERIFY(QTest::qWaitForWindowExposed(detail));
        QVERIFY(QTest::qWaitForWindowActive(detail));
        QVERIFY(paints.settle());
        auto* chart = IndicatorFixture::control<Graph>(detail, QStringLiteral("gr_1"));
        auto* view = chart->findChild<QChartView*>();
        QVERIFY(view);
        QCOMPARE(chart->categoryTexts().texts().size(), 400);
        QCOMPARE(paints.of(view->viewport()), 1);
    }
};

VEK_REGISTER_TEST(TestIndicatorRender)
#include "TestIndicatorRender.moc"
