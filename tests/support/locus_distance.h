#pragma once

#include "physics/locus_tracer.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Distance from the point (x, y), in masses, to the nearest segment of the
// branches.
inline double DistanceToLocus(double x, double y, const std::vector<LocusBranch>& branches)
{
    double best = INFINITY;
    for (const LocusBranch& b : branches)
        for (std::size_t k = 1; k < b.points.size(); ++k) {
            const double ax = double(b.points[k - 1].m1), ay = double(b.points[k - 1].m2);
            const double dx = double(b.points[k].m1) - ax, dy = double(b.points[k].m2) - ay;
            const double len2 = dx * dx + dy * dy;
            const double t = len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0, 1.0) : 0;
            best = std::min(best, std::hypot(x - ax - t * dx, y - ay - t * dy));
        }
    return best;
}
