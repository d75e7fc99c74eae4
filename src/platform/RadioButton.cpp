// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RadioButton.h"

#include "platform/ControlSupport.h"
#include "platform/GroupBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

/** The group box among the button's siblings that holds its centre, or nullptr. */
const GroupBox* enclosingGroupBox(const QWidget& button)
{
    const QWidget* parent = button.parentWidget();
    if (!parent)
        return nullptr;
    const QPoint centre = button.geometry().center();
    for (const QObject* child : parent->children()) {
        const auto* box = qobject_cast<const GroupBox*>(child);
        if (box && box->geometry().contains(centre))
            return box;
    }
    return nullptr;
}

} // namespace

RadioButton::RadioButton(QWidget* parent)
    : QRadioButton(parent)
{
    // Groups are kept here, by position, not by Qt's sibling rule.
    setAutoExclusive(false);
    ControlSupport::watchToolTip(*this);
}

RadioButton::~RadioButton() = default;

void RadioButton::setText(const QString& text)
{
    QRadioButton::setText(text);
    ControlSupport::refreshAccessibleName(*this);
}

void RadioButton::setAutomatic(bool automatic)
{
    m_automatic = automatic;
}

void RadioButton::setTextColor(long colour)
{
    ControlSupport::setRoleColor(*this, QPalette::WindowText, colour);
}

void RadioButton::setBackColor(long colour)
{
    // Buttons fill their background with the Button role, not the Window role.
    ControlSupport::setBackground(*this, backgroundRole(), colour);
}

void RadioButton::setDesignFont(const QString& family, int points, bool bold)
{
    ControlSupport::setDesignFont(*this, family, points, bold);
}

void RadioButton::setFocusRectangle(bool shown)
{
    m_focusRectangle = shown;
    update();
}

void RadioButton::checkStateSet()
{
    QRadioButton::checkStateSet();
    if (isChecked())
        clearOthersInGroup();
}

void RadioButton::nextCheckState()
{
    if (!m_automatic || isChecked())
        return;
    setChecked(true);
    clearOthersInGroup();
}

void RadioButton::clearOthersInGroup()
{
    if (!m_automatic || !parentWidget())
        return;
    const GroupBox* mine = enclosingGroupBox(*this);
    for (QObject* child : parentWidget()->children()) {
        auto* other = qobject_cast<RadioButton*>(child);
        if (!other || other == this || !other->m_automatic || !other->isChecked())
            continue;
        if (enclosingGroupBox(*other) == mine)
            other->setChecked(false);
    }
}

bool RadioButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void RadioButton::paintEvent(QPaintEvent*)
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
    painter.drawControl(QStyle::CE_RadioButton, option);
}
