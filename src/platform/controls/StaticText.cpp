// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/StaticText.h"

#include "platform/controls/Color.h"
#include "platform/controls/ControlSupport.h"

StaticText::StaticText(QWidget* parent)
    : QLabel(parent)
    , m_textColor(Color::WindowText)
    , m_backColor(Color::Transparent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    setTextColor(m_textColor);
    setBackColor(m_backColor);
    ControlSupport::watchToolTip(*this);
}

StaticText::~StaticText() = default;

void StaticText::setText(const QString& text)
{
    QLabel::setText(text);
    ControlSupport::refreshAccessibleName(*this);
    if (m_labelFor)
        ControlSupport::refreshAccessibleName(*m_labelFor);
}

void StaticText::setLabelFor(QWidget* control)
{
    QWidget* before = m_labelFor;
    m_labelFor = control;
    if (before && before != control)
        ControlSupport::refreshAccessibleName(*before);
    if (control)
        ControlSupport::refreshAccessibleName(*control);
}

void StaticText::setTextColor(long colour)
{
    m_textColor = colour;
    ControlSupport::setRoleColor(*this, QPalette::WindowText, colour);
}

void StaticText::setBackColor(long colour)
{
    m_backColor = colour;
    ControlSupport::setBackground(*this, QPalette::Window, colour);
}

void StaticText::setDesignFont(const QString& family, int points, bool bold)
{
    ControlSupport::setDesignFont(*this, family, points, bold);
}
