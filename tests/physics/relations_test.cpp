#include "params/quantity.h"
#include "physics/classic/curves.h"
#include "physics/floating_point_fault.h"
#include "physics/classic/mass_solvers.h"
#include "physics/classic/relations.h"
#include "render/chart_geometry.h"
#include "tests/support/stepping_reference.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace {

const BinaryParameters measured = MeasuredParameters();
const long double decayTarget = measured.periodDecay - GalacticCorrection;

// Reference values are given to 17 significant digits.
void expectReference(long double actual, long double reference)
{
    EXPECT_LE(std::fabs(actual - reference), std::fabs(reference) * 1e-16L)
        << static_cast<double>(actual) << " vs " << static_cast<double>(reference);
}

TEST(Relations, ReproduceTheReferenceIntermediatesAtTheMeasuredValues)
{
    expectReference(TotalMassFromAdvance(measured.periodHours, measured.eccentricity,
                                         measured.advanceDegPerYear),
                    2.8291203431576576L);
    const long double g = TimeDilationThreshold(measured.gammaMs, measured.periodHours, measured.eccentricity);
    expectReference(g, 1.4639741775112688L);
    expectReference(TimeDilationCoefficient(measured.periodHours, measured.eccentricity), 2.9365272052190339L);
    const long double t = PeriodDecayThreshold(decayTarget, measured.periodHours, measured.eccentricity);
    expectReference(t, 1.4126564697257928L);
    expectReference(PeriodDecayCoefficient(measured.periodHours, measured.eccentricity), 1.6989268455804106L);
}

TEST(Relations, PowerOfZeroIsZero)
{
    EXPECT_EQ(Power(0, 1.5L), 0);
    EXPECT_EQ(TotalMassFromAdvance(measured.periodHours, measured.eccentricity, 0), 0);
}

struct SolverCase {
    bool timeDilation; // else period decay
    long double m1;
    long double m2;
    std::int64_t steps; // 0 where no reference count is given
};

class SolverTest : public testing::TestWithParam<SolverCase> {};

TEST_P(SolverTest, SteppingAndFastSearchReturnTheReferenceMass)
{
    const SolverCase& c = GetParam();
    SearchResult stepped, fast;
    if (c.timeDilation) {
        const long double g = TimeDilationThreshold(measured.gammaMs, measured.periodHours, measured.eccentricity);
        stepped = stepping::SolveTimeDilationMass(c.m1, g);
        fast = TimeDilationSolver(measured.gammaMs, measured.periodHours, measured.eccentricity).solve(c.m1);
        EXPECT_EQ(SolveTimeDilationMass(c.m1, measured.gammaMs, measured.periodHours, measured.eccentricity),
                  stepped.m2);
    } else {
        const long double t = PeriodDecayThreshold(decayTarget, measured.periodHours, measured.eccentricity);
        stepped = stepping::SolvePeriodDecayMass(c.m1, t);
        fast = PeriodDecaySolver(decayTarget, measured.periodHours, measured.eccentricity).solve(c.m1);
        EXPECT_EQ(SolvePeriodDecayMass(c.m1, decayTarget, measured.periodHours, measured.eccentricity),
                  stepped.m2);
    }
    EXPECT_NEAR(static_cast<double>(stepped.m2), static_cast<double>(c.m2), 1e-9);
    if (c.steps != 0) {
        EXPECT_EQ(stepped.steps, c.steps);
    }
    EXPECT_EQ(fast.m2, stepped.m2);
    EXPECT_EQ(fast.steps, stepped.steps);
}

INSTANTIATE_TEST_SUITE_P(MeasuredValues, SolverTest, testing::Values(
    SolverCase{true, 0, 0.627L, 627},
    SolverCase{true, 1, 1.233L, 0},
    SolverCase{true, 1.5L, 1.408L, 0},
    SolverCase{true, 2, 1.555L, 0},
    SolverCase{true, 3, 1.797L, 1797},
    SolverCase{false, 0.65L, 3.490L, 3390},
    SolverCase{false, 1, 2.049L, 0},
    SolverCase{false, 1.5L, 1.333L, 0},
    SolverCase{false, 2, 1.022L, 0},
    SolverCase{false, 3, 0.731L, 0}));

TEST(Solvers, ZeroGammaGivesTheFirstStepForEveryPulsarMass)
{
    const TimeDilationSolver solver(0, measured.periodHours, measured.eccentricity);
    for (long double m1 : {0.0L, 0.5L, 1.44L, 3.0L}) {
        const SearchResult r = solver.solve(m1, 700);
        EXPECT_EQ(r.m2, 0.001L);
        EXPECT_EQ(r.steps, 1);
    }
}

TEST(Solvers, DecayAtOrBelowTheGalacticCorrectionGivesTheFirstStep)
{
    for (long double entered : {0.023L, 0.022L, 0.0L}) {
        const PeriodDecaySolver solver(entered - GalacticCorrection, measured.periodHours, measured.eccentricity);
        for (long double m1 : {0.65L, 1.44L, 3.0L}) {
            const SearchResult r = solver.solve(m1, 500);
            EXPECT_EQ(r.m2, 0.1L + 0.001L);
            EXPECT_EQ(r.steps, 1);
        }
    }
    EXPECT_EQ(0.023L - GalacticCorrection, 0); // the digits 0,0,2,3 give a target of exactly zero
}

TEST(Solvers, AnUnreachableTargetStopsFarAboveTheChart)
{
    // The decay relation vanishes for m1 = 0: the literal search never ends.
    const PeriodDecaySolver solver(decayTarget, measured.periodHours, measured.eccentricity);
    const SearchResult r = solver.solve(0);
    EXPECT_GE(r.m2, SearchMassLimit);
    EXPECT_LT(MassToPixel(0, r.m2).y, 0);
}

struct FaultCase {
    const char* name;
    Digits period, eccentricity, gamma;
    FaultKind kind;
    bool inAdvanceLine; // else in the time-dilation curve
};

class FaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, IsReportedByKindAndLeavesNothingPending)
{
    const FaultCase& c = GetParam();
    BinaryParameters p = measured;
    p.periodHours = ComposeQuantity(QuantityId::OrbitalPeriod, c.period);
    p.eccentricity = ComposeQuantity(QuantityId::Eccentricity, c.eccentricity);
    p.gammaMs = ComposeQuantity(QuantityId::TimeDilation, c.gamma);
    try {
        if (c.inAdvanceLine) {
            TraceAdvanceLine(p);
        } else {
            EXPECT_NO_THROW(TraceAdvanceLine(p));
            TraceTimeDilationCurve(p);
        }
        ADD_FAILURE() << "no fault raised";
    } catch (const FloatingPointFault& fault) {
        EXPECT_EQ(fault.kind(), c.kind);
    }
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultTest, testing::Values(
    FaultCase{"PeriodZero", {0, 0, 0, 0}, {6, 1, 7, 1}, {4, 2, 9, 9}, FaultKind::DivisionByZero, true},
    FaultCase{"PeriodAndEccentricityZero", {0, 0, 0, 0}, {0, 0, 0, 0}, {4, 2, 9, 9}, FaultKind::DivisionByZero, true},
    FaultCase{"EccentricityZero", {7, 7, 5, 2}, {0, 0, 0, 0}, {4, 2, 9, 9}, FaultKind::DivisionByZero, false},
    FaultCase{"EccentricityAndGammaZero", {7, 7, 5, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}, FaultKind::InvalidOperation, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Faults, NoOtherDigitsFault)
{
    // The extremes of every quantity, T and e away from zero.
    const Digits lowest{0, 0, 0, 1}, highest{9, 9, 9, 9}, zero{0, 0, 0, 0};
    for (const Digits& t : {lowest, highest})
        for (const Digits& e : {lowest, highest})
            for (const Digits& other : {zero, lowest, highest}) {
                BinaryParameters p;
                p.periodHours = ComposeQuantity(QuantityId::OrbitalPeriod, t);
                p.eccentricity = ComposeQuantity(QuantityId::Eccentricity, e);
                p.advanceDegPerYear = ComposeQuantity(QuantityId::PeriastronAdvance, other);
                p.gammaMs = ComposeQuantity(QuantityId::TimeDilation, other);
                p.periodDecay = ComposeQuantity(QuantityId::PeriodDecay, other);
                EXPECT_NO_THROW({
                    TraceAdvanceLine(p);
                    TraceTimeDilationCurve(p);
                    TracePeriodDecayCurve(p);
                });
            }
}

} // namespace

namespace {

// A redraw at the measured values runs 1 018 208 passes of the time-dilation
// search (at most 1 797 for one point) and 982 427 of the decay search (at
// most 3 390).
TEST(Solvers, StepCountsOfAWholeRedrawMatchTheReferenceTotals)
{
    const TimeDilationSolver red(measured.gammaMs, measured.periodHours, measured.eccentricity);
    const PeriodDecaySolver green(decayTarget, measured.periodHours, measured.eccentricity);
    const auto totals = [](const MassCurve& curve, const CompanionMassSolver& solver) {
        std::int64_t total = 0, most = 0;
        for (const MassPoint& m : curve.masses) {
            const std::int64_t steps = solver.solve(m.m1).steps;
            total += steps;
            most = std::max(most, steps);
        }
        return std::pair{total, most};
    };
    EXPECT_EQ(totals(TraceTimeDilationCurve(measured), red), (std::pair<std::int64_t, std::int64_t>{1018208, 1797}));
    EXPECT_EQ(totals(TracePeriodDecayCurve(measured), green), (std::pair<std::int64_t, std::int64_t>{982427, 3390}));
}

} // namespace
