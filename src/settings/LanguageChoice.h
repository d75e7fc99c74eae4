// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

/**
 * What the two language windows share: the five language buttons of their design (the language
 * names are fixed texts, the same in every edition) and the storing of the choice followed by the
 * restart that makes it take effect.
 */
namespace LanguageChoice {

struct Button {
    const char* name;
    const char* text;
    int y;
    int width;
};

/** Languages 1 to 5, in their number's order. */
inline constexpr std::array<Button, 5> buttons{{
    {"rb_1", "Català", 208, 402},
    {"rb_2", "Español", 340, 421},
    {"rb_3", "Euskara", 472, 425},
    {"rb_4", "Galego", 604, 402},
    {"rb_5", "English", 736, 402},
}};

enum class Outcome { Restarted, IniNotWritten, NotRestarted, Stayed };

/**
 * Writes `language` (0 for none) into vekdalu.ini, section PARAMETRES, key Idioma, then starts
 * the new instance. Stops at the first step that fails; `error` then says why the choice was not
 * stored (IniNotWritten) or why the restart failed (NotRestarted).
 * The restart ends this run, so the open windows' unsaved edits are asked about first: when the
 * user stays with them, nothing restarts (Stayed) and the stored language takes effect at the
 * next start.
 */
Outcome storeAndRestart(int language, QString* error = nullptr);

} // namespace LanguageChoice
