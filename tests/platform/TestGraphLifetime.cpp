// SPDX-License-Identifier: GPL-3.0-or-later
// Every object a chart control makes goes with it: a window that opens a chart again and again
// must not leave a chart behind at each opening. Counted with the object hooks that QtCore
// offers to inspection tools (qtHookData): one counter goes up as any QObject is built and down
// as one is destroyed.
#include "platform/Graph.h"

#include "TestRegistry.h"

#include <QApplication>
#include <QTest>

#include <atomic>

// QtCore's hook table (private header qhooks_p.h): entry 3 is called with every QObject built,
// entry 4 with every QObject destroyed.
extern quintptr qtHookData[];

namespace {

constexpr int addObjectHook = 3;
constexpr int removeObjectHook = 4;

std::atomic<long> s_live{0};

void objectAdded(QObject*)
{
    ++s_live;
}

void objectRemoved(QObject*)
{
    --s_live;
}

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

        const quintptr added = qtHookData[addObjectHook];
        const quintptr removed = qtHookData[removeObjectHook];
        QVERIFY2(added == 0 && removed == 0, "another tool holds QtCore's object hooks");
        s_live = 0;
        qtHookData[addObjectHook] = reinterpret_cast<quintptr>(&objectAdded);
        qtHookData[removeObjectHook] = reinterpret_cast<quintptr>(&objectRemoved);
        for (int i = 0; i < 5; ++i)
            showAndDeleteChart();
        qtHookData[addObjectHook] = 0;
        qtHookData[removeObjectHook] = 0;

        QCOMPARE(s_live.load(), 0L);
    }
};

VEK_REGISTER_TEST(TestGraphLifetime)
#include "TestGraphLifetime.moc"
