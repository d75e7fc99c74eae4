// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/EditMask.h"

namespace {
const QString kDateFormat = QStringLiteral("dd/MM/yyyy");
} // namespace

EditMask::EditMask(QWidget* parent)
    : SingleLineEdit(parent)
{
    // The mask takes digits only, so the edit's own input filter has nothing to do here.
    setValidator(nullptr);
    // Optional digits, so an incomplete date still ends the edit and reports the change.
    setInputMask(QStringLiteral("00/00/0000;_"));
}

EditMask::~EditMask() = default;

QString EditMask::text() const
{
    const QString shown = QLineEdit::text();
    for (const QChar c : shown) {
        if (c.isDigit())
            return shown;
    }
    return {};
}

QDate EditMask::date() const
{
    return QDate::fromString(QLineEdit::text(), kDateFormat);
}

void EditMask::setDate(const QDate& date)
{
    QLineEdit::setText(date.isValid() ? date.toString(kDateFormat) : QString());
}
