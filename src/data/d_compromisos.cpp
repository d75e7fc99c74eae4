// SPDX-License-Identifier: GPL-3.0-or-later
// d_compromisos: the commitments of all three vectors. The commitment list counts a vector's
// commitments in this read, and the detail and the summary address one by that count in their
// read filtered on the vector, so every read comes in key order.
#include "platform/data/DataWindowDef.h"

namespace {

DataWindowDef makeCompromisos()
{
    DataWindowDef def(QStringLiteral("d_compromisos"));
    def.addColumn(QStringLiteral("id_compromis"), ColumnType::Long, 0, true, true)
        .addColumn(QStringLiteral("num_compromis"), ColumnType::Long, 0, false, true)
        .addColumn(QStringLiteral("vector"), ColumnType::Long, 0, false, true)
        .addColumn(QStringLiteral("nom_cat"), ColumnType::Char, 75, false, true)
        .addColumn(QStringLiteral("des_cat"), ColumnType::Text, 32766, false, true)
        .addColumn(QStringLiteral("prac_cat"), ColumnType::Text, 32766, false, true)
        .addColumn(QStringLiteral("notas"), ColumnType::Text, 32766, false, true)
        .addColumn(QStringLiteral("valor"), ColumnType::Long, 0, false, true)
        .addColumn(QStringLiteral("aplica"), ColumnType::Long, 0, false, true);
    def.setFrom(QStringLiteral("t_compromisos"));
    def.setUpdateTable(QStringLiteral("t_compromisos"));
    def.setOrderBy(QStringLiteral("id_compromis"));
    return def;
}

[[maybe_unused]] const bool registered = (DataWindowDef::add(makeCompromisos()), true);

} // namespace
