// SPDX-License-Identifier: GPL-3.0-or-later
// d_textes: the long texts, read by position (row 1 report introduction, row 2 high-contrast
// explanation, row 3 accessibility criteria). Nothing writes through it.
#include "platform/data/DataWindowDef.h"

namespace {

DataWindowDef makeTextes()
{
    DataWindowDef def(QStringLiteral("d_textes"));
    def.addColumn(QStringLiteral("id_textes"), ColumnType::Char, 50, true, true)
        .addColumn(QStringLiteral("textes"), ColumnType::Text, 0, false, true);
    def.setFrom(QStringLiteral("t_textes"));
    def.setUpdateTable(QStringLiteral("t_textes"));
    // The texts are found by position, so the rows come in key order.
    def.setOrderBy(QStringLiteral("id_textes"));
    return def;
}

[[maybe_unused]] const bool registered = (DataWindowDef::add(makeTextes()), true);

} // namespace
