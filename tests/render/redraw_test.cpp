// The redraw: grid, then the blue, red and green curves in that order, each
// quantity read once, the finished raster shown; a fault stops it where it
// happens.
#include "render/classic/chart_pictures.h"
#include "render/classic/chart_rasters.h"
#include "render/draw_curve.h"
#include "render/classic/redraw.h"

#include "params/quantity.h"
#include "physics/classic/curves.h"
#include "physics/floating_point_fault.h"
#include "tests/support/stepping_reference.h"

#include "tests/support/raster_probe.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <map>
#include <vector>

namespace {

using namespace colour;

// Reads quantities from a set of digits and records the order of reads; the
// digits are the measured ones unless a test changes them.
struct RecordingReader {
    std::map<QuantityId, Digits> digits;
    std::vector<QuantityId> reads;

    RecordingReader()
    {
        for (const QuantityFacts& facts : Quantities)
            digits[facts.id] = facts.measuredDigits;
    }
    QuantityReader reader()
    {
        return [this](QuantityId q) {
            reads.push_back(q);
            return ComposeQuantity(q, digits.at(q));
        };
    }
};

struct RecordingPresenter {
    int calls = 0;
    QImage shown;
    ChartPresenter presenter()
    {
        return [this](const QImage& plot) {
            ++calls;
            shown = plot.copy();
        };
    }
};

const std::vector<QuantityId> AllReadsInOrder = {
    QuantityId::PeriastronAdvance, QuantityId::OrbitalPeriod, QuantityId::Eccentricity,
    QuantityId::TimeDilation, QuantityId::PeriodDecay};

// A raster that holds some earlier chart, so a redraw must replace it.
QImage usedRaster()
{
    QImage raster = CreateChartRasters().plotBitmap;
    RecordingReader reader;
    RedrawDiagram(raster, reader.reader(), [](const QImage&) {});
    return raster;
}

bool floatingPointFlagsClear()
{
    return std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW) == 0;
}

TEST(CreateChartRasters, PlotHoldsTheGridAndExportIsWhite)
{
    const ChartRasters rasters = CreateChartRasters();
    EXPECT_EQ(rasters.plotBitmap.format(), QImage::Format_RGB32);
    EXPECT_EQ(rasters.plotBitmap, GridPicture());
    EXPECT_EQ(rasters.exportBitmap.size(), QSize(600, 600));
    EXPECT_EQ(rasters.exportBitmap.format(), QImage::Format_RGB32);
    EXPECT_EQ(CountColour(rasters.exportBitmap, White), 600 * 600);
}

class MeasuredRedraw : public testing::Test {
protected:
    void SetUp() override
    {
        const TracedChart chart = RedrawDiagram(plot, reader.reader(), presenter.presenter());
        traced = DiagramCurvesOf(chart.curves);
        values = chart.values;
    }

    QImage plot = usedRaster();
    RecordingReader reader;
    RecordingPresenter presenter;
    std::vector<DiagramCurve> traced;
    BinaryParameters values;
};

TEST_F(MeasuredRedraw, ReadsEachQuantityOnceInOrderAndShowsTheRaster)
{
    EXPECT_EQ(reader.reads, AllReadsInOrder);
    // and hands back what it read, for the window's readout
    EXPECT_EQ(values.periodHours, ComposeQuantity(QuantityId::OrbitalPeriod, 7, 7, 5, 2));
    EXPECT_EQ(values.eccentricity, ComposeQuantity(QuantityId::Eccentricity, 6, 1, 7, 1));
    EXPECT_EQ(values.advanceDegPerYear, ComposeQuantity(QuantityId::PeriastronAdvance, 4, 2, 2, 7));
    EXPECT_EQ(values.gammaMs, ComposeQuantity(QuantityId::TimeDilation, 4, 2, 9, 9));
    EXPECT_EQ(values.periodDecay, ComposeQuantity(QuantityId::PeriodDecay, 2, 4, 2, 3));
    EXPECT_EQ(presenter.calls, 1);
    EXPECT_EQ(presenter.shown, plot);
}

// What orbelin-chart writes as CSV: the curves the redraw drew, blue, red,
// green, each as the literal stepping searches trace it.
TEST_F(MeasuredRedraw, HandsBackTheCurvesItDrew)
{
    const BinaryParameters p = MeasuredParameters();
    ASSERT_EQ(traced.size(), 3u);
    EXPECT_EQ(traced[0].colour, 0x0000FFu);
    EXPECT_EQ(traced[0].points, (std::vector<PixelPoint>{{0, 32}, {555, 587}}));
    const DiagramCurve red = DiagramCurveOf(stepping::TraceTimeDilationCurve(p));
    EXPECT_EQ(traced[1].colour, 0xFF0000u);
    EXPECT_EQ(traced[1].points, red.points);
    EXPECT_EQ(traced[1].masses, red.masses);
    const DiagramCurve green = DiagramCurveOf(stepping::TracePeriodDecayCurve(p));
    EXPECT_EQ(traced[2].colour, 0x008000u);
    EXPECT_EQ(traced[2].points, green.points);
    EXPECT_EQ(traced[2].masses, green.masses);
}

TEST_F(MeasuredRedraw, HoldsOnlyGridAndCurveColours)
{
    int counted = 0;
    for (QRgb c : {White, FineGrey, Black, Blue, Red, Green})
        counted += CountColour(plot, c);
    EXPECT_EQ(counted, 555 * 555);
}

// The advance line runs from (0, 32) towards (555, 587): y = x + 32.
TEST_F(MeasuredRedraw, BlueLineStartsAtRow32AndLeavesThroughTheBottomNearColumn522)
{
    EXPECT_EQ(pixelAt(plot, 0, 32), Blue);
    EXPECT_NE(pixelAt(plot, 0, 29), Blue);
    const auto blueOnBottom = [&] {
        std::vector<int> columns;
        for (int x = 0; x < 555; ++x)
            if (pixelAt(plot, x, 554) == Blue)
                columns.push_back(x);
        return columns;
    }();
    ASSERT_FALSE(blueOnBottom.empty());
    EXPECT_GE(blueOnBottom.front(), 520);
    EXPECT_LE(blueOnBottom.back(), 524);
    // Nothing of the line beyond the raster's right part below row 554.
    EXPECT_EQ(CountColour(plot, Blue, QRect(526, 0, 29, 555)), 0);
}

TEST_F(MeasuredRedraw, BlueStaysOnItsLine)
{
    for (int y = 0; y < 555; ++y) {
        for (int x = 0; x < 555; ++x) {
            if (pixelAt(plot, x, y) == Blue) {
                ASSERT_LE(std::abs(y - (x + 32)), 3) << x << ", " << y;
            }
        }
    }
}

// The green curve starts at m1 = 0.65 (column 120) far above the chart and
// enters through the top edge before it reaches (176, 153).
TEST_F(MeasuredRedraw, GreenEntersFromTheTop)
{
    int firstGreen = -1;
    for (int x = 0; x < 555 && firstGreen < 0; ++x)
        if (pixelAt(plot, x, 0) == Green)
            firstGreen = x;
    ASSERT_GE(firstGreen, 0) << "no green on the top row";
    EXPECT_GT(firstGreen, 120);
    EXPECT_LT(firstGreen, 176);
    EXPECT_GE(ColourBox(plot, Green).left, 119) << "green left of m1 = 0.65";
}

struct ReferencePoint {
    const char* what;
    int x;
    int y;
    QRgb colour;
};

std::ostream& operator<<(std::ostream& os, const ReferencePoint& p)
{
    return os << p.what << " (" << p.x << ", " << p.y << ")";
}

class MeasuredPoint : public testing::TestWithParam<ReferencePoint> {};

TEST_P(MeasuredPoint, CarriesItsCurveColour)
{
    QImage plot = CreateChartRasters().plotBitmap;
    RecordingReader reader;
    RedrawDiagram(plot, reader.reader(), [](const QImage&) {});
    const ReferencePoint& p = GetParam();
    EXPECT_EQ(pixelAt(plot, p.x, p.y), p.colour);
}

// Points of the curves at the measured values, worked out from the
// relations independently of the drawing.
INSTANTIATE_TEST_SUITE_P(RedrawDiagram, MeasuredPoint, testing::Values(
    ReferencePoint{"advance line, m1 = 0", 0, 32, Blue},
    ReferencePoint{"advance line, m1 = 1", 185, 217, Blue},
    ReferencePoint{"advance line, m1 = 2", 370, 402, Blue},
    ReferencePoint{"time dilation, point 0", 0, 439, Red},
    ReferencePoint{"time dilation, point 25", 19, 419, Red},
    ReferencePoint{"time dilation, point 175", 129, 350, Red},
    ReferencePoint{"time dilation, point 250", 185, 327, Red},
    ReferencePoint{"time dilation, point 500", 370, 267, Red},
    ReferencePoint{"period decay, point 100", 176, 153, Green},
    ReferencePoint{"period decay, point 500", 398, 378, Green}));

// Where curves cross, the later one lies on top: green over red over blue.
// Counts the pixels where each pair overlaps, drawing each curve alone for
// reference, and checks the redrawn raster's colour there.
struct Overlaps {
    int greenOverRed = 0;
    int redOverBlue = 0;
};

Overlaps checkLaterCurvesOnTop(RecordingReader& reader)
{
    QImage plot = CreateChartRasters().plotBitmap;
    RedrawDiagram(plot, reader.reader(), [](const QImage&) {});
    BinaryParameters p;
    for (const QuantityFacts& facts : Quantities)
        ValueOf(p, facts.id) = ComposeQuantity(facts.id, reader.digits.at(facts.id));
    QImage blue(555, 555, QImage::Format_RGB32);
    blue.fill(White);
    QImage red = blue.copy();
    QImage green = blue.copy();
    DrawCurve(blue, DiagramCurveOf(TraceAdvanceLine(p)));
    DrawCurve(red, DiagramCurveOf(TraceTimeDilationCurve(p)));
    DrawCurve(green, DiagramCurveOf(TracePeriodDecayCurve(p)));
    Overlaps overlaps;
    for (int y = 0; y < 555; ++y) {
        for (int x = 0; x < 555; ++x) {
            const bool b = pixelAt(blue, x, y) == Blue;
            const bool r = pixelAt(red, x, y) == Red;
            const bool g = pixelAt(green, x, y) == Green;
            if (g && r) {
                ++overlaps.greenOverRed;
                EXPECT_EQ(pixelAt(plot, x, y), Green) << x << ", " << y;
            } else if (r && b) {
                ++overlaps.redOverBlue;
                EXPECT_EQ(pixelAt(plot, x, y), Red) << x << ", " << y;
            }
        }
    }
    return overlaps;
}

TEST(RedrawDiagramOrder, GreenLiesOverRedAtTheMeasuredValues)
{
    RecordingReader reader;
    EXPECT_GT(checkLaterCurvesOnTop(reader).greenOverRed, 0) << "the curves should cross";
}

// At the measured values the blue line meets the red curve where the green
// one does too; a smaller advance moves its crossing away from the green.
TEST(RedrawDiagramOrder, RedLiesOverBlue)
{
    RecordingReader reader;
    reader.digits[QuantityId::PeriastronAdvance] = {3, 0, 0, 0};
    EXPECT_GT(checkLaterCurvesOnTop(reader).redOverBlue, 0) << "the curves should cross";
}

// A fault ends the redraw where it happens: T = 0 while the blue line is
// traced, after three reads, leaving the grid alone; e = 0 while the red
// curve is traced, after four reads, leaving the grid and the blue line.
// Nothing is shown and no floating-point flag stays pending.
struct FaultCase {
    const char* name;
    QuantityId zeroed;
    std::vector<QuantityId> reads;
    bool blueDrawn;
};

std::ostream& operator<<(std::ostream& os, const FaultCase& c)
{
    return os << c.name;
}

class RedrawDiagramFault : public testing::TestWithParam<FaultCase> {};

TEST_P(RedrawDiagramFault, StopsWhereTheFaultHappens)
{
    const FaultCase& c = GetParam();
    QImage plot = usedRaster();
    RecordingReader reader;
    reader.digits[c.zeroed] = {0, 0, 0, 0};
    RecordingPresenter presenter;
    EXPECT_THROW(RedrawDiagram(plot, reader.reader(), presenter.presenter()), FloatingPointFault);
    EXPECT_EQ(reader.reads, c.reads);
    EXPECT_EQ(presenter.calls, 0);
    EXPECT_TRUE(floatingPointFlagsClear());

    EXPECT_EQ(CountColour(plot, Red), 0);
    EXPECT_EQ(CountColour(plot, Green), 0);
    EXPECT_EQ(CountColour(plot, Blue) > 0, c.blueDrawn);
    // Apart from the blue line the raster is the grid.
    const QImage grid = GridPicture();
    for (int y = 0; y < 555; ++y) {
        for (int x = 0; x < 555; ++x) {
            if (pixelAt(plot, x, y) != Blue) {
                ASSERT_EQ(pixelAt(plot, x, y), pixelAt(grid, x, y)) << x << ", " << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RedrawDiagram, RedrawDiagramFault, testing::Values(
    FaultCase{"period zero", QuantityId::OrbitalPeriod,
              {QuantityId::PeriastronAdvance, QuantityId::OrbitalPeriod, QuantityId::Eccentricity}, false},
    FaultCase{"eccentricity zero", QuantityId::Eccentricity,
              {QuantityId::PeriastronAdvance, QuantityId::OrbitalPeriod, QuantityId::Eccentricity,
               QuantityId::TimeDilation}, true}));

// A later redraw after a fault starts from the grid and completes.
TEST(RedrawDiagramFault, NextRedrawReplacesThePartialRaster)
{
    QImage plot = CreateChartRasters().plotBitmap;
    RecordingReader faulty;
    faulty.digits[QuantityId::Eccentricity] = {0, 0, 0, 0};
    EXPECT_THROW(RedrawDiagram(plot, faulty.reader(), [](const QImage&) {}), FloatingPointFault);
    RecordingReader measured;
    RecordingPresenter presenter;
    RedrawDiagram(plot, measured.reader(), presenter.presenter());
    EXPECT_EQ(plot, usedRaster());
    EXPECT_EQ(presenter.calls, 1);
}

QImage redrawWith(QuantityId q, Digits digits)
{
    QImage plot = CreateChartRasters().plotBitmap;
    RecordingReader reader;
    reader.digits[q] = digits;
    RedrawDiagram(plot, reader.reader(), [](const QImage&) {});
    return plot;
}

// A zero quantity puts its curve wholly outside the raster: gamma = 0 every
// red point on row 555, one row below; omega-dot = 0 the blue line from
// (0, 555) to (555, 1110). The other curves are drawn as usual.
struct ZeroCase {
    QuantityId zeroed;
    QRgb absent;
    std::vector<QRgb> present;
};

class ZeroQuantity : public testing::TestWithParam<ZeroCase> {};

TEST_P(ZeroQuantity, LeavesItsCurveOutsideTheRaster)
{
    const ZeroCase& c = GetParam();
    const QImage plot = redrawWith(c.zeroed, {0, 0, 0, 0});
    EXPECT_EQ(CountColour(plot, c.absent), 0);
    for (QRgb colour : c.present)
        EXPECT_GT(CountColour(plot, colour), 0);
}

INSTANTIATE_TEST_SUITE_P(RedrawDiagramEdge, ZeroQuantity, testing::Values(
    ZeroCase{QuantityId::TimeDilation, Red, {Blue, Green}},
    ZeroCase{QuantityId::PeriastronAdvance, Blue, {Red, Green}}));

// A decay of 0.023 or less: every green point has m2 = 0.101, row
// 555 - round(18.685) = 536, from column 120 (m1 = 0.65) to the right edge.
class SmallDecay : public testing::TestWithParam<Digits> {};

TEST_P(SmallDecay, DrawsAHorizontalGreenLineOnRow536)
{
    const QImage plot = redrawWith(QuantityId::PeriodDecay, GetParam());
    const PixelBox green = ColourBox(plot, Green);
    EXPECT_EQ(green.top, 536);
    EXPECT_EQ(green.bottom, 537);
    EXPECT_EQ(green.left, 120);
    EXPECT_EQ(green.right, 554);
    EXPECT_EQ(CountColour(plot, Green, QRect(120, 536, 435, 1)), 435) << "gaps in row 536";
}

// 0.023 exactly, 0.010, 0.
INSTANTIATE_TEST_SUITE_P(RedrawDiagramEdge, SmallDecay,
                         testing::Values(Digits{0, 0, 2, 3}, Digits{0, 0, 1, 0}, Digits{0, 0, 0, 0}));

// orbelin-chart traces first and paints the traced chart; the window draws
// each curve as it is traced. Both give the same raster, with bands and
// without.
TEST(PaintPlot, PaintsWhatTheRedrawDraws)
{
    BinaryParameters sigmas{};
    sigmas.gammaMs = 0.1L;
    sigmas.periodDecay = 0.05L;
    const BinaryParameters* const bandChoices[] = {nullptr, &sigmas};
    for (const BinaryParameters* bands : bandChoices) {
        QImage redrawn = CreateChartRasters().plotBitmap;
        RecordingReader reader;
        const TracedChart traced = RedrawDiagram(redrawn, reader.reader(), [](const QImage&) {}, bands);
        QImage painted;
        PaintPlot(painted, traced);
        EXPECT_EQ(painted, redrawn) << (bands ? "with bands" : "classic");
    }
}

} // namespace
