// Uncertainty bands: the area between a curve's loci at value - sigma and
// value + sigma, tinted with the curve's colour beneath the curves; without
// uncertainties the chart is the classic one.
#include "render/classic/chart_rasters.h"
#include "render/diagram_curve.h"
#include "render/classic/redraw.h"

#include "params/quantity.h"
#include "tests/support/raster_probe.h"

#include <gtest/gtest.h>

namespace {

using namespace colour;

// The curve colour at a quarter strength over white: 255 - 0.75 (255 - c).
constexpr QRgb RedTint = qRgb(255, 191, 191);
constexpr QRgb BlueTint = qRgb(191, 191, 255);
constexpr QRgb GreenTint = qRgb(191, 223, 191);

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1
           && std::abs(qBlue(a) - qBlue(b)) <= 1;
}

QImage chart(const BinaryParameters& values, const BinaryParameters* sigmas, TracedChart* traced = nullptr)
{
    QImage plot = CreateChartRasters().plotBitmap;
    const TracedChart t =
        RedrawDiagram(plot, [&values](QuantityId q) { return ValueOf(values, q); }, [](const QImage&) {}, sigmas);
    if (traced)
        *traced = t;
    return plot;
}

TEST(Bands, WithoutUncertaintiesTheChartIsTheClassicOne)
{
    const BinaryParameters measured = MeasuredParameters();
    const BinaryParameters none{};
    TracedChart traced;
    EXPECT_EQ(chart(measured, &none, &traced), chart(measured, nullptr));
    EXPECT_TRUE(traced.bands.empty());
}

// gamma +- 0.1 ms: at m1 = 1 (column 185) the red curve lies near row 327
// (m2 = 1.233); the loci at 4.199 and 4.399 ms lie some rows below and
// above it. The rows between them, away from the curve and the grid, carry
// the red tint; the curve itself stays pure red over it.
TEST(Bands, TintTheAreaBetweenTheLociBeneathTheCurve)
{
    const BinaryParameters measured = MeasuredParameters();
    BinaryParameters sigmas{};
    sigmas.gammaMs = 0.1L;
    TracedChart traced;
    const QImage plot = chart(measured, &sigmas, &traced);
    ASSERT_EQ(traced.bands.size(), 1u);
    const CurveBand& band = traced.bands.front();
    EXPECT_EQ(band.lower.colour, 0xFF0000u);

    // Column 186 lies beside the major line; find the loci's rows there.
    constexpr int x = 186;
    const auto rowAt = [](const DiagramCurve& c) {
        for (std::size_t i = 1; i < c.points.size(); ++i)
            if (c.points[i].x >= x)
                return static_cast<int>(c.points[i].y);
        return -1;
    };
    const int top = rowAt(DiagramCurveOf(band.upper)), bottom = rowAt(DiagramCurveOf(band.lower));
    ASSERT_GT(bottom - top, 8) << "the loci should lie well apart";
    int tinted = 0;
    for (int y = top + 3; y <= bottom - 2; ++y) {
        const QRgb p = pixelAt(plot, x, y);
        if (p == Red || p == Blue || p == Green)
            continue; // a curve on top
        EXPECT_TRUE(near(p, RedTint)) << "row " << y << ": " << std::hex << p;
        ++tinted;
    }
    EXPECT_GE(tinted, 3);
    EXPECT_EQ(pixelAt(plot, x, top - 6), White);
    EXPECT_EQ(pixelAt(plot, x, bottom + 6), White);
    EXPECT_GT(CountColour(plot, Red), 500) << "the red curve lies over its band";
}

// All three bands at once, each in its own tint.
TEST(Bands, EachCurveHasItsOwnTint)
{
    const BinaryParameters measured = MeasuredParameters();
    BinaryParameters sigmas{};
    sigmas.advanceDegPerYear = 0.05L;
    sigmas.gammaMs = 0.05L;
    sigmas.periodDecay = 0.05L;
    TracedChart traced;
    const QImage plot = chart(measured, &sigmas, &traced);
    ASSERT_EQ(traced.bands.size(), 3u);
    int blue = 0, red = 0, green = 0;
    for (int y = 0; y < plot.height(); ++y)
        for (int x = 0; x < plot.width(); ++x) {
            const QRgb p = pixelAt(plot, x, y);
            blue += near(p, BlueTint);
            red += near(p, RedTint);
            green += near(p, GreenTint);
        }
    EXPECT_GT(blue, 1000);
    EXPECT_GT(red, 1000);
    EXPECT_GT(green, 1000);
}

// e = 0.0001 and gamma = 5 +- 5: the lower locus (gamma = 0) runs along row
// 555, just below the chart, the upper one (gamma = 10) about a million solar
// masses up. The band covers the whole chart, cut cleanly from its far-out
// edges.
TEST(Bands, FarOutLociAreClippedLikeTheCurves)
{
    BinaryParameters values = MeasuredParameters();
    values.eccentricity = 0.0001L;
    values.gammaMs = 5;
    BinaryParameters sigmas{};
    sigmas.gammaMs = 5;
    const QImage plot = chart(values, &sigmas);
    EXPECT_TRUE(near(pixelAt(plot, 100, 100), RedTint)) << std::hex << pixelAt(plot, 100, 100);
    EXPECT_TRUE(near(pixelAt(plot, 450, 450), RedTint)) << std::hex << pixelAt(plot, 450, 450);
}

// A sigma larger than the value: the lower locus is that of zero.
TEST(Bands, LowerLocusStopsAtZero)
{
    const BinaryParameters measured = MeasuredParameters();
    BinaryParameters sigmas{};
    sigmas.gammaMs = 10;
    TracedChart traced;
    chart(measured, &sigmas, &traced);
    ASSERT_EQ(traced.bands.size(), 1u);
    for (const MassPoint& m : traced.bands.front().lower.masses)
        ASSERT_EQ(m.m2, 0.001L) << "the locus of gamma = 0 lies at the first search step";
}

} // namespace
