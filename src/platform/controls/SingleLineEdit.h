// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/ControlSupport.h"

#include <QLineEdit>

/**
 * A single-line edit. modified() is the runtime's Modified event: it runs once after the user
 * changed the text, when the edit loses the focus or on Enter; text set from code does not count
 * as a change.
 *
 * The limit counts characters (code points, as VARCHAR(n) does) and only stops typing and
 * pasting: what does not fit is not taken in (a paste is cut to the room left, never inside a
 * surrogate pair). Text set from code is shown whole, however long; exceedsLimit() tells when the
 * user changed such a text and it is still too long to save. A NUL never enters by typing or
 * pasting; what came with it is kept.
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

    /** Text = text: shown whole, also beyond the limit; not counted as a change by modified(). */
    void setText(const QString& text);

    /** Limit: typing and pasting stop at this many characters; 0 for no limit. Text already there stays. */
    void setLimit(int characters);
    int limit() const { return m_limit; }
    /** True when the user changed the text set from code and it is longer than the limit. */
    bool exceedsLimit() const;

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
    class InputFilter;
    /** Takes the input that the user's change left in `input` in, as far as it fits; false refuses the change. */
    bool filterInput(QString& input, int& pos) const;
    void finishEditing();

    int m_limit = 0;
    bool m_changed = false;
    bool m_settingText = false;
    QString m_accepted; // the text before the change being filtered
    QString m_loaded; // the text set from code
};
