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
 *
 * A statement whose connection was lost is sent again on a new connection by the data store. A
 * commit whose connection was lost is not: the changes are read back, and the user is told under
 * literal 110 whether they were stored (111) or not (112); when they could not be read, or the
 * connection could not be made again, the message says so (literal 109) with the database's words.
 */
namespace SaveSequence {

/**
 * Update once, then commit; on a failure roll back and show the save-failed message. True once
 * the changes are stored, also when a lost commit is read back as stored.
 */
[[nodiscard]] bool run(DataStore& store, QWidget* window);

/**
 * As run(), but shows nothing and checks no limit: on a failure the database's error text goes to
 * `error` (literal 88 when the record changed since it was read, 112 when a lost commit stored nothing).
 */
[[nodiscard]] bool commit(DataStore& store, QString* error);

/** True when no edit of `window` holds a text the user made longer than its limit; else tells so (literal 115). */
[[nodiscard]] bool fitsLimits(QWidget* window);

/**
 * The check after a save's own re-read (`retrieved`, what Retrieve returned): true when the read
 * succeeded. When it failed (a table missing, the database locked or damaged), rolls back and
 * shows the save-failed message with the database's error, since nothing can be said then of
 * the row shown.
 */
[[nodiscard]] bool reread(long retrieved, const DataStore& store, QWidget* window);

/** The save-failed message: literal 86 as the title, literal 87 with the database's error text under it. */
void showFailure(QWidget* window, const QString& error);

/** Tells the user that the record shown has changed or is gone, so nothing was saved (literal 88). */
void showRowChanged(QWidget* window);

} // namespace SaveSequence
