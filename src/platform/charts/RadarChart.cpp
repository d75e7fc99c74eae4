// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/charts/RadarChart.h"

#include "platform/desktop/ProgramPath.h"

#include <QFileInfo>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The rim, the group arcs and the labels outside it need this much of the widget's half size.
constexpr double LabelRing = 1.15; // section labels, in outer radii
constexpr double GroupLabelRing = 1.26;
constexpr double ArcInner = 1.02;
constexpr double ArcOuter = 1.07;
constexpr double Extent = 1.32;
constexpr double CentreCircle = 0.04; // smallest centre circle, in outer radii

const QColor NoColor(0xc0, 0xc0, 0xc0);

// Angles in degrees, counter-clockwise from three o'clock, as QPainter takes them.
double startAngle(int index, int count)
{
    return 90.0 - 360.0 * index / count;
}

QPointF polar(const QPointF& centre, double radius, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    return centre + QPointF(radius * std::cos(radians), -radius * std::sin(radians));
}

QRectF circle(const QPointF& centre, double radius)
{
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

QColor withAlpha(QColor color, double percent)
{
    color.setAlphaF(static_cast<float>(std::clamp(percent, 0.0, 100.0) / 100.0));
    return color;
}

QPen linePen(const QColor& color, double width)
{
    QPen pen(color.isValid() ? color : NoColor, std::max(width, 1.0));
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QFont fontOf(const QString& family, double size, double scale)
{
    QFont font(family);
    font.setPixelSize(std::max(6, static_cast<int>(std::lround(size * scale))));
    return font;
}

QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}

void drawCentredText(QPainter& painter, const QPointF& at, const QString& text)
{
    const QFontMetricsF metrics(painter.font());
    const QRectF box(at.x() - metrics.horizontalAdvance(text) / 2 - 2, at.y() - metrics.height() / 2,
        metrics.horizontalAdvance(text) + 4, metrics.height());
    painter.drawText(box, Qt::AlignCenter, text);
}

} // namespace

RadarChart::RadarChart(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

RadarChart::~RadarChart() = default;

void RadarChart::navigate(const QString& moviePath)
{
    const QString movie = ProgramPath::resolve(moviePath);
    m_dataFile
        = movie.isEmpty() ? QString() : ProgramPath::resolve(QFileInfo(movie).path() + QStringLiteral("/data.xml"));
    m_chart = RadarChartData::fromFile(m_dataFile, &m_error);
    applyHoverCapStyle();
    update();
}

void RadarChart::applyHoverCapStyle()
{
    if (!m_chart.valid || !m_chart.hoverCapBg.isValid() || !m_chart.hoverCapBorder.isValid()) {
        setStyleSheet(QString());
        return;
    }
    setStyleSheet(QStringLiteral("QToolTip { background-color: %1; color: black; border: 1px solid %2; }")
                      .arg(m_chart.hoverCapBg.name(), m_chart.hoverCapBorder.name()));
}

QSize RadarChart::sizeHint() const
{
    return {456, 456};
}

RadarChart::Geometry RadarChart::chartGeometry() const
{
    Geometry g;
    const QRectF area = rect();
    g.centre = area.center();
    g.radius = std::max(0.0, std::min(area.width(), area.height()) / 2.0 / Extent);
    const double outer = m_chart.outerRadius > 0 ? m_chart.outerRadius : 300.0;
    g.scale = g.radius / outer;
    g.innerRadius = std::clamp(m_chart.innerRadius * g.scale, 0.0, g.radius);
    return g;
}

const RadarSection* RadarChart::section(int index, const RadarGroup** group) const
{
    if (index < 0)
        return nullptr;
    for (const RadarGroup& g : m_chart.groups) {
        if (index < g.sections.size()) {
            if (group)
                *group = &g;
            return &g.sections.at(index);
        }
        index -= static_cast<int>(g.sections.size());
    }
    return nullptr;
}

int RadarChart::sectionAt(const QPointF& pos) const
{
    const int count = m_chart.sectionCount();
    const Geometry g = chartGeometry();
    const QPointF d = pos - g.centre;
    if (count == 0 || std::hypot(d.x(), d.y()) > g.radius)
        return -1;
    const double degrees = std::atan2(-d.y(), d.x()) * 180.0 / std::numbers::pi;
    const double clockwiseFromTop = std::fmod(90.0 - degrees + 720.0, 360.0);
    return std::clamp(static_cast<int>(clockwiseFromTop / (360.0 / count)), 0, count - 1);
}

QPointF RadarChart::sectionPoint(int index, double fraction) const
{
    const int count = m_chart.sectionCount();
    const Geometry g = chartGeometry();
    if (index < 0 || index >= count)
        return g.centre;
    return polar(g.centre, g.radius * fraction, startAngle(index, count) - 180.0 / count);
}

QString RadarChart::hoverText(int index) const
{
    const RadarSection* s = section(index);
    if (!s || !m_chart.showHoverCap)
        return {};
    return s->label + m_chart.hoverCapSepChar + s->hoverCapText + m_chart.hoverCapSepChar + m_chart.numberPrefix
        + numberText(s->value) + m_chart.numberSuffix;
}

bool RadarChart::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = hoverText(sectionAt(help->pos()));
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        return true;
    }
    return QWidget::event(event);
}

void RadarChart::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_chart.valid) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    const RadarChartData& c = m_chart;
    painter.fillRect(rect(), c.bgColor.isValid() ? c.bgColor : QColor(Qt::white));

    const Geometry g = chartGeometry();
    const int count = c.sectionCount();
    const double step = count > 0 ? 360.0 / count : 0.0;

    // Canvas with its shadow.
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(c.canvasShadowColor.isValid() ? c.canvasShadowColor : NoColor, c.canvasShadowAlpha));
    painter.drawEllipse(circle(g.centre + QPointF(c.canvasShadowXOffset, c.canvasShadowYOffset) * g.scale, g.radius));
    painter.setBrush(c.canvasBgColor.isValid() ? c.canvasBgColor : QColor(Qt::white));
    painter.drawEllipse(circle(g.centre, g.radius));

    // Wedges.
    int index = 0;
    for (const RadarGroup& group : c.groups) {
        for (const RadarSection& s : group.sections) {
            const double r = g.innerRadius + (g.radius - g.innerRadius) * std::clamp(s.value / 100.0, 0.0, 1.0);
            const QColor color = s.color.isValid() ? s.color : group.color.isValid() ? group.color : NoColor;
            if (r > 0) {
                painter.setBrush(withAlpha(color, c.wedgeFillAlpha));
                if (count == 1)
                    painter.drawEllipse(circle(g.centre, r));
                else
                    painter.drawPie(circle(g.centre, r), static_cast<int>(std::lround(startAngle(index, count) * 16)),
                        static_cast<int>(std::lround(-step * 16)));
            }
            ++index;
        }
    }

    // Circular division lines between the centre and the rim.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(linePen(c.circularDivLinesColor, 1));
    for (int k = 1; k <= c.numCircularDivLines; ++k)
        painter.drawEllipse(
            circle(g.centre, g.innerRadius + (g.radius - g.innerRadius) * k / (c.numCircularDivLines + 1)));

    // Section and group division lines.
    if (count > 1) {
        painter.setPen(linePen(c.sectionDivLineColor, c.sectionDivLineThickness * g.scale));
        for (int i = 0; i < count; ++i)
            painter.drawLine(
                polar(g.centre, g.innerRadius, startAngle(i, count)), polar(g.centre, g.radius, startAngle(i, count)));
    }
    int nonEmptyGroups = 0;
    for (const RadarGroup& group : c.groups)
        nonEmptyGroups += group.sections.isEmpty() ? 0 : 1;
    if (nonEmptyGroups > 1) {
        painter.setPen(linePen(c.groupDivLineColor, c.groupDivLineThickness * g.scale));
        int first = 0;
        for (const RadarGroup& group : c.groups) {
            if (!group.sections.isEmpty())
                painter.drawLine(g.centre, polar(g.centre, g.radius * ArcOuter, startAngle(first, count)));
            first += static_cast<int>(group.sections.size());
        }
    }

    // Rim and centre circle.
    painter.setPen(linePen(c.canvasBorderColor, 1));
    painter.drawEllipse(circle(g.centre, g.radius));
    painter.setPen(linePen(c.centerCircleBorder, 1));
    painter.setBrush(c.centerCircleBg.isValid() ? c.centerCircleBg : QColor(Qt::white));
    const double centreRadius = std::max(g.innerRadius, g.radius * CentreCircle);
    painter.drawEllipse(circle(g.centre, centreRadius));
    if (!c.centerLabel.isEmpty()) {
        painter.setFont(fontOf(c.baseFont, c.baseFontSize, g.scale));
        painter.setPen(c.baseFontColor);
        drawCentredText(painter, g.centre, c.centerLabel);
    }

    // Group arcs and labels, section labels.
    painter.setBrush(Qt::NoBrush);
    const double arcRadius = g.radius * (ArcInner + ArcOuter) / 2;
    int first = 0;
    for (const RadarGroup& group : c.groups) {
        const int n = static_cast<int>(group.sections.size());
        if (n == 0)
            continue;
        QPen arcPen(group.color.isValid() ? group.color : NoColor, g.radius * (ArcOuter - ArcInner));
        arcPen.setCapStyle(Qt::FlatCap);
        painter.setPen(arcPen);
        if (n == count)
            painter.drawEllipse(circle(g.centre, arcRadius));
        else
            painter.drawArc(circle(g.centre, arcRadius), static_cast<int>(std::lround(startAngle(first, count) * 16)),
                static_cast<int>(std::lround(-step * n * 16)));

        if (c.showGroupLabels && !group.label.isEmpty()) {
            painter.setFont(fontOf(c.groupNameFont, c.groupNameFontSize, g.scale));
            painter.setPen(c.groupNameFontColor);
            drawCentredText(painter,
                polar(g.centre, g.radius * GroupLabelRing, startAngle(first, count) - step * n / 2), group.label);
        }
        if (c.showSectionLabels && group.showSectionLabels) {
            painter.setFont(fontOf(c.labelNameFont, c.labelNameFontSize, g.scale));
            painter.setPen(c.labelNameFontColor);
            for (int i = 0; i < n; ++i)
                drawCentredText(painter, polar(g.centre, g.radius * LabelRing, startAngle(first + i, count) - step / 2),
                    group.sections.at(i).label);
        }
        first += n;
    }
}
