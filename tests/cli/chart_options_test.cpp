#include "cli/chart_options.h"

#include <gtest/gtest.h>

namespace {

struct DigitsCase {
    QuantityId quantity;
    const char* text;
    std::optional<Digits> digits;
};

class ParseQuantityDigitsTest : public testing::TestWithParam<DigitsCase> {};

TEST_P(ParseQuantityDigitsTest, AcceptsOnlyValuesOnTheDigitGrid)
{
    const DigitsCase& c = GetParam();
    EXPECT_EQ(ParseQuantityDigits(c.quantity, QString::fromUtf8(c.text)), c.digits) << c.text;
}

constexpr auto T = QuantityId::OrbitalPeriod;
constexpr auto E = QuantityId::Eccentricity;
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
    DigitsCase{T, "7..752", std::nullopt},
    DigitsCase{E, "1", std::nullopt},
    DigitsCase{E, "0.61711", std::nullopt}));

struct OptionsCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char* messagePart;
};

class ParseChartOptionsTest : public testing::TestWithParam<OptionsCase> {};

TEST_P(ParseChartOptionsTest, RejectsWithAClearMessage)
{
    const OptionsCase& c = GetParam();
    const ParsedOptions parsed = ParseChartOptions(QStringList{"orbelin-chart"} + c.arguments);
    EXPECT_FALSE(parsed.request.has_value());
    EXPECT_EQ(parsed.exitCode, c.exitCode);
    EXPECT_TRUE(parsed.message.contains(QString::fromUtf8(c.messagePart))) << parsed.message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Errors, ParseChartOptionsTest, testing::Values(
    OptionsCase{"OffGrid", {"--gamma", "4.2991", "--points", "-"}, 2, "--gamma must be a number from 0 to 9.999 in steps of 0.001"},
    OptionsCase{"EccentricityRange", {"--eccentricity", "1.5", "--points", "-"}, 2, "0 to 0.9999 in steps of 0.0001"},
    OptionsCase{"UnknownOption", {"--colour", "red"}, 2, "colour"},
    OptionsCase{"NothingToWrite", {"--period", "7.752"}, 2, "nothing to write"},
    OptionsCase{"PlotOnlyWithoutImage", {"--plot-only", "--points", "-"}, 2, "--plot-only"},
    OptionsCase{"Help", {"--help"}, 0, "Usage: orbelin-chart [options]"},
    OptionsCase{"NoQtHelpAll", {"--help-all"}, 2, "help-all"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseChartOptions, DefaultsToTheMeasuredDigits)
{
    const ParsedOptions parsed = ParseChartOptions({"orbelin-chart", "--points", "-"});
    ASSERT_TRUE(parsed.request.has_value());
    for (QuantityId q : AllQuantities)
        EXPECT_EQ(DigitsOf(parsed.request->digits, q), MeasuredDigits(q));
}

} // namespace
