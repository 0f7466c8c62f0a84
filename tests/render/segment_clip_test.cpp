// Cutting segments to a rectangle: the cut ends lie on the rectangle and on
// the original line, however far outside the segment's ends lie.
#include "render/segment_clip.h"
#include "tests/support/line_distance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr ClipRect Rect{-8, -8, 562, 562};

struct ClipCase {
    const char* what;
    PixelPoint a;
    PixelPoint b;
    bool visible;
    QLineF expected; // worked out by hand
};

std::ostream& operator<<(std::ostream& os, const ClipCase& c)
{
    return os << c.what;
}

class Clip : public testing::TestWithParam<ClipCase> {};

TEST_P(Clip, CutsAtTheRectangleOnTheLine)
{
    const ClipCase& c = GetParam();
    const auto line = ClipSegment(c.a, c.b, Rect);
    ASSERT_EQ(line.has_value(), c.visible);
    if (!line)
        return;
    EXPECT_NEAR(line->x1(), c.expected.x1(), 1e-6);
    EXPECT_NEAR(line->y1(), c.expected.y1(), 1e-6);
    EXPECT_NEAR(line->x2(), c.expected.x2(), 1e-6);
    EXPECT_NEAR(line->y2(), c.expected.y2(), 1e-6);
    for (const QPointF p : {line->p1(), line->p2()}) {
        if (!(c.a == c.b)) {
            EXPECT_LE(DistanceFromLine(c.a, c.b, p.x(), p.y()), 1e-6L) << p.x() << ", " << p.y();
        }
        EXPECT_TRUE(p.x() >= -8 && p.x() <= 562 && p.y() >= -8 && p.y() <= 562)
            << p.x() << ", " << p.y();
    }
}

INSTANTIATE_TEST_SUITE_P(SegmentClip, Clip, testing::Values(
    ClipCase{"inside, unchanged", {10, 20}, {300, 400}, true, QLineF(10, 20, 300, 400)},
    ClipCase{"horizontal across, ends at +-2e14", {-200000000000000, 100}, {200000000000000, 100},
             true, QLineF(-8, 100, 562, 100)},
    ClipCase{"vertical from row -2e14 to inside", {300, -200000000000000}, {300, 200}, true,
             QLineF(300, -8, 300, 200)},
    // y = x + 32 with ends a hundred thousand billion pixels out: enters at
    // the left edge (row 24), leaves through the bottom (column 530).
    ClipCase{"diagonal, both ends far", {-100000000000000, -99999999999968},
             {100000000000000, 100000000000032}, true, QLineF(-8, 24, 530, 562)},
    // From (200, 400) up to row -185000: x at row -8 is
    // 200 - 408 * 100 / 185400 = 199.779935...
    ClipCase{"steep, from row -185000", {100, -185000}, {200, 400}, true,
             QLineF(200 - 40800.0 / 185400.0, -8, 200, 400)},
    // The same cut from a top end at row -2e14: x at row -8 is
    // 200 - 408 * 100 / (2e14 + 400).
    ClipCase{"steep, from row -2e14", {100, -200000000000000}, {200, 400}, true,
             QLineF(200 - 40800.0 / 200000000000400.0, -8, 200, 400)},
    ClipCase{"ends beyond 4e18", {-4000000000000000000, 277}, {4000000000000000000, 277}, true,
             QLineF(-8, 277, 562, 277)},
    ClipCase{"entirely above", {-100, -50}, {700, -9}, false, QLineF()},
    ClipCase{"entirely left, far", {-9, -200000000000000}, {-9, 200000000000000}, false, QLineF()},
    // x + y = -20 passes the top left corner outside the rectangle.
    ClipCase{"past the corner, far", {-100000000000000, 99999999999980},
             {100000000000000, -100000000000020}, false, QLineF()},
    ClipCase{"on the bottom edge line", {-1000, 562}, {1000, 562}, true, QLineF(-8, 562, 562, 562)},
    ClipCase{"single point inside", {5, 5}, {5, 5}, true, QLineF(5, 5, 5, 5)}));

// A slope of 2 in 4e14: the visible part of the line stands on column 277
// within a hair; the naive a + t (b - a) in double would lose the row.
TEST(SegmentClip, NearlyVerticalLineFromFarEnds)
{
    const auto line = ClipSegment({276, -200000000000000}, {278, 200000000000000}, Rect);
    ASSERT_TRUE(line.has_value());
    EXPECT_NEAR(line->x1(), 277, 1e-9);
    EXPECT_EQ(line->y1(), -8);
    EXPECT_NEAR(line->x2(), 277, 1e-9);
    EXPECT_EQ(line->y2(), 562);
}

// The area a polygon covers inside the rectangle, by the shoelace formula.
double area(const QPolygonF& polygon)
{
    double twice = 0;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % polygon.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::fabs(twice) / 2;
}

struct PolygonCase {
    const char* what;
    std::vector<PixelPoint> polygon;
    double area; // worked out by hand
};

std::ostream& operator<<(std::ostream& os, const PolygonCase& c)
{
    return os << c.what;
}

class PolygonClip : public testing::TestWithParam<PolygonCase> {};

TEST_P(PolygonClip, KeepsTheAreaInsideTheRectangle)
{
    const PolygonCase& c = GetParam();
    const QPolygonF clipped = ClipPolygon(c.polygon, Rect);
    EXPECT_NEAR(area(clipped), c.area, 1e-6);
    for (const QPointF& p : clipped) {
        EXPECT_GE(p.x(), -8);
        EXPECT_LE(p.x(), 562);
        EXPECT_GE(p.y(), -8);
        EXPECT_LE(p.y(), 562);
    }
}

// The rectangle spans -8..562: 570 x 570.
INSTANTIATE_TEST_SUITE_P(ClipPolygon, PolygonClip, testing::Values(
    PolygonCase{"inside, unchanged", {{0, 0}, {100, 0}, {100, 50}, {0, 50}}, 5000},
    PolygonCase{"covering the rectangle, corners at +-2e14",
                {{-200000000000000, -200000000000000}, {200000000000000, -200000000000000},
                 {200000000000000, 200000000000000}, {-200000000000000, 200000000000000}}, 570.0 * 570},
    // A band between y = x + 32 and y = x + 132 running far out both ways:
    // inside the rectangle it is the strip between the two lines.
    PolygonCase{"diagonal strip, ends at +-1e14",
                {{-100000000000000, -99999999999968}, {100000000000000, 100000000000032},
                 {100000000000000, 100000000000132}, {-100000000000000, -99999999999868}},
                // the triangle below y = x + 32 less the one below y = x + 132
                (570.0 - 32) * (570.0 - 32) / 2 - (570.0 - 132) * (570.0 - 132) / 2},
    // A band from row -2e14 down to row 100 over columns 100..200.
    PolygonCase{"tall, from row -2e14", {{100, -200000000000000}, {200, -200000000000000}, {200, 100}, {100, 100}},
                100.0 * 108},
    PolygonCase{"entirely outside", {{600, 600}, {700, 600}, {700, 700}}, 0}));

// Polylines through unrounded positions, cut to the plot area 0..555: the
// stretches inside, each drawn as one line, with their ends worked out by hand.
constexpr ClipRect Plot{0, 0, 555, 555};

struct PolylineCase {
    const char* what;
    std::vector<PlotPosition> points;
    std::vector<std::vector<QPointF>> stretches;
};

std::ostream& operator<<(std::ostream& os, const PolylineCase& c)
{
    return os << c.what;
}

class PolylineClip : public testing::TestWithParam<PolylineCase> {};

TEST_P(PolylineClip, KeepsEachStretchInsideAsOneLine)
{
    const PolylineCase& c = GetParam();
    const std::vector<QPolygonF> clipped = ClipPolyline(c.points, Plot);
    ASSERT_EQ(clipped.size(), c.stretches.size());
    for (std::size_t i = 0; i < clipped.size(); ++i) {
        ASSERT_EQ(clipped[i].size(), static_cast<qsizetype>(c.stretches[i].size())) << "stretch " << i;
        for (qsizetype k = 0; k < clipped[i].size(); ++k) {
            EXPECT_NEAR(clipped[i][k].x(), c.stretches[i][k].x(), 1e-9) << "stretch " << i << ", point " << k;
            EXPECT_NEAR(clipped[i][k].y(), c.stretches[i][k].y(), 1e-9) << "stretch " << i << ", point " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ClipPolyline, PolylineClip, testing::Values(
    PolylineCase{"inside, unchanged", {{10.5L, 20.25L}, {100, 200}, {300.75L, 400}},
                 {{{10.5, 20.25}, {100, 200}, {300.75, 400}}}},
    // Up from (100.5, 300) to a point 1.85e8 rows above, at the mass of a
    // million suns: it leaves through the top at x = 100.5 + 300 / 1.85e8.
    PolylineCase{"up to a million solar masses", {{100.5L, 300}, {101.5L, -185000000}},
                 {{{100.5, 300}, {100.5 + 300.0 / 185000300.0, 0}}}},
    // Out through the top and back in: two stretches, cut on the edge.
    PolylineCase{"leaves and comes back", {{100, 100}, {200, -100}, {300, 100}, {400, 200}},
                 {{{100, 100}, {150, 0}}, {{250, 0}, {300, 100}, {400, 200}}}},
    PolylineCase{"entirely below", {{0.5L, 555.5L}, {555.5L, 555.5L}}, {}},
    PolylineCase{"only touches a corner", {{-10, 10}, {10, -10}}, {}},
    // A sample that repeats its predecessor adds no point.
    PolylineCase{"a repeated point", {{1, 1}, {1, 1}, {2, 3}}, {{{1, 1}, {2, 3}}}}));

} // namespace
