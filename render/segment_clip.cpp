#include "render/segment_clip.h"

#include <algorithm>
#include <cmath>

namespace {

enum class Edge { None, Left, Right, Top, Bottom };

struct Point {
    long double x;
    long double y;
};

// The point of the line a–b on the given edge. Anchoring the computation at
// the end point nearer the edge keeps the rounding error at the size of that
// end point's distance, not of the far end's: with a far end at -2e14 the
// naive a + t (b - a) cancels away most of the significand.
Point pointOnEdge(Point a, Point b, Edge edge, const ClipRect& rect)
{
    const long double dx = b.x - a.x;
    const long double dy = b.y - a.y;
    if (edge == Edge::Left || edge == Edge::Right) {
        const long double x = edge == Edge::Left ? rect.left : rect.right;
        const Point& anchor = std::fabs(x - a.x) <= std::fabs(x - b.x) ? a : b;
        const long double y = anchor.y + (x - anchor.x) * dy / dx;
        return {x, std::clamp(y, rect.top, rect.bottom)};
    }
    const long double y = edge == Edge::Top ? rect.top : rect.bottom;
    const Point& anchor = std::fabs(y - a.y) <= std::fabs(y - b.y) ? a : b;
    const long double x = anchor.x + (y - anchor.y) * dx / dy;
    return {std::clamp(x, rect.left, rect.right), y};
}

} // namespace

std::optional<QLineF> ClipSegment(PixelPoint pa, PixelPoint pb, const ClipRect& rect)
{
    // Pixel coordinates up to 2^63 are exact in the 64-bit significand.
    const Point a{static_cast<long double>(pa.x), static_cast<long double>(pa.y)};
    const Point b{static_cast<long double>(pb.x), static_cast<long double>(pb.y)};
    const long double dx = b.x - a.x;
    const long double dy = b.y - a.y;

    // Liang–Barsky: the segment is a + t (b - a) for t in [0, 1]; each edge
    // narrows the range of t, and the edge that narrowed it last is where the
    // visible part begins or ends.
    long double tEnter = 0;
    long double tExit = 1;
    Edge enter = Edge::None;
    Edge exit = Edge::None;
    const struct {
        long double p;
        long double q;
        Edge edge;
    } limits[] = {
        {-dx, a.x - rect.left, Edge::Left},
        {dx, rect.right - a.x, Edge::Right},
        {-dy, a.y - rect.top, Edge::Top},
        {dy, rect.bottom - a.y, Edge::Bottom},
    };
    for (const auto& [p, q, edge] : limits) {
        if (p == 0) {
            if (q < 0)
                return std::nullopt;
            continue;
        }
        const long double t = q / p;
        if (p < 0 && t > tEnter) {
            tEnter = t;
            enter = edge;
        } else if (p > 0 && t < tExit) {
            tExit = t;
            exit = edge;
        }
    }
    if (tEnter > tExit)
        return std::nullopt;

    const Point start = enter == Edge::None ? a : pointOnEdge(a, b, enter, rect);
    const Point end = exit == Edge::None ? b : pointOnEdge(a, b, exit, rect);
    return QLineF(static_cast<double>(start.x), static_cast<double>(start.y),
                  static_cast<double>(end.x), static_cast<double>(end.y));
}
