// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

/**
 * A group box: a frame with an optional caption. It stays beneath the controls of its window
 * whatever the creation order, and the automatic radio buttons that lie inside it form one
 * exclusive group (see RadioButton). Its frame is a plain line, so that what it encloses shows the
 * background colour it was given (the style's frame shades it).
 */
class GroupBox : public QGroupBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GroupBox)

public:
    explicit GroupBox(QWidget* parent = nullptr);
    ~GroupBox() override;

    /** Text = caption; also the accessible name. */
    void setText(const QString& text);
    QString text() const { return title(); }

    /** TextColor and BackColor (colour longs; transparent shows the window beneath). */
    void setTextColor(long colour);
    void setBackColor(long colour);

    /** FaceName, TextSize in points, bold or normal weight. */
    void setDesignFont(const QString& family, int points, bool bold);

protected:
    void paintEvent(QPaintEvent* event) override;
};
