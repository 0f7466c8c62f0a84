// Cutting segments to a rectangle: the cut ends lie on the rectangle and on
// the original line, however far outside the segment's ends lie.
#include "render/segment_clip.h"
#include "tests/support/line_distance.h"

#include <gtest/gtest.h>

#include <cmath>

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

} // namespace
