// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/charts/GraphDescription.h"

#include <QList>
#include <QWidget>

#include <utility>

class CategoryStrip;
class GraphLegend;
class QAbstractAxis;
class QAbstractBarSeries;
class QChart;
class QChartView;
class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QValueAxis;
class ValueStrip;
class VerticalLabel;

/**
 * The chart control. Every call changes the plain description (description()); the Qt chart is
 * rebuilt from it when control returns to the event loop, or at once by updateChart().
 *
 * The title, the axis labels and the legend are drawn around the plot by widgets of their own
 * (objects "title", "valuesLabel", "categoryLabel", "legend") that wrap long texts onto further
 * lines, and the category texts are drawn under the plot by a strip of their own ("categories")
 * where texts too wide for their column stand upright, and the values axis' tick texts beside it by
 * a strip of their own ("values"), with as many ticks as the plot's height holds a line apart, so
 * that every text is drawn whole, also in a small chart; charts less than 220 pixels high write in
 * 7 points, others in 8.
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
    /** The legend as last built: its entries' texts and colours. */
    const GraphLegend& legend() const { return *m_legend; }
    /** The values axis' tick texts beside the plot as last built. */
    const ValueStrip& valueTexts() const { return *m_valueTexts; }
    /** The category texts under the plot as last built. */
    const CategoryStrip& categoryTexts() const { return *m_categoryTexts; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void changed();
    void rebuild();
    void replaceChart();
    void buildBars();
    void fillBars();
    void buildLines();
    void buildPie();
    void applyDesign();
    void fitTexts();
    void placeCategoryTexts();
    void placeValueTexts();
    void fitValueTicks(QValueAxis* axis, int lineHeight);
    bool hasValueAxis() const;
    QAbstractAxis* makeCategoryAxis(const QList<int>& order);

    GraphDescription m_description;
    QFrame* m_frame = nullptr;
    QLabel* m_titleLabel = nullptr;
    VerticalLabel* m_valuesLabel = nullptr;
    ValueStrip* m_valueTexts = nullptr;
    QChartView* m_view = nullptr;
    CategoryStrip* m_categoryTexts = nullptr;
    QLabel* m_categoryLabel = nullptr;
    GraphLegend* m_legend = nullptr;
    QVBoxLayout* m_layout = nullptr;
    QHBoxLayout* m_plotRow = nullptr;
    QChart* m_chart = nullptr;
    std::pair<double, double> m_valueRange{0.0, 1.0};
    // The new chart's bars and the values of their sets, in the sets' order, added once the chart
    // is laid out.
    QAbstractBarSeries* m_pendingBars = nullptr;
    QList<QList<double>> m_pendingValues;
    int m_valueTicks = 0;
    QStringList m_shownCategories;
    bool m_dirty = true;
    bool m_scheduled = false;
};
