// SPDX-License-Identifier: GPL-3.0-or-later
// d_parametres: the settings, read and written by position (row 2 holds the high-contrast flag).
#include "platform/data/DataWindowDef.h"

namespace {

DataWindowDef makeParametres()
{
    DataWindowDef def(QStringLiteral("d_parametres"));
    def.addColumn(QStringLiteral("id_parametres"), ColumnType::Long, 0, true, true)
        .addColumn(QStringLiteral("descripcio"), ColumnType::Char, 50, false, true)
        .addColumn(QStringLiteral("valor"), ColumnType::Char, 100, false, true);
    def.setFrom(QStringLiteral("t_parametres"));
    def.setUpdateTable(QStringLiteral("t_parametres"));
    def.setOrderBy(QStringLiteral("id_parametres"));
    return def;
}

[[maybe_unused]] const bool registered = (DataWindowDef::add(makeParametres()), true);

} // namespace
