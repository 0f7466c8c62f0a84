#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>

#include <ostream>
#include <vector>

// Compares a rendering of the chart (a vector chart drawn by Qt, rsvg-convert
// or pdftoppm) with the classic bitmap of the same chart, both the same size.
// The classic bitmap is the reference: its curves are pure colours, its grid
// and frame are the layout's pixels.

// The hue a pixel shows, as a reader of the chart would name it: a curve's
// colour once the curve covers about a third of the pixel or more, whatever
// lies beneath (the band tints are too pale to count).
enum class Hue { None, Blue, Red, Green };
Hue HueOf(QRgb pixel);

// A pixel and its colours in the two pictures, for messages.
struct PixelDifference {
    int x;
    int y;
    QRgb classic;
    QRgb rendering;
};
std::ostream& operator<<(std::ostream& os, const PixelDifference& d);

// Pixels of the classic bitmap's grid and frame in the area (whatever is no
// curve) that the rendering does not show within `tolerance` in every
// channel. Pixels within `curveMargin` pixels of a curve pixel in either
// picture are left out: there the two curves' edges may differ.
std::vector<PixelDifference> GridDifferences(const QImage& classic, const QImage& rendering, const QRect& area,
                                             int tolerance, int curveMargin = 3);

// Pixels of `hue` in `from` that have no pixel of that hue within `radius`
// pixels (horizontally and vertically) in `to`.
std::vector<QPoint> HuePixelsFarFrom(const QImage& from, const QImage& to, Hue hue, int radius);

// Pixels of `hue` whose centres lie farther than `maxDistance` from the
// polyline (in the image's pixel coordinates, pixel (x, y) covering
// [x, x + 1) x [y, y + 1)). Where curves cross, the classic chart hides the
// lower one, so its own pixels cannot tell where it runs; its line can.
std::vector<QPoint> HuePixelsFarFromLine(const QImage& image, Hue hue, const std::vector<QPointF>& polyline,
                                         double maxDistance);

// Pixels of dark ink (text: every channel below 128) in the area of `from`
// that have no dark ink within `radius` pixels in `to`.
std::vector<QPoint> InkFarFrom(const QImage& from, const QImage& to, const QRect& area, int radius);

// Number of pixels showing the hue in the area.
int CountHue(const QImage& image, Hue hue, const QRect& area);
