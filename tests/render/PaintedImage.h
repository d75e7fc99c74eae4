// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QString>

/**
 * Reading colours off a grabbed window: the colour that covers most of an area (what is painted
 * behind a text or a mark), the strongest contrast that an area shows against it, and the WCAG
 * contrast ratio between two colours.
 */
namespace painted {

/** WCAG 2 contrast ratio of two colours, 1 to 21. */
double contrast(const QColor& a, const QColor& b);

/** The colour of most pixels of `area` (an invalid colour for an empty area). */
QColor dominant(const QImage& image, const QRegion& area);

/** Share (0 to 1) of the pixels of `area` within `tolerance` of `colour` on every channel. */
double shareOf(const QImage& image, const QRegion& area, const QColor& colour, int tolerance);

/** The ink of an area against its background: the colour and its contrast. */
struct Ink {
    QColor colour;
    double contrast = 1.0;
    int pixels = 0;
};

/**
 * The ink that `area` shows against `background`: among the pixels that differ from it, the one
 * at the fifth-strongest contrast (so that a stray pixel does not count). No differing pixel
 * gives contrast 1 and the background as ink.
 */
Ink inkOf(const QImage& image, const QRegion& area, const QColor& background);

/** "#rrggbb". */
QString name(const QColor& colour);

} // namespace painted
