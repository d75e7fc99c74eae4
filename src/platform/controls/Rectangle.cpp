// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Rectangle.h"

#include "platform/controls/Color.h"
#include "platform/controls/units.h"

#include <QPainter>

Rectangle::Rectangle(QWidget* window)
    : DrawingControl(window)
    , m_fillColor(Color::WindowBackground)
{
}

Rectangle::~Rectangle() = default;

void Rectangle::place(int x, int y, int width, int height)
{
    m_rect = unitRect(x, y, width, height);
    changed();
}

void Rectangle::setFillColor(long colour)
{
    m_fillColor = colour;
    changed();
}

void Rectangle::paint(QPainter& painter) const
{
    if (m_rect.isEmpty())
        return;
    if (!Color::isTransparent(m_fillColor))
        painter.fillRect(m_rect, Color::toQColor(m_fillColor));
    const int width = penWidth();
    if (width == 0)
        return;
    // The outline lies inside the rectangle, as wide as the line is thick.
    const qreal half = width / 2.0;
    painter.setPen(pen());
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(m_rect).adjusted(half, half, -half, -half));
}
