// The one rule for every number that comes in: its edges, both signs, and
// what an uncertainty adds to it.
#include "params/number_limits.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr long double Infinity = std::numeric_limits<long double>::infinity();

struct NumberCase {
    long double x;
    std::optional<NumberFault> asValue, asUncertainty;
};

class NumberLimitsTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberLimitsTest, HoldsValuesAndUncertaintiesToTheLimits)
{
    const NumberCase& c = GetParam();
    EXPECT_EQ(ValueFault(c.x), c.asValue) << static_cast<double>(c.x);
    EXPECT_EQ(UncertaintyFault(c.x), c.asUncertainty) << static_cast<double>(c.x);
}

INSTANTIATE_TEST_SUITE_P(Numbers, NumberLimitsTest, testing::Values(
    NumberCase{0, std::nullopt, std::nullopt},
    NumberCase{-0.0L, std::nullopt, std::nullopt},
    NumberCase{1.2L, std::nullopt, std::nullopt},
    NumberCase{1e30L, std::nullopt, std::nullopt},
    NumberCase{1e-30L, std::nullopt, std::nullopt},
    NumberCase{-1e30L, std::nullopt, NumberFault::Negative},
    NumberCase{-0.2L, std::nullopt, NumberFault::Negative},
    NumberCase{1.0000001e30L, NumberFault::TooLarge, NumberFault::TooLarge},
    NumberCase{-1e300L, NumberFault::TooLarge, NumberFault::Negative},
    NumberCase{1e4932L, NumberFault::TooLarge, NumberFault::TooLarge},
    NumberCase{0.9999999e-30L, NumberFault::TooSmall, NumberFault::TooSmall},
    NumberCase{-1e-320L, NumberFault::TooSmall, NumberFault::Negative},
    NumberCase{std::numeric_limits<long double>::denorm_min(), NumberFault::TooSmall, NumberFault::TooSmall},
    NumberCase{Infinity, NumberFault::NotFinite, NumberFault::NotFinite},
    NumberCase{-Infinity, NumberFault::NotFinite, NumberFault::Negative},
    NumberCase{std::numeric_limits<long double>::quiet_NaN(), NumberFault::NotFinite, NumberFault::NotFinite}));

} // namespace
