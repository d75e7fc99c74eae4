// SPDX-License-Identifier: GPL-3.0-or-later
// d_w_indicador: one indicator with its vector's name and its commitment, joined by the query's
// WHERE. The indicator detail and the two dialogs above it read the indicator through it, and
// write back only the three columns the user changes: the not-applicable mark (item 9), the
// attachment path (item 23) and the notes (item 24), found by the key alone. The joined columns
// are for reading only.
#include "platform/DataWindowDef.h"

namespace {

DataWindowDef makeWIndicador()
{
    DataWindowDef def(QStringLiteral("d_w_indicador"));
    const auto ind = [](const char* column) { return QStringLiteral("t_indicadors.") + QLatin1String(column); };
    def.addColumn(QStringLiteral("t_indicadors_k_indicador"), ColumnType::Long, 0, true, false, ind("k_indicador"))
        .addColumn(QStringLiteral("t_indicadors_vector"), ColumnType::Long, 0, false, false, ind("vector"))
        .addColumn(QStringLiteral("t_vectors_des_cat"), ColumnType::Char, 50, false, false,
            QStringLiteral("t_vectors.des_cat"))
        .addColumn(QStringLiteral("t_indicadors_id_compromis"), ColumnType::Long, 0, false, false, ind("id_compromis"))
        .addColumn(QStringLiteral("t_indicadors_id_indicador"), ColumnType::Long, 0, false, false, ind("id_indicador"))
        .addColumn(QStringLiteral("t_indicadors_nom_cat"), ColumnType::Char, 255, false, false, ind("nom_cat"))
        .addColumn(QStringLiteral("t_indicadors_des_cat"), ColumnType::Text, 32766, false, false, ind("des_cat"))
        .addColumn(
            QStringLiteral("t_indicadors_format_grafic"), ColumnType::Long, 0, false, false, ind("format_grafic"))
        .addColumn(QStringLiteral("t_indicadors_no_aplica"), ColumnType::Number, 0, false, true, ind("no_aplica"))
        .addColumn(QStringLiteral("t_indicadors_gri"), ColumnType::Number, 0, false, false, ind("gri"))
        .addColumn(QStringLiteral("t_indicadors_identitari"), ColumnType::Number, 0, false, false, ind("identitari"))
        .addColumn(QStringLiteral("t_indicadors_cols"), ColumnType::Long, 0, false, false, ind("cols"))
        .addColumn(QStringLiteral("t_indicadors_y_cat"), ColumnType::Char, 50, false, false, ind("y_cat"))
        .addColumn(QStringLiteral("t_indicadors_x_cat"), ColumnType::Char, 50, false, false, ind("x_cat"))
        .addColumn(QStringLiteral("ncol1_cat"), ColumnType::Char, 50, false, false, ind("ncol1_cat"))
        .addColumn(QStringLiteral("ncol2_cat"), ColumnType::Char, 50, false, false, ind("ncol2_cat"))
        .addColumn(QStringLiteral("ncol3_cat"), ColumnType::Char, 50, false, false, ind("ncol3_cat"))
        .addColumn(QStringLiteral("ncol4_cat"), ColumnType::Char, 50, false, false, ind("ncol4_cat"))
        .addColumn(QStringLiteral("ncol5_cat"), ColumnType::Char, 50, false, false, ind("ncol5_cat"))
        .addColumn(QStringLiteral("t_compromisos_vector"), ColumnType::Long, 0, false, false,
            QStringLiteral("t_compromisos.vector"))
        .addColumn(QStringLiteral("t_compromisos_nom_cat"), ColumnType::Char, 75, false, false,
            QStringLiteral("t_compromisos.nom_cat"))
        .addColumn(QStringLiteral("t_compromisos_des_cat"), ColumnType::Text, 32766, false, false,
            QStringLiteral("t_compromisos.des_cat"))
        .addColumn(QStringLiteral("t_indicadors_adjunt"), ColumnType::Char, 255, false, true, ind("adjunt"))
        .addColumn(QStringLiteral("t_indicadors_notes"), ColumnType::Text, 32766, false, true, ind("notes"));
    def.setFrom(QStringLiteral("t_indicadors, t_vectors, t_compromisos WHERE t_indicadors.vector = "
                               "t_vectors.id_vector AND t_indicadors.id_compromis = t_compromisos.id_compromis"));
    def.setUpdateTable(QStringLiteral("t_indicadors"));
    def.setOrderBy(QStringLiteral("t_indicadors.k_indicador"));
    return def;
}

[[maybe_unused]] const bool registered = (DataWindowDef::add(makeWIndicador()), true);

} // namespace
