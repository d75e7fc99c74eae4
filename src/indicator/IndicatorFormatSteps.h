// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

class DataStore;
class DataWindowControl;
class Graph;
class Picture;

/**
 * The format steps of the indicator detail: the value grid, and the traffic light or the chart, of
 * one indicator, built from its record and its value rows (by date, then key).
 *
 * Every step gives the grid its object and exactly one grid row per value row, in the value rows'
 * order, so grid row k is value row k. The grid only shows: nothing in it is typed or read back.
 * Numbers pass as read, a null staying null; no inf or NaN reaches the grid or the chart.
 *
 * - Format 1: grid of dates and light codes (three-state check box); the latest row's code picks
 *   the red, amber or green picture, another code or a null shows the picture place empty.
 * - Formats 2, 3, 4: one series per value column (up to five), named by the column names, one
 *   point per row under the row's date; columns, lines or stacked columns.
 * - Format 5: a pie of the latest row, one slice per value column.
 * - Format 6: the first value is the whole; each further column's value is shown as its
 *   percentage of the whole, with the remainder up to 100 as the last series (named by the column
 *   name after the last column; with five columns there is none left). A row whose whole is 0 or
 *   empty has no shares: it gives no points and empty share cells. The grid shows the share of the
 *   second value under " % " after the values (column counts 2 and 3).
 */
class IndicatorFormatSteps {
public:
    /** What the steps read of the indicator record. */
    struct Record {
        QString name; ///< the chart title
        std::optional<int> columns; ///< cols, the fraction dropped
        QString yLabel;
        QString xLabel;
        std::array<QString, 5> columnNames;
    };

    IndicatorFormatSteps(
        DataWindowControl& grid, Graph& chart, Picture& light, DataStore& values, QString programFolder);

    /** Reads the record's items from `row` of a d_w_indicador store. */
    static Record readRecord(const DataStore& record, long row);

    /** Runs the step of `format`; a format outside 1..6 runs none. */
    void run(std::optional<int> format, const Record& record);

    void trafficLight(const Record& record);
    void timeSeries(int format, const Record& record);
    void pie(const Record& record);
    void shares(const Record& record);

private:
    /** camp_k of a value row; date: its data. */
    std::optional<double> camp(long row, int k) const;
    std::optional<QDateTime> date(long row) const;
    long appendGridRow(long valueRow);
    void showValueColumns(const std::optional<int>& columns);
    void labelValueColumns(const std::array<QString, 5>& names);

    DataWindowControl& m_grid;
    Graph& m_chart;
    Picture& m_light;
    DataStore& m_values;
    QString m_programFolder;
    int m_dataColumn = 0;
    std::array<int, 5> m_campColumns{};
};
