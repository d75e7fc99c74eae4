// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class DataStore;
class QWidget;

/**
 * The save sequence every saving window ends with: the items are set, the store is updated once
 * and the one transaction is committed; when the update or the commit fails, the transaction is
 * rolled back and the user is told, and the caller keeps its window open with what was typed.
 */
namespace SaveSequence {

/** Update once, then commit; on a failure roll back and show the save-failed message. True once committed. */
[[nodiscard]] bool run(DataStore& store, QWidget* window);

/** As run(), but shows nothing: on a failure the database's error text goes to `error`. */
[[nodiscard]] bool commit(DataStore& store, QString* error);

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
