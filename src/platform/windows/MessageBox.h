// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

/**
 * The runtime's MessageBox on QMessageBox. Tests queue the answer with setNextAnswer(): the next
 * call then shows nothing, returns that answer and records its title and text.
 */
class MessageBox {
public:
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
    enum class Icon { Information, StopSign, Exclamation, Question, None };

    /**
     * MessageBox(title, text, icon, buttons): shows a modal box and returns the number of the
     * button pressed, counted from 1 in the order the buttons are named (Yes 1, No 2, Cancel 3).
     * Closing the box without a button counts as its last button (its escape button). An empty
     * title shows as the application's display name.
     */
    static int show(QWidget* parent, const QString& title, const QString& text, Buttons buttons = Buttons::Ok,
        Icon icon = Icon::Information);

    /**
     * As show(), with buttons captioned `buttons` in that order: returns the number of the button
     * pressed, counted from 1; closing the box without a button counts as the last one.
     */
    static int choose(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
        Icon icon = Icon::Question);

    /** The next show() or choose() returns `answer` without showing anything; answers queue up in order. */
    static void setNextAnswer(int answer);
    /** Title and text of the last show() that answered from setNextAnswer(). */
    static QString lastTitle();
    static QString lastText();
    /** How many show() calls answered from setNextAnswer() since the last resetRecorded(). */
    static int shownCount();
    /** Forgets a queued answer and the recorded title, text and count. */
    static void resetRecorded();
};
