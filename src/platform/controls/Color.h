// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

/**
 * Colours as the designs and the palette table store them: a long that is red + 256 * green +
 * 65536 * blue, or one of the runtime's codes for a colour of the desktop theme. The codes used
 * are window text, button face, transparent and window background; 134217728 + n stands for the
 * desktop colour number n (n = 14 is the highlighted text, the background some designs start
 * with). A theme colour is taken from the application's palette when it is converted: window background is
 * the background of an edit (the Base role), button face the Button role.
 */
namespace Color {

constexpr long WindowText = 33554432;
constexpr long ButtonFace = 67108864;
constexpr long Transparent = 536870912;
constexpr long WindowBackground = 1073741824;
constexpr long ApplicationWorkspace = 268435456;
constexpr long SystemBase = 134217728;
constexpr long White = 16777215;
constexpr long Black = 0;

/** RGB(r, g, b): the long of a plain colour. */
constexpr long rgb(int red, int green, int blue)
{
    return (red & 0xFF) + 256L * (green & 0xFF) + 65536L * (blue & 0xFF);
}

/** True for the transparent code: nothing is painted. */
constexpr bool isTransparent(long colour)
{
    return colour == Transparent;
}

/** The colour a long stands for; theme codes come from the application palette. */
QColor toQColor(long colour);

/** The long of a plain colour (alpha ignored). */
inline long fromQColor(const QColor& colour)
{
    return rgb(colour.red(), colour.green(), colour.blue());
}

} // namespace Color
