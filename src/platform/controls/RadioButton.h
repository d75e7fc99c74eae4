// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRadioButton>

/**
 * A radio button. Automatic radio buttons form exclusive groups: those that lie inside the same
 * group box of their window (by position), and those that lie in no group box. Checking one,
 * by a click or from code, clears the others of its group; a click never clears a checked one.
 * setChecked(false) from code always clears. A radio button that is not automatic keeps its
 * state on a click (its clicked handler sets it) and belongs to no group.
 * clicked() runs after the state changed. Screen readers learn it as a radio button with its
 * checked state; one inside a group box has the box as its accessible parent.
 */
class RadioButton : public QRadioButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RadioButton)

public:
    explicit RadioButton(QWidget* parent = nullptr);
    ~RadioButton() override;

    /** Text = caption; also the accessible name. */
    void setText(const QString& text);

    /** Automatic: whether a click checks the button and clears the others of its group. */
    void setAutomatic(bool automatic);
    bool isAutomatic() const { return m_automatic; }

    /** TextColor and BackColor (colour longs; transparent shows the window beneath). */
    void setTextColor(long colour);
    void setBackColor(long colour);

    /** FaceName, TextSize in points, bold or normal weight. */
    void setDesignFont(const QString& family, int points, bool bold);

    /** FocusRectangle: whether the focused button shows a focus frame. */
    void setFocusRectangle(bool shown);

protected:
    /** The whole control takes the click, also when it has no caption. */
    bool hitButton(const QPoint& pos) const override;
    void checkStateSet() override;
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;

private:
    /** Clears the other checked members of this button's group. */
    void clearOthersInGroup();

    bool m_automatic = true;
    bool m_focusRectangle = true;
};
