// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cstdlib>

/** Where and how much text a painted picture holds, to compare it with the same text drawn alone. */
namespace inkchecks {

// A pixel is ink when one of its channels differs this much from the background.
constexpr int inkStep = 80;

struct Ink {
    int left = -1;
    int right = -1;
    int pixels = 0;
    // The ink's weight: how far its pixels lie from the background, summed. Unlike the count of
    // pixels it hardly changes where a text is drawn at a fraction of a pixel.
    long weight = 0;
    int width() const { return left < 0 ? 0 : right - left + 1; }
};

inline bool isInk(QRgb pixel, const QColor& background)
{
    return std::abs(qRed(pixel) - background.red()) >= inkStep
        || std::abs(qGreen(pixel) - background.green()) >= inkStep
        || std::abs(qBlue(pixel) - background.blue()) >= inkStep;
}

/** The grey ink (a text's, not a coloured mark's) of `area`, from its leftmost to its rightmost column. */
inline Ink inkOf(const QImage& image, const QRect& area, const QColor& background)
{
    Ink ink;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (!isInk(pixel, background) || std::abs(qRed(pixel) - qGreen(pixel)) > 40
                || std::abs(qGreen(pixel) - qBlue(pixel)) > 40)
                continue;
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ++ink.pixels;
            ink.weight += std::max({std::abs(qRed(pixel) - background.red()),
                std::abs(qGreen(pixel) - background.green()), std::abs(qBlue(pixel) - background.blue())});
        }
    }
    return ink;
}

/** True when `painted` carries about the ink of `alone` (a tenth more or less). */
inline bool similarWeight(const Ink& painted, const Ink& alone)
{
    return std::abs(painted.weight - alone.weight) * 10 <= alone.weight;
}

/** The ink of `text` drawn alone in `font`, black on white, on the screen's kind of device. */
inline Ink inkAlone(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    QPixmap pixmap(metrics.horizontalAdvance(text) + 40, metrics.height() + 10);
    pixmap.fill(Qt::white);
    {
        QPainter painter(&pixmap);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(20, 5 + metrics.ascent(), text);
    }
    const QImage image = pixmap.toImage();
    return inkOf(image, image.rect(), Qt::white);
}

/**
 * The ink of `text` drawn alone into `room` with `flags` (alignment), in `font` and `colour` on
 * `background`, on a picture of `size`: where a cell of that size places the text by itself.
 */
inline Ink inkPlaced(const QSize& size, const QRect& room, const QString& text, const QFont& font, int flags,
    const QColor& colour, const QColor& background)
{
    QPixmap pixmap(size);
    pixmap.fill(background);
    {
        QPainter painter(&pixmap);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(room, flags, text);
    }
    const QImage image = pixmap.toImage();
    return inkOf(image, image.rect(), background);
}

} // namespace inkchecks
