// The value fields' texts and the command line's decimal texts of the
// quantities.
#include "params/quantity_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TextCase {
    QuantityId quantity;
    Digits digits;
    const char* separator;
    const char* text;
};

class FormatQuantityTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(FormatQuantityTextTest, WritesTheFieldText)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(FormatQuantityText(c.quantity, ComposeQuantity(c.quantity, c.digits), c.separator), c.text);
}

INSTANTIATE_TEST_SUITE_P(Texts, FormatQuantityTextTest, testing::Values(
    TextCase{QuantityId::OrbitalPeriod, {7, 7, 5, 2}, ",", "7,752"},
    TextCase{QuantityId::OrbitalPeriod, {7, 7, 5, 2}, ".", "7.752"},
    TextCase{QuantityId::Eccentricity, {6, 1, 7, 1}, ",", "0,6171"},
    TextCase{QuantityId::Eccentricity, {0, 0, 0, 1}, ".", "0.0001"},
    TextCase{QuantityId::Eccentricity, {9, 9, 9, 9}, ",", "0,9999"},
    TextCase{QuantityId::Eccentricity, {0, 0, 0, 0}, ",", "0,0000"},
    TextCase{QuantityId::PeriastronAdvance, {4, 2, 2, 7}, ",", "4,227"},
    TextCase{QuantityId::TimeDilation, {0, 0, 0, 1}, ",", "0,001"},
    TextCase{QuantityId::TimeDilation, {0, 0, 0, 0}, ".", "0.000"},
    TextCase{QuantityId::PeriodDecay, {2, 4, 2, 3}, ",", "-2,423"},
    TextCase{QuantityId::PeriodDecay, {2, 4, 2, 3}, ".", "-2.423"},
    TextCase{QuantityId::PeriodDecay, {9, 9, 9, 9}, ",", "-9,999"},
    TextCase{QuantityId::PeriodDecay, {0, 0, 0, 1}, ",", "-0,001"},
    TextCase{QuantityId::PeriodDecay, {0, 0, 0, 0}, ",", "0,000"},
    TextCase{QuantityId::PeriodDecay, {0, 0, 0, 0}, "\xD9\xAB", "0\xD9\xAB" "000"}));

TEST(FormatQuantityText, ShowsTheDigitsForEveryCombination)
{
    for (const QuantityFacts& facts : Quantities) {
        const QuantityId q = facts.id;
        for (int n = 0; n < 10000; ++n) {
            const Digits d{n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
            std::string expected = q == QuantityId::Eccentricity
                ? "0," + std::to_string(d[0]) + std::to_string(d[1]) + std::to_string(d[2]) + std::to_string(d[3])
                : std::to_string(d[0]) + "," + std::to_string(d[1]) + std::to_string(d[2]) + std::to_string(d[3]);
            if (q == QuantityId::PeriodDecay && n != 0)
                expected = "-" + expected;
            ASSERT_EQ(FormatQuantityText(q, ComposeQuantity(q, d), ","), expected) << n;
        }
    }
}

struct DigitsCase {
    QuantityId quantity;
    std::string text;
    std::optional<Digits> digits;
};

std::ostream& operator<<(std::ostream& os, const DigitsCase& c)
{
    return os << '"' << c.text << '"';
}

class ParseQuantityDigitsTest : public testing::TestWithParam<DigitsCase> {};

TEST_P(ParseQuantityDigitsTest, AcceptsOnlyValuesOnTheDigitGrid)
{
    const DigitsCase& c = GetParam();
    EXPECT_EQ(ParseQuantityDigits(c.quantity, c.text), c.digits);
}

constexpr auto T = QuantityId::OrbitalPeriod;
constexpr auto E = QuantityId::Eccentricity;
constexpr auto G = QuantityId::TimeDilation;
constexpr auto D = QuantityId::PeriodDecay;

INSTANTIATE_TEST_SUITE_P(Texts, ParseQuantityDigitsTest, testing::Values(
    DigitsCase{T, "7.752", Digits{7, 7, 5, 2}},
    DigitsCase{T, "7,752", Digits{7, 7, 5, 2}},
    DigitsCase{T, "7.75", Digits{7, 7, 5, 0}},
    DigitsCase{T, "7", Digits{7, 0, 0, 0}},
    DigitsCase{T, "07.7520", Digits{7, 7, 5, 2}},
    DigitsCase{T, ".001", Digits{0, 0, 0, 1}},
    DigitsCase{T, "0", Digits{0, 0, 0, 0}},
    DigitsCase{T, "9.999", Digits{9, 9, 9, 9}},
    DigitsCase{E, "0.6171", Digits{6, 1, 7, 1}},
    DigitsCase{E, ".0001", Digits{0, 0, 0, 1}},
    DigitsCase{E, "0.99990", Digits{9, 9, 9, 9}},
    DigitsCase{D, "2.423", Digits{2, 4, 2, 3}},
    // off the grid, out of range or not a plain decimal
    DigitsCase{T, "7.7521", std::nullopt},
    DigitsCase{T, "10", std::nullopt},
    DigitsCase{T, "10.0", std::nullopt},
    DigitsCase{T, "-1", std::nullopt},
    DigitsCase{D, "-2.423", std::nullopt},
    DigitsCase{T, "+7.752", std::nullopt},
    DigitsCase{T, "7.752e0", std::nullopt},
    DigitsCase{T, "seven", std::nullopt},
    DigitsCase{T, "", std::nullopt},
    DigitsCase{T, ".", std::nullopt},
    DigitsCase{T, " 7.752", std::nullopt},
    DigitsCase{T, "7.752 ", std::nullopt},
    DigitsCase{T, "7..752", std::nullopt},
    DigitsCase{E, "1", std::nullopt},
    DigitsCase{E, "0.61711", std::nullopt},
    // a line break is no part of a number, wherever it stands
    DigitsCase{G, "4.3\n", std::nullopt},
    DigitsCase{G, "\n", std::nullopt},
    DigitsCase{T, "\n7.752", std::nullopt},
    DigitsCase{G, std::string("4.3\0", 4), std::nullopt}));

struct DecimalCase {
    std::string text;
    std::optional<long double> value;
};

std::ostream& operator<<(std::ostream& os, const DecimalCase& c)
{
    return os << '"' << c.text << '"';
}

class ParseNonNegativeDecimalTest : public testing::TestWithParam<DecimalCase> {};

TEST_P(ParseNonNegativeDecimalTest, ReadsPlainDecimals)
{
    const DecimalCase& c = GetParam();
    EXPECT_EQ(ParseNonNegativeDecimal(c.text), c.value);
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseNonNegativeDecimalTest, testing::Values(
    DecimalCase{"0.0008", 0.0008L},
    DecimalCase{"0,0008", 0.0008L},
    DecimalCase{".5", 0.5L},
    DecimalCase{"5.", 5.0L},
    DecimalCase{"0", 0.0L},
    DecimalCase{"5e-6", 5e-6L},
    DecimalCase{"2.5E+2", 250.0L},
    DecimalCase{"0.000005", 0.000005L},
    DecimalCase{"", std::nullopt},
    DecimalCase{".", std::nullopt},
    DecimalCase{"-0.1", std::nullopt},
    DecimalCase{"+0.1", std::nullopt},
    DecimalCase{"0.1\n", std::nullopt},
    DecimalCase{" 0.1", std::nullopt},
    DecimalCase{"1e", std::nullopt},
    DecimalCase{"e5", std::nullopt},
    DecimalCase{"1.2.3", std::nullopt},
    DecimalCase{"inf", std::nullopt},
    DecimalCase{"nan", std::nullopt},
    DecimalCase{"1e99999", std::nullopt},
    DecimalCase{"0x10", std::nullopt}));

} // namespace
