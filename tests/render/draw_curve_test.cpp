// Drawing a curve: a solid pen two pixels wide in the pure curve colour, no
// anti-aliasing, and segments whose ends lie far outside the raster drawn
// exactly like the same segments with near ends.
#include "render/draw_curve.h"

#include "tests/support/line_distance.h"
#include "tests/support/raster_probe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace colour;

QImage whiteRaster()
{
    QImage raster(555, 555, QImage::Format_RGB32);
    raster.fill(White);
    return raster;
}

QImage drawn(std::vector<PixelPoint> points, std::uint32_t rgb = 0x0000FF)
{
    QImage raster = whiteRaster();
    DrawCurve(raster, DiagramCurve{rgb, std::move(points), {}});
    return raster;
}

// The pen covers, at a point (x, y), pixels x and x + 1 of rows y and y + 1.
TEST(DrawCurve, HorizontalSegmentIsTwoRowsThick)
{
    const QImage raster = drawn({{100, 200}, {300, 200}});
    EXPECT_EQ(ColourBox(raster, Blue), (PixelBox{100, 200, 301, 201}));
    EXPECT_EQ(CountColour(raster, Blue), 202 * 2);
}

TEST(DrawCurve, VerticalSegmentIsTwoColumnsThick)
{
    const QImage raster = drawn({{50, 10}, {50, 500}});
    EXPECT_EQ(ColourBox(raster, Blue), (PixelBox{50, 10, 51, 501}));
    EXPECT_EQ(CountColour(raster, Blue), 492 * 2);
}

TEST(DrawCurve, UsesThePureColourWithoutAntiAliasing)
{
    for (const QRgb rgb : {Blue, Red, Green}) {
        const QImage raster = drawn({{3, 7}, {400, 551}, {554, 20}}, rgb & 0xFFFFFF);
        const int coloured = CountColour(raster, rgb);
        EXPECT_GT(coloured, 2 * 600);
        EXPECT_EQ(coloured + CountColour(raster, White), 555 * 555) << "blended pixels";
    }
}

TEST(DrawCurve, ReplacesThePixelsBeneath)
{
    QImage raster(555, 555, QImage::Format_RGB32);
    raster.fill(Black);
    DrawCurve(raster, DiagramCurve{0x008000, {{10, 10}, {10, 100}}, {}});
    EXPECT_EQ(pixelAt(raster, 10, 50), Green);
    EXPECT_EQ(pixelAt(raster, 11, 50), Green);
}

TEST(DrawCurve, JoinsSegmentsWithoutGaps)
{
    const QImage raster = drawn({{100, 100}, {200, 100}, {200, 200}});
    for (const QPoint p : {QPoint(200, 100), QPoint(201, 100), QPoint(200, 101), QPoint(201, 101)})
        EXPECT_EQ(pixelAt(raster, p.x(), p.y()), Blue) << p.x() << ", " << p.y();
}

TEST(DrawCurve, LoneOrRepeatedPointDrawsNothing)
{
    EXPECT_EQ(CountColour(drawn({}), White), 555 * 555);
    EXPECT_EQ(CountColour(drawn({{100, 100}}), White), 555 * 555);
    EXPECT_EQ(CountColour(drawn({{100, 100}, {100, 100}}), White), 555 * 555);
}

// A segment with far ends against the same line with near ends. `thick`
// names the rows (or columns) that the line crosses inside the raster, each
// of which must hold at least two pixels of it.
struct FarSegment {
    const char* what;
    PixelPoint farA, farB;
    PixelPoint nearA, nearB;
    bool alongRows; // thickness counted per row (steep) or per column (flat)
    int thickFrom, thickTo;
};

std::ostream& operator<<(std::ostream& os, const FarSegment& s)
{
    return os << s.what;
}

class FarOut : public testing::TestWithParam<FarSegment> {};

TEST_P(FarOut, DrawsLikeTheNearSegment)
{
    const FarSegment& s = GetParam();
    const QImage far = drawn({s.farA, s.farB});
    const QImage near = drawn({s.nearA, s.nearB});
    EXPECT_EQ(far, near);
}

TEST_P(FarOut, StaysOnItsLineAndIsTwoPixelsThick)
{
    const FarSegment& s = GetParam();
    const QImage far = drawn({s.farA, s.farB});
    int strays = 0;
    for (int y = 0; y < 555; ++y)
        for (int x = 0; x < 555; ++x)
            strays += pixelAt(far, x, y) == Blue && DistanceFromLine(s.farA, s.farB, x, y) > 2;
    EXPECT_EQ(strays, 0);
    for (int i = s.thickFrom; i <= s.thickTo; ++i) {
        const QRect line = s.alongRows ? QRect(0, i, 555, 1) : QRect(i, 0, 1, 555);
        ASSERT_GE(CountColour(far, Blue, line), 2) << (s.alongRows ? "row " : "column ") << i;
    }
    if (s.thickFrom > s.thickTo) {
        EXPECT_EQ(CountColour(far, Blue), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(DrawCurve, FarOut, testing::Values(
    // y = x + 32, the measured advance line, extended a hundred thousand
    // billion pixels both ways; it leaves through the bottom row at 522.
    FarSegment{"diagonal", {-100000000000000, -99999999999968}, {100000000000000, 100000000000032},
               {-20, 12}, {600, 632}, false, 0, 521},
    // Direction (1, 1854): a search that ran to row -185000.
    FarSegment{"steep, from row -185000", {100, -185000}, {200, 400}, {199, -1454}, {200, 400}, true,
               0, 400},
    FarSegment{"steep, from row -2e14", {100, -200000000000000}, {200, 400}, {199, -1454}, {200, 400},
               true, 0, 400},
    FarSegment{"horizontal, ends at +-2e14", {-200000000000000, 100}, {200000000000000, 100},
               {-20, 100}, {580, 100}, false, 0, 554},
    FarSegment{"horizontal, ends beyond 4e18", {-4000000000000000000, 277}, {4000000000000000000, 277},
               {-20, 277}, {580, 277}, false, 0, 554},
    // Direction (1, 14000), ends far above and below the raster.
    FarSegment{"steep, ends at rows -+70000", {300, -70000}, {310, 70000}, {304, -14000},
               {306, 14000}, true, 0, 554},
    // Slope 2 in 4e14: on column 277 within a hair.
    FarSegment{"nearly vertical", {276, -200000000000000}, {278, 200000000000000}, {277, -20},
               {277, 580}, true, 0, 554},
    // x + y = -20 passes the top left corner outside the raster.
    FarSegment{"past the corner", {-100000000000000, 99999999999980}, {100000000000000, -100000000000020},
               {-30, 10}, {10, -30}, true, 1, 0},
    FarSegment{"far below", {-200000000000000, 2000}, {200000000000000, 2000}, {-20, 2000},
               {580, 2000}, true, 1, 0}));

} // namespace
