// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPen>

class QPainter;
class QWidget;

/**
 * Drawing controls (rectangles and lines) are no widgets: the window paints them in its own
 * background, in creation order, beneath every control, and clips what runs past its edges.
 * They are QObject children of a Window or ResponseWindow (which paint them), so findChild()
 * finds them by their object name.
 */
class DrawingControl : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DrawingControl)

public:
    /** The runtime's line styles; Transparent (5) draws no line at all. */
    enum class LineStyle { Continuous = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Transparent = 5 };

    ~DrawingControl() override;

    /** Visible / Hide(). */
    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }

    /** LineColor = colour long (transparent draws no line). */
    void setLineColor(long colour);
    long lineColor() const { return m_lineColor; }

    /** LineThickness in layout units (4 units = 1 pixel; never thinner than 1 pixel). */
    void setLineThickness(int units);
    int lineThickness() const { return m_lineThickness; }

    /** LineStyle. */
    void setLineStyle(LineStyle style);
    LineStyle lineStyle() const { return m_lineStyle; }

    /** Paints the visible drawing controls among `host`'s children in creation order. */
    static void paintAll(QWidget& host, QPainter& painter);

protected:
    explicit DrawingControl(QWidget* window);

    /** Asks the window to repaint after a change. */
    void changed();
    /** The outline pen; Qt::NoPen when no line is drawn. */
    QPen pen() const;
    /** The outline width in pixels (0 when no line is drawn). */
    int penWidth() const;

    virtual void paint(QPainter& painter) const = 0;

private:
    long m_lineColor;
    int m_lineThickness = 4;
    LineStyle m_lineStyle = LineStyle::Continuous;
    bool m_visible = true;
};
