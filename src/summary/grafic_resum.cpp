// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/grafic_resum.h"

#include "platform/charts/Graph.h"
#include "platform/data/DataStore.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>

namespace {

constexpr int maxColumns = 5;

QString campName(int k)
{
    return QStringLiteral("camp_") + QString::number(k);
}

QVariant numberOrNull(const std::optional<double>& value)
{
    return value ? QVariant(*value) : QVariant();
}

/** The value rows of the indicator, in date order and, within a date, in key order. */
long retrieveValues(DataStore& values, qint32 key)
{
    return values.retrieveWhere(QStringLiteral("id_indicador = ?"), {key}, QStringLiteral("data, id_valors"));
}

/** The category of a value row: the date of its data, without the time of day. */
QVariant categoryOf(const DataStore& values, long row)
{
    const std::optional<QDateTime> when = values.getItemDateTime(row, QStringLiteral("data"));
    return when ? QVariant(when->date()) : QVariant();
}

void drawTimeSeries(Graph& graph, const IndicatorSlot& slot, int columns, DataStore& values)
{
    const int format = *slot.format;
    graph.setGraphType(format == 2 ? GraphType::Column : format == 3 ? GraphType::Line : GraphType::StackedColumn);
    graph.setValuesLabel(slot.yLabel);
    graph.setCategoryLabel(slot.xLabel);
    for (int k = 1; k <= columns; ++k)
        graph.insertSeries(slot.columnNames.at(static_cast<size_t>(k - 1)), k);
    graph.setTitle(slot.name);

    retrieveValues(values, *slot.key);
    for (long r = 1; r <= values.rowCount(); ++r) {
        const QVariant category = categoryOf(values, r);
        for (int k = 1; k <= columns; ++k)
            graph.insertData(k, static_cast<int>(r), numberOrNull(values.getItemNumber(r, campName(k))), category);
    }
    graph.setSeriesScaleType(1);
}

void drawPie(Graph& graph, const IndicatorSlot& slot, int columns, DataStore& values)
{
    graph.setGraphType(GraphType::Pie);
    graph.insertSeries(QStringLiteral("pastis"), 1);
    for (int k = 1; k <= columns; ++k)
        graph.insertCategory(slot.columnNames.at(static_cast<size_t>(k - 1)), k);
    graph.setTitle(slot.name);

    // Only the latest row is drawn, one slice per value column of the indicator.
    const long rows = retrieveValues(values, *slot.key);
    if (rows < 1)
        return;
    for (int k = 1; k <= columns; ++k)
        graph.insertData(1, k, numberOrNull(values.getItemNumber(rows, campName(k))));
}

/**
 * Format 6: camp_1 is the whole and camp_2 .. camp_n its parts, each shown as a percentage of the
 * whole; the last series is what the parts leave over up to 100, named by the name column after
 * the last part's. With a single column there is no part and nothing to draw; with five the four
 * parts fill every name column, so the remainder gets no series. A row whose whole is empty or 0
 * has no shares and gives no points.
 */
void drawShares(Graph& graph, const IndicatorSlot& slot, int columns, DataStore& values)
{
    graph.setGraphType(GraphType::StackedColumn);
    graph.setValuesLabel(slot.yLabel);
    graph.setCategoryLabel(slot.xLabel);
    const int parts = std::min(columns - 1, 4);
    if (parts >= 1) {
        for (int k = 1; k <= std::min(columns, 4); ++k)
            graph.insertSeries(slot.columnNames.at(static_cast<size_t>(k)), k);
    }
    graph.setTitle(slot.name);

    retrieveValues(values, *slot.key);
    for (long r = 1; parts >= 1 && r <= values.rowCount(); ++r) {
        const std::optional<double> whole = values.getItemNumber(r, QStringLiteral("camp_1"));
        if (!whole || *whole == 0.0)
            continue;
        const double factor = 100.0 / *whole;
        const QVariant category = categoryOf(values, r);
        // An empty part gives an empty share, and so an empty remainder.
        double rest = 100.0;
        bool restKnown = true;
        for (int k = 1; k <= parts; ++k) {
            const std::optional<double> part = values.getItemNumber(r, campName(k + 1));
            QVariant share;
            if (part) {
                share = *part * factor;
                rest -= *part * factor;
            } else {
                restKnown = false;
            }
            graph.insertData(k, static_cast<int>(r), share, category);
        }
        if (parts < 4)
            graph.insertData(parts + 1, static_cast<int>(r), restKnown ? QVariant(rest) : QVariant(), category);
    }
    graph.setSeriesScaleType(1);
}

} // namespace

int grafic_resum(Graph& graph, const IndicatorSlot& slot, DataStore& values)
{
    if (!slot.format || *slot.format < 2 || *slot.format > 6 || !slot.key)
        return 0;
    graph.setVisible(true);
    const int columns = std::clamp(slot.columns.value_or(0), 0, maxColumns);
    if (*slot.format <= 4)
        drawTimeSeries(graph, slot, columns, values);
    else if (*slot.format == 5)
        drawPie(graph, slot, columns, values);
    else
        drawShares(graph, slot, columns, values);
    return 0;
}
