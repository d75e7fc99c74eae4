// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QImage;

/**
 * BMP file bytes laid out by hand: a 14-byte file header, a 40-byte info header, a colour area and
 * the pixel rows from the bottom row up, each padded to a multiple of four bytes.
 *
 * The colour area holds E four-byte entries: the palette (E = 2^bits) at 8 bits per pixel, and
 * E = the bit count above that, with the three channel masks in its first 12 bytes when the rows
 * are bit fields (16 and 32 bits) and zeros elsewhere. The pixels start right after the area.
 */
namespace BmpEncoder {

/** Bits per pixel of every capture: 32, with the channel masks of compression 3. */
inline constexpr int captureBitCount = 32;

/** The colour entries that the area holds for `bitCount` (8, 16, 24 or 32), or 0 for others. */
int colourEntries(int bitCount);

/** The bytes of one padded pixel row of `width` pixels at `bitCount`. */
int stride(int width, int bitCount);

/**
 * The BMP file bytes of `image` at `bitCount` (8, 16, 24 or 32); empty for a null image or any
 * other bit count. At 8 bits the image is reduced to a palette of at most 256 colours.
 */
QByteArray encode(const QImage& image, int bitCount = captureBitCount);

} // namespace BmpEncoder
