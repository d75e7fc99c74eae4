// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/**
 * Fills the twenty palette entries of gl_color with the normal set when gi_altcontrast is 0,
 * and with the black-and-white high-contrast set for any other value. The other thirty entries
 * are left as they are. Returns 0.
 */
int carrega_colors();

class QColor;

/** Palette entry k of gl_color as a colour, for the controls that take a QColor. */
QColor paletteColor(int k);
