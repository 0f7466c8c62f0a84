#include "tests/support/chart_likeness.h"

#include <algorithm>
#include <cstdlib>
#include <iomanip>

Hue HueOf(QRgb pixel)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    // Full strength each curve stands 255 (blue, red) or 128 (green) above
    // the other channels; a third of that over white is what it takes.
    if (b - std::max(r, g) >= 85)
        return Hue::Blue;
    if (r - std::max(g, b) >= 85)
        return Hue::Red;
    if (g - std::max(r, b) >= 43)
        return Hue::Green;
    return Hue::None;
}

std::ostream& operator<<(std::ostream& os, const PixelDifference& d)
{
    return os << "(" << d.x << ", " << d.y << "): classic " << std::hex << std::setw(6) << (d.classic & 0xFFFFFF)
              << ", rendering " << std::setw(6) << (d.rendering & 0xFFFFFF) << std::dec;
}

namespace {

bool nearHue(const QImage& image, int x, int y, int radius, Hue hue)
{
    for (int v = std::max(0, y - radius); v <= std::min(image.height() - 1, y + radius); ++v)
        for (int u = std::max(0, x - radius); u <= std::min(image.width() - 1, x + radius); ++u) {
            const Hue h = HueOf(image.pixel(u, v));
            if (hue == Hue::None ? h != Hue::None : h == hue)
                return true;
        }
    return false;
}

} // namespace

std::vector<PixelDifference> GridDifferences(const QImage& classic, const QImage& rendering, const QRect& area,
                                             int tolerance, int curveMargin)
{
    std::vector<PixelDifference> differences;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = classic.pixel(x, y);
            const QRgb r = rendering.pixel(x, y);
            const bool same = std::abs(qRed(c) - qRed(r)) <= tolerance && std::abs(qGreen(c) - qGreen(r)) <= tolerance
                              && std::abs(qBlue(c) - qBlue(r)) <= tolerance;
            if (same || nearHue(classic, x, y, curveMargin, Hue::None)
                || nearHue(rendering, x, y, curveMargin, Hue::None))
                continue;
            differences.push_back({x, y, c, r});
        }
    return differences;
}

std::vector<QPoint> HuePixelsFarFrom(const QImage& from, const QImage& to, Hue hue, int radius)
{
    std::vector<QPoint> far;
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x)
            if (HueOf(from.pixel(x, y)) == hue && !nearHue(to, x, y, radius, hue))
                far.emplace_back(x, y);
    return far;
}

int CountHue(const QImage& image, Hue hue, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += HueOf(image.pixel(x, y)) == hue;
    return count;
}
