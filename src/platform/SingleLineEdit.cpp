// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SingleLineEdit.h"

namespace {
// QLineEdit's own default length.
constexpr int kNoLimit = 32767;
} // namespace

SingleLineEdit::SingleLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] { m_changed = true; });
    connect(this, &QLineEdit::editingFinished, this, &SingleLineEdit::finishEditing);
    ControlSupport::watchToolTip(*this);
}

SingleLineEdit::~SingleLineEdit() = default;

void SingleLineEdit::setDisplayOnly(bool displayOnly)
{
    setReadOnly(displayOnly);
}

void SingleLineEdit::setLimit(int characters)
{
    m_limit = characters > 0 ? characters : 0;
    setMaxLength(m_limit > 0 ? m_limit : kNoLimit);
}

void SingleLineEdit::setBorder(ControlSupport::Border border)
{
    setFrame(border != ControlSupport::Border::None);
}

void SingleLineEdit::setTextColor(long colour)
{
    ControlSupport::setRoleColor(*this, QPalette::Text, colour);
}

void SingleLineEdit::setBackColor(long colour)
{
    ControlSupport::setRoleColor(*this, QPalette::Base, colour);
}

void SingleLineEdit::setDesignFont(const QString& family, int points, bool bold)
{
    ControlSupport::setDesignFont(*this, family, points, bold);
}

void SingleLineEdit::finishEditing()
{
    if (!m_changed)
        return;
    m_changed = false;
    emit modified();
}
