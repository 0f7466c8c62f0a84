#include "physics/constraints.h"
#include "physics/locus_tracer.h"
#include "tests/support/literature_systems.h"
#include "tests/support/locus_distance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

const Orbit doublePulsar = *OrbitOf(literature::DoublePulsar());
const std::vector<MeasuredConstraint> doublePulsarConstraints =
    MeasuredConstraints(literature::DoublePulsar(), literature::DoublePulsarMassRatio);

// On the border of the range, or within two cells of the origin, where
// ratios of the masses are 0 / 0 and the trace stops.
bool endsWell(const MassPoint& p, const MassRange& r)
{
    const long double tol = 1e-15L;
    if (std::hypot(p.m1, p.m2) < 2 * 3.0L / 555)
        return true;
    return std::fabs(p.m1 - r.pulsarMin) <= tol || std::fabs(p.m1 - r.pulsarMax) <= tol ||
           std::fabs(p.m2 - r.companionMin) <= tol || std::fabs(p.m2 - r.companionMax) <= tol;
}

// The loci are for drawing: every point within a small fraction of a pixel
// of the classic chart, here 1e-5 of its 3 Msun span.
constexpr double kDrawingTolerance = 3e-5;

// How far p lies from the locus prediction = level, solar masses, to first
// order: the residual over the length of the gradient, each component
// differenced towards the side where the prediction is defined (the
// orthometric loci end where it stops being so).
double distanceFromLocus(Prediction prediction, long double level, const MassPoint& p)
{
    const long double h = 1e-7L, here = prediction(doublePulsar, p.m1, p.m2);
    auto slope = [&](long double dP, long double dC) {
        const long double ahead = (prediction(doublePulsar, p.m1 + dP, p.m2 + dC) - here) / h;
        return std::isfinite(ahead) ? ahead : (here - prediction(doublePulsar, p.m1 - dP, p.m2 - dC)) / h;
    };
    return double(std::fabs(here - level) / std::hypot(slope(h, 0), slope(0, h)));
}

class DoublePulsarLocus : public testing::TestWithParam<MeasuredConstraint> {};

// Every point satisfies the relation; open branches end on the border; and
// an independent column-by-column scan finds no root the trace left out.
TEST_P(DoublePulsarLocus, IsExactCompleteAndEndsOnTheBorder)
{
    const Constraint& c = *GetParam().constraint;
    const long double level = GetParam().measurement.value;
    const auto branches = TraceLocus(c, doublePulsar, level, ClassicMassRange);
    ASSERT_EQ(branches.size(), 1u) << c.effect;
    for (const LocusBranch& b : branches) {
        EXPECT_FALSE(b.closed);
        EXPECT_TRUE(endsWell(b.points.front(), ClassicMassRange) && endsWell(b.points.back(), ClassicMassRange));
        for (const MassPoint& p : b.points)
            ASSERT_LE(distanceFromLocus(c.predict, level, p), kDrawingTolerance)
                << c.effect << " at " << double(p.m1) << ", " << double(p.m2);
    }
    for (int column = 1; column < 60; ++column) {
        const double x = 3.0 * column / 60;
        auto residual = [&](double y) { return double(c.predict(doublePulsar, x, y) - level); };
        for (int k = 0; k < 3000; ++k) {
            double lo = 3.0 * k / 3000, hi = 3.0 * (k + 1) / 3000;
            if (!(residual(lo) < 0) == !(residual(hi) < 0))
                continue;
            for (int step = 0; step < 60; ++step) {
                const double mid = (lo + hi) / 2;
                (!(residual(mid) < 0) == !(residual(lo) < 0) ? lo : hi) = mid;
            }
            // Within the sag of a chord between vertices a cell apart.
            EXPECT_LT(DistanceToLocus(x, lo, branches), 1e-5) << c.effect << " misses " << x << ", " << lo;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Constraints, DoublePulsarLocus, testing::ValuesIn(doublePulsarConstraints),
                         [](const testing::TestParamInfo<MeasuredConstraint>& info) {
                             const std::string key = info.param.constraint->key;
                             return key.empty() ? std::string("MassFunction") : key;
                         });

// The straight loci come out straight, to the residual the crossings are
// solved to: the advance line m_C = M - m_P, the ratio line m_P = R m_C; and the
// range m_C = M2 exactly, here on a grid row, where the residual is exactly
// zero at the nodes; and a vertical line.
TEST(StraightLoci, LieOnTheirLines)
{
    const long double totalMass = 2.587L, ratio = 1.0714L;
    const long double advance = PeriastronAdvanceDegPerYear(doublePulsar, 1.3L, totalMass - 1.3L);
    for (const auto& b : TraceLocus(ConstraintOf(ConstraintId::PeriastronAdvance), doublePulsar, advance, ClassicMassRange))
        for (const MassPoint& p : b.points)
            EXPECT_LE(double(std::fabs(p.m1 + p.m2 - totalMass) / std::sqrt(2.0L)), kDrawingTolerance);
    for (const auto& b : TraceLocus(ConstraintOf(ConstraintId::MassRatio), doublePulsar, ratio, ClassicMassRange))
        for (const MassPoint& p : b.points)
            EXPECT_LE(double(std::fabs(p.m1 - ratio * p.m2) / std::hypot(1.0L, ratio)), kDrawingTolerance);

    const auto row = TraceLocus(ConstraintOf(ConstraintId::ShapiroRange), doublePulsar, 1.5L, ClassicMassRange, 554);
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(std::min(row[0].points.front().m1, row[0].points.back().m1), 0);
    EXPECT_EQ(std::max(row[0].points.front().m1, row[0].points.back().m1), 3);
    for (const MassPoint& p : row[0].points)
        EXPECT_EQ(p.m2, 1.5L);

    Prediction pulsarMass = [](const PredictionContext&, long double mP, long double) { return mP; };
    const auto column = TraceLevelSet(pulsarMass, doublePulsar, 0.7L, ClassicMassRange);
    ASSERT_EQ(column.size(), 1u);
    for (const MassPoint& p : column[0].points)
        EXPECT_NEAR(double(p.m1), 0.7, kDrawingTolerance);
}

// The orthometric amplitude of a nearly edge-on orbit: its locus runs into
// the edge sin i = 1, beyond which it is undefined, and stops there (within a
// cell) rather than at the border. The orthometric ratio, a function of sin i
// alone, follows the Shapiro shape's locus.
TEST(OrthometricLoci, StopAtTheEdgeOnLimit)
{
    const Constraint& h3 = ConstraintOf(ConstraintId::OrthometricAmplitude);
    const long double level = h3.predict(doublePulsar, 1.338185L, 1.248868L);
    const auto branches = TraceLocus(h3, doublePulsar, level, ClassicMassRange);
    ASSERT_EQ(branches.size(), 1u);
    const auto& points = branches[0].points;
    for (const MassPoint& p : points)
        EXPECT_LE(distanceFromLocus(h3.predict, level, p), kDrawingTolerance);
    const MassPoint inner = endsWell(points.front(), ClassicMassRange) ? points.back() : points.front();
    EXPECT_FALSE(endsWell(inner, ClassicMassRange));
    EXPECT_NEAR(double(ShapiroShape(doublePulsar, inner.m1, inner.m2)), 1.0, 1e-2);

    const Constraint& stig = ConstraintOf(ConstraintId::OrthometricRatio);
    const long double ratio = stig.predict(doublePulsar, 1.3L, 1.9L);
    const long double shape = ShapiroShape(doublePulsar, 1.3L, 1.9L);
    for (const LocusBranch& b : TraceLocus(stig, doublePulsar, ratio, ClassicMassRange))
        for (const MassPoint& p : b.points)
            EXPECT_LE(distanceFromLocus(ConstraintOf(ConstraintId::ShapiroShape).predict, shape, p), kDrawingTolerance);
}

long double circleAround(long double mP, long double mC, long double centreP, long double centreC)
{
    return (mP - centreP) * (mP - centreP) + (mC - centreC) * (mC - centreC);
}

struct Shape {
    const char* name;
    Prediction prediction;
    long double level;
    std::size_t branches;
    bool closed;
};

const Shape shapes[] = {
    {"Circle", [](const PredictionContext&, long double p, long double c) { return circleAround(p, c, 1.5L, 1); }, 0.25L, 1, true},
    // Smaller than a coarse block of the grid: found all the same.
    {"SmallCircle", [](const PredictionContext&, long double p, long double c) { return circleAround(p, c, 1.01L, 2.02L); },
     0.0004L, 1, true},
    {"TwoCircles",
     [](const PredictionContext&, long double p, long double c) {
         return (circleAround(p, c, 0.8L, 1) - 0.09L) * (circleAround(p, c, 2.2L, 2) - 0.09L);
     },
     0, 2, true},
    {"HyperbolaBranches", [](const PredictionContext&, long double p, long double c) { return (p - 1.5L) * (c - 1.5L); }, 0.1L, 2,
     false},
    // Close to the lines p = c and p = 3 - c, whose gap at (1.5, 1.5) is far
    // narrower than a cell: saddle cells decide which sides join.
    {"NearlyCrossingLines", [](const PredictionContext&, long double p, long double c) { return (p - c) * (p + c - 3); }, 1e-6L, 2,
     false},
};

class ShapeTest : public testing::TestWithParam<Shape> {};

TEST_P(ShapeTest, FindsEachBranchWithItsTopology)
{
    const Shape& shape = GetParam();
    const auto branches = TraceLevelSet(shape.prediction, doublePulsar, shape.level, ClassicMassRange);
    ASSERT_EQ(branches.size(), shape.branches);
    for (const LocusBranch& b : branches) {
        EXPECT_EQ(b.closed, shape.closed);
        if (b.closed) {
            EXPECT_EQ(b.points.front().m1, b.points.back().m1);
            EXPECT_EQ(b.points.front().m2, b.points.back().m2);
        }
        for (const MassPoint& p : b.points)
            EXPECT_LE(distanceFromLocus(shape.prediction, shape.level, p), kDrawingTolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeTest, testing::ValuesIn(shapes),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

TEST(Band, BoundsTheLocusAtOneSigma)
{
    const Constraint& gamma = ConstraintOf(ConstraintId::TimeDilation);
    const Measurement m{0.384045e-3L, 0.094e-6L};
    const LocusBand band = TraceBand(gamma, doublePulsar, m, ClassicMassRange);
    ASSERT_FALSE(band.lower.empty());
    ASSERT_FALSE(band.upper.empty());
    for (const MassPoint& p : band.lower[0].points)
        EXPECT_LE(distanceFromLocus(gamma.predict, m.value - m.sigma, p), kDrawingTolerance);
    for (const MassPoint& p : band.upper[0].points)
        EXPECT_LE(distanceFromLocus(gamma.predict, m.value + m.sigma, p), kDrawingTolerance);
    const LocusBand none = TraceBand(gamma, doublePulsar, Measurement{m.value, 0}, ClassicMassRange);
    EXPECT_TRUE(none.lower.empty() && none.upper.empty());
}

constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double Inf = std::numeric_limits<long double>::infinity();
constexpr long double Huge = std::numeric_limits<long double>::max();

struct Garbage {
    const char* name;
    Orbit orbit;
    long double level;
    MassRange range;
    int samples;
    // Which constraints must come out empty: all, only those whose prediction
    // uses the orbit (r, R and the edge m_C^3 / M^2 do not), or none.
    enum { Nothing, OrbitFreeOnly, Anything } traced;
};

const Garbage garbage[] = {
    {"NaNLevel", doublePulsar, NaN, ClassicMassRange, 555, Garbage::Nothing},
    {"InfiniteLevel", doublePulsar, Inf, ClassicMassRange, 555, Garbage::Nothing},
    {"NaNRange", doublePulsar, 1, MassRange{0, NaN, 0, 3}, 555, Garbage::Nothing},
    {"InfiniteRange", doublePulsar, 1, MassRange{0, Inf, 0, 3}, 555, Garbage::Nothing},
    {"OverflowingSpan", doublePulsar, 1, MassRange{-Huge, Huge, 0, 3}, 555, Garbage::Nothing},
    {"EmptyRange", doublePulsar, 1, MassRange{3, 0, 0, 3}, 555, Garbage::Nothing},
    {"DegenerateRange", doublePulsar, 1, MassRange{1, 1, 0, 3}, 555, Garbage::Nothing},
    {"NaNOrbit", Orbit{NaN, NaN, NaN}, 1, ClassicMassRange, 555, Garbage::OrbitFreeOnly},
    {"ZeroOrbit", Orbit{0, 0, 0}, 1, ClassicMassRange, 555, Garbage::OrbitFreeOnly},
    {"NegativeRange", doublePulsar, 1, MassRange{-3, 0, -3, 0}, 555, Garbage::Anything},
    {"HugeRange", doublePulsar, 1, MassRange{0, 1e300L, 0, 1e300L}, 555, Garbage::Anything},
    {"HugeLevel", doublePulsar, 1e4000L, ClassicMassRange, 555, Garbage::Anything},
    {"NoSamples", doublePulsar, 1, ClassicMassRange, 0, Garbage::Anything},
    {"TooManySamples", doublePulsar, 1, ClassicMassRange, INT_MAX, Garbage::Anything},
};

class GarbageTest : public testing::TestWithParam<Garbage> {};

TEST_P(GarbageTest, EveryConstraintReturnsPromptlyAndCleanly)
{
    const Garbage& g = GetParam();
    for (const Constraint& c : Constraints) {
        const auto branches = TraceLocus(c, g.orbit, g.level, g.range, g.samples);
        const bool usesOrbit = c.kind == ConstraintKind::Locus && !c.needs.empty();
        if (g.traced == Garbage::Nothing || (g.traced == Garbage::OrbitFreeOnly && usesOrbit)) {
            EXPECT_TRUE(branches.empty()) << c.effect;
        }
        EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0) << c.effect;
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, GarbageTest, testing::ValuesIn(garbage),
                         [](const testing::TestParamInfo<Garbage>& info) { return std::string(info.param.name); });

} // namespace
