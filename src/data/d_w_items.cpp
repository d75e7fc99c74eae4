// SPDX-License-Identifier: GPL-3.0-or-later
// d_w_items: the item list's grid, one name per line. Read-only; its rows come in the same key
// order as d_items, so a clicked line is the position of the item in d_items as well.
#include "platform/data/DataWindowDef.h"
#include "platform/data/GridPresentation.h"

namespace {

DataWindowDef makeDefinition()
{
    DataWindowDef def(QStringLiteral("d_w_items"));
    def.addColumn(QStringLiteral("nom"), ColumnType::Char, 250);
    def.setFrom(QStringLiteral("t_items"));
    def.setOrderBy(QStringLiteral("id_items"));
    return def;
}

GridPresentation makePresentation()
{
    GridPresentation grid(QStringLiteral("d_w_items"));
    grid.setHeaderHeight(80);
    grid.setDetailHeight(80);
    grid.setVerticalScrollBar(true);
    grid.setBorder(false);

    const GridFont font{.family = QStringLiteral("Verdana"), .pointSize = 10, .bold = false};
    grid.addText({.name = QStringLiteral("nom_t"),
        .text = QStringLiteral("Nom"),
        .x = 9,
        .width = 3287,
        .y = 8,
        .height = 64,
        .font = font});
    grid.addColumn({.name = QStringLiteral("nom"), .x = 9, .width = 3287, .y = 4, .height = 72, .font = font});
    return grid;
}

[[maybe_unused]] const bool registered
    = (DataWindowDef::add(makeDefinition()), GridPresentation::add(makePresentation()), true);

} // namespace
