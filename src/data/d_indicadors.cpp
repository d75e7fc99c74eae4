// SPDX-License-Identifier: GPL-3.0-or-later
// d_indicadors: the indicators, read only. The commitment summary lists a commitment's indicators
// in id_indicador order; the report reads one by its key.
#include "platform/data/DataWindowDef.h"

namespace {

DataWindowDef makeIndicadors()
{
    DataWindowDef def(QStringLiteral("d_indicadors"));
    def.addColumn(QStringLiteral("k_indicador"), ColumnType::Long, 0, true)
        .addColumn(QStringLiteral("vector"), ColumnType::Long)
        .addColumn(QStringLiteral("id_compromis"), ColumnType::Long)
        .addColumn(QStringLiteral("id_indicador"), ColumnType::Long)
        .addColumn(QStringLiteral("nom_cat"), ColumnType::Char, 255)
        .addColumn(QStringLiteral("des_cat"), ColumnType::Text, 32766)
        .addColumn(QStringLiteral("format_grafic"), ColumnType::Long)
        .addColumn(QStringLiteral("no_aplica"), ColumnType::Number)
        .addColumn(QStringLiteral("gri"), ColumnType::Number)
        .addColumn(QStringLiteral("identitari"), ColumnType::Number)
        .addColumn(QStringLiteral("cols"), ColumnType::Long)
        .addColumn(QStringLiteral("y_cat"), ColumnType::Char, 50)
        .addColumn(QStringLiteral("x_cat"), ColumnType::Char, 50)
        .addColumn(QStringLiteral("ncol1_cat"), ColumnType::Char, 50)
        .addColumn(QStringLiteral("ncol2_cat"), ColumnType::Char, 50)
        .addColumn(QStringLiteral("ncol3_cat"), ColumnType::Char, 50)
        .addColumn(QStringLiteral("ncol4_cat"), ColumnType::Char, 50)
        .addColumn(QStringLiteral("ncol5_cat"), ColumnType::Char, 50)
        .addColumn(QStringLiteral("adjunt"), ColumnType::Char, 255)
        .addColumn(QStringLiteral("notes"), ColumnType::Text, 32766);
    def.setFrom(QStringLiteral("t_indicadors"));
    // Indicators sharing an id_indicador still come in one fixed order.
    def.setOrderBy(QStringLiteral("id_indicador, k_indicador"));
    return def;
}

[[maybe_unused]] const bool registered = (DataWindowDef::add(makeIndicadors()), true);

} // namespace
