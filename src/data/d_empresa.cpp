// SPDX-License-Identifier: GPL-3.0-or-later
// d_empresa: the record of the assessed enterprise. The record is row 1; the company form and
// the report read it, and the form writes its ten text columns back by column number.
#include "platform/data/DataWindowDef.h"

namespace {

DataWindowDef makeEmpresa()
{
    DataWindowDef def(QStringLiteral("d_empresa"));
    def.addColumn(QStringLiteral("codigo"), ColumnType::Long, 0, true, true);
    for (const char* column : {"nom", "direccio", "localitat", "naturalesa", "forma_juridica", "numero_treballadors",
             "telefon", "fax", "mail", "web"})
        def.addColumn(QLatin1String(column), ColumnType::Char, 50, false, true);
    def.setFrom(QStringLiteral("t_empresa"));
    def.setUpdateTable(QStringLiteral("t_empresa"));
    def.setOrderBy(QStringLiteral("codigo"));
    return def;
}

[[maybe_unused]] const bool registered = (DataWindowDef::add(makeEmpresa()), true);

} // namespace
