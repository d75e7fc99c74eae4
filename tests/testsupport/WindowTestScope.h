// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/**
 * The set-up and tear-down that every window test shares: while a test runs, help, shell opens,
 * message boxes and file dialogs are only recorded, so no desktop program or modal box appears;
 * afterwards every window is closed and deleted and the recording is switched off and cleared.
 */
#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport {

/** Switches help and shell to recording and clears what the four seams recorded. */
void beginWindowTest();

/**
 * beginWindowTest(), with the positions and keys at which every window class finds a record of
 * the fixture's content: item 1, question 1, vector 1, indicator 1.
 */
void beginEveryWindowTest();

/** Closes and deletes every open window, then switches the recording off and clears it. */
void endWindowTest();

/** Class names of the registry's windows that are open and on screen, sorted. */
QStringList shownWindows();

/**
 * One opening and closing of `className` through the registry, with what it left for deletion
 * deleted. A response window runs its modal loop inside open(), so it is closed from inside that
 * loop; message boxes answer at once.
 */
void openAndCloseWindow(const QString& className);

/**
 * Grows a shown window to the size that its controls reach, whatever the screen. A maximised
 * window takes the screen's size and a larger design is cut to the screen, so on a small screen
 * the controls below or right of it would never be painted; a grab of the grown window paints
 * every control whole, so checks on painted pixels give the same verdict on every screen.
 * Controls inside a scroll area count as the area itself.
 */
void growToItsControls(QWidget* window);

/**
 * The rows of a detail's ways out with one field changed: columns `way` ("close box", "exit",
 * "section"), `answer` to the leave question (1 save, 2 discard, 3 stay; 0 when it must ask
 * nothing), `chosenBack` (the field set back as read) and `otherCopySaved` (a second copy saved
 * the same record first). For each way: chosen back, save, discard, stay, save over the other
 * copy's save.
 */
void addWaysOutRows();

/**
 * The rows of a window's ways out with a change typed: columns `way` (each of `ways`), `answer` to
 * the leave question (1 save, 2 discard, 3 stay), `refused` (the database refuses the save) and
 * `otherCopySaved` (a second copy saved the same record between the typing and the leaving). For
 * each way: save, discard, stay, save refused, save over the other copy's save.
 */
void addLeaveAnswerRows(const QStringList& ways);

/**
 * Queues the answers of such a row: the leave question's, then the message of a refused save,
 * when the database refuses it (its words, `refusal`, are then expected in the log) or another
 * copy saved first.
 */
void queueLeaveAnswers(int answer, bool refused, bool otherCopySaved, const QString& refusal);

/**
 * Queues the answers of such a row (the leave question's, then the refused save's message when
 * another copy saved first) and leaves `window` by `way`; `section` names its section button.
 */
void leaveByWay(QWidget* window, const QString& way, const char* section, int answer, bool otherCopySaved);

} // namespace testsupport
