// SPDX-License-Identifier: GPL-3.0-or-later
// Every object a chart control makes goes with it: a window that opens a chart again and again
// must not leave a chart behind at each opening (ObjectCensus counts what outlives the charts).
#include "platform/charts/Graph.h"

#include "ObjectCensus.h"
#include "TestRegistry.h"

#include <QApplication>
#include <QTest>

namespace {

// A chart with data, shown and drawn, then deleted, as a window's chart goes when it closes.
void showAndDeleteChart()
{
    auto* graph = new Graph;
    graph->resize(400, 300);
    graph->setTitle(QStringLiteral("Energy"));
    graph->insertSeries(QStringLiteral("kWh"));
    graph->insertData(1, 1, 12.5, QStringLiteral("2024"));
    graph->insertData(1, 2, 10.0, QStringLiteral("2025"));
    graph->show();
    graph->updateChart();
    QApplication::processEvents();
    delete graph;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

} // namespace

class TestGraphLifetime : public QObject {
    Q_OBJECT

private slots:
    void aChartLeavesNoObjectBehind()
    {
        // The first chart builds what Qt keeps for every later one (themes, fonts, styles).
        showAndDeleteChart();

        QVERIFY2(ObjectCensus::start(), "another tool holds QtCore's object hooks");
        for (int i = 0; i < 5; ++i)
            showAndDeleteChart();
        const QStringList left = ObjectCensus::stop();

        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("left behind: ") + left.join(QStringLiteral(", "))));
    }
};

VEK_REGISTER_TEST(TestGraphLifetime)
#include "TestGraphLifetime.moc"
