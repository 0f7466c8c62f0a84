#include "params/quantity.h"
#include "physics/classic/curves.h"
#include "render/diagram_curve.h"

#include <gtest/gtest.h>

namespace {

const BinaryParameters measured = MeasuredParameters();

TEST(MassToPixel, RoundsHalfwayProductsToEven)
{
    EXPECT_EQ(MassToPixel(0.65L, 0), (PixelPoint{120, 555})); // 120.25
    EXPECT_EQ(MassToPixel(0.5L, 0).x, 92);                    // 92.5
    EXPECT_EQ(MassToPixel(1.5L, 0).x, 278);                   // 277.5
    EXPECT_EQ(MassToPixel(0, 0.101L).y, 536);
    EXPECT_EQ(MassToPixel(3, -1).y, 740);
}

// Unrounded, on the centre of the pixel: m1 = 1 on the middle of column 185,
// where the grid's major line stands; m2 = 0 on the middle of row 555.
TEST(MassToPlotPosition, PutsMassesOnPixelCentres)
{
    EXPECT_EQ(MassToPlotPosition(1, 1), (PlotPosition{185.5L, 370.5L}));
    EXPECT_EQ(MassToPlotPosition(0, 0), (PlotPosition{0.5L, 555.5L}));
    EXPECT_EQ(MassToPlotPosition(3, 1000000), (PlotPosition{555.5L, -184999444.5L}));
}

TEST(TraceAdvanceLine, RunsFromTheTotalMassAtZeroToItsPointAtThree)
{
    const DiagramCurve line = DiagramCurveOf(TraceAdvanceLine(measured));
    EXPECT_EQ(line.colour, 0x0000FFu);
    ASSERT_EQ(line.points.size(), 2u);
    EXPECT_EQ(line.points[0], (PixelPoint{0, 32}));
    EXPECT_EQ(line.points[1], (PixelPoint{555, 587}));
}

TEST(TraceAdvanceLine, ZeroAdvanceLiesWhollyBelowTheChart)
{
    BinaryParameters p = measured;
    p.advanceDegPerYear = 0;
    const DiagramCurve line = DiagramCurveOf(TraceAdvanceLine(p));
    EXPECT_EQ(line.points[0], (PixelPoint{0, 555}));
    EXPECT_EQ(line.points[1], (PixelPoint{555, 1110}));
}

TEST(TraceAdvanceLine, TotalMassAboveThreeStartsAboveTheChart)
{
    BinaryParameters p = measured;
    p.advanceDegPerYear = ComposeQuantity(QuantityId::PeriastronAdvance, 9, 9, 9, 9);
    p.eccentricity = ComposeQuantity(QuantityId::Eccentricity, 0, 0, 0, 1);
    const DiagramCurve line = DiagramCurveOf(TraceAdvanceLine(p));
    EXPECT_LT(line.points[0].y, 0);
    EXPECT_EQ(line.points[0].y - line.points[1].y, -555);
}

struct PointCase {
    int index;
    PixelPoint point;
};

void expectPoints(const DiagramCurve& curve, std::initializer_list<PointCase> expected)
{
    for (const PointCase& c : expected)
        EXPECT_EQ(curve.points.at(c.index), c.point) << "point " << c.index;
}

TEST(TraceTimeDilationCurve, PassesThroughTheReferencePoints)
{
    const DiagramCurve red = DiagramCurveOf(TraceTimeDilationCurve(measured));
    EXPECT_EQ(red.colour, 0xFF0000u);
    ASSERT_EQ(red.points.size(), 751u);
    expectPoints(red, {{0, {0, 439}}, {1, {1, 438}}, {2, {1, 437}}, {3, {2, 436}}, {4, {3, 435}},
                       {5, {4, 435}}, {25, {19, 419}}, {175, {129, 350}}, {250, {185, 327}},
                       {500, {370, 267}}, {750, {555, 223}}});
    EXPECT_GE(red.masses.back().m1, 3);
    EXPECT_LT(red.masses[749].m1, 3);
}

TEST(TracePeriodDecayCurve, PassesThroughTheReferencePoints)
{
    const DiagramCurve green = DiagramCurveOf(TracePeriodDecayCurve(measured));
    EXPECT_EQ(green.colour, 0x008000u);
    ASSERT_EQ(green.points.size(), 785u);
    expectPoints(green, {{0, {120, -91}}, {1, {121, -87}}, {2, {121, -83}}, {3, {122, -79}},
                         {100, {176, 153}}, {500, {398, 378}}, {784, {555, 420}}});
}

// Samples that lie exactly halfway between two columns in exact arithmetic
// fall where the accumulated sums put them, whatever the other inputs.
TEST(TraceCurves, HalfwayColumnsFollowTheAccumulatedSums)
{
    BinaryParameters p = measured;
    p.gammaMs = ComposeQuantity(QuantityId::TimeDilation, 1, 0, 0, 0);
    p.periodDecay = ComposeQuantity(QuantityId::PeriodDecay, 9, 0, 0, 0);
    for (const BinaryParameters& params : {measured, p}) {
        const DiagramCurve red = DiagramCurveOf(TraceTimeDilationCurve(params));
        const int redColumns[] = {19, 56, 93, 129, 166, 203, 240, 277, 314, 351, 388, 425, 463, 500, 537};
        for (int i = 0; i < 15; ++i)
            EXPECT_EQ(red.points.at(25 + 50 * i).x, redColumns[i]) << "red point " << 25 + 50 * i;
        const DiagramCurve green = DiagramCurveOf(TracePeriodDecayCurve(params));
        const int greenIndices[] = {150, 350, 550, 750};
        const int greenColumns[] = {203, 314, 425, 537};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(green.points.at(greenIndices[i]).x, greenColumns[i]) << "green point " << greenIndices[i];
    }
}

TEST(TraceCurves, ZeroGammaLiesOneRowBelowTheChart)
{
    BinaryParameters p = measured;
    p.gammaMs = 0;
    for (const MassPoint& m : TraceTimeDilationCurve(p).masses)
        EXPECT_EQ(m.m2, 0.001L);
    for (const PixelPoint& pt : DiagramCurveOf(TraceTimeDilationCurve(p)).points)
        EXPECT_EQ(pt.y, 555);
}

TEST(TraceCurves, DecayAtTheGalacticCorrectionIsAHorizontalLine)
{
    BinaryParameters p = measured;
    p.periodDecay = ComposeQuantity(QuantityId::PeriodDecay, 0, 0, 2, 3);
    const DiagramCurve green = DiagramCurveOf(TracePeriodDecayCurve(p));
    ASSERT_EQ(green.points.size(), 785u);
    for (const PixelPoint& pt : green.points)
        EXPECT_EQ(pt.y, 536);
}

} // namespace
