// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

/**
 * The texts of Qt's own controls (file dialog, context menus, message-box buttons) and of our
 * rich-text toolbar in the edition's language. The program's own texts come from the literal
 * table; these come from translation files: Qt's (complete for Catalan and Castilian, partial
 * for Galician) and ours, built with lrelease into the program, which hold the toolbar's texts
 * and, for Basque and Galician, whatever Qt's lack. Ours are searched first.
 */
namespace QtTranslations {

/**
 * Installs the translations of the edition `folderWord` (cat, cas, eus, gal, eng), removing
 * those of an earlier call; the English edition needs none. False, with nothing of the edition
 * installed, for an unknown word or when one of its files could not be loaded.
 */
[[nodiscard]] bool install(const QString& folderWord);

/** The locale of the edition installed last (Catalan, Castilian, …); the system's for English. */
QLocale locale();

} // namespace QtTranslations
