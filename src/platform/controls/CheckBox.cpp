// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/CheckBox.h"

#include "platform/controls/ControlSupport.h"

#include <QStyleOptionButton>
#include <QStylePainter>

CheckBox::CheckBox(QWidget* parent)
    : QCheckBox(parent)
{
    // A button fills its background with the Button role; the back colour is the Window role.
    setBackgroundRole(QPalette::Window);
    ControlSupport::watchToolTip(*this);
}

CheckBox::~CheckBox() = default;

void CheckBox::setText(const QString& text)
{
    QCheckBox::setText(text);
    ControlSupport::refreshAccessibleName(*this);
}

void CheckBox::setThreeState(bool threeState)
{
    setTristate(threeState);
}

void CheckBox::setTextColor(long colour)
{
    ControlSupport::setRoleColor(*this, QPalette::WindowText, colour);
}

void CheckBox::setBackColor(long colour)
{
    // Buttons fill their background with the Button role, not the Window role.
    ControlSupport::setBackground(*this, backgroundRole(), colour);
}

void CheckBox::setDesignFont(const QString& family, int points, bool bold)
{
    ControlSupport::setDesignFont(*this, family, points, bold);
}

void CheckBox::setFocusRectangle(bool shown)
{
    m_focusRectangle = shown;
    update();
}

bool CheckBox::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void CheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (!m_focusRectangle)
        option.state &= ~QStyle::State_HasFocus;
    // The style draws the indicator's ring a shade darker than the Window role. Taking the
    // caption's colour there gives the ring the contrast that the design gives the caption
    // against the control's background, light or dark; the face inside stays the Base colour.
    option.palette.setColor(QPalette::Window, palette().color(QPalette::WindowText));
    painter.drawControl(QStyle::CE_CheckBox, option);
}
