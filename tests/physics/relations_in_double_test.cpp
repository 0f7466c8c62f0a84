// The searches decide each step in double precision unless the threshold lies
// within RelationInDoubleError of the double value. Both halves of that are
// checked here: the bound holds across the masses a search can meet, and
// thresholds placed on a step's extended value (where only the extended
// function can decide) still give the literal search's answer.
#include "physics/classic/accumulated_steps.h"
#include "physics/classic/mass_solvers.h"
#include "physics/classic/relations.h"
#include "tests/support/stepping_reference.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>

namespace {

struct Relation {
    const char* name;
    long double (*extended)(long double, long double);
    double (*inDouble)(double, double);
};

const Relation relations[] = {
    {"time dilation", TimeDilationFunction, TimeDilationFunctionInDouble},
    {"period decay", PeriodDecayFunction, PeriodDecayFunctionInDouble},
};

// The ends of the domain, the chart's pulsar masses and a point far beyond;
// the companion masses from the first step to the searches' limit, densely
// enough to pass through every part of the cube root's first guess.
TEST(RelationsInDouble, StayWithinTheirBoundOfTheExtendedFunctions)
{
    const long double pulsarMasses[] = {0, 0x1p-100L, 1e-3L, 0.65L, 1.44L, 3, 1e4L, 0x1p50L};
    for (const Relation& r : relations)
        for (long double m1 : pulsarMasses) {
            long double worst = 0;
            for (long double m2 = 1e-3L; m2 <= SearchMassLimit; m2 *= 1.0007L) {
                const long double exact = r.extended(m1, m2);
                const long double fast = r.inDouble(static_cast<double>(m1), static_cast<double>(m2));
                if (exact == 0) {
                    ASSERT_EQ(fast, 0) << r.name << " at m1 = " << static_cast<double>(m1);
                    continue;
                }
                worst = std::fmax(worst, std::fabs(fast - exact) / fast);
            }
            EXPECT_LE(worst, RelationInDoubleError) << r.name << " at m1 = " << static_cast<double>(m1);
        }
}

// A search with a threshold chosen by the test, through the solvers' own
// constructor.
class ThresholdSearch : public CompanionMassSolver {
public:
    ThresholdSearch(bool timeDilation, long double threshold)
        : CompanionMassSolver(timeDilation ? TimeDilationFunction : PeriodDecayFunction,
                              timeDilation ? TimeDilationFunctionInDouble : PeriodDecayFunctionInDouble, threshold,
                              timeDilation, timeDilation ? constants::TimeDilationSearchStart
                                                         : constants::PeriodDecaySearchStart)
    {
    }
};

struct TieCase {
    const char* name;
    bool timeDilation; // strict test; else the decay's plain one
    long double m1;
    std::int64_t step; // the threshold sits on F at this step
};

std::ostream& operator<<(std::ostream& os, const TieCase& c) { return os << c.name; }

class ThresholdOnAStepTest : public testing::TestWithParam<TieCase> {};

// One unit in the last place below F(step), exactly on it, and one above: the
// double value cannot tell these apart, and a strict and a plain test end on
// different steps when it is exactly on.
TEST_P(ThresholdOnAStepTest, GivesTheLiteralSearchesStep)
{
    const TieCase& c = GetParam();
    const AccumulatedSteps steps(c.timeDilation ? constants::TimeDilationSearchStart
                                                : constants::PeriodDecaySearchStart,
                                 constants::SearchStep, SearchMassLimit);
    const long double onStep = (c.timeDilation ? TimeDilationFunction : PeriodDecayFunction)(c.m1, steps.at(c.step));
    const struct {
        long double threshold;
        std::int64_t expected;
    } thresholds[] = {
        {std::nextafter(onStep, -INFINITY), c.step},
        {onStep, c.timeDilation ? c.step + 1 : c.step},
        {std::nextafter(onStep, INFINITY), c.step + 1},
    };
    for (const auto& t : thresholds) {
        const SearchResult literal = c.timeDilation ? stepping::SolveTimeDilationMass(c.m1, t.threshold)
                                                    : stepping::SolvePeriodDecayMass(c.m1, t.threshold);
        ASSERT_EQ(literal.steps, t.expected);
        for (std::int64_t guess : {std::int64_t{1}, c.step, c.step + 1, c.step + 40}) {
            const SearchResult fast = ThresholdSearch(c.timeDilation, t.threshold).solve(c.m1, guess);
            EXPECT_EQ(fast.steps, literal.steps) << "guess " << guess;
            EXPECT_EQ(fast.m2, literal.m2) << "guess " << guess;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Relations, ThresholdOnAStepTest, testing::Values(
    TieCase{"gamma_first_step", true, 1.44L, 1},
    TieCase{"gamma_m1_0", true, 0, 627},
    TieCase{"gamma_m1_3", true, 3, 1797},
    TieCase{"gamma_tiny_pulsar_outside_the_double_domain", true, 1e-40L, 500},
    TieCase{"gamma_huge_pulsar_outside_the_double_domain", true, 0x1p60L, 500},
    TieCase{"decay_first_step", false, 1.44L, 1},
    TieCase{"decay_m1_0_65", false, 0.65L, 3390},
    TieCase{"decay_m1_3", false, 3, 631},
    TieCase{"decay_huge_pulsar", false, 0x1p45L, 2000}),
    [](const testing::TestParamInfo<TieCase>& info) { return std::string(info.param.name); });

// F vanishes for the decay at m1 = 0, where the double value has no margin at
// all: a zero threshold is reached at the first step, a positive one never.
TEST(ThresholdSearch, DecayAtZeroPulsarMassFallsBackToTheExtendedTest)
{
    EXPECT_EQ(ThresholdSearch(false, 0).solve(0, 700).steps, 1);
    EXPECT_GE(ThresholdSearch(false, 1e-30L).solve(0, 700).m2, SearchMassLimit);
}

// A pulsar mass beyond double's range takes the extended test alone and
// raises no flag on the way (converting it to double would overflow, a fault
// to every caller that watches the flags).
TEST(ThresholdSearch, PulsarMassBeyondDoubleRaisesNoFlag)
{
    const AccumulatedSteps steps(constants::TimeDilationSearchStart, constants::SearchStep, SearchMassLimit);
    const struct {
        long double m1, threshold; // F = 2 m2^(2/3) for m1 -> 0, m2 m1^(-1/3) for m1 >> m2
    } cases[] = {{1e400L, 1e-130L}, {0x1p-16000L, 1}};
    for (const auto& c : cases) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const SearchResult r = ThresholdSearch(true, c.threshold).solve(c.m1, 500);
        EXPECT_FALSE(std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO)) << static_cast<double>(c.m1);
        ASSERT_GT(r.steps, 1);
        EXPECT_GT(TimeDilationFunction(c.m1, r.m2), c.threshold) << static_cast<double>(c.m1);
        EXPECT_LE(TimeDilationFunction(c.m1, steps.at(r.steps - 1)), c.threshold) << static_cast<double>(c.m1);
    }
}

} // namespace
