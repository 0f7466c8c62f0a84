#include "tests/support/raster_probe.h"

#include <algorithm>

namespace {

// The box around the pixels of the area for which the predicate holds.
template <class Predicate>
PixelBox boxWhere(const QImage& image, const QRect& area, Predicate holds)
{
    PixelBox box{1 << 30, 1 << 30, -1, -1};
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!holds(pixelAt(image, x, y)))
                continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box.right < 0 ? PixelBox{} : box;
}

} // namespace

PixelBox InkBox(const QImage& image, const QRect& area, QRgb background)
{
    return boxWhere(image, area, [background](QRgb p) { return p != background; });
}

PixelBox ColourBox(const QImage& image, QRgb colour)
{
    return boxWhere(image, image.rect(), [colour](QRgb p) { return p == colour; });
}

int CountColour(const QImage& image, QRgb colour, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += pixelAt(image, x, y) == colour;
    return count;
}

int CountColour(const QImage& image, QRgb colour)
{
    return CountColour(image, colour, image.rect());
}

PixelBox PatchBox(const QImage& image, QPoint seed, QRgb background)
{
    std::vector<bool> seen(static_cast<std::size_t>(image.width() * image.height()));
    std::vector<QPoint> pending{seed};
    PixelBox box{seed.x(), seed.y(), seed.x(), seed.y()};
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        if (!image.rect().contains(p) || pixelAt(image, p.x(), p.y()) == background)
            continue;
        const auto index = static_cast<std::size_t>(p.y() * image.width() + p.x());
        if (seen[index])
            continue;
        seen[index] = true;
        box.left = std::min(box.left, p.x());
        box.right = std::max(box.right, p.x());
        box.top = std::min(box.top, p.y());
        box.bottom = std::max(box.bottom, p.y());
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            pending.push_back(p + step);
    }
    return box;
}

namespace {

template <class InkAt>
std::vector<InkRun> inkRuns(int from, int to, InkAt inkAt)
{
    std::vector<InkRun> runs;
    for (int i = from; i <= to; ++i) {
        if (!inkAt(i))
            continue;
        if (!runs.empty() && runs.back().last == i - 1)
            runs.back().last = i;
        else
            runs.push_back({i, i});
    }
    return runs;
}

} // namespace

std::vector<InkRun> InkRunsInRow(const QImage& image, int row, int fromColumn, int toColumn,
                              QRgb background)
{
    return inkRuns(fromColumn, toColumn,
                   [&](int x) { return pixelAt(image, x, row) != background; });
}

std::vector<InkRun> InkRunsInColumn(const QImage& image, int column, int fromRow, int toRow,
                                 QRgb background)
{
    return inkRuns(fromRow, toRow,
                   [&](int y) { return pixelAt(image, column, y) != background; });
}

int LargestChannelDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}
