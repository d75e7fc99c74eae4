// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

/**
 * Fills gs_literal from the literal table of the connected database: literal k is the text of
 * the k-th row in key order. Rows past kLiteralCount are ignored; an empty or short table leaves
 * the rest empty, except that the literals of our own messages get their fixed texts
 * (MessageTexts). Returns false, with the database's error text in `error`, when the table could
 * not be read (locked, damaged, not a database, no such table); the literals then stay as they
 * were. Needs sqlca connected.
 */
bool carrega_literals(QString* error = nullptr);
