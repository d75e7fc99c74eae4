// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>

/**
 * A check box, two-state or three-state. clicked() runs after the state changed, so a handler
 * reads the new state.
 */
class CheckBox : public QCheckBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckBox)

public:
    explicit CheckBox(QWidget* parent = nullptr);
    ~CheckBox() override;

    /** Text = caption; also the accessible name. */
    void setText(const QString& text);

    /** ThreeState: a click cycles through unchecked, third state and checked. */
    void setThreeState(bool threeState);
    /** ThirdState: true when the box shows its third state. */
    bool isThirdState() const { return checkState() == Qt::PartiallyChecked; }

    /** TextColor and BackColor (colour longs; transparent shows the window beneath). */
    void setTextColor(long colour);
    void setBackColor(long colour);

    /** FaceName, TextSize in points, bold or normal weight. */
    void setDesignFont(const QString& family, int points, bool bold);

    /** FocusRectangle: whether the focused box shows a focus frame. */
    void setFocusRectangle(bool shown);

protected:
    /** The whole control takes the click, also when it has no caption. */
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_focusRectangle = true;
};
