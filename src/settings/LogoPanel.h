// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

class Line;
class PictureButton;
class PictureHyperlink;
class Rectangle;
class StaticText;
class QWidget;

/**
 * The design that the about window and the brand window share: thirteen logo links in three
 * headed groups between a header and a footer band, with a column of back, exit and help
 * buttons. build() creates the twenty-four controls on a window in their design order; the
 * windows' open events then set the texts and colours.
 *
 * The logo files and the links' web addresses are configuration, kept in LogoPanel.cpp.
 */
struct LogoPanel {
    /** phl_1 .. phl_13 (index 0 is phl_1). */
    std::array<PictureHyperlink*, 13> phl{};
    /** st_ab_1 .. st_ab_3. */
    std::array<StaticText*, 3> st_ab{};
    PictureButton* pb_sortir = nullptr;
    PictureButton* pb_help = nullptr;
    /** pb_tornar in the about window, pb_1 in the brand window. */
    PictureButton* back = nullptr;
    Rectangle* r_cap = nullptr;
    Rectangle* r_peu = nullptr;
    std::array<Line*, 3> ln{};

    /** Which web addresses the links carry. */
    enum class Links { About, Brand };

    /** Creates the controls on `window`; the back button is named `backName`. */
    static LogoPanel build(QWidget* window, const QString& backName, Links links);

    /** The design picture name of logo `n` (1 to 13), relative to the program folder. */
    static QString logoPicture(int n);
    /** The about window's web address of logo `n` (1 to 13); empty for a logo without one. */
    static QString aboutUrl(int n);
    /** The brand window's address of the maker's logo: the maker's host name without a scheme. */
    static QString brandUrl();

    /** Fills and outlines both bands in `bandColour`. */
    void paintBands(long bandColour) const;
};
