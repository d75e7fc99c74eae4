// SPDX-License-Identifier: GPL-3.0-or-later
// d_w_compromisos: the commitment list's grid. It has no query: the list window fills it with the
// name, value and not-applicable mark of each commitment of the vector, and nothing in it is ever
// saved. The indicator picture p_1 ends every row; the window sends a click on it to the summary.
#include "platform/data/DataWindowDef.h"
#include "platform/data/GridPresentation.h"

#include <QColor>

namespace {

DataWindowDef makeDefinition()
{
    DataWindowDef def(QStringLiteral("d_w_compromisos"));
    def.addColumn(QStringLiteral("compromis"), ColumnType::Char, 100)
        .addColumn(QStringLiteral("valor"), ColumnType::Number)
        .addColumn(QStringLiteral("aplicar"), ColumnType::Number);
    def.setExternal(true);
    return def;
}

GridPresentation makePresentation()
{
    GridPresentation grid(QStringLiteral("d_w_compromisos"));
    grid.setHeaderHeight(72);
    grid.setDetailHeight(68);
    grid.setGridColor(Qt::white);
    grid.setVerticalScrollBar(false);
    grid.setBorder(false);

    const GridFont bold{.family = QStringLiteral("Verdana"), .pointSize = 10, .bold = true};
    const GridFont normal{.family = QStringLiteral("Verdana"), .pointSize = 10, .bold = false};
    const QColor headerBackground(51, 102, 255);
    grid.addText({.name = QStringLiteral("pregunta_t"),
                     .text = QStringLiteral("Com idioma"),
                     .x = 9,
                     .width = 1216,
                     .y = 8,
                     .height = 64,
                     .font = bold,
                     .color = Qt::black,
                     .background = headerBackground})
        .addText({.name = QStringLiteral("valor_t"),
            .text = QStringLiteral("Val idioma"),
            .x = 1234,
            .width = 494,
            .y = 8,
            .height = 64,
            .font = bold,
            .color = Qt::black,
            .background = headerBackground})
        .addText({.name = QStringLiteral("aplicar_t"),
            .text = QStringLiteral("No Apl idioma"),
            .x = 1737,
            // To the grid's right edge: the edition's "not applicable" is longer than the column.
            .width = 536,
            .y = 8,
            .height = 64,
            .font = bold,
            .color = Qt::black,
            .background = headerBackground});

    QList<GridCode> values;
    for (int value = 0; value <= 3; ++value)
        values.append({.label = QString::number(value), .value = value});
    grid.addColumn({.name = QStringLiteral("compromis"),
                       .x = 9,
                       .width = 1216,
                       .y = 0,
                       .height = 64,
                       .font = normal,
                       .color = Qt::black,
                       .background = Qt::white,
                       .handPointer = true})
        .addColumn({.name = QStringLiteral("valor"),
            .x = 1234,
            .width = 494,
            .y = 0,
            .height = 64,
            .font = normal,
            .background = Qt::white,
            .alignment = GridAlignment::Center,
            .editStyle = GridEditStyle::RadioButtons,
            .codeTable = values,
            .radioColumns = 4,
            .handPointer = true})
        .addColumn({.name = QStringLiteral("aplicar"),
            .x = 1737,
            .width = 366,
            .y = 0,
            .height = 64,
            .font = bold,
            .background = Qt::white,
            .alignment = GridAlignment::Center,
            .editStyle = GridEditStyle::CheckBox,
            .checkOn = 1,
            .checkOff = 0,
            .handPointer = true});
    grid.addPicture({.name = QStringLiteral("p_1"),
        .file = QStringLiteral("icones\\ico_idicadors.gif"),
        .x = 2112,
        .width = 174,
        .y = 0,
        .height = 64,
        .tag = QStringLiteral("obrir indicadors"),
        .handPointer = true});
    return grid;
}

[[maybe_unused]] const bool registered
    = (DataWindowDef::add(makeDefinition()), GridPresentation::add(makePresentation()), true);

} // namespace
