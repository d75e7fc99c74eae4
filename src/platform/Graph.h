// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/GraphDescription.h"

#include <QWidget>

class QChart;
class QChartView;

/**
 * The chart control. Every call changes the plain description (description()); the Qt chart is
 * rebuilt from it when control returns to the event loop, or at once by updateChart().
 *
 * A new chart carries the common design: Arial texts (bold title), legend at the bottom, lowered
 * border, series and categories sorted ascending, no grid lines, title and axis labels "(None)"
 * (drawn as no text). Types 6 and 14 draw columns, 9 stacked columns, 11 lines, 12 a pie (one
 * ring per series); other codes draw columns. A missing or null point draws nothing (a zero-height
 * column, a gap in the line, no slice).
 */
class Graph : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Graph)

public:
    explicit Graph(QWidget* parent = nullptr);
    ~Graph() override;

    /** GraphType = code (6 column, 9 stacked column, 11 line, 12 pie, 14 design). */
    void setGraphType(int type);
    /** GraphType: the code last set. */
    int graphType() const { return m_description.graphType; }
    /** Title = text; "(None)" shows no title. */
    void setTitle(const QString& title);
    /** Title: the text last set. */
    QString title() const { return m_description.title; }
    /** Category.Label = text. */
    void setCategoryLabel(const QString& label);
    /** Values.Label = text. */
    void setValuesLabel(const QString& label);
    /** Series.ScaleType = code; kept in the description, it changes nothing drawn. */
    void setSeriesScaleType(int scaleType);

    /** InsertSeries(name, position): returns the new series' number (1-based). */
    int insertSeries(const QString& name, int position = 0);
    /** InsertCategory(value, position): returns the new category's number. */
    int insertCategory(const QVariant& value, int position = 0);
    /** InsertData(series, point, value, category): returns the category's number, -1 when ignored. */
    int insertData(int series, int point, const QVariant& value, const QVariant& category);
    /** InsertData(series, point, value): into existing category `point`; returns point, -1 when ignored. */
    int insertData(int series, int point, const QVariant& value);
    /** Reset: removes every series, category and point; type, texts and design stay. */
    void reset();
    /** SetSeriesStyle(name, colour): returns 1, or -1 when no series has that name. */
    int setSeriesStyle(const QString& name, const QColor& colour);
    /** SetSeriesStyle(name, colour type, colour): type 0 (the fill colour) only; -1 for others. */
    int setSeriesStyle(const QString& name, int colourType, const QColor& colour);

    /** Decimal separator of shown numbers; the edition's separator by default. */
    void setDecimalSeparator(QChar separator);

    /** Design: legend position code (0 none, 1 top, 2 left, 3 right, 4 bottom). */
    void setLegend(int code);
    /** Design: category order. */
    void setCategorySort(GraphSort sort);
    /** Design: series order. */
    void setSeriesSort(GraphSort sort);
    /** Design: dotted value-axis grid lines (the indicator detail's chart). */
    void setValueGridDotted(bool dotted);
    /** Design: background colour; invalid for the default. */
    void setBackColour(const QColor& colour);

    /** What the chart shows, as a plain description. */
    const GraphDescription& description() const { return m_description; }

    /**
     * Rebuilds the Qt chart from the description now, if it changed since it was last drawn, and
     * lays it out at once: a grab right after this shows the finished chart.
     */
    void updateChart();
    /** The Qt chart as last built; each rebuild replaces it with a new one. */
    QChart* chart() const { return m_chart; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void changed();
    void rebuild();
    void buildBars();
    void buildLines();
    void buildPie();
    void applyDesign();
    QStringList shownCategoryTexts(const QList<int>& order) const;

    GraphDescription m_description;
    QChartView* m_view = nullptr;
    QChart* m_chart = nullptr;
    bool m_dirty = true;
    bool m_scheduled = false;
};
