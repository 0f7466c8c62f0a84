// The pulsar chart's parts that the files do not show one by one: its
// words in both languages, the outlines that close bands and the excluded
// region along the range's edge, the round ranges, the crossing view, and
// the legend's picture that a window's frame shows.
#include "physics/boundary_polygon.h"
#include "render/pulsar_chart.h"
#include "render/pulsar_legend.h"
#include "render/pulsar_metrics.h"
#include "render/pulsar_panel.h"
#include "render/pulsar_range.h"
#include "render/pulsar_texts.h"
#include "tests/support/literature_systems.h"
#include "tests/support/raster_probe.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>

namespace {

// The English words of the legend name each effect as the constraint table
// does: the translation holds one for every row, and the same.
class EffectNames : public testing::TestWithParam<Constraint> {};

TEST_P(EffectNames, EnglishIsTheTablesName)
{
    const Constraint& c = GetParam();
    EXPECT_EQ(EffectName(c.id, Language::English).toStdString(), c.effect);
    EXPECT_NE(EffectName(c.id, Language::German), EffectName(c.id, Language::English)) << c.effect;
}

INSTANTIATE_TEST_SUITE_P(Constraints, EffectNames, testing::ValuesIn(Constraints),
                         [](const auto& info) { return std::string(info.param.key[0] ? info.param.key : "f"); });

TEST(ChartNumbers, GermanHasADecimalCommaAndBothATrueMinus)
{
    EXPECT_EQ(NumberText(-1.25L, 2, Language::German), QStringLiteral("−1,25"));
    EXPECT_EQ(NumberText(-1.25L, 2, Language::English), QStringLiteral("−1.25"));
    EXPECT_EQ(NumberText(12345.5L, 1, Language::English), QStringLiteral("12345.5")); // no grouping
}

// Five significant digits of a value shown without its sigma, two of a
// sigma; what is not a finite number gets a plain count, never one converted
// from an infinity.
TEST(ChartNumbers, DecimalsNeverComeFromAnInfinity)
{
    EXPECT_EQ(ValueDecimals(0.0042992L), 7);
    EXPECT_EQ(ValueDecimals(12345.6L), 0);
    EXPECT_EQ(ValueDecimals(1e-20L), 12);
    EXPECT_EQ(ValueDecimals(0), 12);
    EXPECT_EQ(ValueDecimals(1e300L * 1e300L), 4);
    EXPECT_EQ(ValueDecimals(-std::numeric_limits<long double>::infinity()), 4);
    EXPECT_EQ(ValueDecimals(std::numeric_limits<long double>::quiet_NaN()), 4);
    // A sigma that a double holds only as 0, or as infinity, neither.
    EXPECT_EQ(SigmaDecimals(0.00013L), 5);
    EXPECT_EQ(SigmaDecimals(1e-4000L), 4);
    EXPECT_EQ(SigmaDecimals(1e4000L), 4);
}

// Walking the edge of a unit square between points on its sides.
struct WalkCase {
    const char* name;
    MassPoint from, to;
    bool counterClockwise;
    std::vector<MassPoint> corners;
};

const MassRange Unit{0, 1, 0, 1};

const WalkCase Walks[] = {
    {"left_to_bottom_ccw", {0, 0.5}, {0.5, 0}, true, {{0, 0}}},
    {"left_to_bottom_cw", {0, 0.5}, {0.5, 0}, false, {{0, 1}, {1, 1}, {1, 0}}},
    {"top_to_left_cw", {0.5, 1}, {0, 0.5}, false, {{1, 1}, {1, 0}, {0, 0}}},
    {"same_side_ccw", {0, 0.8}, {0, 0.2}, true, {}},
    {"right_to_right_round_ccw", {1, 0.8}, {1, 0.2}, true, {{1, 1}, {0, 1}, {0, 0}, {1, 0}}},
};

class EdgeWalks : public testing::TestWithParam<WalkCase> {};

TEST_P(EdgeWalks, PassTheCornersInOrder)
{
    const WalkCase& c = GetParam();
    const auto corners = EdgeWalk(Unit, c.from, c.to, c.counterClockwise);
    ASSERT_EQ(corners.size(), c.corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_EQ(corners[i].m1, c.corners[i].m1) << i;
        EXPECT_EQ(corners[i].m2, c.corners[i].m2) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Square, EdgeWalks, testing::ValuesIn(Walks), [](const auto& info) { return info.param.name; });

// Shoelace area of a closed outline.
long double areaOf(const std::vector<MassPoint>& outline)
{
    long double twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const MassPoint& a = outline[i];
        const MassPoint& b = outline[(i + 1) % outline.size()];
        twice += a.m1 * b.m2 - b.m1 * a.m2;
    }
    return std::fabs(twice) / 2;
}

// An edge rising from the left side to the top, m2 = 0.5 + m1: below it lies
// all of the unit square but the corner triangle above, area 1 - 1/8.
TEST(RegionBelow, ClosesRoundTheLowerRightCorners)
{
    LocusBranch edge;
    for (int i = 0; i <= 10; ++i)
        edge.points.push_back({0.05L * i, 0.5L + 0.05L * i});
    EXPECT_NEAR(double(areaOf(RegionBelow({edge}, Unit))), 0.875, 1e-12);
}

// A band between two parallel lines m2 = 0.3 - m1 and m2 = 0.5 - m1 that
// cut the lower left corner; traced in opposite directions, as a tracer may.
TEST(BandOutlines, JoinBranchesTracedEitherWay)
{
    LocusBand band;
    band.lower.push_back({{{0, 0.3L}, {0.3L, 0}}, false});
    band.upper.push_back({{{0.5L, 0}, {0, 0.5L}}, false});
    const auto outlines = BandOutlines(band, Unit);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_NEAR(double(areaOf(outlines[0])), 0.5 * 0.25 - 0.5 * 0.09, 1e-12);
}

struct RangeCase {
    const char* name;
    long double pulsar, companion;
    MassRange expected;
};

SolvedMasses massesOf(long double pulsar, long double companion)
{
    SolvedMasses m;
    m.pulsarMass = {pulsar, 0.001L};
    m.companionMass = {companion, 0.001L};
    return m;
}

const RangeCase Ranges[] = {
    // Double neutron stars: the classic chart's 0 to 3 on both axes.
    {"hulse_taylor", 1.438L, 1.390L, {0, 3, 0, 3}},
    {"double_pulsar", 1.338L, 1.249L, {0, 3, 0, 3}},
    // A white dwarf: the companion's axis ends below 1.
    {"white_dwarf", 1.45L, 0.21L, {0, 3, 0, 0.5L}},
    {"heavy_pulsar_light_dwarf", 1.97L, 0.50L, {0, 4, 0, 1}},
    // A B star: the companion's axis runs far past the classic 3.
    {"b_star", 1.4L, 8.8L, {0, 3, 0, 20}},
};

class DefaultRanges : public testing::TestWithParam<RangeCase> {};

TEST_P(DefaultRanges, AreRoundAndHoldTheCrossingWithRoom)
{
    const RangeCase& c = GetParam();
    MassSolution solution;
    solution.masses = massesOf(c.pulsar, c.companion);
    const MassRange r = DefaultPulsarRange({}, solution);
    EXPECT_EQ(r.pulsarMin, c.expected.pulsarMin);
    EXPECT_EQ(r.pulsarMax, c.expected.pulsarMax);
    EXPECT_EQ(r.companionMin, c.expected.companionMin);
    EXPECT_EQ(r.companionMax, c.expected.companionMax);
}

INSTANTIATE_TEST_SUITE_P(Systems, DefaultRanges, testing::ValuesIn(Ranges),
                         [](const auto& info) { return info.param.name; });

TEST(Ticks, FallOnMultiplesOfTheStepWithTheDecimalsTheyNeed)
{
    const Ticks ticks = TicksIn(1.3375L, 1.3385L, TickStep(0.001L));
    ASSERT_FALSE(ticks.values.empty());
    EXPECT_EQ(ticks.decimals, 4);
    for (const long double v : ticks.values) {
        EXPECT_GE(v, 1.3375L - 1e-12L);
        EXPECT_LE(v, 1.3385L + 1e-12L);
        EXPECT_NEAR(double(v * 1e4L), std::round(double(v * 1e4L)), 1e-6);
    }
}

// The chart painted on a file's page, as orbelin-chart's PNG has it.
QImage pagePicture(const PulsarChart& chart, const PulsarChartView& view)
{
    QImage image(PulsarPageSize.toSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    PaintPulsarChart(painter, chart, view, PulsarPageSize);
    return image;
}

// The crossing view spans three and a half sigma of each mass either side of
// it (the 3-sigma region and a margin), each axis by its own mass's sigma,
// and never below 0. Expected ranges worked by hand from the papers' masses.
struct CrossingCase {
    const char* name;
    Estimate pulsar, companion;
    MassRange expected;
};

const CrossingCase Crossings[] = {
    // The Double Pulsar, Kramer et al. (2021): 1.338185(12) and 1.248868(13).
    {"double_neutron_star", {1.338185L, 0.000012L}, {1.248868L, 0.000013L},
     {1.338143L, 1.338227L, 1.2488225L, 1.2489135L}},
    // PSR J0740+6620, Fonseca et al. (2021): 2.08(7) and 0.253(4); the
    // companion's axis is seventeen times narrower than the pulsar's.
    {"white_dwarf", {2.08L, 0.07L}, {0.253L, 0.004L}, {1.835L, 2.325L, 0.239L, 0.267L}},
    // A light companion known to 50 %: its axis stops at 0.
    {"light_companion", {1.4L, 0.2L}, {0.02L, 0.01L}, {0.7L, 2.1L, 0, 0.055L}},
    // Masses a DDGR model states without sigmas: a twentieth either side.
    {"no_sigmas", {1.4L, 0}, {0.2L, 0}, {1.33L, 1.47L, 0.19L, 0.21L}},
};

class CrossingRanges : public testing::TestWithParam<CrossingCase> {};

TEST_P(CrossingRanges, HoldThreeSigmaOfEachMassAndNothingBelowZero)
{
    const CrossingCase& c = GetParam();
    MassSolution solution;
    EXPECT_FALSE(CrossingRange(solution));
    solution.masses = SolvedMasses{c.pulsar, c.companion, {c.pulsar.value + c.companion.value, 0}};
    const MassRange r = *CrossingRange(solution);
    EXPECT_NEAR(double(r.pulsarMin), double(c.expected.pulsarMin), 1e-12);
    EXPECT_NEAR(double(r.pulsarMax), double(c.expected.pulsarMax), 1e-12);
    EXPECT_NEAR(double(r.companionMin), double(c.expected.companionMin), 1e-12);
    EXPECT_NEAR(double(r.companionMax), double(c.expected.companionMax), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Systems, CrossingRanges, testing::ValuesIn(Crossings),
                         [](const auto& info) { return info.param.name; });

// Whether some masses of the range lie within the effect's 1-sigma band:
// its prediction, continuous over the range, takes every value between its
// least and greatest on a fine grid.
bool bandReaches(const MeasuredConstraint& effect, const Orbit& orbit, const MassRange& r)
{
    long double least = INFINITY, greatest = -INFINITY;
    for (int i = 0; i <= 40; ++i)
        for (int j = 0; j <= 40; ++j) {
            const long double m1 = r.pulsarMin + (r.pulsarMax - r.pulsarMin) * i / 40;
            const long double m2 = r.companionMin + (r.companionMax - r.companionMin) * j / 40;
            const long double v = effect.constraint->predict(orbit, m1, m2);
            least = std::min(least, v);
            greatest = std::max(greatest, v);
        }
    const Measurement& m = effect.measurement;
    return least <= m.value + m.sigma && greatest >= m.value - m.sigma;
}

std::string plainText(const RichLine& line)
{
    std::string text;
    for (const TextRun& run : line)
        text += run.text.toStdString();
    return text;
}

// The Double Pulsar's crossing view, as the inset and --view crossing show
// it: every effect whose band reaches the view is drawn there (a locus, a
// band edge, or a band over all of it), and the legend calls none of them
// outside the plot. All six agree with relativity within 1 sigma, so all
// six reach the view around the masses (Kramer et al. 2021, their Fig. 4).
TEST(CrossingView, DrawsEveryEffectWhoseBandReachesIt)
{
    MassSolutionOptions options;
    options.massRatio = literature::DoublePulsarMassRatio;
    const BinarySystem system = literature::DoublePulsar();
    PulsarChartView view;
    view.range = *CrossingRange(SolveMasses(system, options));
    view.bands = true;
    view.language = Language::English;
    const PulsarChart chart = TracePulsarChart(system, options, view, 200);
    const Orbit orbit = *OrbitOf(system);
    int reaching = 0;
    for (const PulsarLocus& locus : chart.loci) {
        if (locus.effect.constraint->kind != ConstraintKind::Locus || !bandReaches(locus.effect, orbit, view.range))
            continue;
        ++reaching;
        SCOPED_TRACE(locus.effect.constraint->key);
        EXPECT_TRUE(!locus.branches.empty() || !locus.band.lower.empty() || !locus.band.upper.empty()
                    || BandCoversRange(locus.effect, view.range, orbit));
    }
    EXPECT_EQ(reaching, 6);
    // γ, r and R agree within 1 sigma all over the view: their bands are not
    // tinted, for they would darken all of it, and the legend says where they are.
    std::vector<std::string> covering;
    for (const LegendEntry& entry : LegendEntries(chart, view))
        if (entry.swatch != LegendEntry::None && entry.swatch != LegendEntry::Region) {
            const std::string words = plainText(entry.text);
            EXPECT_EQ(words.find("outside"), std::string::npos) << words;
            if (words.find("(1σ band covers the view)") != std::string::npos)
                covering.push_back(words.substr(0, words.find(' ')));
        }
    EXPECT_EQ(covering, (std::vector<std::string>{"γ", "r", "R"}));

    // So white is left in the plot, beyond the narrower bands.
    const QImage image = pagePicture(chart, view);
    const PulsarChartLayout layout = LayoutPulsarChart(PulsarPageSize, view);
    const QRect inside = layout.plot.toAlignedRect().adjusted(4, 4, -4, -4);
    int white = 0;
    for (int y = inside.top(); y <= inside.bottom(); y += 3)
        for (int x = inside.left(); x <= inside.right(); x += 3)
            white += image.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_GT(white, 0);
}

// In the inset, the same: each locus the crossing view holds is traced with
// its band, whether or not the main panel shows bands.
// A legend beside the plot ends inside the page in either language, however
// long its lines: the Double Pulsar's crossing view names six bands that fill
// the view and five deviations, longer in German than a 900-unit page's
// column.
TEST(LegendBesideThePlot, EndsInsideThePage)
{
    MassSolutionOptions options;
    options.massRatio = literature::DoublePulsarMassRatio;
    const BinarySystem system = literature::DoublePulsar();
    for (const Language language : {Language::German, Language::English}) {
        PulsarChartView view;
        view.range = *CrossingRange(SolveMasses(system, options));
        view.bands = true;
        view.language = language;
        const PulsarChart chart = TracePulsarChart(system, options, view, 120);
        const QImage image = pagePicture(chart, view);
        const PulsarChartLayout layout = LayoutPulsarChart(PulsarPageSize, view);
        const int margin = int(pulsar_metrics::PageMargin * layout.unit) / 2;
        for (int y = 0; y < image.height(); ++y)
            for (int x = image.width() - margin; x < image.width(); ++x)
                ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << "ink at " << x << ", " << y;
    }
}

TEST(CrossingView, IsTheInsetsRangeWithItsBands)
{
    MassSolutionOptions options;
    options.massRatio = literature::DoublePulsarMassRatio;
    PulsarChartView view;
    view.range = {0, 3, 0, 3};
    view.inset = true;
    const PulsarChart chart = TracePulsarChart(literature::DoublePulsar(), options, view, 200);
    ASSERT_TRUE(chart.insetRange);
    const MassRange expected = *CrossingRange(chart.solution);
    EXPECT_EQ(double(chart.insetRange->pulsarMin), double(expected.pulsarMin));
    EXPECT_EQ(double(chart.insetRange->companionMax), double(expected.companionMax));
    int banded = 0;
    for (const PulsarLocus& locus : chart.insetLoci)
        banded += !locus.band.lower.empty() || !locus.band.upper.empty();
    EXPECT_GE(banded, 2); // at least the two that give the masses
}

// The Double Pulsar's s = 0.99994 runs along the edge of the region where
// sin i would exceed 1; at s = 1 the two are one line. The locus is drawn
// above that edge, so along it the pixels under the locus's line are its
// reddish purple, not the edge's grey.
TEST(ExcludedEdge, LiesBeneathTheLoci)
{
    MassSolutionOptions options;
    options.massRatio = literature::DoublePulsarMassRatio;
    BinarySystem system = literature::DoublePulsar();
    system[ParameterId::ShapiroShape] = Measurement{1.0L, 0.00001L};
    PulsarChartView view;
    view.range = {0, 3, 0, 3};
    view.legend = false;
    view.markCrossing = false;
    view.hiddenKeys = {"OMDOT", "GAMMA", "PBDOT", "M2", "R"};
    const PulsarChart chart = TracePulsarChart(system, options, view, 300);
    const QImage image = pagePicture(chart, view);
    const PulsarChartLayout layout = LayoutPulsarChart(PulsarPageSize, view);
    const QColor purple(0xCC, 0x79, 0xA7);
    int probed = 0;
    for (const PulsarLocus& locus : chart.loci) {
        if (locus.effect.constraint->id != ConstraintId::ShapiroShape)
            continue;
        for (const LocusBranch& branch : locus.branches)
            for (std::size_t i = 0; i < branch.points.size(); i += 10) {
                const QPointF at = layout.toDevice(branch.points[i]);
                if (!layout.plot.adjusted(6, 6, -6, -6).contains(at))
                    continue;
                // The pixel the point lies in, all of it under a line two wide.
                const QColor pixel = image.pixelColor(int(std::floor(at.x())), int(std::floor(at.y())));
                ++probed;
                EXPECT_LT(std::abs(pixel.red() - purple.red()) + std::abs(pixel.green() - purple.green())
                              + std::abs(pixel.blue() - purple.blue()),
                          60)
                    << "at " << at.x() << ", " << at.y() << ": " << pixel.name().toStdString();
            }
    }
    EXPECT_GT(probed, 5);
}

// The vertical axis's title reads upwards left of its tick labels: between
// its letters and the labels' left ends runs a clear white gap, in the
// whole view and deep in the Double Pulsar's crossing, where the labels
// carry seven digits.
TEST(AxisTitles, StayClearOfTheTickLabelsAtEveryZoom)
{
    MassSolutionOptions options;
    options.massRatio = literature::DoublePulsarMassRatio;
    const BinarySystem system = literature::DoublePulsar();
    for (const std::optional<MassRange>& range : {std::optional<MassRange>(MassRange{0, 3, 0, 3}),
                                                 CrossingRange(SolveMasses(system, options))}) {
        PulsarChartView view;
        view.range = *range;
        const PulsarChart chart = TracePulsarChart(system, options, view, 100);
        const QImage image = pagePicture(chart, view);
        const PulsarChartLayout layout = LayoutPulsarChart(PulsarPageSize, view);
        // The title's glyphs end a few units right of its baseline (their
        // descent); the labels keep TickLabelRoom left of their right ends.
        const int from = int(std::ceil(layout.plot.left() - pulsar_metrics::AxisTitleOffset + 5));
        const int to = int(std::floor(layout.plot.left() - 4 - pulsar_metrics::TickLabelRoom - 2));
        ASSERT_LE(from, to);
        for (int y = int(layout.plot.top()); y <= int(layout.plot.bottom()); ++y)
            for (int x = from; x <= to; ++x)
                ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255))
                    << "at " << x << ", " << y << " in " << double(range->pulsarMin) << " to " << double(range->pulsarMax);
    }
}

// The window paints into areas of any shape and pixel ratio: the plot stays
// square and inside the area, and the inset inside the plot.
struct AreaCase {
    const char* name;
    QSize size;
    qreal ratio;
};

std::ostream& operator<<(std::ostream& os, const AreaCase& c)
{
    return os << c.name;
}

class WindowAreas : public testing::TestWithParam<AreaCase> {};

TEST_P(WindowAreas, HoldThePlotAndTheInset)
{
    const AreaCase& c = GetParam();
    PulsarChartView view;
    view.range = {0, 3, 0, 3};
    view.inset = true;
    view.bands = true;
    const PulsarChart chart = TracePulsarChart(literature::HulseTaylor(), {}, view, 150);
    const QSizeF area(c.size);
    const PulsarChartLayout layout = LayoutPulsarChart(area, view);
    EXPECT_NEAR(layout.plot.width(), layout.plot.height(), 1e-9);
    EXPECT_TRUE(QRectF(QPointF(0, 0), area).contains(layout.plot));
    const auto inset = LayoutPulsarInset(chart, view, area);
    ASSERT_TRUE(inset);
    EXPECT_TRUE(layout.plot.contains(inset->plot));
    QImage image((c.size.toSizeF() * c.ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(c.ratio);
    QPainter painter(&image);
    PaintPulsarChart(painter, chart, view, area);
    painter.end();
    // The crossing's mark is drawn where the layout puts the masses.
    const QPointF at = layout.toDevice({chart.solution.masses->pulsarMass.value,
                                        chart.solution.masses->companionMass.value}) * c.ratio;
    bool dark = false;
    const int radius = int(std::ceil(8 * layout.unit * c.ratio));
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            dark = dark || qGray(image.pixel(int(at.x()) + dx, int(at.y()) + dy)) < 60;
    EXPECT_TRUE(dark);
}

const AreaCase Areas[] = {
    {"square", {600, 600}, 1},
    {"wide_hidpi", {1200, 700}, 2},
    {"tall", {500, 900}, 1.5},
};

INSTANTIATE_TEST_SUITE_P(Sizes, WindowAreas, testing::ValuesIn(Areas), [](const auto& info) { return info.param.name; });

// As on the page, so in a window's areas and on a scaled screen, the exports' pictures
// among them (a window's chart with its legend beside the plot), and in a
// zoom deep enough for ten-digit labels: both axis titles keep a white gap
// to their tick labels, the vertical one left of them, the horizontal one
// below them, all along the plot.
class AxisTitlesIn : public testing::TestWithParam<AreaCase> {};

TEST_P(AxisTitlesIn, StayClearOfTheTickLabelsAtEveryZoom)
{
    using namespace pulsar_metrics;
    const AreaCase& c = GetParam();
    const QSizeF area(c.size);
    MassSolutionOptions options;
    options.massRatio = literature::DoublePulsarMassRatio;
    const BinarySystem system = literature::DoublePulsar();
    const MassRange deep{1.3381937L, 1.3381938L, 1.2488479L, 1.2488480L};
    for (const std::optional<MassRange>& range : {std::optional<MassRange>(MassRange{0, 3, 0, 3}),
                                                 CrossingRange(SolveMasses(system, options)), std::optional(deep)}) {
        PulsarChartView view;
        view.range = *range;
        const PulsarChart chart = TracePulsarChart(system, options, view, 100);
        QImage image((area * c.ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(c.ratio);
        QPainter painter(&image);
        PaintPulsarChart(painter, chart, view, area);
        painter.end();
        const PulsarChartLayout layout = LayoutPulsarChart(area, view);
        const qreal u = layout.unit, r = c.ratio;
        const QRectF& plot = layout.plot;
        // Left: between the title's glyphs (a few units right of its
        // baseline) and the labels' left ends.
        const int left = int(std::ceil((plot.left() - (AxisTitleOffset - 5) * u) * r));
        const int right = int(std::floor((plot.left() - (TickLabelRoom + 6) * u) * r));
        // Below: between the labels' descent and the title's capitals.
        const int top = int(std::ceil((plot.bottom() + 22 * u) * r));
        const int bottom = int(std::floor((plot.bottom() + 29 * u) * r));
        ASSERT_LE(left, right);
        ASSERT_LE(top, bottom);
        const auto where = [&](int x, int y) {
            return ::testing::Message() << "at " << x << ", " << y << " in " << double(range->pulsarMin) << " to "
                                        << double(range->pulsarMax);
        };
        for (int y = int(plot.top() * r); y <= int(plot.bottom() * r); ++y)
            for (int x = left; x <= right; ++x)
                ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << where(x, y);
        for (int y = top; y <= bottom; ++y)
            for (int x = int(plot.left() * r); x <= int(plot.right() * r); ++x)
                ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << where(x, y);
    }
}

const AreaCase TitledAreas[] = {
    {"window", {680, 750}, 1},
    {"window_scaled", {680, 750}, 2},
    {"export_scaled", {1056, 676}, 2},
    {"small", {400, 420}, 1.5},
};

INSTANTIATE_TEST_SUITE_P(Areas, AxisTitlesIn, testing::ValuesIn(TitledAreas),
                         [](const auto& info) { return info.param.name; });

} // namespace

namespace {

// A window's frame shows its legend from a picture painted once: it must
// look as the legend painted in place, at any resolution, and follow every
// change of its entries; a box asked for between pixels goes to the nearest.
QImage legendOn(qreal ratio, const std::function<void(QPainter&)>& paint)
{
    QImage image((QSizeF(480, 520) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(230, 240, 250)); // a ground the framed legend covers
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(painter);
    return image;
}

TEST(LegendPicture, ShowsWhatThePainterWouldAndFollowsItsEntries)
{
    PulsarChartView view;
    view.range = {0, 3, 0, 3};
    MassSolutionOptions options;
    options.massRatio = literature::DoublePulsarMassRatio;
    const PulsarChart chart = TracePulsarChart(literature::DoublePulsar(), options, view, 150);
    const std::vector<LegendEntry> entries = LegendEntries(chart, view);
    ASSERT_GT(entries.size(), 4u);
    std::vector<LegendEntry> changed = entries;
    changed.back().text = {TextRun{TextRun::Plain, QStringLiteral("m = 2.5 ± 0.1")}};
    // On whole pixels at each of the ratios: every coordinate even.
    const QSizeF size = LegendSize(entries, 1.2);
    const QRectF box(QPointF(12, 8), QSizeF(2 * std::ceil(size.width() / 2), 2 * std::ceil(size.height() / 2)));
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        LegendPicture picture;
        const auto direct = [&](const std::vector<LegendEntry>& e, const QRectF& b) {
            return legendOn(ratio, [&](QPainter& p) { PaintLegend(p, e, b, 1.2, true); });
        };
        const auto pictured = [&](const std::vector<LegendEntry>& e, const QRectF& b) {
            return legendOn(ratio, [&](QPainter& p) { picture.Paint(p, e, b, 1.2, true); });
        };
        EXPECT_LE(LargestChannelDifference(pictured(entries, box), direct(entries, box)), 1);
        // Again, from the picture, elsewhere.
        const QRectF moved = box.translated(20, 32);
        EXPECT_LE(LargestChannelDifference(pictured(entries, moved), direct(entries, moved)), 1);
        // A changed entry is painted anew.
        ASSERT_GT(LargestChannelDifference(direct(changed, moved), direct(entries, moved)), 100);
        EXPECT_LE(LargestChannelDifference(pictured(changed, moved), direct(changed, moved)), 1);
        // Asked for between pixels: painted at the nearest whole ones.
        const QRectF between = moved.translated(0.3 / ratio, -0.4 / ratio);
        EXPECT_LE(LargestChannelDifference(pictured(changed, between), direct(changed, moved)), 1);
        // Back and forth between two legends, as a zoom that sets it smaller
        // at every other step does, and on to a third: each as painted.
        EXPECT_LE(LargestChannelDifference(pictured(entries, moved), direct(entries, moved)), 1);
        EXPECT_LE(LargestChannelDifference(pictured(changed, box), direct(changed, box)), 1);
        std::vector<LegendEntry> third = changed;
        third.front().text = {TextRun{TextRun::Plain, QStringLiteral("ω̇")}};
        EXPECT_LE(LargestChannelDifference(pictured(third, box), direct(third, box)), 1);
        EXPECT_LE(LargestChannelDifference(pictured(entries, box), direct(entries, box)), 1);
    }
}

} // namespace
