// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/DrawingControl.h"

#include "platform/controls/Color.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

DrawingControl::DrawingControl(QWidget* window)
    : QObject(window)
    , m_lineColor(Color::WindowText)
{
}

DrawingControl::~DrawingControl() = default;

void DrawingControl::setVisible(bool visible)
{
    m_visible = visible;
    changed();
}

void DrawingControl::setLineColor(long colour)
{
    m_lineColor = colour;
    changed();
}

void DrawingControl::setLineThickness(int units)
{
    m_lineThickness = units;
    changed();
}

void DrawingControl::setLineStyle(LineStyle style)
{
    m_lineStyle = style;
    changed();
}

void DrawingControl::changed()
{
    if (auto* window = qobject_cast<QWidget*>(parent()))
        window->update();
}

int DrawingControl::penWidth() const
{
    if (m_lineStyle == LineStyle::Transparent || Color::isTransparent(m_lineColor))
        return 0;
    return std::max(1, (m_lineThickness + 2) / 4);
}

QPen DrawingControl::pen() const
{
    const int width = penWidth();
    if (width == 0)
        return QPen(Qt::NoPen);
    QPen pen(Color::toQColor(m_lineColor), width);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    switch (m_lineStyle) {
    case LineStyle::Dash:
        pen.setStyle(Qt::DashLine);
        break;
    case LineStyle::Dot:
        pen.setStyle(Qt::DotLine);
        break;
    case LineStyle::DashDot:
        pen.setStyle(Qt::DashDotLine);
        break;
    case LineStyle::DashDotDot:
        pen.setStyle(Qt::DashDotDotLine);
        break;
    case LineStyle::Continuous:
    case LineStyle::Transparent:
        break;
    }
    return pen;
}

void DrawingControl::paintAll(QWidget& host, QPainter& painter)
{
    for (QObject* child : host.children()) {
        const auto* drawing = qobject_cast<const DrawingControl*>(child);
        if (!drawing || !drawing->isVisible())
            continue;
        painter.save();
        drawing->paint(painter);
        painter.restore();
    }
}
