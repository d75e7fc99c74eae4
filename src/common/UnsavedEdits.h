// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/windows/WindowRegistry.h"

#include <QtGlobal>

#include <array>
#include <optional>

class QWidget;
class RadioButton;

/**
 * The question a way of leaving asks about a window's unsaved edits: save, discard or stay
 * (literals 138 to 142). It is the registry's leave question from the program's start on, so
 * every close box, exit and section button that stores nothing asks it (WindowRegistry::mayClose).
 *
 * A window whose opening read failed says so (literals 143 and 144, the database's words under
 * literal 132) and stores nothing over the record; its save tells why nothing was stored (literal 145).
 */
namespace UnsavedEdits {

/** Shows the question over `window`: answer 1 saves, 2 discards, 3 (or closing the box) stays. */
WindowRegistry::LeaveAnswer ask(QWidget* window);

/** Tells the user that the opening read of `window` failed, with the database's error text. */
void showReadFailure(QWidget* window, const QString& error);

/** Tells the user that nothing is stored, since the record was not read when the window opened. */
void showNotStored(QWidget* window);

/**
 * The value that a detail's four answer buttons give, 0 to 3 (the last checked one wins), or
 * `unchosen` when none is checked: what its save stores, and what its unsaved-edit check compares.
 */
std::optional<qint32> chosenValue(const std::array<const RadioButton*, 4>& buttons, std::optional<qint32> unchosen);

} // namespace UnsavedEdits
