// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Graph.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

QFont chartFont(bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    font.setBold(bold);
    return font;
}

// Categories of equal text stay apart on a category axis only when their texts differ, so each
// repeat gets zero-width spaces appended; an empty text gets one too, as the axis drops empty texts.
QStringList distinctTexts(const QStringList& texts)
{
    QStringList result;
    for (const QString& text : texts) {
        QString shown = text.isEmpty() ? QString(QChar(0x200B)) : text;
        while (result.contains(shown))
            shown += QChar(0x200B);
        result << shown;
    }
    return result;
}

// Lowest and highest drawn value, including 0 so that columns rise from the axis.
std::pair<double, double> valueRange(const QList<QList<double>>& rows)
{
    double low = 0;
    double high = 0;
    for (const QList<double>& row : rows) {
        for (double v : row) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    if (low == high)
        high = low + 1;
    return {low, high};
}

// Ticks with as many decimals as the step between them needs (at most six), none for whole steps.
void fitLabelFormat(QValueAxis* axis)
{
    const double step = (axis->max() - axis->min()) / double(std::max(1, axis->tickCount() - 1));
    int decimals = 0;
    double scaled = step;
    while (decimals < 6 && std::abs(scaled - std::round(scaled)) > 1e-9 * std::max(1.0, std::abs(scaled))) {
        ++decimals;
        scaled *= 10;
    }
    axis->setLabelFormat(QStringLiteral("%.") + QString::number(decimals) + QLatin1Char('f'));
}

} // namespace

Graph::Graph(QWidget* parent)
    : QWidget(parent)
    , m_view(new QChartView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFocusPolicy(Qt::NoFocus);
    rebuild();
}

Graph::~Graph() = default;

void Graph::setGraphType(int type)
{
    m_description.graphType = type;
    changed();
}

void Graph::setTitle(const QString& title)
{
    m_description.title = title;
    changed();
}

void Graph::setCategoryLabel(const QString& label)
{
    m_description.categoryLabel = label;
    changed();
}

void Graph::setValuesLabel(const QString& label)
{
    m_description.valuesLabel = label;
    changed();
}

void Graph::setSeriesScaleType(int scaleType)
{
    m_description.seriesScaleType = scaleType;
}

int Graph::insertSeries(const QString& name, int position)
{
    const int number = m_description.insertSeries(name, position);
    changed();
    return number;
}

int Graph::insertCategory(const QVariant& value, int position)
{
    const int number = m_description.insertCategory(value, position);
    changed();
    return number;
}

int Graph::insertData(int series, int point, const QVariant& value, const QVariant& category)
{
    const int number = m_description.insertData(series, point, value, category);
    if (number > 0)
        changed();
    return number;
}

int Graph::insertData(int series, int point, const QVariant& value)
{
    const int number = m_description.insertData(series, point, value);
    if (number > 0)
        changed();
    return number;
}

void Graph::reset()
{
    m_description.reset();
    changed();
}

int Graph::setSeriesStyle(const QString& name, const QColor& colour)
{
    const int result = m_description.setSeriesStyle(name, colour);
    if (result > 0)
        changed();
    return result;
}

int Graph::setSeriesStyle(const QString& name, int colourType, const QColor& colour)
{
    return colourType == 0 ? setSeriesStyle(name, colour) : -1;
}

void Graph::setDecimalSeparator(QChar separator)
{
    m_description.decimalSeparator = separator;
    for (GraphCategory& category : m_description.categories)
        category.text = m_description.categoryText(category.value);
    changed();
}

void Graph::setLegend(int code)
{
    m_description.legend = code;
    changed();
}

void Graph::setCategorySort(GraphSort sort)
{
    m_description.categorySort = sort;
    changed();
}

void Graph::setSeriesSort(GraphSort sort)
{
    m_description.seriesSort = sort;
    changed();
}

void Graph::setValueGridDotted(bool dotted)
{
    m_description.valueGridDotted = dotted;
    changed();
}

void Graph::setBackColour(const QColor& colour)
{
    m_description.backColour = colour;
    changed();
}

void Graph::updateChart()
{
    if (m_dirty)
        rebuild();
}

void Graph::showEvent(QShowEvent* event)
{
    updateChart();
    QWidget::showEvent(event);
}

void Graph::changed()
{
    m_dirty = true;
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_scheduled = false;
            updateChart();
        },
        Qt::QueuedConnection);
}

void Graph::rebuild()
{
    m_dirty = false;
    // A new Qt chart each time: the items of the old one go at once, not later from the event
    // loop, so nothing of an earlier chart can show in this one.
    QChart* old = m_chart;
    m_chart = new QChart;
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->setTitleFont(chartFont(true));
    m_chart->legend()->setFont(chartFont());
    m_chart->setLocalizeNumbers(true);
    m_view->setChart(m_chart);
    delete old;

    const QString title = GraphDescription::shownText(m_description.title);
    m_chart->setTitle(title);
    setAccessibleName(title);
    if (m_description.backColour.isValid())
        m_chart->setBackgroundBrush(m_description.backColour);
    else
        m_chart->setBackgroundBrush(palette().base());
    m_chart->setLocale(
        m_description.decimalSeparator == QLatin1Char(',') ? QLocale(QLocale::Catalan, QLocale::Spain) : QLocale::c());
    QLocale locale = m_chart->locale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    m_chart->setLocale(locale);

    if (m_description.graphType == GraphType::Pie)
        buildPie();
    else if (m_description.graphType == GraphType::Line)
        buildLines();
    else
        buildBars();
    applyDesign();
    // The chart lays out its title, legend and plot when its layout request arrives; that is
    // done here, so a picture taken right after this shows the finished chart.
    QCoreApplication::sendPostedEvents(m_chart, QEvent::LayoutRequest);
    if (QGraphicsLayout* chartLayout = m_chart->layout())
        chartLayout->activate();
}

QStringList Graph::shownCategoryTexts(const QList<int>& order) const
{
    QStringList texts;
    for (int index : order)
        texts << m_description.categories.at(index).text;
    return distinctTexts(texts);
}

void Graph::buildBars()
{
    const QList<int> categoryOrder = m_description.categoryOrder();
    const bool stacked = m_description.graphType == GraphType::StackedColumn;
    QAbstractBarSeries* bars = stacked ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                                       : static_cast<QAbstractBarSeries*>(new QBarSeries);
    QList<QList<double>> rows;
    for (int seriesIndex : m_description.seriesOrder()) {
        const GraphSeries& series = m_description.series.at(seriesIndex);
        auto* set = new QBarSet(series.name);
        QList<double> values;
        for (int categoryIndex : categoryOrder) {
            const GraphPoint& point = series.points.at(categoryIndex);
            values << (point.exists && point.value ? *point.value : 0.0);
        }
        set->append(values);
        if (series.colour.isValid()) {
            set->setColor(series.colour);
            set->setBorderColor(series.colour);
        }
        bars->append(set);
        rows << values;
    }
    m_chart->addSeries(bars);

    // A stacked chart's range runs over the sums of the positive and of the negative values.
    if (stacked && !rows.isEmpty()) {
        QList<double> highs(categoryOrder.size(), 0.0);
        QList<double> lows(categoryOrder.size(), 0.0);
        for (const QList<double>& row : rows) {
            for (qsizetype i = 0; i < row.size(); ++i)
                (row.at(i) > 0 ? highs : lows)[i] += row.at(i);
        }
        rows = {highs, lows};
    }

    auto* categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(shownCategoryTexts(categoryOrder));
    auto* valueAxis = new QValueAxis;
    const auto [low, high] = valueRange(rows);
    valueAxis->setRange(low, high);
    valueAxis->applyNiceNumbers();
    fitLabelFormat(valueAxis);
    m_chart->addAxis(categoryAxis, Qt::AlignBottom);
    m_chart->addAxis(valueAxis, Qt::AlignLeft);
    bars->attachAxis(categoryAxis);
    bars->attachAxis(valueAxis);
}

void Graph::buildLines()
{
    const QList<int> categoryOrder = m_description.categoryOrder();
    auto* categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(shownCategoryTexts(categoryOrder));
    auto* valueAxis = new QValueAxis;
    m_chart->addAxis(categoryAxis, Qt::AlignBottom);
    m_chart->addAxis(valueAxis, Qt::AlignLeft);

    QList<QList<double>> rows;
    for (int seriesIndex : m_description.seriesOrder()) {
        const GraphSeries& series = m_description.series.at(seriesIndex);
        auto* line = new QLineSeries;
        line->setName(series.name);
        QList<double> values;
        for (qsizetype x = 0; x < categoryOrder.size(); ++x) {
            const GraphPoint& point = series.points.at(categoryOrder.at(x));
            if (point.exists && point.value) {
                line->append(double(x), *point.value);
                values << *point.value;
            }
        }
        line->setPointsVisible(true);
        if (series.colour.isValid())
            line->setColor(series.colour);
        m_chart->addSeries(line);
        line->attachAxis(categoryAxis);
        line->attachAxis(valueAxis);
        rows << values;
    }
    const auto [low, high] = valueRange(rows);
    valueAxis->setRange(low, high);
    valueAxis->applyNiceNumbers();
    fitLabelFormat(valueAxis);
}

void Graph::buildPie()
{
    const QList<int> categoryOrder = m_description.categoryOrder();
    const QList<int> seriesOrder = m_description.seriesOrder();
    const double outer = 0.75;
    const double ring = seriesOrder.isEmpty() ? outer : outer / double(seriesOrder.size());
    for (qsizetype i = 0; i < seriesOrder.size(); ++i) {
        const int seriesIndex = seriesOrder.at(i);
        const GraphSeries& series = m_description.series.at(seriesIndex);
        auto* pie = new QPieSeries;
        pie->setName(series.name);
        pie->setHoleSize(ring * double(i));
        pie->setPieSize(ring * double(i + 1));
        for (int categoryIndex : categoryOrder) {
            const QString label = m_description.pieLabel(seriesIndex, categoryIndex);
            if (label.isEmpty())
                continue;
            QPieSlice* slice = pie->append(label, *series.points.at(categoryIndex).value);
            slice->setLabelVisible(true);
            slice->setLabelFont(chartFont());
            if (series.colour.isValid())
                slice->setColor(series.colour);
        }
        m_chart->addSeries(pie);
        // The legend names the slices by category, the labels carry the shares.
        const QList<QLegendMarker*> markers = m_chart->legend()->markers(pie);
        qsizetype marker = 0;
        for (int categoryIndex : categoryOrder) {
            if (m_description.pieLabel(seriesIndex, categoryIndex).isEmpty())
                continue;
            if (marker < markers.size())
                markers.at(marker++)->setLabel(m_description.categories.at(categoryIndex).text);
        }
    }
}

void Graph::applyDesign()
{
    QLegend* legend = m_chart->legend();
    legend->setFont(chartFont());
    switch (m_description.legend) {
    case 0:
        break;
    case 1:
        legend->setAlignment(Qt::AlignTop);
        break;
    case 2:
        legend->setAlignment(Qt::AlignLeft);
        break;
    case 3:
        legend->setAlignment(Qt::AlignRight);
        break;
    default:
        legend->setAlignment(Qt::AlignBottom);
        break;
    }
    legend->setVisible(m_description.legend != 0);

    for (QAbstractAxis* axis : m_chart->axes()) {
        const bool values = axis->orientation() == Qt::Vertical;
        axis->setLabelsFont(chartFont());
        axis->setTitleFont(chartFont());
        axis->setTitleText(
            GraphDescription::shownText(values ? m_description.valuesLabel : m_description.categoryLabel));
        axis->setMinorGridLineVisible(false);
        axis->setGridLineVisible(values && m_description.valueGridDotted);
        if (values) {
            QPen pen = axis->gridLinePen();
            pen.setStyle(Qt::DotLine);
            axis->setGridLinePen(pen);
        }
    }
}
