// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/MultiLineEdit.h"

#include "platform/text/WholeCharacters.h"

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

/** The longest start of `plain` ("\n" breaks) whose stored length in characters fits `room`. */
QString cutToRoom(const QString& plain, qsizetype room)
{
    qsizetype used = 0;
    qsizetype end = 0;
    while (end < plain.size()) {
        const bool pair
            = plain.at(end).isHighSurrogate() && end + 1 < plain.size() && plain.at(end + 1).isLowSurrogate();
        const qsizetype cost = plain.at(end) == QLatin1Char('\n') ? 2 : 1;
        if (used + cost > room)
            break;
        used += cost;
        end += pair ? 2 : 1;
    }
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
    const QScopedValueRollback guard(m_settingText, true);
    setPlainText(toPlainBreaks(WholeCharacters::withoutLoneHalves(text)));
    m_loaded = this->text();
}

void MultiLineEdit::setDisplayOnly(bool displayOnly)
{
    setReadOnly(displayOnly);
}

void MultiLineEdit::setLimit(int characters)
{
    m_limit = characters > 0 ? characters : 0;
}

bool MultiLineEdit::exceedsLimit() const
{
    if (m_limit == 0)
        return false;
    const QString current = text();
    return current != m_loaded && ControlSupport::characterCount(current) > m_limit;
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
    const qsizetype selected = ControlSupport::characterCount(storedForm(cursor.selectedText()));
    return m_limit - ControlSupport::characterCount(text()) + selected;
}

void MultiLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (m_limit > 0 && !isReadOnly()) {
        qsizetype needed = 0;
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            needed = kLineBreak.size();
        } else {
            const QString typed = event->text();
            if (!typed.isEmpty() && QChar::isPrint(typed.toUcs4().constFirst()))
                needed = ControlSupport::characterCount(typed);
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
    if (!source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QString plain = toPlainBreaks(WholeCharacters::withoutLoneHalves(ControlSupport::withoutNul(source->text())));
    if (m_limit > 0)
        plain = cutToRoom(plain, room());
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
