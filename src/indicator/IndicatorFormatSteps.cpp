// SPDX-License-Identifier: GPL-3.0-or-later
#include "indicator/IndicatorFormatSteps.h"

#include "platform/charts/Graph.h"
#include "platform/controls/Picture.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataWindowControl.h"

#include <QDate>
#include <QDateTime>

#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr int maxColumns = 5;

QVariant numberOrNull(const std::optional<double>& value)
{
    return value && std::isfinite(*value) ? QVariant(*value) : QVariant();
}

/** A number truncated toward zero; empty when null or beyond 32 bits. */
std::optional<int> truncated(const std::optional<double>& value)
{
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    const double whole = std::trunc(*value);
    if (whole < double(std::numeric_limits<int>::min()) || whole > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(whole);
}

bool atLeast(const std::optional<int>& columns, int k)
{
    return columns && *columns >= k;
}

} // namespace

IndicatorFormatSteps::IndicatorFormatSteps(
    DataWindowControl& grid, Graph& chart, Picture& light, DataStore& values, QString programFolder)
    : m_grid(grid)
    , m_chart(chart)
    , m_light(light)
    , m_values(values)
    , m_programFolder(std::move(programFolder))
{
    // Columns by number: the steps read every value of every row.
    const DataWindowDef& def = m_values.definition();
    m_dataColumn = def.columnIndex(QStringLiteral("data"));
    for (int k = 1; k <= maxColumns; ++k)
        m_campColumns.at(size_t(k - 1)) = def.columnIndex(QStringLiteral("camp_%1").arg(k));
}

std::optional<double> IndicatorFormatSteps::camp(long row, int k) const
{
    return m_values.getItemNumber(row, m_campColumns.at(size_t(k - 1)));
}

std::optional<QDateTime> IndicatorFormatSteps::date(long row) const
{
    return m_values.getItemDateTime(row, m_dataColumn);
}

IndicatorFormatSteps::Record IndicatorFormatSteps::readRecord(const DataStore& record, long row)
{
    Record result;
    result.name = record.getItemString(row, QStringLiteral("t_indicadors_nom_cat"));
    result.columns = truncated(record.getItemNumber(row, QStringLiteral("t_indicadors_cols")));
    result.yLabel = record.getItemString(row, QStringLiteral("t_indicadors_y_cat"));
    result.xLabel = record.getItemString(row, QStringLiteral("t_indicadors_x_cat"));
    for (int k = 1; k <= maxColumns; ++k)
        result.columnNames.at(size_t(k - 1)) = record.getItemString(row, QStringLiteral("ncol%1_cat").arg(k));
    return result;
}

void IndicatorFormatSteps::run(std::optional<int> format, const Record& record)
{
    if (!format || *format < 1 || *format > 6)
        return;
    // The grid shows its rows once they are all in, scrolled to the last one, the current row.
    m_grid.setRedraw(false);
    if (format == 1)
        trafficLight(record);
    else if (format == 2 || format == 3 || format == 4)
        timeSeries(*format, record);
    else if (format == 5)
        pie(record);
    else
        shares(record);
    m_grid.setRedraw(true);
    m_grid.scrollToRow(m_grid.store().rowCount());
}

long IndicatorFormatSteps::appendGridRow(long valueRow)
{
    DataStore& grid = m_grid.store();
    grid.insertRow(0);
    grid.scrollToRow(grid.rowCount());
    const long row = grid.getRow();
    const std::optional<QDateTime> when = date(valueRow);
    // The date part alone; a value stored at midnight is that already.
    if (!when)
        grid.setItem(row, 1, QVariant());
    else if (when->time() == QTime(0, 0))
        grid.setItem(row, 1, *when);
    else
        grid.setItem(row, 1, QDateTime(when->date(), QTime(0, 0)));
    return row;
}

void IndicatorFormatSteps::showValueColumns(const std::optional<int>& columns)
{
    for (int k = 2; k <= maxColumns; ++k) {
        if (!atLeast(columns, k))
            continue;
        m_grid.setObjectVisible(QStringLiteral("val_%1_t").arg(k), true);
        m_grid.setObjectVisible(QStringLiteral("val_%1").arg(k), true);
    }
}

void IndicatorFormatSteps::labelValueColumns(const std::array<QString, 5>& names)
{
    for (int k = 1; k <= maxColumns; ++k)
        m_grid.setObjectText(QStringLiteral("val_%1_t").arg(k), names.at(size_t(k - 1)));
}

void IndicatorFormatSteps::trafficLight(const Record& record)
{
    m_grid.setDataObject(QStringLiteral("d_w_grafic1_s"));
    const long rows = m_values.rowCount();
    for (long r = 1; r <= rows; ++r) {
        m_values.setRow(r);
        const std::optional<int> code = truncated(camp(r, 1));
        const long row = appendGridRow(r);
        m_grid.store().setItem(row, 2, code ? QVariant(qlonglong(*code)) : QVariant());
    }
    m_grid.setObjectText(QStringLiteral("val_1_t"), record.columnNames.at(0));
    if (rows == 0)
        return;

    m_light.show();
    // The latest row decides; a code other than 0, 1 and 2 leaves the place without a picture.
    const std::optional<int> code = truncated(camp(m_values.getRow(), 1));
    if (code == 0)
        m_light.setPictureName(m_programFolder + QStringLiteral("grafic_i_1\\sema_verm.jpg"));
    if (code == 1)
        m_light.setPictureName(m_programFolder + QStringLiteral("grafic_i_1\\sema_amba.jpg"));
    if (code == 2)
        m_light.setPictureName(m_programFolder + QStringLiteral("grafic_i_1\\sema_verd.jpg"));
}

void IndicatorFormatSteps::timeSeries(int format, const Record& record)
{
    m_chart.setVisible(true);
    m_chart.setGraphType(format == 2 ? GraphType::Column : format == 3 ? GraphType::Line : GraphType::StackedColumn);
    m_grid.setDataObject(QStringLiteral("d_w_grafic1"));
    showValueColumns(record.columns);
    m_chart.setValuesLabel(record.yLabel);
    m_chart.setCategoryLabel(record.xLabel);
    std::array<QString, 5> names;
    for (int k = 1; k <= maxColumns; ++k) {
        if (!atLeast(record.columns, k))
            continue;
        const QString& name = record.columnNames.at(size_t(k - 1));
        m_chart.insertSeries(name, k);
        names.at(size_t(k - 1)) = name;
    }
    m_chart.setTitle(record.name);

    for (long r = 1; r <= m_values.rowCount(); ++r) {
        m_values.setRow(r);
        const std::optional<QDateTime> when = date(r);
        const QVariant category = when ? QVariant(when->date()) : QVariant();
        // Offers to series beyond the column count find no series and are ignored.
        for (int k = 1; k <= maxColumns; ++k)
            m_chart.insertData(k, int(r), numberOrNull(camp(r, k)), category);
        const long row = appendGridRow(r);
        for (int k = 1; k <= maxColumns; ++k)
            m_grid.store().setItem(row, k + 1, numberOrNull(camp(r, k)));
    }
    labelValueColumns(names);
}

void IndicatorFormatSteps::pie(const Record& record)
{
    m_chart.setGraphType(GraphType::Pie);
    m_chart.setVisible(true);
    m_grid.setDataObject(QStringLiteral("d_w_grafic1"));
    showValueColumns(record.columns);
    m_chart.insertSeries(QStringLiteral("pastis"), 1);
    std::array<QString, 5> names;
    for (int k = 1; k <= maxColumns; ++k) {
        if (!atLeast(record.columns, k))
            continue;
        const QString& name = record.columnNames.at(size_t(k - 1));
        m_chart.insertCategory(name, k);
        names.at(size_t(k - 1)) = name;
    }
    labelValueColumns(names);
    m_chart.setTitle(record.name);

    const long rows = m_values.rowCount();
    for (long r = 1; r <= rows; ++r) {
        m_values.setRow(r);
        // Only the latest row makes the pie; points beyond the categories are ignored.
        if (r == rows) {
            for (int k = 1; k <= maxColumns; ++k)
                m_chart.insertData(1, k, numberOrNull(camp(r, k)));
        }
        const long row = appendGridRow(r);
        for (int k = 1; k <= maxColumns; ++k)
            m_grid.store().setItem(row, k + 1, numberOrNull(camp(r, k)));
    }
}

void IndicatorFormatSteps::shares(const Record& record)
{
    m_chart.setVisible(true);
    m_chart.setGraphType(GraphType::StackedColumn);
    const std::optional<int>& n = record.columns;
    m_grid.setDataObject(QStringLiteral("d_w_grafic1"));
    showValueColumns(n);
    m_chart.setValuesLabel(record.yLabel);
    m_chart.setCategoryLabel(record.xLabel);

    // Columns 2 .. n are parts of column 1; the remainder is named after the last part's column.
    const int parts = n ? std::min(*n, maxColumns) - 1 : 0;
    const bool remainder = parts >= 1 && parts + 1 < maxColumns;
    for (int k = 1; k <= parts; ++k)
        m_chart.insertSeries(record.columnNames.at(size_t(k)), k);
    if (remainder)
        m_chart.insertSeries(record.columnNames.at(size_t(parts + 1)), parts + 1);
    labelValueColumns(record.columnNames);
    m_chart.setTitle(record.name);

    for (long r = 1; r <= m_values.rowCount(); ++r) {
        m_values.setRow(r);
        const std::optional<QDateTime> when = date(r);
        const QVariant category = when ? QVariant(when->date()) : QVariant();
        const std::optional<double> whole = camp(r, 1);
        // A whole of 0 or none has no shares.
        const bool hasFactor = whole && *whole != 0.0;
        const double factor = hasFactor ? 100.0 / *whole : 0.0;
        auto shareOf = [&](int k) -> std::optional<double> {
            const std::optional<double> part = camp(r, k);
            if (!hasFactor || !part)
                return std::nullopt;
            const double share = *part * factor;
            return std::isfinite(share) ? std::optional<double>(share) : std::nullopt;
        };

        if (hasFactor && parts >= 1) {
            std::optional<double> rest = 100.0;
            for (int k = 1; k <= parts; ++k) {
                const std::optional<double> share = shareOf(k + 1);
                m_chart.insertData(k, int(r), numberOrNull(share), category);
                rest = rest && share ? std::optional<double>(*rest - *share) : std::nullopt;
            }
            if (remainder)
                m_chart.insertData(parts + 1, int(r), numberOrNull(rest), category);
        }

        const long row = appendGridRow(r);
        DataStore& grid = m_grid.store();
        grid.setItem(row, 2, numberOrNull(whole));
        grid.setItem(row, 3, numberOrNull(camp(r, 2)));
        // The share column shows from the first row on (so not at all without rows).
        if (n == 2) {
            if (r == 1) {
                m_grid.setObjectVisible(QStringLiteral("val_3_t"), true);
                m_grid.setObjectVisible(QStringLiteral("val_3"), true);
            }
            grid.setItem(row, 4, numberOrNull(shareOf(2)));
            if (r == 1)
                m_grid.setObjectText(QStringLiteral("val_3_t"), QStringLiteral(" % "));
        } else if (n == 3) {
            grid.setItem(row, 4, numberOrNull(camp(r, 3)));
            if (r == 1) {
                m_grid.setObjectVisible(QStringLiteral("val_4_t"), true);
                m_grid.setObjectVisible(QStringLiteral("val_4"), true);
            }
            grid.setItem(row, 5, numberOrNull(shareOf(2)));
            if (r == 1)
                m_grid.setObjectText(QStringLiteral("val_4_t"), QStringLiteral(" % "));
        } else if (atLeast(n, 4)) {
            // Every shown column holds its value; there is no room for a share column.
            for (int k = 3; k <= std::min(*n, maxColumns); ++k)
                grid.setItem(row, k + 1, numberOrNull(camp(r, k)));
        }
    }
    m_chart.setSeriesScaleType(0);
}
