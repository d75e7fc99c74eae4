// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/w_probes5.h"

#include "platform/charts/Graph.h"
#include "platform/controls/Color.h"
#include "platform/controls/units.h"
#include "platform/windows/WindowRegistry.h"

w_probes5::w_probes5(QWidget* parent)
    : Window(parent)
{
    // A developer tool outside the literal table: the title is fixed and the icon is the stock one.
    setWindowTitle(QStringLiteral("Untitled"));
    setDesignSize(3118, 1820);
    setCentered(true);
    setBackColor(Color::ButtonFace);
    createControls();
}

w_probes5::~w_probes5() = default;

void w_probes5::createControls()
{
    gr_1 = new Graph(this);
    gr_1->setObjectName(QStringLiteral("gr_1"));
    placeInUnits(gr_1, 535, 668, 2002, 908);
    gr_1->setGraphType(GraphType::Column);
    gr_1->setTitle(GraphDescription::noneText());
    gr_1->setLegend(4);
    gr_1->setSeriesSort(GraphSort::Ascending);
    gr_1->setCategorySort(GraphSort::Ascending);
}

void w_probes5::openEvent()
{
    Window::openEvent();

    // Results are not looked at: an insertion the chart refuses is simply passed over.
    gr_1->insertSeries(QStringLiteral("hola"), 1);
    gr_1->insertSeries(QStringLiteral("adios"), 2);

    // Series 3 and 4 are never created, so the chart refuses those two points.
    gr_1->insertData(1, 1, 1.0, 22.0);
    gr_1->insertData(2, 1, 1.0, 21.0);
    gr_1->insertData(3, 1, 2.0, 20.0);
    gr_1->insertData(4, 1, 1.0, 18.0);

    gr_1->setSeriesStyle(QStringLiteral("hola"), 0, QColor(22, 255, 255));
}

VEK_REGISTER_WINDOW(w_probes5)
