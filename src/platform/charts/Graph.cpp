// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/charts/Graph.h"

#include "platform/charts/GraphParts.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QLabel>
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

// Marks the later runs of a line broken by missing points.
constexpr const char* continuedRun = "vekContinuedRun";

// Charts less than this many pixels high write smaller.
constexpr int smallChartHeight = 220;

QFont chartFont(bool bold = false, bool small = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(small ? 7 : 8);
    font.setBold(bold);
    return font;
}

QLabel* wrappedLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    label->hide();
    return label;
}

void showText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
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

// Decimals of the ticks: as many as the step between them needs (at most six), none for whole steps.
int tickDecimals(const QValueAxis* axis)
{
    const double step = (axis->max() - axis->min()) / double(std::max(1, axis->tickCount() - 1));
    int decimals = 0;
    double scaled = step;
    while (decimals < 6 && std::abs(scaled - std::round(scaled)) > 1e-9 * std::max(1.0, std::abs(scaled))) {
        ++decimals;
        scaled *= 10;
    }
    return decimals;
}

} // namespace

Graph::Graph(QWidget* parent)
    : QWidget(parent)
    , m_frame(new QFrame(this))
    , m_titleLabel(wrappedLabel(m_frame, "title"))
    , m_valuesLabel(new VerticalLabel(m_frame))
    , m_valueTexts(new ValueStrip(m_frame))
    , m_categoryTexts(new CategoryStrip(m_frame))
    , m_categoryLabel(wrappedLabel(m_frame, "categoryLabel"))
    , m_legend(new GraphLegend(m_frame))
{
    // The view is built with our chart and owns it from then on: a view built without one makes
    // a chart of its own, which setChart() would then abandon, not delete.
    m_chart = new QChart;
    m_view = new QChartView(m_chart, m_frame);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_frame);
    m_frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_frame->setAutoFillBackground(true);

    // The chart's own title, axis titles, tick texts and legend cut long texts short with "...", so they are
    // drawn around the plot by labels that wrap instead.
    m_valuesLabel->setObjectName(QStringLiteral("valuesLabel"));
    m_legend->setObjectName(QStringLiteral("legend"));
    m_layout = new QVBoxLayout(m_frame);
    m_layout->setContentsMargins(3, 2, 3, 2);
    m_layout->setSpacing(1);
    m_plotRow = new QHBoxLayout;
    m_plotRow->setSpacing(0);
    m_plotRow->addWidget(m_valuesLabel);
    m_plotRow->addWidget(m_valueTexts);
    m_valueTexts->setObjectName(QStringLiteral("values"));
    auto* plotColumn = new QVBoxLayout;
    plotColumn->setSpacing(0);
    plotColumn->addWidget(m_view, 1);
    plotColumn->addWidget(m_categoryTexts);
    m_plotRow->addLayout(plotColumn, 1);
    m_categoryTexts->setObjectName(QStringLiteral("categories"));
    m_layout->addWidget(m_titleLabel);
    m_layout->addLayout(m_plotRow, 1);
    m_layout->addWidget(m_categoryLabel);
    m_layout->addWidget(m_legend);

    m_view->setFrameStyle(QFrame::NoFrame);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setMinimumSize(10, 10);
    m_view->installEventFilter(this);
    // The chart draws the same in an active window as in an inactive one, but its scene would
    // repaint every item when the window is activated or deactivated (as it is right after it is
    // first shown): the plot is kept out of the window's activation.
    m_view->viewport()->installEventFilter(this);
    m_view->setStyleSheet(QStringLiteral("background: transparent"));
    // The first drawing waits for the first show or return to the event loop: a window sets its
    // chart's design and data right after building it, and each drawing is a whole new Qt chart.
    changed();
}

void Graph::replaceChart()
{
    // A new Qt chart for every drawing: the items of the old one go at once, where removing its
    // series and axes would leave them on screen until the event loop deletes them.
    QChart* old = m_chart;
    m_chart = new QChart;
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->setTitleFont(chartFont(true));
    m_chart->legend()->setFont(chartFont());
    m_chart->legend()->setVisible(false);
    m_chart->setLocalizeNumbers(true);
    m_chart->setBackgroundRoundness(0);
    m_chart->setMargins(QMargins(2, 2, 2, 2));
    m_chart->layout()->setContentsMargins(0, 0, 0, 0);
    m_view->setChart(m_chart);
    connect(m_chart, &QChart::plotAreaChanged, this, &Graph::placeCategoryTexts);
    delete old;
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
    m_description.categoryTextsChanged();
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
    m_shownCategories.clear();
    m_pendingBars = nullptr;
    m_pendingValues.clear();
    // The texts around the plot come and go below; the frame is laid out once they all stand,
    // not at each of them (every layout resizes the chart and lays out its axes again).
    m_layout->setEnabled(false);
    replaceChart();

    const QString title = GraphDescription::shownText(m_description.title);
    showText(m_titleLabel, title);
    setAccessibleName(title);
    const QColor background = m_description.backColour.isValid() ? m_description.backColour : palette().base().color();
    m_chart->setBackgroundBrush(background);
    QPalette framePalette = m_frame->palette();
    framePalette.setColor(QPalette::Window, background);
    framePalette.setColor(QPalette::WindowText, palette().color(QPalette::Text));
    m_frame->setPalette(framePalette);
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
    // The texts around the plot and the chart itself are laid out now rather than when their
    // layout requests arrive, so a picture taken right after this shows the finished chart.
    m_layout->setEnabled(true);
    m_layout->invalidate();
    m_layout->activate();
    QCoreApplication::sendPostedEvents(m_chart, QEvent::LayoutRequest);
    m_chart->layout()->activate();
    placeCategoryTexts();
    // The columns come last, once the axes and the texts around the plot have their places:
    // every change before this would lay out each column again.
    fillBars();
}

void Graph::fillBars()
{
    if (!m_pendingBars)
        return;
    // Each set's values added on their own would lay out all columns so far once per set: the
    // sets are replaced at once by filled ones in the look the chart gave them.
    const QList<QBarSet*> drawn = m_pendingBars->barSets();
    QList<QBarSet*> filled;
    for (qsizetype i = 0; i < drawn.size() && i < m_pendingValues.size(); ++i) {
        const QBarSet* set = drawn.at(i);
        auto* copy = new QBarSet(set->label());
        copy->setPen(set->pen());
        copy->setBrush(set->brush());
        copy->setLabelBrush(set->labelBrush());
        copy->setLabelFont(set->labelFont());
        copy->append(m_pendingValues.at(i));
        filled << copy;
    }
    m_pendingBars->clear();
    m_pendingBars->append(filled);
    m_pendingBars = nullptr;
    m_pendingValues.clear();
}

QAbstractAxis* Graph::makeCategoryAxis(const QList<int>& order)
{
    // The category texts are drawn by the strip under the plot; the axis only places the columns
    // at 0, 1, 2 ..., so it never measures a thousand texts it does not draw.
    m_shownCategories.clear();
    for (int index : order)
        m_shownCategories << m_description.categories.at(index).text;
    auto* axis = new QValueAxis;
    axis->setRange(-0.5, std::max<double>(0.5, double(order.size()) - 0.5));
    axis->setTickCount(2);
    axis->setLabelsVisible(false);
    return axis;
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
        m_pendingValues.append(values);
        if (series.colour.isValid()) {
            set->setColor(series.colour);
            set->setBorderColor(series.colour);
        }
        bars->append(set);
        rows << values;
    }
    m_chart->addSeries(bars);
    m_pendingBars = bars;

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

    QAbstractAxis* categoryAxis = makeCategoryAxis(categoryOrder);
    auto* valueAxis = new QValueAxis;
    m_valueRange = valueRange(rows);
    m_valueTicks = 0;
    m_chart->addAxis(categoryAxis, Qt::AlignBottom);
    m_chart->addAxis(valueAxis, Qt::AlignLeft);
    bars->attachAxis(categoryAxis);
    bars->attachAxis(valueAxis);
}

void Graph::buildLines()
{
    const QList<int> categoryOrder = m_description.categoryOrder();
    QAbstractAxis* categoryAxis = makeCategoryAxis(categoryOrder);
    auto* valueAxis = new QValueAxis;
    m_chart->addAxis(categoryAxis, Qt::AlignBottom);
    m_chart->addAxis(valueAxis, Qt::AlignLeft);

    // A missing or null point breaks the line: each run of points between them is a line of its
    // own. The first run of every series comes first, so that the chart's theme colours the series
    // as it would without breaks; the later runs take their series' colour and have no legend entry.
    QList<QList<double>> rows;
    QList<QList<QLineSeries*>> continued;
    for (int seriesIndex : m_description.seriesOrder()) {
        const GraphSeries& series = m_description.series.at(seriesIndex);
        QList<QLineSeries*> runs{new QLineSeries};
        QList<double> values;
        for (qsizetype x = 0; x < categoryOrder.size(); ++x) {
            const GraphPoint& point = series.points.at(categoryOrder.at(x));
            if (!point.exists || !point.value) {
                if (runs.last()->count() > 0)
                    runs.append(new QLineSeries);
                continue;
            }
            runs.last()->append(double(x), *point.value);
            values << *point.value;
        }
        if (runs.size() > 1 && runs.last()->count() == 0)
            delete runs.takeLast();
        for (QLineSeries* line : runs) {
            line->setName(series.name);
            line->setPointsVisible(true);
            if (series.colour.isValid())
                line->setColor(series.colour);
        }
        QLineSeries* first = runs.takeFirst();
        m_chart->addSeries(first);
        first->attachAxis(categoryAxis);
        first->attachAxis(valueAxis);
        continued << runs;
        rows << values;
    }
    const QList<QAbstractSeries*> firsts = m_chart->series();
    for (qsizetype i = 0; i < continued.size() && i < firsts.size(); ++i) {
        const QColor colour = static_cast<QLineSeries*>(firsts.at(i))->color();
        for (QLineSeries* line : continued.at(i)) {
            line->setColor(colour);
            line->setProperty(continuedRun, true);
            m_chart->addSeries(line);
            line->attachAxis(categoryAxis);
            line->attachAxis(valueAxis);
        }
    }
    m_valueRange = valueRange(rows);
    m_valueTicks = 0;
}

void Graph::buildPie()
{
    const QList<int> categoryOrder = m_description.categoryOrder();
    const QList<int> seriesOrder = m_description.seriesOrder();
    // A small pie leaves room around it for the slices' labels.
    const bool small = height() > 0 && height() < smallChartHeight;
    const double outer = small ? 0.55 : 0.75;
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
            if (small)
                slice->setLabelArmLengthFactor(0.08);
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
    switch (m_description.legend) {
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
    legend->setVisible(false);

    // The legend's entries in the chart's order, in the colours the chart drew.
    QList<GraphLegend::Entry> entries;
    for (QAbstractSeries* series : m_chart->series()) {
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
            for (QBarSet* set : bars->barSets())
                entries.append({set->color(), set->label()});
        } else if (auto* line = qobject_cast<QLineSeries*>(series)) {
            if (!line->property(continuedRun).toBool())
                entries.append({line->color(), line->name()});
        } else if (auto* pie = qobject_cast<QPieSeries*>(series)) {
            const QList<QLegendMarker*> markers = legend->markers(pie);
            const QList<QPieSlice*> slices = pie->slices();
            for (qsizetype i = 0; i < slices.size(); ++i)
                entries.append({slices.at(i)->color(), i < markers.size() ? markers.at(i)->label() : QString()});
        }
    }
    m_legend->setEntries(entries);
    m_layout->removeWidget(m_legend);
    m_plotRow->removeWidget(m_legend);
    switch (m_description.legend) {
    case 1:
        m_layout->insertWidget(1, m_legend);
        break;
    case 2:
        m_plotRow->insertWidget(0, m_legend);
        break;
    case 3:
        m_plotRow->addWidget(m_legend);
        break;
    default:
        m_layout->addWidget(m_legend);
        break;
    }
    m_legend->setVisible(m_description.legend != 0 && !entries.isEmpty());

    const bool hasAxes = !m_chart->axes().isEmpty();
    m_valuesLabel->setText(hasAxes ? GraphDescription::shownText(m_description.valuesLabel) : QString());
    m_valuesLabel->setVisible(!m_valuesLabel->text().isEmpty());
    showText(m_categoryLabel, hasAxes ? GraphDescription::shownText(m_description.categoryLabel) : QString());
    QStringList categoryTexts;
    if (hasAxes) {
        categoryTexts = m_shownCategories;
    }
    m_categoryTexts->setTexts(categoryTexts);
    m_categoryTexts->setVisible(!categoryTexts.isEmpty());
    for (QAbstractAxis* axis : m_chart->axes()) {
        const bool values = axis->orientation() == Qt::Vertical;
        axis->setTitleVisible(false);
        axis->setMinorGridLineVisible(false);
        axis->setGridLineVisible(values && m_description.valueGridDotted);
        if (values) {
            QPen pen = axis->gridLinePen();
            pen.setStyle(Qt::DotLine);
            axis->setGridLinePen(pen);
        }
    }
    fitTexts();
}

void Graph::fitTexts()
{
    const bool small = height() > 0 && height() < smallChartHeight;
    const QFont font = chartFont(false, small);
    // Fonts are set only when they change: each change lays the whole plot out again.
    auto setFont = [&font](QWidget* widget) {
        if (widget->font() != font)
            widget->setFont(font);
    };
    const QFont titleFont = chartFont(true, small);
    if (m_titleLabel->font() != titleFont)
        m_titleLabel->setFont(titleFont);
    setFont(m_categoryLabel);
    setFont(m_valuesLabel);
    setFont(m_legend);
    setFont(m_categoryTexts);
    if (m_chart->legend()->font() != font)
        m_chart->legend()->setFont(font);
    for (QAbstractSeries* series : m_chart->series()) {
        if (auto* pie = qobject_cast<QPieSeries*>(series)) {
            for (QPieSlice* slice : pie->slices()) {
                if (slice->labelFont() != font)
                    slice->setLabelFont(font);
            }
        }
    }
    for (QAbstractAxis* axis : m_chart->axes()) {
        if (axis->labelsFont() != font)
            axis->setLabelsFont(font);
        auto* values = qobject_cast<QValueAxis*>(axis);
        if (values && axis->orientation() == Qt::Vertical)
            fitValueTicks(values, QFontMetrics(font).height());
    }
    setFont(m_valueTexts);
    m_valueTexts->setVisible(hasValueAxis());
    placeCategoryTexts();
    m_valuesLabel->fitToHeight(m_view->height());
    if (m_description.legend == 2 || m_description.legend == 3)
        m_legend->setMaximumWidth(std::max(40, width() * 35 / 100));
    else
        m_legend->setMaximumWidth(QWIDGETSIZE_MAX);
}

bool Graph::hasValueAxis() const
{
    return !m_chart->axes(Qt::Vertical).isEmpty();
}

void Graph::fitValueTicks(QValueAxis* axis, int lineHeight)
{
    // The tick texts are drawn by the strip beside the plot, whole; the plot leaves half a line
    // above and below it for the top and bottom texts.
    axis->setLabelsVisible(false);
    const int half = lineHeight / 2 + 1;
    if (m_chart->margins().top() != half)
        m_chart->setMargins(QMargins(2, half, 2, half));
    // As many divisions as the plot's height holds a line apart, at most five: nice numbers may
    // add a division, and then fewer are asked for.
    const int plotHeight = std::max(1, m_view->height() - 2 * half);
    int wanted = std::clamp((plotHeight - lineHeight) / (3 * lineHeight) + 1, 2, 5);
    if (wanted == m_valueTicks)
        return;
    m_valueTicks = wanted;
    for (;; --wanted) {
        axis->setTickCount(wanted);
        axis->setRange(m_valueRange.first, m_valueRange.second);
        axis->applyNiceNumbers();
        if (plotHeight / std::max(1, axis->tickCount() - 1) > lineHeight + 1)
            return;
        if (wanted == 2)
            break;
    }
    // Not even the nice numbers' fewest ticks fit: the lowest and highest values alone.
    axis->setTickCount(2);
    axis->setRange(m_valueRange.first, m_valueRange.second);
}

void Graph::placeCategoryTexts()
{
    const QRectF plot = m_chart->plotArea();
    const QPoint left = m_view->mapFromScene(m_chart->mapToScene(plot.topLeft()));
    const QPoint right = m_view->mapFromScene(m_chart->mapToScene(plot.topRight()));
    m_categoryTexts->setSpan(left.x(), std::max(1, right.x() - left.x()));
    placeValueTexts();
}

void Graph::placeValueTexts()
{
    const QList<QAbstractAxis*> vertical = m_chart->axes(Qt::Vertical);
    auto* axis = vertical.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(vertical.first());
    if (!axis || axis->tickCount() < 2 || axis->max() <= axis->min()) {
        m_valueTexts->setTicks({});
        return;
    }
    const QRectF plot = m_chart->plotArea();
    const int top
        = m_valueTexts
              ->mapFrom(m_frame, m_view->mapTo(m_frame, m_view->mapFromScene(m_chart->mapToScene(plot.topLeft()))))
              .y();
    const double height = plot.height();
    const int decimals = tickDecimals(axis);
    const double scale = std::pow(10.0, decimals);
    QList<ValueStrip::Tick> ticks;
    const int count = axis->tickCount();
    for (int i = 0; i < count; ++i) {
        const double share = double(i) / double(count - 1);
        double value = std::round((axis->max() - share * (axis->max() - axis->min())) * scale) / scale;
        if (value == 0)
            value = 0; // no "-0"
        ticks.append({m_description.numberText(value), top + int(std::lround(share * height))});
    }
    m_valueTexts->setTicks(ticks);
}

bool Graph::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::Resize)
        fitTexts();
    if (watched == m_view->viewport()
        && (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate))
        return true;
    return QWidget::eventFilter(watched, event);
}
