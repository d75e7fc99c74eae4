// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/GroupBox.h"

#include "platform/controls/ControlSupport.h"

#include <QPainter>
#include <QStyleOptionGroupBox>

GroupBox::GroupBox(QWidget* parent)
    : QGroupBox(parent)
{
    setFocusPolicy(Qt::NoFocus);
    lower();
    ControlSupport::watchToolTip(*this);
}

GroupBox::~GroupBox() = default;

void GroupBox::setText(const QString& text)
{
    setTitle(text);
    ControlSupport::refreshAccessibleName(*this);
}

void GroupBox::setTextColor(long colour)
{
    ControlSupport::setRoleColor(*this, QPalette::WindowText, colour);
}

void GroupBox::setBackColor(long colour)
{
    ControlSupport::setBackground(*this, QPalette::Window, colour);
}

void GroupBox::setDesignFont(const QString& family, int points, bool bold)
{
    ControlSupport::setDesignFont(*this, family, points, bold);
}

void GroupBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect frame = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
    painter.setPen(palette().color(QPalette::Window).darker(140));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}
