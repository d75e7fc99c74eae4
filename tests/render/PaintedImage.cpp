// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaintedImage.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace painted {

namespace {

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour)
{
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

void forEachPixel(const QImage& image, const QRegion& area, const std::function<void(QRgb)>& visit)
{
    for (const QRect& rect : area.intersected(image.rect())) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = rect.left(); x <= rect.right(); ++x)
                visit(line[x] | 0xff000000u);
        }
    }
}

} // namespace

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor dominant(const QImage& image, const QRegion& area)
{
    QHash<QRgb, int> counts;
    forEachPixel(image, area, [&](QRgb pixel) { ++counts[pixel]; });
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return most > 0 ? QColor::fromRgb(best) : QColor();
}

double shareOf(const QImage& image, const QRegion& area, const QColor& colour, int tolerance)
{
    qint64 all = 0;
    qint64 near = 0;
    forEachPixel(image, area, [&](QRgb pixel) {
        ++all;
        near += std::abs(qRed(pixel) - colour.red()) <= tolerance
                && std::abs(qGreen(pixel) - colour.green()) <= tolerance
                && std::abs(qBlue(pixel) - colour.blue()) <= tolerance
            ? 1
            : 0;
    });
    return all > 0 ? double(near) / double(all) : 0.0;
}

Ink inkOf(const QImage& image, const QRegion& area, const QColor& background)
{
    const QRgb back = background.rgb() | 0xff000000u;
    std::vector<std::pair<double, QRgb>> inks;
    QHash<QRgb, double> known;
    forEachPixel(image, area, [&](QRgb pixel) {
        if (pixel == back)
            return;
        auto it = known.find(pixel);
        if (it == known.end())
            it = known.insert(pixel, contrast(QColor::fromRgb(pixel), background));
        if (it.value() > 1.05)
            inks.emplace_back(it.value(), pixel);
    });
    Ink ink;
    ink.pixels = int(inks.size());
    if (inks.empty()) {
        ink.colour = background;
        return ink;
    }
    const std::size_t k = std::min<std::size_t>(4, inks.size() - 1);
    std::nth_element(inks.begin(), inks.begin() + std::ptrdiff_t(k), inks.end(),
        [](const auto& a, const auto& b) { return a.first > b.first; });
    ink.contrast = inks[k].first;
    ink.colour = QColor::fromRgb(inks[k].second);
    return ink;
}

QString name(const QColor& colour)
{
    return colour.isValid() ? colour.name(QColor::HexRgb) : QStringLiteral("(none)");
}

} // namespace painted
