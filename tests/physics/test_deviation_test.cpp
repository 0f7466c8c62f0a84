// A test of relativity judged in sigma: (measured - predicted) over the two
// uncertainties combined, signed as the ratio less 1, and the verdict drawn
// from it, worked by hand for each case.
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
    {"below_prediction", effect(Estimate{0.5L, 0.3L}, {2.0L, 0.4L}), -3.0},
    // A negative prediction: measured -2.5 against -1.0 is a ratio of 2.5,
    // above 1, so the deviation is positive although measured < predicted.
    {"negative_prediction_ratio_above_one", effect(Estimate{-2.5L, 0.3L}, {-1.0L, 0.4L}), 3.0},
    {"negative_prediction_ratio_below_one", effect(Estimate{-0.7L, 0.3L}, {-1.0L, 0.4L}), -0.6},
    // The Double Pulsar's observed decay against relativity's, Kramer et
    // al. (2021): (-1.247920 + 1.247827) / hypot(0.000078, 0.0000065) e-12,
    // a ratio of 1.0000745, so above zero.
    {"observed_decay", effect(Estimate{-1.247920e-12L, 0.000078e-12L}, {-1.247827e-12L, 0.0000065e-12L}), 1.18819},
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
    if (c.expected) {
        EXPECT_NEAR(double(*deviation), *c.expected, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Tests, JudgedTest, testing::ValuesIn(Deviations),
                         [](const auto& info) { return info.param.name; });

struct VerdictCase {
    const char* name;
    EffectTest test;
    std::optional<Verdict> expected;
};

// The combined sigma is 1 throughout (0.6 and 0.8), so each prediction's
// distance from zero and each deviation can be read off the numbers.
const VerdictCase Verdicts[] = {
    {"gives_the_masses", effect(Estimate{2.0L, 0.6L}, {1.0L, 0.8L}, true), Verdict::GivesMasses},
    {"agrees", effect(Estimate{12.0L, 0.6L}, {10.0L, 0.8L}), Verdict::Agrees},
    {"agrees_at_three_sigma", effect(Estimate{13.0L, 0.6L}, {10.0L, 0.8L}), Verdict::Agrees},
    {"disagrees_beyond_three_sigma", effect(Estimate{6.9L, 0.6L}, {10.0L, 0.8L}), Verdict::Disagrees},
    {"negative_prediction_disagrees", effect(Estimate{-5.0L, 0.6L}, {-10.0L, 0.8L}), Verdict::Disagrees},
    // A prediction 2.9 combined sigma from zero cannot be told from no
    // effect; at 3.1 it can, and the measurement tests it.
    {"prediction_at_2_9_sigma_from_zero", effect(Estimate{2.9L, 0.6L}, {2.9L, 0.8L}), Verdict::NotATestYet},
    {"prediction_at_3_1_sigma_from_zero", effect(Estimate{3.1L, 0.6L}, {3.1L, 0.8L}), Verdict::Agrees},
    {"negative_prediction_at_2_9_sigma", effect(Estimate{-749.0L, 0.6L}, {-2.9L, 0.8L}), Verdict::NotATestYet},
    // J1614-2230's decay: relativity predicts -4.2e-16 against a sigma of
    // 1.6e-13; that the measurement lies far off says nothing either.
    {"decay_far_below_its_sigma", effect(Estimate{-1.2e-13L, 1.6e-13L}, {-4.2e-16L, 0}), Verdict::NotATestYet},
    {"not_measured", effect(std::nullopt, {1.0L, 0.8L}), std::nullopt},
    {"no_sigma_at_all", effect(Estimate{2.0L, 0}, {1.0L, 0}), std::nullopt},
};

class VerdictTest : public testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictTest, FollowsTheDistancesInCombinedSigma)
{
    const VerdictCase& c = GetParam();
    EXPECT_EQ(VerdictOf(c.test), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Tests, VerdictTest, testing::ValuesIn(Verdicts),
                         [](const auto& info) { return info.param.name; });

TEST(VerdictKeys, AreTheNamesMachinesRead)
{
    EXPECT_EQ(VerdictKey(Verdict::GivesMasses), "gives-masses");
    EXPECT_EQ(VerdictKey(Verdict::Agrees), "agrees");
    EXPECT_EQ(VerdictKey(Verdict::Disagrees), "disagrees");
    EXPECT_EQ(VerdictKey(Verdict::NotATestYet), "not-a-test-yet");
}

} // namespace
