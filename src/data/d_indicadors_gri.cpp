// SPDX-License-Identifier: GPL-3.0-or-later
// d_indicadors_gri and d_compromisos_es: the GRI codes and the social-economy references of one
// indicator, read only, as the two lists of the indicator detail. Each list is as wide as its code
// column; the indicator key column stands to its right, outside what the list shows. The header
// texts are the same in every edition.
#include "platform/data/DataWindowDef.h"
#include "platform/data/GridPresentation.h"

#include <QColor>

namespace {

DataWindowDef makeGri()
{
    DataWindowDef def(QStringLiteral("d_indicadors_gri"));
    def.addColumn(QStringLiteral("id_indicador"), ColumnType::Long, 0, false, false,
           QStringLiteral("t_indicadors_gri.id_indicador"))
        .addColumn(QStringLiteral("gri"), ColumnType::Char, 50, false, false, QStringLiteral("t_indicadors_gri.gri"));
    def.setFrom(QStringLiteral("t_indicadors_gri"));
    return def;
}

DataWindowDef makeEs()
{
    DataWindowDef def(QStringLiteral("d_compromisos_es"));
    def.addColumn(QStringLiteral("es"), ColumnType::Char, 50, false, false, QStringLiteral("t_indicadors_es.es"))
        .addColumn(QStringLiteral("id_indicador"), ColumnType::Long, 0, false, false,
            QStringLiteral("t_indicadors_es.id_indicador"));
    def.setFrom(QStringLiteral("t_indicadors_es"));
    return def;
}

GridPresentation makeList(const char* name, const char* codeColumn, const char* header, int codeWidth, int keyX)
{
    GridPresentation grid{QLatin1String(name)};
    grid.setHeaderHeight(76);
    grid.setDetailHeight(76);
    grid.setGridColor(Qt::white);
    grid.setVerticalScrollBar(true);
    const GridFont headerFont{.family = QStringLiteral("Verdana"), .pointSize = 9, .bold = true};
    const GridFont keyHeaderFont{.family = QStringLiteral("Arial"), .pointSize = 10, .bold = false};
    const GridFont cellFont{.family = QStringLiteral("Arial"), .pointSize = 10, .bold = false};
    grid.addText({.name = QLatin1String(codeColumn) + QStringLiteral("_t"),
                     .text = QLatin1String(header),
                     .x = 9,
                     .width = codeWidth,
                     .y = 8,
                     .height = 64,
                     .font = headerFont})
        .addText({.name = QStringLiteral("id_indicador_t"),
            .text = QStringLiteral("Id Indicador"),
            .x = keyX,
            .width = 329,
            .y = 8,
            .height = 64,
            .font = keyHeaderFont});
    grid.addColumn(
            {.name = QLatin1String(codeColumn), .x = 9, .width = codeWidth, .y = 4, .height = 68, .font = cellFont})
        .addColumn({.name = QStringLiteral("id_indicador"),
            .x = keyX,
            .width = 329,
            .y = 4,
            .height = 68,
            .font = cellFont,
            .alignment = GridAlignment::Right});
    return grid;
}

[[maybe_unused]] const bool registered = (DataWindowDef::add(makeGri()), DataWindowDef::add(makeEs()),
    GridPresentation::add(makeList("d_indicadors_gri", "gri", "Indicador GRI", 329, 347)),
    GridPresentation::add(makeList("d_compromisos_es", "es", "Economia Social", 325, 343)), true);

} // namespace
