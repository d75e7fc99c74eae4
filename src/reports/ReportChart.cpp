// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportChart.h"

#include "platform/charts/Graph.h"
#include "platform/data/DataStore.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <optional>

namespace {

using Value = std::optional<double>;

QString campName(int k)
{
    return QStringLiteral("camp_") + QString::number(k);
}

QVariant variantOf(const Value& value)
{
    return value ? QVariant(*value) : QVariant();
}

/** The indicator's value rows: bound key, date order, then key order; returns the row count. */
long retrieveValues(DataStore& values, qint32 key)
{
    const long rows
        = values.retrieveWhere(QStringLiteral("id_indicador = ?"), {key}, QStringLiteral("data, id_valors"));
    return std::max(rows, 0L);
}

/** The category of a value row: the date of its `data`, without the time of day. */
QVariant categoryOf(const DataStore& values, long row)
{
    const std::optional<QDateTime> when = values.getItemDateTime(row, QStringLiteral("data"));
    return when ? QVariant(when->date()) : QVariant();
}

Value minus(const Value& a, const Value& b)
{
    return a && b ? Value(*a - *b) : Value();
}

void timeSeries(Graph& graph, const ReportIndicator& indicator, DataStore& values)
{
    const int format = indicator.format;
    graph.setGraphType(format == 2 ? GraphType::Column : format == 3 ? GraphType::Line : GraphType::StackedColumn);
    graph.setValuesLabel(indicator.yLabel);
    graph.setCategoryLabel(indicator.xLabel);
    for (int k = 1; k <= 5; ++k) {
        if (indicator.columns >= k)
            graph.insertSeries(indicator.columnNames.at(static_cast<size_t>(k - 1)), k);
    }
    graph.setTitle(indicator.name);

    const long rows = retrieveValues(values, indicator.key);
    for (long r = 1; r <= rows; ++r) {
        const QVariant category = categoryOf(values, r);
        // Inserts into series that were not created add nothing.
        for (int k = 1; k <= 5; ++k)
            graph.insertData(k, static_cast<int>(r), variantOf(values.getItemNumber(r, campName(k))), category);
    }
    graph.setSeriesScaleType(1);
}

void pie(Graph& graph, const ReportIndicator& indicator, DataStore& values)
{
    graph.setGraphType(GraphType::Pie);
    graph.insertSeries(QStringLiteral("pastis"), 1);
    for (int k = 1; k <= 5; ++k) {
        if (indicator.columns >= k)
            graph.insertCategory(indicator.columnNames.at(static_cast<size_t>(k - 1)), k);
    }
    graph.setTitle(indicator.name);

    const long latest = retrieveValues(values, indicator.key);
    if (latest < 1)
        return;
    values.setRow(latest);
    // Points beyond the named categories add nothing.
    for (int k = 1; k <= 5; ++k)
        graph.insertData(1, k, variantOf(values.getItemNumber(latest, campName(k))));
}

void percentages(Graph& graph, const ReportIndicator& indicator, DataStore& values)
{
    graph.setGraphType(GraphType::StackedColumn);
    graph.setValuesLabel(indicator.yLabel);
    graph.setCategoryLabel(indicator.xLabel);
    for (int k = 1; k <= 4; ++k) {
        if (indicator.columns >= k)
            graph.insertSeries(indicator.columnNames.at(static_cast<size_t>(k)), k);
    }
    graph.setTitle(indicator.name);

    const int columns = indicator.columns;
    const long rows = retrieveValues(values, indicator.key);
    for (long r = 1; r <= rows; ++r) {
        const Value whole = values.getItemNumber(r, QStringLiteral("camp_1"));
        if (!whole || *whole == 0.0)
            continue; // no base for shares: the row's point numbers stay unused
        const double factor = 100.0 / *whole;
        const auto share = [&](int k) {
            const Value part = values.getItemNumber(r, campName(k));
            return part ? Value(*part * factor) : Value();
        };
        const Value hundred = 100.0;
        std::array<Value, 4> series;
        series[0] = share(2);
        series[1] = columns > 2 ? share(3) : minus(hundred, series[0]);
        series[2] = columns > 3 ? share(4) : minus(minus(hundred, series[0]), series[1]);
        series[3] = columns > 4 ? share(5) : minus(minus(minus(hundred, series[0]), series[1]), series[2]);
        const QVariant category = categoryOf(values, r);
        for (int k = 1; k <= 4; ++k)
            graph.insertData(k, static_cast<int>(r), variantOf(series.at(static_cast<size_t>(k - 1))), category);
    }
}

} // namespace

int fillReportChart(Graph& graph, const ReportIndicator& indicator, DataStore& values)
{
    if (indicator.format >= 2 && indicator.format <= 4)
        timeSeries(graph, indicator, values);
    if (indicator.format == 5)
        pie(graph, indicator, values);
    if (indicator.format == 6)
        percentages(graph, indicator, values);
    return 0;
}

bool clipboardHoldsCapture(const QByteArray& capture)
{
    if (capture.isEmpty())
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->ownsClipboard())
        return false;
    const QImage held = clipboard->image();
    const QImage captured = QImage::fromData(capture, "BMP");
    return !held.isNull() && !captured.isNull()
        && held.convertToFormat(QImage::Format_RGB32) == captured.convertToFormat(QImage::Format_RGB32);
}
