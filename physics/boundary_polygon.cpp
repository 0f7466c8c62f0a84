#include "physics/boundary_polygon.h"

#include <algorithm>
#include <cmath>

namespace {

// Position along the edge, counter-clockwise from the top-left corner:
// down the left side [0, 1), along the bottom [1, 2), up the right [2, 3),
// back along the top [3, 4).
long double perimeterOf(const MassRange& r, MassPoint p)
{
    const long double w = r.pulsarMax - r.pulsarMin, h = r.companionMax - r.companionMin;
    const long double dl = (p.m1 - r.pulsarMin) / w, dr = (r.pulsarMax - p.m1) / w;
    const long double db = (p.m2 - r.companionMin) / h, dt = (r.companionMax - p.m2) / h;
    const long double nearest = std::min({dl, dr, db, dt});
    if (nearest == dl)
        return dt;                  // 0 at the top, 1 at the bottom
    if (nearest == db)
        return 1 + dl;
    if (nearest == dr)
        return 2 + db;
    return 3 + dr;
}

MassPoint cornerAt(const MassRange& r, int k)
{
    switch (k % 4) {
    case 0: return {r.pulsarMin, r.companionMax};
    case 1: return {r.pulsarMin, r.companionMin};
    case 2: return {r.pulsarMax, r.companionMin};
    default: return {r.pulsarMax, r.companionMax};
    }
}

long double distance(MassPoint a, MassPoint b)
{
    return std::hypot(a.m1 - b.m1, a.m2 - b.m2);
}

} // namespace

std::vector<MassPoint> EdgeWalk(const MassRange& range, MassPoint from, MassPoint to, bool counterClockwise)
{
    long double a = perimeterOf(range, from), b = perimeterOf(range, to);
    std::vector<MassPoint> corners;
    if (counterClockwise) {
        if (b < a)
            b += 4;
        for (int k = int(std::floor(a)) + 1; k <= b; ++k)
            corners.push_back(cornerAt(range, k));
    } else {
        if (a < b)
            a += 4;
        for (int k = int(std::floor(a)); k > b; --k)
            corners.push_back(cornerAt(range, k));
    }
    return corners;
}

std::vector<std::vector<MassPoint>> BandOutlines(const LocusBand& band, const MassRange& range)
{
    std::vector<std::vector<MassPoint>> outlines;
    for (const LocusBranch& lower : band.lower) {
        if (lower.points.size() < 2)
            continue;
        if (lower.closed) {
            outlines.push_back(lower.points);
            continue;
        }
        const LocusBranch* partner = nullptr;
        long double best = INFINITY;
        bool reversed = false;
        for (const LocusBranch& upper : band.upper) {
            if (upper.closed || upper.points.size() < 2)
                continue;
            const long double same = distance(lower.points.front(), upper.points.front())
                                     + distance(lower.points.back(), upper.points.back());
            const long double crossed = distance(lower.points.front(), upper.points.back())
                                        + distance(lower.points.back(), upper.points.front());
            if (std::min(same, crossed) < best) {
                best = std::min(same, crossed);
                partner = &upper;
                reversed = crossed < same;
            }
        }
        if (!partner)
            continue;
        std::vector<MassPoint> outline = lower.points;
        std::vector<MassPoint> back = partner->points;
        if (!reversed)
            std::reverse(back.begin(), back.end());
        // Along the edge the short way from the lower branch's end to the
        // upper one's, and back at the start likewise.
        const auto shortWalk = [&](MassPoint from, MassPoint to) {
            const auto ccw = EdgeWalk(range, from, to, true);
            const auto cw = EdgeWalk(range, from, to, false);
            return ccw.size() <= cw.size() ? ccw : cw;
        };
        for (const MassPoint& c : shortWalk(outline.back(), back.front()))
            outline.push_back(c);
        outline.insert(outline.end(), back.begin(), back.end());
        for (const MassPoint& c : shortWalk(back.back(), lower.points.front()))
            outline.push_back(c);
        outlines.push_back(std::move(outline));
    }
    for (const LocusBranch& upper : band.upper)
        if (upper.closed && upper.points.size() > 2)
            outlines.push_back(upper.points);
    return outlines;
}

std::vector<MassPoint> RegionBelow(const std::vector<LocusBranch>& edge, const MassRange& range)
{
    std::vector<MassPoint> points;
    for (const LocusBranch& branch : edge)
        points.insert(points.end(), branch.points.begin(), branch.points.end());
    if (points.size() < 2)
        return {};
    std::sort(points.begin(), points.end(), [](MassPoint a, MassPoint b) { return a.m1 < b.m1; });
    // From the edge's right end round the lower right of the range back to
    // its left end: the region under the edge.
    std::vector<MassPoint> outline = points;
    for (const MassPoint& c : EdgeWalk(range, points.back(), points.front(), false))
        outline.push_back(c);
    return outline;
}
