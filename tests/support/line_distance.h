#pragma once

#include "render/chart_geometry.h"

#include <cmath>

// Distance of the point (x, y) from the infinite line through a and b, in
// extended precision from the integer end points, so that lines with ends
// at rows of -2e14 are measured as exactly as near ones.
inline long double DistanceFromLine(PixelPoint a, PixelPoint b, long double x, long double y)
{
    const long double dx = static_cast<long double>(b.x - a.x);
    const long double dy = static_cast<long double>(b.y - a.y);
    const long double cross = (x - static_cast<long double>(a.x)) * dy - (y - static_cast<long double>(a.y)) * dx;
    return std::fabs(cross) / std::hypot(dx, dy);
}
