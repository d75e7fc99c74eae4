// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/SingleLineEdit.h"

#include "platform/text/WholeCharacters.h"

#include <QScopedValueRollback>
#include <QValidator>

#include <algorithm>
#include <limits>

/** The edit's own validator: every change of the text passes it, so the limit and the NUL rule hold for all. */
class SingleLineEdit::InputFilter : public QValidator {
public:
    explicit InputFilter(SingleLineEdit& edit)
        : QValidator(&edit)
        , m_edit(edit)
    {
    }
    State validate(QString& input, int& pos) const override
    {
        return m_edit.filterInput(input, pos) ? Acceptable : Invalid;
    }

private:
    SingleLineEdit& m_edit;
};

SingleLineEdit::SingleLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    // QLineEdit's own maximum (32767 UTF-16 units) would cut text set from code.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new InputFilter(*this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { m_accepted = text; });
    connect(this, &QLineEdit::textEdited, this, [this] { m_changed = true; });
    connect(this, &QLineEdit::editingFinished, this, &SingleLineEdit::finishEditing);
    ControlSupport::watchToolTip(*this);
}

SingleLineEdit::~SingleLineEdit() = default;

void SingleLineEdit::setDisplayOnly(bool displayOnly)
{
    setReadOnly(displayOnly);
}

void SingleLineEdit::setText(const QString& text)
{
    const QScopedValueRollback guard(m_settingText, true);
    QLineEdit::setText(WholeCharacters::withoutLoneHalves(text));
    m_loaded = QLineEdit::text();
    m_accepted = m_loaded;
}

void SingleLineEdit::setLimit(int characters)
{
    m_limit = characters > 0 ? characters : 0;
}

bool SingleLineEdit::exceedsLimit() const
{
    const QString current = QLineEdit::text();
    return m_limit > 0 && current != m_loaded && ControlSupport::characterCount(current) > m_limit;
}

bool SingleLineEdit::filterInput(QString& input, int& pos) const
{
    if (m_settingText)
        return true;
    const QString& before = m_accepted;
    // The change replaced what lies between the common start and the common end of both texts.
    const qsizetype shorter = std::min(before.size(), input.size());
    qsizetype start = 0;
    while (start < shorter && before.at(start) == input.at(start))
        ++start;
    qsizetype end = 0;
    while (end < shorter - start && before.at(before.size() - 1 - end) == input.at(input.size() - 1 - end))
        ++end;
    // Never split a surrogate pair at either edge of the inserted part.
    if (start > 0 && input.at(start - 1).isHighSurrogate())
        --start;
    if (end > 0 && input.at(input.size() - end).isLowSurrogate())
        --end;
    const QString inserted = input.mid(start, input.size() - start - end);
    if (inserted.isEmpty())
        return true;
    QString taken = WholeCharacters::withoutLoneHalves(ControlSupport::withoutNul(inserted));
    if (m_limit > 0) {
        const qsizetype others = ControlSupport::characterCount(input) - ControlSupport::characterCount(inserted);
        taken = ControlSupport::leftCharacters(taken, m_limit - others);
        if (taken.isEmpty())
            return false;
    }
    if (taken == inserted)
        return true;
    input = input.left(start) + taken + input.right(end);
    pos = static_cast<int>(start + taken.size());
    return true;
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
