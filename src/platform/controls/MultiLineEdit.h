// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/ControlSupport.h"

#include <QPlainTextEdit>

/**
 * A multi-line edit of plain text. text() gives the text exactly as typed, with each line break
 * as "\r\n" (the form the database content uses); setText() takes "\r\n", "\n" or "\r".
 *
 * The limit counts the characters (code points) of text(), so a line break counts two. It only
 * stops typing, pasting and dropping: typing at the limit is refused, a longer paste is cut to the
 * room left (never inside a surrogate pair). setText() shows any text whole; exceedsLimit() tells
 * when the user changed such a text and it is still too long to save. A NUL never enters by
 * pasting or dropping (the rest of the text does). modified() runs once after the user changed
 * the text, when the edit loses the focus. Tab moves the focus on, as in the other controls.
 */
class MultiLineEdit : public QPlainTextEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MultiLineEdit)

public:
    explicit MultiLineEdit(QWidget* parent = nullptr);
    ~MultiLineEdit() override;

    /** Text, with "\r\n" line breaks. */
    QString text() const;
    /** Text = text; not counted as a change by modified(). */
    void setText(const QString& text);

    /** DisplayOnly: the user can read, select and copy, but not change the text. */
    void setDisplayOnly(bool displayOnly);
    bool isDisplayOnly() const { return isReadOnly(); }

    /** Limit: typing and pasting stop at this many characters of text(); 0 for no limit. Text already there stays. */
    void setLimit(int characters);
    int limit() const { return m_limit; }
    /** True when the user changed the text set from code and it is longer than the limit. */
    bool exceedsLimit() const;

    /** Border and BorderStyle. */
    void setBorder(ControlSupport::Border border);

    /** VScrollBar: a vertical scroll bar when the text needs one; never a horizontal one. */
    void setVScrollBar(bool shown);

    /** TextColor and BackColor (colour longs). */
    void setTextColor(long colour);
    void setBackColor(long colour);

    /** FaceName, TextSize in points, bold or normal weight. */
    void setDesignFont(const QString& family, int points, bool bold);

signals:
    /** The user changed the text and left the edit. */
    void modified();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    /** How many characters the text may still take, counting what the selection frees. */
    qsizetype room() const;

    int m_limit = 0;
    bool m_changed = false;
    bool m_settingText = false;
    QString m_loaded; // text() right after setText()
};
