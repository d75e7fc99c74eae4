// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MultiLineEdit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>

#include <limits>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

bool isBreak(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

/** Raw document text (block and line separators as U+2029/U+2028) to the stored form. */
QString storedForm(const QString& raw)
{
    QString out;
    out.reserve(raw.size() + raw.size() / 16);
    for (const QChar c : raw) {
        if (isBreak(c))
            out += kLineBreak;
        else
            out += c;
    }
    return out;
}

/** Any of "\r\n", "\r", "\n" to "\n", the break QPlainTextEdit takes. */
QString toPlainBreaks(QString text)
{
    text.replace(kLineBreak, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

/** The longest start of `plain` ("\n" breaks) whose stored length fits `room`. */
QString cutToRoom(const QString& plain, qsizetype room)
{
    qsizetype used = 0;
    qsizetype end = 0;
    for (; end < plain.size(); ++end) {
        const qsizetype cost = plain.at(end) == QLatin1Char('\n') ? 2 : 1;
        if (used + cost > room)
            break;
        used += cost;
    }
    // Never split a surrogate pair.
    if (end > 0 && end < plain.size() && plain.at(end - 1).isHighSurrogate())
        --end;
    return plain.left(end);
}

} // namespace

MultiLineEdit::MultiLineEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_settingText)
            m_changed = true;
    });
    ControlSupport::watchToolTip(*this);
}

MultiLineEdit::~MultiLineEdit() = default;

QString MultiLineEdit::text() const
{
    return storedForm(document()->toRawText());
}

void MultiLineEdit::setText(const QString& text)
{
    QString plain = toPlainBreaks(text);
    if (m_limit > 0)
        plain = cutToRoom(plain, m_limit);
    const QScopedValueRollback guard(m_settingText, true);
    setPlainText(plain);
}

void MultiLineEdit::setDisplayOnly(bool displayOnly)
{
    setReadOnly(displayOnly);
}

void MultiLineEdit::setLimit(int characters)
{
    m_limit = characters > 0 ? characters : 0;
    if (m_limit > 0 && text().size() > m_limit)
        setText(text());
}

void MultiLineEdit::setBorder(ControlSupport::Border border)
{
    switch (border) {
    case ControlSupport::Border::None:
        setFrameStyle(QFrame::NoFrame);
        break;
    case ControlSupport::Border::Box:
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        break;
    case ControlSupport::Border::Lowered:
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        break;
    }
}

void MultiLineEdit::setVScrollBar(bool shown)
{
    setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void MultiLineEdit::setTextColor(long colour)
{
    ControlSupport::setRoleColor(*this, QPalette::Text, colour);
}

void MultiLineEdit::setBackColor(long colour)
{
    ControlSupport::setRoleColor(*this, QPalette::Base, colour);
}

void MultiLineEdit::setDesignFont(const QString& family, int points, bool bold)
{
    ControlSupport::setDesignFont(*this, family, points, bold);
}

qsizetype MultiLineEdit::room() const
{
    if (m_limit == 0)
        return std::numeric_limits<qsizetype>::max();
    const QTextCursor cursor = textCursor();
    const qsizetype selected = storedForm(cursor.selectedText()).size();
    return m_limit - text().size() + selected;
}

void MultiLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (m_limit > 0 && !isReadOnly()) {
        qsizetype needed = 0;
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            needed = kLineBreak.size();
        } else {
            const QString typed = event->text();
            if (!typed.isEmpty() && typed.at(0).isPrint())
                needed = typed.size();
        }
        if (needed > 0 && needed > room()) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineEdit::insertFromMimeData(const QMimeData* source)
{
    if (m_limit == 0 || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString plain = cutToRoom(toPlainBreaks(source->text()), room());
    if (!plain.isEmpty())
        insertPlainText(plain);
}

void MultiLineEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    // The edit's own context menu takes the focus for a moment; that ends no edit.
    if (m_changed && event->reason() != Qt::PopupFocusReason) {
        m_changed = false;
        emit modified();
    }
}
