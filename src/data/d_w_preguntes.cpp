// SPDX-License-Identifier: GPL-3.0-or-later
// d_w_preguntes: the question list's grid. It has no query: the list window fills it row by row
// with the vector's name, the question text and the answer, and nothing in it is ever saved.
#include "platform/data/DataWindowDef.h"
#include "platform/data/GridPresentation.h"

namespace {

DataWindowDef makeDefinition()
{
    DataWindowDef def(QStringLiteral("d_w_preguntes"));
    // The vector name comes from the literal table and is kept whole, whatever its length.
    def.addColumn(QStringLiteral("vector"), ColumnType::Char, 10)
        .addColumn(QStringLiteral("pregunta"), ColumnType::Char, 200)
        .addColumn(QStringLiteral("valor"), ColumnType::Number);
    def.setExternal(true);
    return def;
}

GridPresentation makePresentation()
{
    GridPresentation grid(QStringLiteral("d_w_preguntes"));
    grid.setHeaderHeight(80);
    grid.setDetailHeight(80);
    grid.setHandPointer(true);
    grid.setVerticalScrollBar(true);
    grid.setBorder(false);

    const GridFont header{.family = QStringLiteral("Verdana"), .pointSize = 10, .bold = true};
    grid.addText({.name = QStringLiteral("vector_t"),
                     .text = QStringLiteral("Vec_idioma"),
                     .x = 9,
                     .width = 453,
                     .y = 8,
                     .height = 64,
                     .font = header})
        .addText({.name = QStringLiteral("pregunta_t"),
            .text = QStringLiteral("Preg idioma"),
            .x = 471,
            .width = 1330,
            .y = 8,
            .height = 64,
            .font = header})
        .addText({.name = QStringLiteral("valor_t"),
            .text = QStringLiteral("Val idioma"),
            .x = 1810,
            .width = 517,
            .y = 8,
            .height = 64,
            .font = header});

    // Rows in a smaller face than the header, so that the longest vector names of the editions
    // fit their column whole.
    const GridFont row{.family = QStringLiteral("Verdana"), .pointSize = 8, .bold = false};
    QList<GridCode> answers;
    for (int answer = 0; answer <= 3; ++answer)
        answers.append({.label = QString::number(answer), .value = answer});
    grid.addColumn({.name = QStringLiteral("vector"), .x = 9, .width = 453, .font = row})
        .addColumn({.name = QStringLiteral("pregunta"), .x = 471, .width = 1330, .font = row})
        .addColumn({.name = QStringLiteral("valor"),
            .x = 1810,
            .width = 517,
            .font = row,
            .editStyle = GridEditStyle::RadioButtons,
            .codeTable = answers});
    return grid;
}

[[maybe_unused]] const bool registered
    = (DataWindowDef::add(makeDefinition()), GridPresentation::add(makePresentation()), true);

} // namespace
