// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ControlSupport.h"

#include <QLineEdit>

/**
 * A single-line edit. modified() is the runtime's Modified event: it runs once after the user
 * changed the text, when the edit loses the focus or on Enter; text set from code does not count
 * as a change. The limit holds for typed, pasted and set text alike.
 */
class SingleLineEdit : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleLineEdit)

public:
    explicit SingleLineEdit(QWidget* parent = nullptr);
    ~SingleLineEdit() override;

    /** DisplayOnly: the user can read, select and copy, but not change the text. */
    void setDisplayOnly(bool displayOnly);
    bool isDisplayOnly() const { return isReadOnly(); }

    /** Limit: at most this many characters; 0 for no limit. Longer text is cut to the limit. */
    void setLimit(int characters);
    int limit() const { return m_limit; }

    /** Border and BorderStyle. */
    void setBorder(ControlSupport::Border border);

    /** TextColor and BackColor (colour longs). */
    void setTextColor(long colour);
    void setBackColor(long colour);

    /** FaceName, TextSize in points, bold or normal weight. */
    void setDesignFont(const QString& family, int points, bool bold);

signals:
    /** The user changed the text and left the edit or pressed Enter. */
    void modified();

private:
    void finishEditing();

    int m_limit = 0;
    bool m_changed = false;
};
