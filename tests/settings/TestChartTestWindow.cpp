// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/w_probes5.h"

#include "platform/charts/Graph.h"
#include "platform/controls/Color.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"

#include "TestRegistry.h"
#include "WindowTestScope.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QTest>

namespace {

const QString windowClass = QStringLiteral("w_probes5");

QWidgetList visibleTopLevels()
{
    QWidgetList shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shown << widget;
    }
    return shown;
}

} // namespace

class TestChartTestWindow : public QObject {
    Q_OBJECT

    static Graph* openChart()
    {
        QWidget* window = WindowRegistry::open(windowClass);
        return window ? window->findChild<Graph*>(QStringLiteral("gr_1")) : nullptr;
    }

private slots:
    void init() { testsupport::beginWindowTest(); }
    void cleanup() { testsupport::endWindowTest(); }

    void opensByNameAloneWithItsDesign()
    {
        QVERIFY(WindowRegistry::isRegistered(windowClass));
        QVERIFY(visibleTopLevels().isEmpty());

        auto* window = qobject_cast<w_probes5*>(WindowRegistry::open(windowClass));
        QVERIFY(window);
        QCOMPARE(WindowRegistry::find(windowClass), window);
        QVERIFY(!window->isModal());
        QVERIFY(!window->parentWidget());
        QVERIFY(!(window->windowState() & Qt::WindowMaximized));
        QVERIFY(window->isCentered());
        QCOMPARE(window->windowTitle(), QStringLiteral("Untitled"));
        QCOMPARE(window->backColor(), Color::ButtonFace);
        QVERIFY(window->iconName().isEmpty()); // the stock application icon

        // It opens nothing besides itself and tells nothing, though two of its insertions fail.
        QCOMPARE(visibleTopLevels(), QWidgetList{window});
        QCOMPARE(MessageBox::shownCount(), 0);

        WindowRegistry::close(window);
        QVERIFY(!WindowRegistry::isOpen(windowClass));
        QVERIFY(visibleTopLevels().isEmpty());
    }

    void openEventBuildsTwoSeriesAndColoursTheFirst()
    {
        Graph* chart = openChart();
        QVERIFY(chart);
        const GraphDescription& description = chart->description();
        QCOMPARE(description.graphType, GraphType::Column);
        QCOMPARE(description.title, GraphDescription::noneText());
        QCOMPARE(description.legend, 4);

        // Only the two created series exist; the points for series 3 and 4 left no trace.
        QCOMPARE(description.series.size(), 2);
        QCOMPARE(description.series.at(0).name, QStringLiteral("hola"));
        QCOMPARE(description.series.at(1).name, QStringLiteral("adios"));
        QCOMPARE(description.categories.size(), 2);
        QCOMPARE(description.categories.at(0).text, QStringLiteral("22"));
        QCOMPARE(description.categories.at(1).text, QStringLiteral("21"));

        const GraphSeries& hola = description.series.at(0);
        const GraphSeries& adios = description.series.at(1);
        QVERIFY(hola.points.at(0).exists && hola.points.at(0).value == 1.0);
        QVERIFY(!hola.points.at(1).exists);
        QVERIFY(!adios.points.at(0).exists);
        QVERIFY(adios.points.at(1).exists && adios.points.at(1).value == 1.0);

        QCOMPARE(hola.colour, QColor(22, 255, 255));
        QVERIFY(!adios.colour.isValid()); // keeps the chart's own colour

        // The drawn chart carries the same series and the fixed colour.
        chart->updateChart();
        const QList<QAbstractSeries*> drawn = chart->chart()->series();
        QCOMPARE(drawn.size(), 1);
        auto* bars = qobject_cast<QBarSeries*>(drawn.first());
        QVERIFY(bars);
        QCOMPARE(bars->count(), 2);
        QBarSet* holaSet = nullptr;
        for (QBarSet* set : bars->barSets()) {
            if (set->label() == QStringLiteral("hola"))
                holaSet = set;
        }
        QVERIFY(holaSet);
        QCOMPARE(holaSet->color(), QColor(22, 255, 255));
    }
};

VEK_REGISTER_TEST(TestChartTestWindow)
#include "TestChartTestWindow.moc"
