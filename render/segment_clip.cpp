#include "render/segment_clip.h"

#include <algorithm>
#include <cmath>

namespace {

enum class Edge { None, Left, Right, Top, Bottom };

using Point = PlotPosition;

// The point where the line a–b crosses the line of the given edge. Anchoring
// the computation at the end point nearer the edge keeps the rounding error at
// the size of that end point's distance, not of the far end's: with a far end
// at -2e14 the naive a + t (b - a) cancels away most of the significand.
Point crossingOfEdgeLine(Point a, Point b, Edge edge, const ClipRect& rect)
{
    const long double dx = b.x - a.x;
    const long double dy = b.y - a.y;
    if (edge == Edge::Left || edge == Edge::Right) {
        const long double x = edge == Edge::Left ? rect.left : rect.right;
        const Point& anchor = std::fabs(x - a.x) <= std::fabs(x - b.x) ? a : b;
        return {x, anchor.y + (x - anchor.x) * dy / dx};
    }
    const long double y = edge == Edge::Top ? rect.top : rect.bottom;
    const Point& anchor = std::fabs(y - a.y) <= std::fabs(y - b.y) ? a : b;
    return {anchor.x + (y - anchor.y) * dx / dy, y};
}

// The same point on the edge itself, where rounding cannot push it outside.
Point pointOnEdge(Point a, Point b, Edge edge, const ClipRect& rect)
{
    const Point p = crossingOfEdgeLine(a, b, edge, rect);
    return {std::clamp(p.x, rect.left, rect.right), std::clamp(p.y, rect.top, rect.bottom)};
}

struct Clipped {
    Point start;
    Point end;
};

std::optional<Clipped> clipSegment(Point a, Point b, const ClipRect& rect)
{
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

    return Clipped{enter == Edge::None ? a : pointOnEdge(a, b, enter, rect),
                   exit == Edge::None ? b : pointOnEdge(a, b, exit, rect)};
}

QPointF toQt(const Point& p)
{
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

QPolygonF clipPolygon(const std::vector<Point>& outline, const ClipRect& rect)
{
    std::vector<Point> points;
    points.reserve(outline.size());
    for (const Point& point : outline) {
        // A traced locus repeats pixels where it is flat; a repeat adds no edge.
        if (points.empty() || point != points.back())
            points.push_back(point);
    }
    std::vector<Point> kept;
    // Sutherland–Hodgman: cut the polygon by one edge of the rectangle at a
    // time, keeping the side inside it.
    for (const Edge edge : {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom}) {
        const auto inside = [&](const Point& p) {
            switch (edge) {
            case Edge::Left: return p.x >= rect.left;
            case Edge::Right: return p.x <= rect.right;
            case Edge::Top: return p.y >= rect.top;
            default: return p.y <= rect.bottom;
            }
        };
        // Most outlines lie wholly inside most edges.
        if (std::all_of(points.begin(), points.end(), inside))
            continue;
        kept.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point& from = points[i];
            const Point& to = points[(i + 1) % points.size()];
            if (inside(from) != inside(to))
                kept.push_back(crossingOfEdgeLine(from, to, edge, rect));
            if (inside(to))
                kept.push_back(to);
        }
        points.swap(kept);
    }
    QPolygonF clipped;
    for (const Point& p : points)
        clipped << toQt(p);
    return clipped;
}

Point positionOf(PixelPoint p)
{
    // Pixel coordinates up to 2^63 are exact in the 64-bit significand.
    return {static_cast<long double>(p.x), static_cast<long double>(p.y)};
}

} // namespace

std::optional<QLineF> ClipSegment(PixelPoint a, PixelPoint b, const ClipRect& rect)
{
    if (const auto visible = clipSegment(positionOf(a), positionOf(b), rect))
        return QLineF(toQt(visible->start), toQt(visible->end));
    return std::nullopt;
}

std::vector<QPolygonF> ClipPolyline(const std::vector<PlotPosition>& points, const ClipRect& rect)
{
    // Runs are joined while each visible piece starts exactly where the last
    // one ended, compared before rounding to double.
    std::vector<std::vector<Point>> runs;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto visible = clipSegment(points[i - 1], points[i], rect);
        if (!visible)
            continue;
        if (runs.empty() || runs.back().back() != visible->start)
            runs.push_back({visible->start});
        if (visible->end != runs.back().back())
            runs.back().push_back(visible->end);
    }
    std::vector<QPolygonF> polylines;
    for (const std::vector<Point>& run : runs) {
        // A run that only touches the rectangle draws no line.
        if (run.size() < 2)
            continue;
        QPolygonF line;
        for (const Point& p : run)
            line << toQt(p);
        polylines.push_back(line);
    }
    return polylines;
}

QPolygonF ClipPolygon(const std::vector<PlotPosition>& polygon, const ClipRect& rect)
{
    return clipPolygon(polygon, rect);
}

QPolygonF ClipPolygon(const std::vector<PixelPoint>& polygon, const ClipRect& rect)
{
    std::vector<Point> points;
    points.reserve(polygon.size());
    for (const PixelPoint& p : polygon)
        points.push_back(positionOf(p));
    return clipPolygon(points, rect);
}
