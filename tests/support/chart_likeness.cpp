#include "tests/support/chart_likeness.h"

#include <algorithm>
#include <cmath>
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

bool isInk(QRgb p)
{
    return std::max({qRed(p), qGreen(p), qBlue(p)}) < 128;
}

template <class Predicate>
bool nearPixel(const QImage& image, int x, int y, int radius, Predicate holds)
{
    for (int v = std::max(0, y - radius); v <= std::min(image.height() - 1, y + radius); ++v)
        for (int u = std::max(0, x - radius); u <= std::min(image.width() - 1, x + radius); ++u)
            if (holds(image.pixel(u, v)))
                return true;
    return false;
}

bool nearHue(const QImage& image, int x, int y, int radius, Hue hue)
{
    return nearPixel(image, x, y, radius, [hue](QRgb p) {
        const Hue h = HueOf(p);
        return hue == Hue::None ? h != Hue::None : h == hue;
    });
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

namespace {

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

} // namespace

std::vector<QPoint> HuePixelsFarFromLine(const QImage& image, Hue hue, const std::vector<QPointF>& polyline,
                                         double maxDistance)
{
    std::vector<QPoint> far;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (HueOf(image.pixel(x, y)) != hue)
                continue;
            const QPointF centre(x + 0.5, y + 0.5);
            bool near = false;
            for (std::size_t i = 1; i < polyline.size() && !near; ++i)
                near = distanceToSegment(centre, polyline[i - 1], polyline[i]) <= maxDistance;
            if (!near)
                far.emplace_back(x, y);
        }
    return far;
}

std::vector<QPoint> InkFarFrom(const QImage& from, const QImage& to, const QRect& area, int radius)
{
    std::vector<QPoint> far;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(from.pixel(x, y)) && !nearPixel(to, x, y, radius, isInk))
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
