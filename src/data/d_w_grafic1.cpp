// SPDX-License-Identifier: GPL-3.0-or-later
// d_w_grafic1 and d_w_grafic1_s: the value grid of the indicator detail, without a query. The
// detail fills it with one row per value row: the date and the values of the indicator's columns
// (d_w_grafic1, formats 2 to 6) or the traffic-light code as a three-state check box
// (d_w_grafic1_s, format 1: off red, third state amber, on green). Only the date and the first
// value column show at first; the detail shows and labels the others. Nothing is ever saved.
#include "platform/data/DataWindowDef.h"
#include "platform/data/GridPresentation.h"

#include <QColor>

#include <array>

namespace {

DataWindowDef makeDefinition(const char* name, ColumnType valueType)
{
    DataWindowDef def{QLatin1String(name)};
    def.addColumn(QStringLiteral("data_val"), ColumnType::DateTime);
    for (int k = 1; k <= 5; ++k)
        def.addColumn(QStringLiteral("val_%1").arg(k), valueType);
    def.setExternal(true);
    return def;
}

struct Place {
    int x;
    int width;
};

GridPresentation makePresentation(const char* name, bool trafficLight)
{
    // data_val, val_1 .. val_5
    static constexpr std::array<Place, 6> lightPlaces{
        {{9, 347}, {366, 215}, {590, 219}, {818, 219}, {1047, 219}, {1275, 219}}};
    static constexpr std::array<Place, 6> valuePlaces{
        {{9, 347}, {366, 233}, {608, 233}, {850, 233}, {1093, 233}, {1335, 233}}};
    const std::array<Place, 6>& places = trafficLight ? lightPlaces : valuePlaces;

    GridPresentation grid{QLatin1String(name)};
    grid.setHeaderHeight(trafficLight ? 76 : 128);
    grid.setDetailHeight(trafficLight ? 92 : 88);
    grid.setGridColor(QColor()); // the desktop's window background
    grid.setVerticalScrollBar(true);
    const GridFont headerFont{.family = QStringLiteral("Verdana"), .pointSize = 8, .bold = false};
    const GridFont cellFont{.family = QStringLiteral("Verdana"), .pointSize = trafficLight ? 10 : 9, .bold = false};

    for (int i = 0; i < 6; ++i) {
        const QString column = i == 0 ? QStringLiteral("data_val") : QStringLiteral("val_%1").arg(i);
        const auto at = static_cast<size_t>(i);
        grid.addText({.name = column + QStringLiteral("_t"),
            .text = i == 0 ? QStringLiteral("Data Val") : QStringLiteral("Val %1").arg(i),
            .x = places.at(at).x,
            .width = places.at(at).width,
            .y = 8,
            .height = trafficLight ? 52 : 112,
            .font = headerFont,
            .alignment = GridAlignment::Center,
            .visible = i <= 1});
        GridColumnObject cell{.name = column,
            .x = places.at(at).x,
            .width = places.at(at).width,
            .y = 8,
            .height = 76,
            .font = cellFont,
            .alignment = i == 0 ? GridAlignment::Left : GridAlignment::Right,
            .visible = i <= 1};
        if (trafficLight && i == 1) {
            cell.alignment = GridAlignment::Center;
            cell.editStyle = GridEditStyle::CheckBox;
            cell.checkOn = 2;
            cell.checkOff = 0;
            cell.checkThird = 1;
        }
        grid.addColumn(cell);
    }
    return grid;
}

[[maybe_unused]] const bool registered = (DataWindowDef::add(makeDefinition("d_w_grafic1", ColumnType::Number)),
    DataWindowDef::add(makeDefinition("d_w_grafic1_s", ColumnType::Long)),
    GridPresentation::add(makePresentation("d_w_grafic1", false)),
    GridPresentation::add(makePresentation("d_w_grafic1_s", true)), true);

} // namespace
