// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/**
 * SQL that replaces the questionnaire with `count` questions of a long text each, spread over the
 * three vectors with every answer value: the question list the benchmarks open, and the anchor
 * of those that compare a window with it.
 */
inline QString questionRowsSql(int count)
{
    return QStringLiteral(
        "DELETE FROM t_preguntes;\n"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)\n"
        "INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor) SELECT i, i % 3 + 1, "
        "'Question ' || i || ': does the cooperative keep a written record of what it does for this point?', "
        "'', '', i % 4 FROM n;\n")
        .arg(count);
}
