// SPDX-License-Identifier: GPL-3.0-or-later
// d_literals: the texts of the connected language, read by position. Nothing writes through it.
#include "platform/data/DataWindowDef.h"

namespace {

DataWindowDef makeLiterals()
{
    DataWindowDef def(QStringLiteral("d_literals"));
    def.addColumn(QStringLiteral("id_literal"), ColumnType::Long, 0, true)
        .addColumn(QStringLiteral("l_cat"), ColumnType::Char, 60);
    def.setFrom(QStringLiteral("t_literals"));
    def.setUpdateTable(QStringLiteral("t_literals"));
    // Literal k is the k-th row, so the rows come in key order.
    def.setOrderBy(QStringLiteral("id_literal"));
    return def;
}

[[maybe_unused]] const bool registered = (DataWindowDef::add(makeLiterals()), true);

} // namespace
