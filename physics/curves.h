#pragma once

#include "params/binary_parameters.h"

#include <cstdint>
#include <vector>

// Chart scale: 185 pixels per solar mass on both axes, 0 to 3 solar masses.
inline constexpr int PixelsPerSolarMass = 185;
inline constexpr int ChartSize = 555;

// The part of the measured decay not due to gravitational radiation.
inline constexpr long double GalacticCorrection = 0.023L;

// Curve colours, 0xRRGGBB.
inline constexpr std::uint32_t AdvanceColour = 0x0000FF;
inline constexpr std::uint32_t TimeDilationColour = 0xFF0000;
inline constexpr std::uint32_t PeriodDecayColour = 0x008000;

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

// A pen colour and a polyline: the first point is a move-to, every further
// point a line-to. masses[i] is the mass pair that gave points[i].
struct DiagramCurve {
    std::uint32_t colour = 0;
    std::vector<PixelPoint> points;
    std::vector<MassPoint> masses;
};

// x = round(185 m1), y = 555 - round(185 m2), rounding to nearest, ties to
// even; points outside the raster are passed on unchanged.
PixelPoint MassToPixel(long double m1, long double m2);

// The three loci. Each throws FloatingPointFault before producing any point
// when the relations fault (T = 0 for the advance line, e = 0 for the
// time-dilation curve).
DiagramCurve TraceAdvanceLine(const BinaryParameters& params);
DiagramCurve TraceTimeDilationCurve(const BinaryParameters& params);
DiagramCurve TracePeriodDecayCurve(const BinaryParameters& params);
