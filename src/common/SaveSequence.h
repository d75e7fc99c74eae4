// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class DataStore;
class QWidget;

/**
 * The save sequence every saving window ends with: the items are set, the store is updated once
 * and the one transaction is committed, under the busy pointer (the database may wait for another
 * program); when the update or the commit fails, the transaction is rolled back and the user is
 * told (literal 88 when the record changed since it was read), and the caller keeps its window
 * open with what was typed. Nothing is sent while an edit of the window holds a text that the
 * user made longer than its limit: the user is told (literal 115) and the edit gets the focus.
 */
namespace SaveSequence {

/** Update once, then commit; on a failure roll back and show the save-failed message. True once committed. */
[[nodiscard]] bool run(DataStore& store, QWidget* window);

/** The save-failed message: literal 86 as the title, literal 87 with the database's error text under it. */
void showFailure(QWidget* window, const QString& error);

/** Tells the user that the record shown has changed or is gone, so nothing was saved (literal 88). */
void showRowChanged(QWidget* window);

} // namespace SaveSequence
