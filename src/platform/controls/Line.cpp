// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Line.h"

#include "platform/controls/units.h"

#include <QPainter>

Line::Line(QWidget* window)
    : DrawingControl(window)
{
}

Line::~Line() = default;

void Line::place(int beginX, int beginY, int endX, int endY)
{
    m_begin = QPoint(ux(beginX), uy(beginY));
    m_end = QPoint(ux(endX), uy(endY));
    changed();
}

void Line::paint(QPainter& painter) const
{
    if (penWidth() == 0)
        return;
    painter.setPen(pen());
    // Pixel centres, so a one-pixel line covers exactly its row or column.
    painter.drawLine(QPointF(m_begin) + QPointF(0.5, 0.5), QPointF(m_end) + QPointF(0.5, 0.5));
}
