#include "tests/support/extended_bits.h"

#include "params/quantity.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct WeightCase {
    QuantityId quantity;
    int position;
    ExtendedBits bits;
};

class DigitWeightTest : public testing::TestWithParam<WeightCase> {};

TEST_P(DigitWeightTest, IsTheExtendedNumberNearestToItsDecimal)
{
    const WeightCase& c = GetParam();
    EXPECT_EQ(BitsOf(Facts(c.quantity).weights[c.position]), c.bits);
}

INSTANTIATE_TEST_SUITE_P(Weights, DigitWeightTest, testing::Values(
    WeightCase{QuantityId::OrbitalPeriod, 0, {0x3FFF, 0x8000000000000000}},
    WeightCase{QuantityId::OrbitalPeriod, 1, {0x3FFB, 0xCCCCCCCCCCCCCCCD}},
    WeightCase{QuantityId::PeriodDecay, 2, {0x3FF8, 0xA3D70A3D70A3D70A}},
    WeightCase{QuantityId::TimeDilation, 3, {0x3FF5, 0x83126E978D4FDF3B}},
    WeightCase{QuantityId::Eccentricity, 0, {0x3FFB, 0xCCCCCCCCCCCCCCCD}},
    WeightCase{QuantityId::Eccentricity, 3, {0x3FF1, 0xD1B71758E219652C}}));

struct CompositionCase {
    QuantityId quantity;
    Digits digits;
    ExtendedBits bits;
};

class ComposeQuantityTest : public testing::TestWithParam<CompositionCase> {};

TEST_P(ComposeQuantityTest, GivesTheRoundedStepwiseSum)
{
    const CompositionCase& c = GetParam();
    EXPECT_EQ(BitsOf(ComposeQuantity(c.quantity, c.digits)), c.bits);
}

// The measured values, composed with the digit weights above, as exponent
// word and significand worked out by hand.
INSTANTIATE_TEST_SUITE_P(MeasuredValues, ComposeQuantityTest, testing::Values(
    CompositionCase{QuantityId::OrbitalPeriod, {7, 7, 5, 2}, {0x4001, 0xF810624DD2F1A9FC}},
    CompositionCase{QuantityId::Eccentricity, {6, 1, 7, 1}, {0x3FFE, 0x9DFA43FE5C91D14E}},
    CompositionCase{QuantityId::PeriastronAdvance, {4, 2, 2, 7}, {0x4001, 0x874395810624DD2F}},
    CompositionCase{QuantityId::TimeDilation, {4, 2, 9, 9}, {0x4001, 0x89916872B020C49C}},
    CompositionCase{QuantityId::PeriodDecay, {2, 4, 2, 3}, {0x4000, 0x9B126E978D4FDF3C}},
    CompositionCase{QuantityId::TimeDilation, {5, 0, 0, 0}, {0x4001, 0xA000000000000000}},
    CompositionCase{QuantityId::OrbitalPeriod, {0, 0, 0, 0}, {0x0000, 0x0000000000000000}}));

long double nearestToDecimal(QuantityId q, const Digits& d)
{
    const std::string text = q == QuantityId::Eccentricity
        ? "0." + std::to_string(d[0]) + std::to_string(d[1]) + std::to_string(d[2]) + std::to_string(d[3])
        : std::to_string(d[0]) + "." + std::to_string(d[1]) + std::to_string(d[2]) + std::to_string(d[3]);
    return std::strtold(text.c_str(), nullptr);
}

TEST(ComposeQuantity, DiffersFromTheNearestDecimalForTheMeasuredDecay)
{
    const Digits decay{2, 4, 2, 3};
    const long double composed = ComposeQuantity(QuantityId::PeriodDecay, decay);
    const long double nearest = nearestToDecimal(QuantityId::PeriodDecay, decay);
    EXPECT_EQ(BitsOf(nearest), (ExtendedBits{0x4000, 0x9B126E978D4FDF3B}));
    EXPECT_EQ(BitsOf(composed).significand, BitsOf(nearest).significand + 1);
}

TEST(ComposeQuantity, StaysWithinTwoUnitsOfTheDecimalAndDiffersForAboutAThird)
{
    for (QuantityId q : {QuantityId::OrbitalPeriod, QuantityId::Eccentricity}) {
        int differing = 0;
        for (int n = 0; n < 10000; ++n) {
            const Digits d{n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
            const long double composed = ComposeQuantity(q, d);
            const long double nearest = nearestToDecimal(q, d);
            if (composed == nearest)
                continue;
            ++differing;
            const auto a = BitsOf(composed), b = BitsOf(nearest);
            ASSERT_EQ(a.exponentWord, b.exponentWord) << n;
            const auto gap = a.significand > b.significand ? a.significand - b.significand
                                                           : b.significand - a.significand;
            ASSERT_LE(gap, 2u) << n;
        }
        EXPECT_GT(differing, 2000);
        EXPECT_LT(differing, 4500);
    }
}

// The bits of the composed measured values, independent of ComposeQuantity.
TEST(MeasuredParameters, HoldTheComposedMeasuredValues)
{
    const BinaryParameters p = MeasuredParameters();
    EXPECT_EQ(BitsOf(p.periodHours), (ExtendedBits{0x4001, 0xF810624DD2F1A9FC}));
    EXPECT_EQ(BitsOf(p.eccentricity), (ExtendedBits{0x3FFE, 0x9DFA43FE5C91D14E}));
    EXPECT_EQ(BitsOf(p.advanceDegPerYear), (ExtendedBits{0x4001, 0x874395810624DD2F}));
    EXPECT_EQ(BitsOf(p.gammaMs), (ExtendedBits{0x4001, 0x89916872B020C49C}));
    EXPECT_EQ(BitsOf(p.periodDecay), (ExtendedBits{0x4000, 0x9B126E978D4FDF3C}));
}

} // namespace
