#pragma once

#include "render/chart_geometry.h"

#include <QLineF>
#include <QPolygonF>

#include <optional>
#include <vector>

// An axis-parallel rectangle in pixel coordinates, edges included.
struct ClipRect {
    long double left;
    long double top;
    long double right;
    long double bottom;
};

// The part of the segment a–b that lies in the rectangle, or nothing if none
// does. The cut is computed in extended precision from whichever end point
// lies nearer the cut, so the visible part of a segment stays on the same
// line however far outside (rows of -2e14 and beyond) its ends lie.
std::optional<QLineF> ClipSegment(PixelPoint a, PixelPoint b, const ClipRect& rect);

// The parts of a polyline through unrounded positions that lie in the
// rectangle, each cut like ClipSegment: one polyline for every stretch that
// stays inside, in order. Stretches that only touch the rectangle are left
// out.
std::vector<QPolygonF> ClipPolyline(const std::vector<PlotPosition>& points, const ClipRect& rect);

// The part of a closed polygon that lies in the rectangle, cut edge by edge
// in extended precision like ClipSegment, so far-out vertices neither lose
// the polygon's shape nor reach the painter's fixed-point range.
QPolygonF ClipPolygon(const std::vector<PixelPoint>& polygon, const ClipRect& rect);
QPolygonF ClipPolygon(const std::vector<PlotPosition>& polygon, const ClipRect& rect);
