#include "physics/classic/accumulated_steps.h"
#include "physics/classic/mass_solvers.h"
#include "physics/classic/relations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct StartCase {
    const char* name;
    long double start;
};

class AccumulatedStepsTest : public testing::TestWithParam<StartCase> {};

// Every value up to 8192 solar masses (8.2 million additions), against plain
// accumulation: covers the tie range near 0.002 and every crossing into the
// next exponent range that the searches of the chart reach.
TEST_P(AccumulatedStepsTest, MatchesPlainAccumulationThroughTheLowerRanges)
{
    const long double start = GetParam().start;
    const AccumulatedSteps steps(start, constants::SearchStep, SearchMassLimit);
    long double x = start;
    for (std::int64_t k = 0; x < 8192; ++k) {
        ASSERT_EQ(steps.at(k), x) << "index " << k;
        x = x + constants::SearchStep;
    }
}

// Above that, plain accumulation from a value the table gives must agree with
// the table across every crossing of an exponent range up to the limit.
TEST_P(AccumulatedStepsTest, MatchesPlainAccumulationAcrossEveryHigherRangeBoundary)
{
    const long double start = GetParam().start;
    const AccumulatedSteps steps(start, constants::SearchStep, SearchMassLimit);
    for (int exponent = 13; exponent < 40; ++exponent) {
        const long double boundary = std::ldexp(1.0L, exponent);
        // First index at or above the boundary, by bisection on the table.
        std::int64_t lo = 0, hi = steps.lastIndex();
        while (hi - lo > 1) {
            const std::int64_t mid = lo + (hi - lo) / 2;
            (steps.at(mid) < boundary ? lo : hi) = mid;
        }
        const std::int64_t from = hi - 5000;
        long double x = steps.at(from);
        for (std::int64_t k = from; k < hi + 5000; ++k) {
            ASSERT_EQ(steps.at(k), x) << "index " << k << " near 2^" << exponent;
            x = x + constants::SearchStep;
        }
    }
}

TEST_P(AccumulatedStepsTest, EndsAtTheLimit)
{
    const AccumulatedSteps steps(GetParam().start, constants::SearchStep, SearchMassLimit);
    EXPECT_GE(steps.at(steps.lastIndex()), SearchMassLimit);
    EXPECT_LT(steps.at(steps.lastIndex() - 1), SearchMassLimit);
}

INSTANTIATE_TEST_SUITE_P(SearchStarts, AccumulatedStepsTest,
                         testing::Values(StartCase{"TimeDilation", constants::TimeDilationSearchStart},
                                         StartCase{"PeriodDecay", constants::PeriodDecaySearchStart}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AccumulatedSteps, AccumulatedValuesDriftFromTheMultiplesOfTheStep)
{
    // Why the table exists at all: k * 0.001 is not the k-th accumulated sum.
    const AccumulatedSteps steps(0, constants::SearchStep, 16);
    int differing = 0;
    for (std::int64_t k = 1; k <= 3000; ++k)
        differing += steps.at(k) != k * constants::SearchStep;
    EXPECT_GT(differing, 1000);
}

} // namespace
