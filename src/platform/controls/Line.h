// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/DrawingControl.h"

#include <QPoint>

/** A line drawing control from (BeginX, BeginY) to (EndX, EndY). */
class Line : public DrawingControl {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Line)

public:
    explicit Line(QWidget* window);
    ~Line() override;

    /** BeginX, BeginY, EndX, EndY in layout units. */
    void place(int beginX, int beginY, int endX, int endY);
    QPoint begin() const { return m_begin; }
    QPoint end() const { return m_end; }

protected:
    void paint(QPainter& painter) const override;

private:
    QPoint m_begin;
    QPoint m_end;
};
