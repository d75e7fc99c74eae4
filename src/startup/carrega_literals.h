// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/**
 * Fills gs_literal from the literal table of the connected database: literal k is the text of
 * the k-th row in key order. Rows past the 100th are ignored; a failed read leaves every
 * literal as it was (empty at start). Needs sqlca connected.
 */
void carrega_literals();
