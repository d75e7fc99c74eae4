// SPDX-License-Identifier: GPL-3.0-or-later
// d_items: every column of the evaluation items. The item list, the item detail and the report
// read it; the only column ever written is an item's attachment path `adjunt`.
#include "platform/data/DataWindowDef.h"

namespace {

DataWindowDef makeItems()
{
    DataWindowDef def(QStringLiteral("d_items"));
    def.addColumn(QStringLiteral("id_items"), ColumnType::Long, 0, true, true)
        .addColumn(QStringLiteral("nom"), ColumnType::Char, 250)
        .addColumn(QStringLiteral("descripcio"), ColumnType::Text)
        .addColumn(QStringLiteral("arxiu"), ColumnType::Char, 100)
        .addColumn(QStringLiteral("arxiu_sn"), ColumnType::Number)
        .addColumn(QStringLiteral("adjunt"), ColumnType::Char, 100, false, true)
        .addColumn(QStringLiteral("adjunt_sn"), ColumnType::Number)
        .addColumn(QStringLiteral("window"), ColumnType::Char, 50)
        .addColumn(QStringLiteral("window_sn"), ColumnType::Number);
    def.setFrom(QStringLiteral("t_items"));
    def.setUpdateTable(QStringLiteral("t_items"));
    // Item k is the k-th row of this read and of d_w_items, in the list and in the detail alike.
    def.setOrderBy(QStringLiteral("id_items"));
    return def;
}

[[maybe_unused]] const bool registered = (DataWindowDef::add(makeItems()), true);

} // namespace
