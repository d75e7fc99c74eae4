// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

/**
 * Layout units of the window designs. At 96 dpi one unit across is 7/32 of a pixel and one unit
 * down is a quarter of a pixel; Qt's device-pixel ratio scales from there. Divisions truncate,
 * so a control keeps the pixel size its width and height give, wherever it stands.
 */
constexpr int ux(int x)
{
    return x * 7 / 32;
}

constexpr int uy(int y)
{
    return y / 4;
}

/** The pixel rectangle of a design rectangle (x, y, width, height in layout units). */
constexpr QRect unitRect(int x, int y, int width, int height)
{
    return QRect(ux(x), uy(y), ux(width), uy(height));
}

/** Places a control or window content at a design rectangle given in layout units. */
void placeInUnits(QWidget* widget, int x, int y, int width, int height);
