// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/MessageBox.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

#include <optional>

namespace {

QQueue<int> s_answers;
QString s_lastTitle;
QString s_lastText;
int s_shown = 0;

QList<QMessageBox::StandardButton> buttonsOf(MessageBox::Buttons buttons)
{
    switch (buttons) {
    case MessageBox::Buttons::Ok:
        return {QMessageBox::Ok};
    case MessageBox::Buttons::OkCancel:
        return {QMessageBox::Ok, QMessageBox::Cancel};
    case MessageBox::Buttons::YesNo:
        return {QMessageBox::Yes, QMessageBox::No};
    case MessageBox::Buttons::YesNoCancel:
        return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case MessageBox::Buttons::RetryCancel:
        return {QMessageBox::Retry, QMessageBox::Cancel};
    case MessageBox::Buttons::AbortRetryIgnore:
        return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    }
    return {QMessageBox::Ok};
}

QMessageBox::Icon iconOf(MessageBox::Icon icon)
{
    switch (icon) {
    case MessageBox::Icon::Information:
        return QMessageBox::Information;
    case MessageBox::Icon::StopSign:
        return QMessageBox::Critical;
    case MessageBox::Icon::Exclamation:
        return QMessageBox::Warning;
    case MessageBox::Icon::Question:
        return QMessageBox::Question;
    case MessageBox::Icon::None:
        return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

} // namespace

namespace {

QString titleOf(const QString& title)
{
    // A box never goes without a title: an empty one (a literal row missing) takes the program's name.
    return title.trimmed().isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

/** The queued answer of a test, recording what the box would have shown; nullopt when none is queued. */
std::optional<int> recordedAnswer(const QString& title, const QString& text)
{
    if (s_answers.isEmpty())
        return std::nullopt;
    s_lastTitle = title;
    s_lastText = text;
    ++s_shown;
    return s_answers.dequeue();
}

} // namespace

int MessageBox::show(QWidget* parent, const QString& title, const QString& text, Buttons buttons, Icon icon)
{
    const QString shownTitle = titleOf(title);
    if (const std::optional<int> answer = recordedAnswer(shownTitle, text))
        return *answer;

    QMessageBox box(iconOf(icon), shownTitle, text, QMessageBox::NoButton, parent);
    const QList<QMessageBox::StandardButton> order = buttonsOf(buttons);
    QList<QAbstractButton*> added;
    for (QMessageBox::StandardButton button : order)
        added.append(box.addButton(button));
    box.setDefaultButton(qobject_cast<QPushButton*>(added.first()));
    box.setEscapeButton(added.last());
    box.exec();
    const qsizetype pressed = added.indexOf(box.clickedButton());
    return pressed < 0 ? int(added.size()) : int(pressed) + 1;
}

int MessageBox::choose(
    QWidget* parent, const QString& title, const QString& text, const QStringList& buttons, Icon icon)
{
    const QString shownTitle = titleOf(title);
    if (const std::optional<int> answer = recordedAnswer(shownTitle, text))
        return *answer;

    QMessageBox box(iconOf(icon), shownTitle, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton*> added;
    // The first button accepts, the last one backs out, those between act otherwise, so the box
    // lays them out as the desktop places such buttons.
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const auto role = i == 0      ? QMessageBox::AcceptRole
            : i + 1 == buttons.size() ? QMessageBox::RejectRole
                                      : QMessageBox::DestructiveRole;
        added.append(box.addButton(buttons.at(i), role));
    }
    if (added.isEmpty())
        added.append(box.addButton(QMessageBox::Ok));
    box.setDefaultButton(qobject_cast<QPushButton*>(added.first()));
    box.setEscapeButton(added.last());
    box.exec();
    const qsizetype pressed = added.indexOf(box.clickedButton());
    return pressed < 0 ? int(added.size()) : int(pressed) + 1;
}

void MessageBox::setNextAnswer(int answer)
{
    s_answers.enqueue(answer);
}

QString MessageBox::lastTitle()
{
    return s_lastTitle;
}

QString MessageBox::lastText()
{
    return s_lastText;
}

int MessageBox::shownCount()
{
    return s_shown;
}

void MessageBox::resetRecorded()
{
    s_answers.clear();
    s_lastTitle.clear();
    s_lastText.clear();
    s_shown = 0;
}
