// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GroupBox.h"

#include "platform/ControlSupport.h"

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
