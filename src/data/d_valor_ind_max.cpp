// SPDX-License-Identifier: GPL-3.0-or-later
// d_valor_ind_max: the largest key of the indicator values, one row whose value is null while
// the table is empty. A new value's key is one above it, so the save reads one number instead
// of the whole table.
#include "platform/data/DataWindowDef.h"

namespace {

DataWindowDef makeValorIndMax()
{
    DataWindowDef def(QStringLiteral("d_valor_ind_max"));
    def.addColumn(QStringLiteral("max_id_valors"), ColumnType::Long, 0, false, false, QStringLiteral("MAX(id_valors)"));
    def.setFrom(QStringLiteral("t_valors_indicadors"));
    return def;
}

[[maybe_unused]] const bool registered = (DataWindowDef::add(makeValorIndMax()), true);

} // namespace
