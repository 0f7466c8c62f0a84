#pragma once

#include "physics/chart_geometry.h"

#include <cstdint>
#include <vector>

// A pen colour (0xRRGGBB) and a polyline in plot-raster pixels: the first
// point is a move-to, every further point a line-to. masses[i] is the mass
// pair that gave points[i].
struct DiagramCurve {
    std::uint32_t colour = 0;
    std::vector<PixelPoint> points;
    std::vector<MassPoint> masses;
};
