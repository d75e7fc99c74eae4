// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/**
 * Fixed texts for the literals of our own messages (a failed save, a row that changed, a missing
 * attachment, ...), for a literal table that lacks them or holds them empty: a message box then
 * still says what happened, in English, rather than showing an empty title and text. The texts of
 * the screens have no fixed form and stay as the table gives them.
 */
namespace MessageTexts {

/** The fixed text of message literal `k`; empty when `k` is no message literal. */
QString fallback(int k);

/** Gives each message literal of gs_literal that is empty or blank its fixed text. */
void fillMissing();

} // namespace MessageTexts
