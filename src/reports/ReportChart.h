// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <array>

class DataStore;
class Graph;

/** The indicator the full report charts next: the report window's indicator fields. */
struct ReportIndicator {
    qint32 key = 0; ///< k_indicador, matched against id_indicador of the value rows
    QString name; ///< nom_cat, the chart title
    int format = 0; ///< format_grafic: 1 traffic light, 2..6 a chart, 0 none
    int columns = 0; ///< cols, the number of value columns
    bool valueTable = false; ///< cols is set and not 0: the report lists the values, else the traffic-light state
    QString xLabel; ///< x_cat, the category axis
    QString yLabel; ///< y_cat, the values axis
    std::array<QString, 5> columnNames; ///< ncol1_cat .. ncol5_cat
};

/**
 * The report window's chart filler: draws `indicator` into `graph`, which holds no series,
 * categories or data, and leaves the indicator's value rows in `values` (a store of d_valor_ind
 * bound to its transaction), in date order and, within a date, in key order.
 *
 * Formats 2, 3 and 4: columns, lines or stacked columns, one series per value column (at most
 * five) over the dates of the rows. Format 5: a pie of the latest row, one series "pastis" with
 * the column names as categories. Format 6: per row, columns 2 to 5 as per cent of column 1,
 * completed by what is left of 100 when the indicator has two to four columns; a row whose first
 * value is 0 or empty has no shares and gives no points. Any other format changes nothing and
 * reads nothing. Returns 0, as the filler always does.
 */
int fillReportChart(Graph& graph, const ReportIndicator& indicator, DataStore& values);

/**
 * True when the clipboard holds, as this program's own, the picture whose BMP bytes `capture` are:
 * what a capture just put there, so a report may paste it as its chart. A picture that another
 * program put on the clipboard since, or any other picture, is not.
 */
bool clipboardHoldsCapture(const QByteArray& capture);
