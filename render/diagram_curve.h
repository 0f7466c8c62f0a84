#pragma once

#include "physics/mass_curve.h"
#include "render/chart_geometry.h"

#include <cstdint>
#include <vector>

// A traced locus as the plot raster draws it: a pen colour (0xRRGGBB) and a
// polyline in plot-raster pixels, the first point a move-to, every further
// point a line-to. masses[i] is the mass pair that gave points[i].
struct DiagramCurve {
    std::uint32_t colour = 0;
    std::vector<PixelPoint> points;
    std::vector<MassPoint> masses;
};

// The locus's points through MassToPixel, one per mass pair.
DiagramCurve DiagramCurveOf(const MassCurve& curve);
std::vector<DiagramCurve> DiagramCurvesOf(const std::vector<MassCurve>& curves);
