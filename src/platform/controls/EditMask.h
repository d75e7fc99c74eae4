// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/SingleLineEdit.h"

#include <QDate>

/**
 * An edit mask for a date, mask "dd/mm/yyyy": two digits of day, two of month, four of year,
 * separated by fixed slashes. modified() as for SingleLineEdit.
 */
class EditMask : public SingleLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EditMask)

public:
    explicit EditMask(QWidget* parent = nullptr);
    ~EditMask() override;

    /** Text: "dd/mm/yyyy" as shown; empty when no digit is filled in. setText() fills the digits in order. */
    QString text() const;

    /** The date the text stands for; a null date when it is no valid date. */
    QDate date() const;
    /** Shows `date` as "dd/mm/yyyy"; a null date empties the field. */
    void setDate(const QDate& date);
};
