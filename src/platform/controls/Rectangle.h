// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/DrawingControl.h"

#include <QRect>

/** A rectangle drawing control: a fill and an outline drawn inside its design rectangle. */
class Rectangle : public DrawingControl {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Rectangle)

public:
    explicit Rectangle(QWidget* window);
    ~Rectangle() override;

    /** X, Y, Width, Height in layout units. */
    void place(int x, int y, int width, int height);
    /** The rectangle in the window's pixels. */
    QRect geometry() const { return m_rect; }

    /** FillColor = colour long (transparent leaves the background showing). */
    void setFillColor(long colour);
    long fillColor() const { return m_fillColor; }

protected:
    void paint(QPainter& painter) const override;

private:
    QRect m_rect;
    long m_fillColor;
};
