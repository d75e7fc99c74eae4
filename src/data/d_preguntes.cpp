// SPDX-License-Identifier: GPL-3.0-or-later
// d_preguntes: the questionnaire, one row per question. The question list and the question
// detail both address a question by its position in this read.
#include "platform/data/DataWindowDef.h"

namespace {

DataWindowDef makePreguntes()
{
    DataWindowDef def(QStringLiteral("d_preguntes"));
    def.addColumn(QStringLiteral("id_pregunta"), ColumnType::Long, 0, true, true)
        .addColumn(QStringLiteral("vector"), ColumnType::Long, 0, false, true)
        .addColumn(QStringLiteral("preg_cat"), ColumnType::Char, 200, false, true)
        .addColumn(QStringLiteral("des_cat"), ColumnType::Text, 0, false, true)
        .addColumn(QStringLiteral("notes"), ColumnType::Text, 0, false, true)
        .addColumn(QStringLiteral("valor"), ColumnType::Long, 0, false, true);
    def.setFrom(QStringLiteral("t_preguntes"));
    def.setUpdateTable(QStringLiteral("t_preguntes"));
    // Row k must be the same question in every read, so the rows come in key order.
    def.setOrderBy(QStringLiteral("id_pregunta"));
    return def;
}

[[maybe_unused]] const bool registered = (DataWindowDef::add(makePreguntes()), true);

} // namespace
