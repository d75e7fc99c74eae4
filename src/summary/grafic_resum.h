// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <optional>

class DataStore;
class Graph;

/** What the commitment summary keeps of one indicator of its commitment: a row of its slot table. */
struct IndicatorSlot {
    std::optional<int> format; ///< format_grafic: 1 traffic light, 2..6 a chart
    std::optional<qint32> key; ///< k_indicador
    QString name; ///< nom_cat, the chart title and the button caption
    std::optional<int> columns; ///< cols, the number of value columns
    QString yLabel; ///< y_cat, the values axis
    QString xLabel; ///< x_cat, the category axis
    std::array<QString, 5> columnNames; ///< ncol1_cat .. ncol5_cat
    std::optional<int> notApplicable; ///< no_aplica, truncated; 1 means not applicable
};

/**
 * The chart filler of the commitment summary (grafic_resum_1 .. grafic_resum_8, one body for the
 * eight charts): reads the indicator's value rows into `values` (a store of d_valor_ind bound to
 * its transaction) and draws them into `graph`, which the caller hands over hidden and empty.
 * Format 2, 3 and 4 draw one series per value column over the dates (columns, lines, stacked
 * columns); 5 a pie of the latest row; 6 the shares of the first column, row by row. A format
 * outside 2..6, or an indicator without a key, leaves the chart hidden and reads nothing.
 * Returns 0, as the fillers always do.
 */
int grafic_resum(Graph& graph, const IndicatorSlot& slot, DataStore& values);
