#include "params/quantity.h"
#include "physics/classic/curves.h"
#include "physics/classic/relations.h"
#include "render/diagram_curve.h"
#include "tests/support/digit_sets.h"
#include "tests/support/stepping_reference.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

struct DigitSet {
    std::string name;
    Digits period, eccentricity, gamma, decay;

    BinaryParameters parameters() const { return ParametersWithDigits(period, eccentricity, gamma, decay); }
};

std::ostream& operator<<(std::ostream& os, const DigitSet& d) { return os << d.name; }

// The literal searches cost one evaluation per step; points whose search is
// longer than this are left to the exponent-range tests of the step table.
constexpr std::int64_t kMostStepsPerPoint = 2'000'000;
constexpr std::int64_t kStepBudgetPerCurve = 4'000'000;

// Checks every point of a fast-traced curve against the literal search at the
// same pulsar mass, thinning the points evenly when the curve is expensive.
template <class Stepping>
void expectSameAsStepping(const DiagramCurve& fast, Stepping stepping, const char* curveName)
{
    std::int64_t totalSteps = 0;
    for (const MassPoint& m : fast.masses)
        totalSteps += std::llround(static_cast<double>(m.m2) * 1000);
    const std::size_t stride = 1 + static_cast<std::size_t>(totalSteps / kStepBudgetPerCurve);
    int compared = 0;
    for (std::size_t i = 0; i < fast.masses.size(); i += stride) {
        if (fast.masses[i].m2 * 1000 > kMostStepsPerPoint)
            continue;
        const SearchResult stepped = stepping(fast.masses[i].m1);
        ASSERT_EQ(fast.masses[i].m2, stepped.m2) << curveName << " point " << i;
        ASSERT_EQ(fast.points[i], MassToPixel(fast.masses[i].m1, stepped.m2)) << curveName << " point " << i;
        ++compared;
    }
    EXPECT_GT(compared, 0) << curveName;
}

class SolverAgreementTest : public testing::TestWithParam<DigitSet> {};

TEST_P(SolverAgreementTest, FastCurvesEqualTheSteppingSearchPointForPoint)
{
    const BinaryParameters p = GetParam().parameters();
    const long double g = TimeDilationThreshold(p.gammaMs, p.periodHours, p.eccentricity);
    const long double t = PeriodDecayThreshold(p.periodDecay - GalacticCorrection, p.periodHours, p.eccentricity);
    expectSameAsStepping(DiagramCurveOf(TraceTimeDilationCurve(p)),
                         [g](long double m1) { return stepping::SolveTimeDilationMass(m1, g); }, "red");
    expectSameAsStepping(DiagramCurveOf(TracePeriodDecayCurve(p)),
                         [t](long double m1) { return stepping::SolvePeriodDecayMass(m1, t); }, "green");
}

// Corners of the digit space where the literal search still ends in seconds.
INSTANTIATE_TEST_SUITE_P(Corners, SolverAgreementTest, testing::Values(
    DigitSet{"Measured", {7, 7, 5, 2}, {6, 1, 7, 1}, {4, 2, 9, 9}, {2, 4, 2, 3}},
    DigitSet{"ShortPeriodSmallGammaLargeDecay", {0, 0, 0, 1}, {6, 1, 7, 1}, {0, 0, 0, 1}, {9, 9, 9, 9}},
    DigitSet{"LongPeriodLargeEccentricityLargeGamma", {9, 9, 9, 9}, {9, 9, 9, 9}, {9, 9, 9, 9}, {9, 9, 9, 9}},
    DigitSet{"LargeGammaLargeDecay", {7, 7, 5, 2}, {6, 1, 7, 1}, {9, 9, 9, 9}, {9, 9, 9, 9}},
    DigitSet{"LongPeriodSmallGamma", {9, 9, 9, 9}, {6, 1, 7, 1}, {0, 0, 0, 1}, {2, 4, 2, 3}},
    DigitSet{"SmallEccentricity", {7, 7, 5, 2}, {0, 0, 0, 1}, {0, 0, 0, 1}, {2, 4, 2, 3}},
    DigitSet{"LongPeriodSmallEccentricityLargeDecay", {9, 9, 9, 9}, {0, 0, 0, 1}, {0, 0, 0, 1}, {9, 9, 9, 9}},
    DigitSet{"ShortPeriodLargeEccentricityNoDecay", {0, 0, 0, 1}, {9, 9, 9, 9}, {0, 0, 0, 1}, {0, 0, 0, 1}},
    DigitSet{"DecayJustAboveCorrection", {7, 7, 5, 2}, {6, 1, 7, 1}, {4, 2, 9, 9}, {0, 0, 2, 4}}),
    [](const auto& info) { return info.param.name; });

std::vector<DigitSet> randomDigitSets()
{
    std::mt19937 random(19131916);
    std::uniform_int_distribution<int> digit(0, 9);
    const auto draw = [&] { return Digits{digit(random), digit(random), digit(random), digit(random)}; };
    std::vector<DigitSet> sets;
    while (sets.size() < 12) {
        DigitSet d{"Random" + std::to_string(sets.size()), draw(), draw(), draw(), draw()};
        if (d.period == Digits{0, 0, 0, 0} || d.eccentricity == Digits{0, 0, 0, 0})
            continue; // these fault; the fault tests cover them
        sets.push_back(d);
    }
    return sets;
}

INSTANTIATE_TEST_SUITE_P(SeededSample, SolverAgreementTest, testing::ValuesIn(randomDigitSets()),
                         [](const auto& info) { return info.param.name; });

TEST(SolverAgreement, FullSteppingTraceEqualsTheFastTraceAtTheMeasuredValues)
{
    const BinaryParameters p = MeasuredParameters();
    const DiagramCurve fastRed = DiagramCurveOf(TraceTimeDilationCurve(p)), slowRed = DiagramCurveOf(stepping::TraceTimeDilationCurve(p));
    const DiagramCurve fastGreen = DiagramCurveOf(TracePeriodDecayCurve(p)), slowGreen = DiagramCurveOf(stepping::TracePeriodDecayCurve(p));
    EXPECT_EQ(fastRed.points, slowRed.points);
    EXPECT_EQ(fastRed.masses, slowRed.masses);
    EXPECT_EQ(fastGreen.points, slowGreen.points);
    EXPECT_EQ(fastGreen.masses, slowGreen.masses);
}

} // namespace
