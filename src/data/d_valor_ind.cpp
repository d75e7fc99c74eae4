// SPDX-License-Identifier: GPL-3.0-or-later
// d_valor_ind: the dated values of the indicators. Every read comes in date order, and rows of one
// date in key order, so the last row is the latest value and a position names the same row in
// every window.
#include "platform/data/DataWindowDef.h"

namespace {

DataWindowDef makeValorInd()
{
    DataWindowDef def(QStringLiteral("d_valor_ind"));
    def.addColumn(QStringLiteral("id_valors"), ColumnType::Long, 0, true, true)
        .addColumn(QStringLiteral("id_indicador"), ColumnType::Long, 0, false, true)
        .addColumn(QStringLiteral("data"), ColumnType::DateTime, 0, false, true)
        .addColumn(QStringLiteral("camp_1"), ColumnType::Number, 0, false, true)
        .addColumn(QStringLiteral("camp_2"), ColumnType::Number, 0, false, true)
        .addColumn(QStringLiteral("camp_3"), ColumnType::Number, 0, false, true)
        .addColumn(QStringLiteral("camp_4"), ColumnType::Number, 0, false, true)
        .addColumn(QStringLiteral("camp_5"), ColumnType::Number, 0, false, true);
    def.setFrom(QStringLiteral("t_valors_indicadors"));
    def.setUpdateTable(QStringLiteral("t_valors_indicadors"));
    def.setOrderBy(QStringLiteral("data, id_valors"));
    return def;
}

[[maybe_unused]] const bool registered = (DataWindowDef::add(makeValorInd()), true);

} // namespace
