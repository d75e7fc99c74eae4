// SPDX-License-Identifier: GPL-3.0-or-later
// d_w_indicador: one indicator with the names of its vector and of its commitment. The design-time
// query ends with the WHERE of its two join conditions, so a filter on the key continues it with
// AND. Only the not-applicable mark, the attachment and the notes are ever written back.
#include "platform/data/DataWindowDef.h"

namespace {

DataWindowDef makeDefinition()
{
    DataWindowDef def(QStringLiteral("d_w_indicador"));
    auto column = [&def](const char* name, ColumnType type, int width, bool key, bool updatable, const char* dbName) {
        def.addColumn(QLatin1String(name), type, width, key, updatable, QLatin1String(dbName));
    };
    column("t_indicadors_k_indicador", ColumnType::Long, 0, true, false, "t_indicadors.k_indicador");
    column("t_indicadors_vector", ColumnType::Long, 0, false, false, "t_indicadors.vector");
    column("t_vectors_des_cat", ColumnType::Char, 50, false, false, "t_vectors.des_cat");
    column("t_indicadors_id_compromis", ColumnType::Long, 0, false, false, "t_indicadors.id_compromis");
    column("t_indicadors_id_indicador", ColumnType::Long, 0, false, false, "t_indicadors.id_indicador");
    column("t_indicadors_nom_cat", ColumnType::Char, 255, false, false, "t_indicadors.nom_cat");
    column("t_indicadors_des_cat", ColumnType::Text, 32766, false, false, "t_indicadors.des_cat");
    column("t_indicadors_format_grafic", ColumnType::Long, 0, false, false, "t_indicadors.format_grafic");
    column("t_indicadors_no_aplica", ColumnType::Number, 0, false, true, "t_indicadors.no_aplica");
    column("t_indicadors_gri", ColumnType::Number, 0, false, false, "t_indicadors.gri");
    column("t_indicadors_identitari", ColumnType::Number, 0, false, false, "t_indicadors.identitari");
    column("t_indicadors_cols", ColumnType::Long, 0, false, false, "t_indicadors.cols");
    column("t_indicadors_y_cat", ColumnType::Char, 50, false, false, "t_indicadors.y_cat");
    column("t_indicadors_x_cat", ColumnType::Char, 50, false, false, "t_indicadors.x_cat");
    column("ncol1_cat", ColumnType::Char, 50, false, false, "t_indicadors.ncol1_cat");
    column("ncol2_cat", ColumnType::Char, 50, false, false, "t_indicadors.ncol2_cat");
    column("ncol3_cat", ColumnType::Char, 50, false, false, "t_indicadors.ncol3_cat");
    column("ncol4_cat", ColumnType::Char, 50, false, false, "t_indicadors.ncol4_cat");
    column("ncol5_cat", ColumnType::Char, 50, false, false, "t_indicadors.ncol5_cat");
    column("t_compromisos_vector", ColumnType::Long, 0, false, false, "t_compromisos.vector");
    column("t_compromisos_nom_cat", ColumnType::Char, 75, false, false, "t_compromisos.nom_cat");
    column("t_compromisos_des_cat", ColumnType::Text, 32766, false, false, "t_compromisos.des_cat");
    column("t_indicadors_adjunt", ColumnType::Char, 255, false, true, "t_indicadors.adjunt");
    column("t_indicadors_notes", ColumnType::Text, 32766, false, true, "t_indicadors.notes");
    def.setFrom(QStringLiteral("t_indicadors, t_vectors, t_compromisos WHERE t_indicadors.vector = t_vectors.id_vector "
                               "AND t_indicadors.id_compromis = t_compromisos.id_compromis"));
    def.setUpdateTable(QStringLiteral("t_indicadors"));
    return def;
}

[[maybe_unused]] const bool registered = (DataWindowDef::add(makeDefinition()), true);

} // namespace
