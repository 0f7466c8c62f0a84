#pragma once

#include <cstdint>

// Where the chart's masses land in pixels, in one place for the tracer, the
// rasters, the window and orbelin-chart.
//
// The plot raster is 555 x 555 pixels and spans 0 to 3 solar masses on both
// axes, 185 pixels per solar mass: column 185 m1, row 555 - 185 m2, so
// m2 = 0 lies one row below the raster. It sits in the 600 x 600 chart panel
// at (40, 5), inside the frame with the tick labels and axis titles.
namespace chart {
inline constexpr int PixelsPerSolarMass = 185;
inline constexpr int MaxSolarMasses = 3;
inline constexpr int PlotSize = PixelsPerSolarMass * MaxSolarMasses;
inline constexpr int PanelSize = 600;
inline constexpr int PlotLeft = 40; // in the panel
inline constexpr int PlotTop = 5;

// The pen is two pixels wide and hangs to the right of and below the point
// it stands on: at point (x, y) it covers pixels x and x + 1 of rows y and
// y + 1. A point on row 555 therefore paints nothing of the raster.
inline constexpr int PenWidth = 2;
} // namespace chart

// A raster point; rows far above the chart can be very negative.
struct PixelPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
    bool operator==(const PixelPoint&) const = default;
};

struct MassPoint {
    long double m1 = 0;
    long double m2 = 0;
    bool operator==(const MassPoint&) const = default;
};

// x = round(185 m1), y = 555 - round(185 m2), rounding to nearest, ties to
// even; points outside the raster are passed on unchanged.
PixelPoint MassToPixel(long double m1, long double m2);

// The masses at a position of the plot raster given in pixels (not rounded):
// m1 = x / 185, m2 = (555 - y) / 185, the inverse of the scale.
MassPoint PixelToMass(double x, double y);
