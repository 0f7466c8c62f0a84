// A test of relativity judged in sigma: (measured - predicted) over the two
// uncertainties combined, worked by hand for each case.
#include "physics/test_deviation.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct DeviationCase {
    const char* name;
    EffectTest test;
    std::optional<double> expected;
};

EffectTest effect(std::optional<Estimate> measured, Estimate predicted, bool usedForMasses = false)
{
    return {"PBDOT", measured, predicted, std::nullopt, usedForMasses};
}

const DeviationCase Deviations[] = {
    // 3-4-5: 1.0 apart, sigmas 0.6 and 0.8 combine to 1.0.
    {"both_sigmas", effect(Estimate{2.0L, 0.6L}, {1.0L, 0.8L}), 1.0},
    {"below_prediction", effect(Estimate{-2.5L, 0.3L}, {-1.0L, 0.4L}), -3.0},
    // The Double Pulsar's observed decay against relativity's, Kramer et
    // al. (2021): (-1.247920 + 1.247827) / hypot(0.000078, 0.0000065) e-12.
    {"observed_decay", effect(Estimate{-1.247920e-12L, 0.000078e-12L}, {-1.247827e-12L, 0.0000065e-12L}), -1.18819},
    {"predicted_without_sigma", effect(Estimate{5.0L, 0.5L}, {4.0L, 0}), 2.0},
    {"gives_the_masses", effect(Estimate{2.0L, 0.6L}, {1.0L, 0.8L}, true), std::nullopt},
    {"not_measured", effect(std::nullopt, {1.0L, 0.8L}), std::nullopt},
    {"no_sigma_at_all", effect(Estimate{2.0L, 0}, {1.0L, 0}), std::nullopt},
};

class JudgedTest : public testing::TestWithParam<DeviationCase> {};

TEST_P(JudgedTest, IsTheDifferenceInCombinedSigma)
{
    const DeviationCase& c = GetParam();
    const std::optional<long double> deviation = Deviation(c.test);
    ASSERT_EQ(deviation.has_value(), c.expected.has_value());
    if (c.expected)
        EXPECT_NEAR(double(*deviation), *c.expected, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Tests, JudgedTest, testing::ValuesIn(Deviations),
                         [](const auto& info) { return info.param.name; });

} // namespace
