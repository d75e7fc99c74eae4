// SPDX-License-Identifier: GPL-3.0-or-later
// d_memoria: the report template, one row per section of the full report in the order of its
// position. The template ships with the database; nothing writes through this object.
#include "platform/data/DataWindowDef.h"

namespace {

DataWindowDef makeMemoria()
{
    DataWindowDef def(QStringLiteral("d_memoria"));
    def.addColumn(QStringLiteral("id_posicion"), ColumnType::Long, 0, true, true)
        .addColumn(QStringLiteral("numero"), ColumnType::Char, 50, false, false)
        .addColumn(QStringLiteral("titulo"), ColumnType::Char, 200, false, false)
        .addColumn(QStringLiteral("origen"), ColumnType::Char, 50, false, false)
        .addColumn(QStringLiteral("datos"), ColumnType::Char, 50, false, false);
    def.setFrom(QStringLiteral("t_memoria"));
    def.setUpdateTable(QStringLiteral("t_memoria"));
    def.setOrderBy(QStringLiteral("id_posicion"));
    return def;
}

[[maybe_unused]] const bool registered = (DataWindowDef::add(makeMemoria()), true);

} // namespace
