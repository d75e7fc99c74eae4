// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/BmpEncoder.h"

#include <QImage>

#include <cstring>
#include <limits>

namespace BmpEncoder {

namespace {

constexpr int fileHeaderSize = 14;
constexpr int infoHeaderSize = 40;
constexpr quint16 bitmapType = 0x4D42; // "BM"
constexpr quint32 plainRgb = 0;
constexpr quint32 bitFields = 3;

void put16(char* at, quint16 value)
{
    at[0] = static_cast<char>(value & 0xFF);
    at[1] = static_cast<char>(value >> 8);
}

void put32(char* at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

int colourEntries(int bitCount)
{
    switch (bitCount) {
    case 8:
        return 256;
    case 16:
    case 24:
    case 32:
        return bitCount;
    default:
        return 0;
    }
}

int stride(int width, int bitCount)
{
    return ((width * bitCount + 31) / 32) * 4;
}

QByteArray encode(const QImage& source, int bitCount)
{
    const int entries = colourEntries(bitCount);
    if (source.isNull() || entries == 0)
        return {};

    QImage image;
    if (bitCount == 8)
        image = source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    else
        image = source.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return {};

    const int width = image.width();
    const int height = image.height();
    const int rowBytes = stride(width, bitCount);
    const qint64 imageSize = qint64(rowBytes) * height;
    const qint64 offBits = fileHeaderSize + infoHeaderSize + 4 * entries;
    if (offBits + imageSize > std::numeric_limits<qint32>::max())
        return {};

    QByteArray bytes(static_cast<qsizetype>(offBits + imageSize), '\0');
    char* data = bytes.data();

    put16(data, bitmapType);
    put32(data + 2, static_cast<quint32>(offBits + imageSize));
    put32(data + 10, static_cast<quint32>(offBits));

    char* info = data + fileHeaderSize;
    put32(info, infoHeaderSize);
    put32(info + 4, static_cast<quint32>(width));
    put32(info + 8, static_cast<quint32>(height)); // positive: rows run bottom-up
    put16(info + 12, 1);
    put16(info + 14, static_cast<quint16>(bitCount));
    put32(info + 16, bitCount == 16 || bitCount == 32 ? bitFields : plainRgb);
    put32(info + 20, static_cast<quint32>(imageSize));

    char* colours = info + infoHeaderSize;
    if (bitCount == 8) {
        const QList<QRgb> table = image.colorTable();
        for (int i = 0; i < table.size() && i < entries; ++i)
            put32(colours + 4 * i, table.at(i) & 0x00FFFFFFu); // blue, green, red, reserved 0
    } else if (bitCount == 16) {
        put32(colours, 0xF800);
        put32(colours + 4, 0x07E0);
        put32(colours + 8, 0x001F);
    } else if (bitCount == 32) {
        put32(colours, 0x00FF0000);
        put32(colours + 4, 0x0000FF00);
        put32(colours + 8, 0x000000FF);
    }

    char* pixels = data + offBits;
    for (int y = 0; y < height; ++y) {
        char* row = pixels + qint64(height - 1 - y) * rowBytes;
        if (bitCount == 8) {
            std::memcpy(row, image.constScanLine(y), static_cast<size_t>(width));
            continue;
        }
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb rgb = line[x];
            if (bitCount == 16) {
                const auto value
                    = static_cast<quint16>(((qRed(rgb) >> 3) << 11) | ((qGreen(rgb) >> 2) << 5) | (qBlue(rgb) >> 3));
                put16(row + 2 * x, value);
            } else if (bitCount == 24) {
                row[3 * x] = static_cast<char>(qBlue(rgb));
                row[3 * x + 1] = static_cast<char>(qGreen(rgb));
                row[3 * x + 2] = static_cast<char>(qRed(rgb));
            } else {
                put32(row + 4 * x, rgb & 0x00FFFFFFu); // the top byte is unused and stays 0
            }
        }
    }
    return bytes;
}

} // namespace BmpEncoder
