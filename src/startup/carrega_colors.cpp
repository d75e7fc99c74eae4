// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/carrega_colors.h"

#include "common/globals.h"
#include "platform/controls/Color.h"

#include <QColor>

#include <array>

namespace {

struct PaletteEntry {
    int entry;
    long normal;
    long highContrast;
};

constexpr long black = Color::rgb(0, 0, 0);
constexpr long white = Color::rgb(255, 255, 255);

// In high contrast every coloured entry is black, the white ones stay white, the text colour
// (48) turns white and 49 is black in both sets.
constexpr std::array<PaletteEntry, 20> palette{{
    {1, Color::rgb(0, 131, 215), black},
    {2, white, white},
    {4, Color::rgb(254, 134, 12), black},
    {6, Color::rgb(128, 193, 235), black},
    {8, Color::rgb(189, 188, 72), black},
    {9, white, white},
    {11, Color::rgb(42, 187, 237), black},
    {12, white, white},
    {13, white, white},
    {14, Color::rgb(149, 221, 246), black},
    {15, Color::rgb(222, 221, 163), black},
    {16, Color::rgb(255, 194, 134), black},
    {30, Color::rgb(191, 235, 250), black},
    {31, Color::rgb(178, 218, 243), black},
    {32, Color::rgb(229, 231, 175), black},
    {33, Color::rgb(255, 207, 152), black},
    {34, Color::rgb(178, 218, 243), black},
    {48, black, white},
    {49, black, black},
    {50, white, white},
}};

} // namespace

int carrega_colors()
{
    const bool normal = gi_altcontrast == 0;
    for (const PaletteEntry& colour : palette)
        gl_color[colour.entry] = static_cast<qint32>(normal ? colour.normal : colour.highContrast);
    return 0;
}

QColor paletteColor(int k)
{
    return Color::toQColor(gl_color[k]);
}
