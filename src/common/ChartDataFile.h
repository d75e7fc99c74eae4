// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class DataStore;

/** The two charts that the list windows write: the questions of `d_preguntes`, the commitments of `d_compromisos`. */
enum class ChartKind { Questions, Commitments };

/**
 * The chart data file `data.xml` that the radar chart draws: the start tag of `graph` spread over
 * fifteen lines, then `primary` with one `group` per vector 1, 2, 3 and one `section` per row of
 * that vector.
 *
 * Sections are labelled with a running number that goes on across the groups. It advances for
 * every row of the group's vector, also when the row's line is left out (a null answer on a
 * scored section, or a null text), so such a row leaves a gap; a row of no group (vector null or
 * outside 1-3) takes no number. Numbers are read as whole numbers, any fraction dropped.
 *
 * Bytes: Windows-1252, no declaration, every line ending in CR LF. In the texts `&`, `<`, `'`
 * and `"` become entity references, tab, CR and LF character references; other control
 * characters, which XML cannot carry, and characters outside Windows-1252 become `?`.
 */
class ChartDataFile {
public:
    /** The whole file for the rows of `rows` (read by the columns `vector`, `valor`, the text column and `aplica`). */
    static QByteArray bytes(ChartKind kind, const DataStore& rows);

    /**
     * Writes the file at `path` (a program-folder path, resolved through ProgramPath) by way of a
     * temporary file that replaces the old one only when complete; the folder is not created.
     * The file and its folders below the program folder must not be symbolic links.
     * Returns false with `error` set when the file could not be written; the old file then stays.
     */
    [[nodiscard]] static bool write(
        const QString& path, ChartKind kind, const DataStore& rows, QString* error = nullptr);
};

/** escriu_dades_grafic: writes the chart data file of `kind` at `path` from `rows`. Failures are silent. */
void escriu_dades_grafic(const QString& path, ChartKind kind, const DataStore& rows);
