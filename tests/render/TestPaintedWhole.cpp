// SPDX-License-Identifier: GPL-3.0-or-later
// Words and numbers that charts and grids paint are painted whole: the ink painted for a text spans
// what the same text drawn alone in the same font spans, and a number that does not fit its cell
// is drawn smaller or as a fill mark, never in part.
#include "platform/charts/Graph.h"
#include "platform/charts/GraphParts.h"
#include "platform/controls/units.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataStoreModel.h"
#include "platform/data/DataWindowControl.h"
#include "platform/data/DataWindowDef.h"
#include "platform/data/GridPresentation.h"

#include "ChartChecks.h"
#include "InkChecks.h"
#include "TempDatabase.h"
#include "TestRegistry.h"
#include "WindowTestScope.h"

#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QHelpEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <set>

namespace {

using inkchecks::Ink;
using inkchecks::inkAlone;
using inkchecks::inkOf;
using inkchecks::similarWeight;

/** The shipped column names of every edition, each once. */
QStringList shippedColumnNames(QString* error)
{
    QStringList names;
    for (const char* word : {"cat", "cas", "eus", "gal", "eng"}) {
        TempDatabase database(QStringLiteral("vek_names"));
        if (!database.create({QStringLiteral(VEK_SOURCE_DIR "/db/schema.sql"),
                                 QStringLiteral(VEK_SOURCE_DIR "/db/content/%1.sql").arg(QLatin1String(word))},
                {}, error))
            return {};
        QString json;
        if (!database.queryJson(
                QStringLiteral("SELECT ncol1_cat, ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat FROM t_indicadors"), json,
                error))
            return {};
        for (const QJsonValue row : QJsonDocument::fromJson(json.toUtf8()).array()) {
            const QJsonObject columns = row.toObject();
            for (auto it = columns.begin(); it != columns.end(); ++it) {
                const QString name = it.value().toString().trimmed();
                if (!name.isEmpty() && !names.contains(name))
                    names << name;
            }
        }
    }
    return names;
}

} // namespace

class TestPaintedWhole : public QObject {
    Q_OBJECT

private slots:
    void init() { testsupport::beginWindowTest(); }
    void cleanup() { testsupport::endWindowTest(); }

    /**
     * Every shipped column name, as the legend entry of a chart of the sizes the indicator detail
     * (8 pt), the report (8 pt) and a summary slot (7 pt) draw: a name drawn on one line spans
     * what it spans drawn alone; a wrapped one shows all its ink.
     */
    void legendEntriesShowEveryWord()
    {
        QString error;
        const QStringList names = shippedColumnNames(&error);
        QVERIFY2(names.size() > 100, qPrintable(error));
        const QColor swatch(255, 0, 0);
        struct Size {
            const char* where;
            QSize size;
            int points;
        };
        const Size sizes[] = {{"detail", {ux(2171), uy(1124)}, 8}, {"report", {ux(2505), uy(1124)}, 8},
            {"summary slot", {ux(969), uy(648)}, 7}};
        QStringList cut;
        int oneLine = 0;
        int wrapped = 0;
        for (const Size& size : sizes) {
            Graph graph;
            graph.resize(size.size);
            graph.setGraphType(GraphType::StackedColumn);
            graph.show();
            QVERIFY(QTest::qWaitForWindowExposed(&graph));
            auto* legend = graph.findChild<GraphLegend*>(QStringLiteral("legend"));
            QVERIFY(legend);
            for (const QString& name : names) {
                graph.reset();
                graph.insertSeries(name);
                graph.setSeriesStyle(name, swatch);
                graph.insertData(1, 1, 3.0, QStringLiteral("a"));
                graph.updateChart();
                QCOMPARE(legend->font().pointSize(), size.points);
                const QImage image = legend->grab().toImage();
                const QColor background = legend->palette().color(QPalette::Window);
                // The text begins right of the colour square.
                int swatchRight = -1;
                for (int y = 0; y < image.height(); ++y) {
                    for (int x = 0; x < image.width(); ++x) {
                        const QColor c = image.pixelColor(x, y);
                        if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                            swatchRight = std::max(swatchRight, x);
                    }
                }
                QVERIFY2(swatchRight >= 0, qPrintable(name));
                const Ink painted = inkOf(image, QRect(swatchRight + 2, 0, image.width(), image.height()), background);
                const Ink alone = inkAlone(name, legend->font());
                const bool onOneLine = alone.width() + 14 < legend->width();
                const bool whole = onOneLine
                    ? std::abs(painted.width() - alone.width()) <= 1 && similarWeight(painted, alone)
                    : similarWeight(painted, alone);
                (onOneLine ? oneLine : wrapped) += 1;
                if (!whole)
                    cut << QStringLiteral("%1 (%2 pt, %3 px wide): \"%4\" shows %5 px, %6 ink, alone %7 px, %8 ink")
                               .arg(QLatin1String(size.where))
                               .arg(size.points)
                               .arg(legend->width())
                               .arg(name)
                               .arg(painted.width())
                               .arg(painted.weight)
                               .arg(alone.width())
                               .arg(alone.weight);
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        QVERIFY(oneLine > 0);
    }

    void valueTicksAreWhole_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("height");
        QTest::addColumn<QChar>("separator");
        struct Range {
            const char* name;
            double low;
            double high;
        };
        const Range ranges[] = {{"wide negative to thousands", -30, 1200}, {"millions", 0, 1234567.5},
            {"small fractions", 0, 0.0125}, {"negative fractions", -0.75, 0.5}, {"large negative", -987654, 12}};
        for (const Range& range : ranges) {
            for (const int height : {90, uy(648), 220, uy(1124), 600}) {
                for (const QChar separator : {QLatin1Char(','), QLatin1Char('.')}) {
                    QTest::addRow("%s, %d px, '%c'", range.name, height, separator.toLatin1())
                        << range.low << range.high << height << separator;
                }
            }
        }
    }

    /** Tick texts are whole numbers in the edition's form, never grouped, never lying on one another. */
    void valueTicksAreWhole()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, height);
        QFETCH(QChar, separator);
        Graph graph;
        graph.resize(ux(969), height);
        graph.setGraphType(GraphType::Column);
        graph.setDecimalSeparator(separator);
        graph.insertSeries(QStringLiteral("s"));
        graph.insertData(1, 1, low, QStringLiteral("a"));
        graph.insertData(1, 2, high, QStringLiteral("b"));
        graph.show();
        QVERIFY(QTest::qWaitForWindowExposed(&graph));
        graph.updateChart();
        QCoreApplication::processEvents();

        QVERIFY2(chartchecks::cutTexts(graph).isEmpty(), qPrintable(chartchecks::cutTexts(graph).join(u' ')));
        auto* strip = graph.findChild<ValueStrip*>(QStringLiteral("values"));
        QVERIFY(strip && strip->isVisible());
        const QList<ValueStrip::Tick> ticks = strip->ticks();
        QVERIFY(ticks.size() >= 2);
        const QRegularExpression number(QStringLiteral("^-?\\d+(\\%1\\d+)?$").arg(separator));
        const QFontMetrics metrics(strip->font());
        const QImage image = strip->grab().toImage();
        const QColor background = strip->palette().color(QPalette::Window);
        double previous = 0;
        for (qsizetype i = 0; i < ticks.size(); ++i) {
            const ValueStrip::Tick& tick = ticks.at(i);
            QVERIFY2(number.match(tick.text).hasMatch(), qPrintable(tick.text));
            const double value = reading(tick.text, separator);
            if (i > 0) {
                QVERIFY2(tick.y - ticks.at(i - 1).y >= metrics.height(), qPrintable(tick.text));
                QVERIFY2(value < previous, qPrintable(tick.text));
            }
            previous = value;
            // Ink of the tick's own line, which lies wholly inside the strip.
            const QRect line(0, tick.y - metrics.height() / 2, strip->width(), metrics.height());
            QVERIFY2(strip->rect().contains(line), qPrintable(tick.text));
            const Ink painted = inkOf(image, line, background);
            const Ink alone = inkAlone(tick.text, strip->font());
            QVERIFY2(std::abs(painted.width() - alone.width()) <= 1 && similarWeight(painted, alone),
                qPrintable(QStringLiteral("\"%1\" shows %2 px, alone %3 px")
                               .arg(tick.text)
                               .arg(painted.width())
                               .arg(alone.width())));
        }
        // The ticks take in every value.
        QVERIFY(previous <= low);
        QVERIFY2(reading(ticks.first().text, separator) >= high, "the top tick is below the highest value");
    }

    /** A null point leaves a gap in the line; the line's legend has one entry for it. */
    void lineLeavesGapAtNullPoint()
    {
        const QColor colour(0, 160, 0);
        auto lineAcross = [&](const QVariant& middle, int& acrossMiddle, int& acrossFirst) {
            Graph graph;
            graph.resize(ux(2171), uy(1124));
            graph.setGraphType(GraphType::Line);
            graph.insertSeries(QStringLiteral("s"));
            graph.setSeriesStyle(QStringLiteral("s"), colour);
            const QVariant values[] = {2.0, 4.0, middle, 4.0, 2.0};
            // Five categories; the series has no value in the middle one when `middle` is null.
            for (int i = 0; i < 5; ++i)
                graph.insertCategory(QStringLiteral("c%1").arg(i));
            for (int i = 0; i < 5; ++i)
                graph.insertData(1, i + 1, values[i]);
            QCOMPARE(graph.description().categories.size(), 5);
            graph.show();
            QVERIFY(QTest::qWaitForWindowExposed(&graph));
            graph.updateChart();
            QCOMPARE(graph.legend().entries().size(), 1);
            auto* view = graph.findChild<QChartView*>();
            QVERIFY(view);
            const QImage image = view->grab().toImage();
            const QRectF plot = graph.chart()->plotArea();
            const QPoint topLeft = view->mapFromScene(graph.chart()->mapToScene(plot.topLeft()));
            const QPoint bottomRight = view->mapFromScene(graph.chart()->mapToScene(plot.bottomRight()));
            const double step = double(bottomRight.x() - topLeft.x()) / 5.0;
            // Columns halfway between the second and the missing point, and between the first two.
            auto greenIn = [&](double at) {
                const int x = topLeft.x() + int(step * at);
                // The line's pixels, blended with the white behind them where they are smoothed.
                int green = 0;
                for (int y = topLeft.y() - 3; y <= bottomRight.y() + 3; ++y) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QColor c = image.pixelColor(x + dx, y);
                        green += c.green() - c.red() > 40 && c.green() - c.blue() > 40 ? 1 : 0;
                    }
                }
                return green;
            };
            acrossMiddle = greenIn(2.0);
            acrossFirst = greenIn(1.0);
        };
        int gapMiddle = -1;
        int gapFirst = -1;
        lineAcross(QVariant(), gapMiddle, gapFirst);
        if (QTest::currentTestFailed())
            return;
        int joinedMiddle = -1;
        int joinedFirst = -1;
        lineAcross(3.0, joinedMiddle, joinedFirst);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(gapFirst > 0 && joinedFirst > 0, "the line does not show between its first points");
        QVERIFY2(joinedMiddle > 0, "a line through every point shows no ink at its middle");
        QVERIFY2(gapMiddle == 0, qPrintable(QStringLiteral("%1 line pixels across the null point").arg(gapMiddle)));
    }

    /**
     * Numbers wider than their cells: each shows whole at its size or a little smaller, or as a
     * fill mark with the whole number in the tooltip; the cell's accessible text is always the whole
     * number.
     * A centred header too wide for its place reads from its start, its tooltip whole.
     */
    void gridNumbersShowWholeOrNotAtAll()
    {
        const GridFont font{.family = QStringLiteral("Verdana"), .pointSize = 9, .bold = false};
        GridPresentation grid = numberGrid(QStringLiteral("t_painted_numbers"), 72);
        grid.addText({.name = QStringLiteral("amount_t"),
            .text = QStringLiteral("Facturació anual"),
            .x = 9,
            .width = 233,
            .y = 8,
            .height = 56,
            .font = {.family = QStringLiteral("Verdana"), .pointSize = 8, .bold = false},
            .alignment = GridAlignment::Center});
        addNumberColumn(grid, font);
        GridPresentation::add(grid);

        DataWindowControl control;
        control.resize(300, 300);
        QVERIFY(control.setDataObject(QStringLiteral("t_painted_numbers")));
        const QList<double> values{1, 48.15, 1280000, 12345.678, 12345678901234.5};
        for (double value : values) {
            const long row = control.store().insertRow(0);
            QCOMPARE(control.store().setItem(row, 1, value), 1);
        }
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        QCoreApplication::processEvents();
        const QImage image = control.grab().toImage();
        QWidget* viewport = control.view()->viewport();
        QFont cellFont(font.family);
        cellFont.setPointSize(font.pointSize);

        int smaller = 0;
        int marked = 0;
        for (long row = 1; row <= values.size(); ++row) {
            const QString text = control.model().index(int(row - 1), 0).data().toString();
            const QRect cell = control.objectRect(row, QStringLiteral("amount"));
            const Ink painted = inkOf(image, cell, Qt::white);
            QVERIFY2(painted.pixels > 0, qPrintable(text));
            // Nothing is drawn at the cell's edges, where a cut number would meet them.
            QVERIFY2(painted.left > cell.left() && painted.right < cell.right(), qPrintable(text));

            const QPoint at = viewport->mapFrom(&control, cell.center());
            QToolTip::hideText();
            QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
            QCoreApplication::sendEvent(viewport, &help);
            const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
            QToolTip::hideText();

            if (tip.isEmpty()) {
                // The whole number, at its own size or at a smaller one.
                bool found = false;
                for (double points = 9; points >= 5 && !found; points -= 0.5) {
                    QFont shown = cellFont;
                    shown.setPointSizeF(points);
                    const Ink alone = inkAlone(text, shown);
                    found = std::abs(painted.width() - alone.width()) <= 1 && similarWeight(painted, alone);
                    if (found && points < 9) {
                        ++smaller;
                        // Drawn smaller, a number stays easy to read: at least 80 % of its size.
                        QVERIFY2(points >= 9 * 0.8,
                            qPrintable(QStringLiteral("\"%1\" drawn at %2 points of 9").arg(text).arg(points)));
                    }
                }
                QVERIFY2(found, qPrintable(QStringLiteral("\"%1\" shows %2 px of ink").arg(text).arg(painted.width())));
            } else {
                QCOMPARE(tip, text);
                const Ink mark = inkAlone(QStringLiteral("###"), cellFont);
                QVERIFY2(std::abs(painted.width() - mark.width()) <= 1, qPrintable(text));
                ++marked;
            }

            // A screen reader reads the whole number.
            QAccessibleInterface* table = QAccessible::queryAccessibleInterface(control.view());
            QVERIFY(table && table->tableInterface());
            QAccessibleInterface* accessibleCell = table->tableInterface()->cellAt(int(row - 1), 0);
            QVERIFY(accessibleCell);
            QCOMPARE(accessibleCell->text(QAccessible::Name), text);
        }
        QVERIFY2(smaller > 0, "no number was drawn smaller");
        QVERIFY2(marked > 0, "no number was drawn as a fill mark");

        // The header reads from its start: its first letter is where a whole text would begin.
        const QRect header = control.objectRect(0, QStringLiteral("amount_t"));
        const Ink painted = inkOf(image, header, Qt::white);
        QFont headerFont(font.family);
        headerFont.setPointSize(8);
        QVERIFY(inkAlone(QStringLiteral("Facturació anual"), headerFont).width() > header.width());
        QVERIFY2(painted.left > header.left() && painted.left <= header.left() + 6,
            qPrintable(QStringLiteral("header ink from %1, its place from %2").arg(painted.left).arg(header.left())));
        QCOMPARE(control.cutText(0, QStringLiteral("amount_t")), QStringLiteral("Facturació anual"));
    }

    /**
     * In a grid of a small font a number is drawn no smaller than a readable 7 pixels, even where
     * 80 % of the font would be smaller still: a number that fits only below that shows the fill
     * mark.
     */
    void gridNumbersAreNeverDrawnUnderSevenPixels()
    {
        const GridFont font{.family = QStringLiteral("Verdana"), .pointSize = 5, .bold = false};
        GridPresentation grid = numberGrid(QStringLiteral("t_painted_small_numbers"), 0);
        addNumberColumn(grid, font);
        GridPresentation::add(grid);

        DataWindowControl control;
        control.resize(300, 600);
        QVERIFY(control.setDataObject(QStringLiteral("t_painted_small_numbers")));
        QVERIFY(control.store().insertRow(0) == 1);
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        QCoreApplication::processEvents();

        // The smallest size a number may be drawn at, and the first size under it that the grid
        // would try in half points down from the font's.
        const int size = font.pointSize;
        const int dpi = control.view()->viewport()->logicalDpiY();
        const double floorPoints = std::max(size * 0.8, 7.0 * 72.0 / dpi);
        double underFloor = size - 0.5;
        while (underFloor >= floorPoints - 1e-9)
            underFloor -= 0.5;
        if (underFloor < size * 0.8 - 1e-9)
            QSKIP("at this resolution 7 pixels lie under 80 % of the font");
        // A number that fits its cell under the floor, and at no size from the floor up.
        const int room = control.objectRect(1, QStringLiteral("amount")).width() - 2;
        const auto widthAt = [](const QString& text, double points) {
            QFont shown(QStringLiteral("Verdana"));
            shown.setPointSizeF(points);
            return QFontMetrics(shown).boundingRect(QRect(), Qt::TextSingleLine, text).width();
        };
        QString gapText;
        double gapValue = 0;
        for (int digits = 1; digits <= 14 && gapText.isEmpty(); ++digits) {
            const double whole = QStringLiteral("12345678901234").left(digits).toDouble();
            for (const double value : {whole, whole + 0.5}) {
                const QString text = DataStoreModel::numberText(value, DataStoreModel::decimalSeparator());
                bool fitsFromTheFloor = false;
                for (double points = size; points >= std::min<double>(floorPoints, size) - 1e-9; points -= 0.5)
                    fitsFromTheFloor = fitsFromTheFloor || widthAt(text, points) <= room;
                if (!fitsFromTheFloor && widthAt(text, underFloor) <= room) {
                    gapText = text;
                    gapValue = value;
                    break;
                }
            }
        }
        QVERIFY2(!gapText.isEmpty(),
            qPrintable(QStringLiteral("no number fits %1 px only under %2 points").arg(room).arg(floorPoints)));
        QCOMPARE(control.store().setItem(1, 1, gapValue), 1);
        QCoreApplication::processEvents();

        const QImage image = control.grab().toImage();
        const QRect cell = control.objectRect(1, QStringLiteral("amount"));
        const Ink painted = inkOf(image, cell, Qt::white);
        QFont cellFont(font.family);
        cellFont.setPointSize(font.pointSize);
        QFont tooSmall = cellFont;
        tooSmall.setPointSizeF(underFloor);
        const Ink mark = inkAlone(QStringLiteral("###"), cellFont);
        const Ink small = inkAlone(gapText, tooSmall);
        QVERIFY2(std::abs(painted.width() - small.width()) > 1 || !similarWeight(painted, small),
            qPrintable(QStringLiteral("\"%1\" drawn at %2 points").arg(gapText).arg(underFloor)));
        QVERIFY2(std::abs(painted.width() - mark.width()) <= 1,
            qPrintable(QStringLiteral("\"%1\" shows %2 px of ink, the fill mark %3")
                           .arg(gapText)
                           .arg(painted.width())
                           .arg(mark.width())));
    }

private:
    /** The grid of an external data object `name` of one number column "amount", white between its rows. */
    static GridPresentation numberGrid(const QString& name, int headerHeight)
    {
        DataWindowDef def(name);
        def.addColumn(QStringLiteral("amount"), ColumnType::Number);
        def.setExternal(true);
        DataWindowDef::add(def);
        GridPresentation grid(name);
        grid.setHeaderHeight(headerHeight);
        grid.setDetailHeight(88);
        grid.setGridColor(Qt::white);
        return grid;
    }

    /** The number column's cell, 233 units wide, right-aligned in `font`. */
    static void addNumberColumn(GridPresentation& grid, const GridFont& font)
    {
        grid.addColumn({.name = QStringLiteral("amount"),
            .x = 9,
            .width = 233,
            .y = 8,
            .height = 76,
            .font = font,
            .alignment = GridAlignment::Right});
    }

    static double reading(QString text, QChar separator)
    {
        return text.replace(separator, QLatin1Char('.')).toDouble();
    }
};

VEK_REGISTER_TEST(TestPaintedWhole)
#include "TestPaintedWhole.moc"
