#pragma once

#include "physics/mass_curve.h"
#include "physics/mass_range.h"

#include <cstdint>

// Where the chart's masses land in pixels, in one place for the rasters, the
// vector charts, the window and orbelin-chart.
//
// The plot raster is 555 x 555 pixels and spans the classic mass range, 0 to
// 3 solar masses on both axes, 185 pixels per solar mass: column 185 m1, row
// 555 - 185 m2, so m2 = 0 lies one row below the raster. It sits in the
// 600 x 600 chart panel at (40, 5), inside the frame with the tick labels and
// axis titles.
namespace chart {
inline constexpr int PixelsPerSolarMass = 185;
inline constexpr int PlotSize = PixelsPerSolarMass * static_cast<int>(ClassicMassRange.pulsarMax);
static_assert(ClassicMassRange.pulsarMin == 0 && ClassicMassRange.companionMin == 0
                  && ClassicMassRange.companionMax == ClassicMassRange.pulsarMax,
              "the plot raster is square and starts at zero mass");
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

// x = round(185 m1), y = 555 - round(185 m2), rounding to nearest, ties to
// even; points outside the raster are passed on unchanged.
PixelPoint MassToPixel(long double m1, long double m2);

// A position in the plot raster, not rounded; x and y count pixels from the
// raster's top-left corner, so pixel (x, y) covers [x, x + 1) x [y, y + 1).
struct PlotPosition {
    long double x = 0;
    long double y = 0;
    bool operator==(const PlotPosition&) const = default;
};

// Where the vector charts put a mass pair: at 185 m1 + 0.5, 555.5 - 185 m2,
// the centre of the pixel MassToPixel rounds it to. That is where the grid
// picture's one-pixel lines stand (m1 = 1 is the centre of column 185), so
// the curves of a vector chart run through the grid as the masses say, and
// the classic curve, whose pen hangs one pixel to the right and below its
// point, lies within a pixel of the vector one. Computed in extended
// precision: far-out masses (10^6 and beyond) keep their place.
PlotPosition MassToPlotPosition(long double m1, long double m2);

// The masses at a position of the plot raster given in pixels (not rounded):
// m1 = x / 185, m2 = (555 - y) / 185, the inverse of the scale.
MassPoint PixelToMass(double x, double y);
