#include "cli/chart_options.h"
#include "reports/raw_arguments.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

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
    OptionsCase{"TrailingNewline", {"--gamma", "4.3\n", "--points", "-"}, 2, "--gamma holds the control character U+000A"},
    OptionsCase{"OnlyANewline", {"--period", "\n", "--points", "-"}, 2, "--period holds the control character U+000A"},
    OptionsCase{"UnknownOption", {"--colour", "red"}, 2, "colour"},
    OptionsCase{"NothingToDo", {"--period", "7.752"}, 2, "nothing to do"},
    OptionsCase{"UnknownLanguage", {"--language", "fr", "-o", "chart.png"}, 2, "--language must be de or en"},
    OptionsCase{"LanguageWithoutImage", {"--language", "en", "--points", "-"}, 2, "--language needs -o"},
    OptionsCase{"NegativeSigma", {"--gamma-sigma", "-0.1", "--solve"}, 2, "--gamma-sigma must be a non-negative decimal"},
    OptionsCase{"SigmaNotANumber", {"--advance-sigma", "small", "--solve"}, 2, "--advance-sigma"},
    OptionsCase{"JsonWithoutSolve", {"--json", "--points", "-"}, 2, "--json goes with --solve"},
    OptionsCase{"BandsWithoutImage", {"--bands", "--gamma-sigma", "0.1", "--points", "-"}, 2, "--bands needs -o"},
    OptionsCase{"SolveAndCsvOnStandardOutput", {"--solve", "--points", "-"}, 2, "the same file"},
    OptionsCase{"EmptyFileName", {"--points", "", "-o", "chart.png"}, 2, "--points needs a file name"},
    OptionsCase{"PlotOnlyWithoutImage", {"--plot-only", "--points", "-"}, 2, "--plot-only"},
    OptionsCase{"SizeBelowHalfTheChart", {"--size", "299", "-o", "big.png"}, 2, "--size must be a whole number of pixels from 300 to 6000"},
    OptionsCase{"SizeAboveTenTimesTheChart", {"--size", "6001", "-o", "big.png"}, 2, "not \"6001\""},
    OptionsCase{"SizeWithAUnit", {"--size", "2400px", "-o", "big.png"}, 2, "--size must be a whole number"},
    OptionsCase{"SizeOfAnSvg", {"--size", "2400", "-o", "chart.svg"}, 2, "--size is for PNG pictures; SVG"},
    OptionsCase{"SizeOfAPdfOnStandardOutput", {"--size", "2400", "--format", "pdf", "-o", "-"}, 2, "--size is for PNG pictures; PDF"},
    OptionsCase{"SizeWithoutImage", {"--size", "2400", "--points", "-"}, 2, "--size needs -o"},
    OptionsCase{"UnknownFormat", {"--format", "gif", "-o", "chart.gif"}, 2, "--format must be png, svg or pdf, not \"gif\""},
    OptionsCase{"FormatWithoutImage", {"--format", "svg", "--points", "-"}, 2, "--format needs -o"},
    OptionsCase{"SameFileTwice", {"--points", "out", "-o", "out"}, 2, "the same file"},
    OptionsCase{"SameFileSpelledTwoWays", {"--points", "out", "-o", "./out"}, 2, "the same file"},
    OptionsCase{"BothOnStandardOutput", {"--points", "-", "-o", "-"}, 2, "the same file"},
    OptionsCase{"OutputTwice", {"-o", "a.png", "-o", "b.png"}, 2, "--output is given twice"},
    OptionsCase{"OutputTwiceInTwoSpellings", {"-o", "a.png", "--output", "b.png"}, 2, "--output is given twice"},
    OptionsCase{"PointsTwice", {"--points", "a.csv", "--points", "b.csv"}, 2, "--points is given twice"},
    OptionsCase{"QuantityTwice", {"--gamma", "4.3", "--gamma", "4.2", "--solve"}, 2, "--gamma is given twice"},
    OptionsCase{"SizePaddedAndSigned", {"--size", " +0600 ", "-o", "big.png"}, 2, "--size must be a whole number"},
    OptionsCase{"SizeWithANewline", {"--size", "600\n", "-o", "big.png"}, 2, "--size holds the control character U+000A"},
    OptionsCase{"SizeWithALeadingZero", {"--size", "0600", "-o", "big.png"}, 2, "--size must be a whole number"},
    OptionsCase{"SigmaBeyondExtendedPrecision", {"--gamma-sigma", "1e5000", "--solve"}, 2, "--gamma-sigma must be"},
    OptionsCase{"MassRatioWithoutPar", {"--mass-ratio", "1.07", "--mass-ratio-sigma", "0.01", "--solve"}, 2, "--mass-ratio goes with --par"},
    OptionsCase{"MassRatioWithoutSigma", {"--par", "x.par", "--mass-ratio", "1.07", "--solve"}, 2, "--mass-ratio needs --mass-ratio-sigma"},
    OptionsCase{"MassRatioSigmaAlone", {"--par", "x.par", "--mass-ratio-sigma", "0.01", "--solve"}, 2, "--mass-ratio-sigma needs --mass-ratio"},
    OptionsCase{"MassRatioZero", {"--par", "x.par", "--mass-ratio", "0", "--mass-ratio-sigma", "0.01", "--solve"}, 2, "--mass-ratio must be above 0"},
    OptionsCase{"CorrectionSigmaAlone", {"--par", "x.par", "--pbdot-correction-sigma", "0.002", "--solve"}, 2, "--pbdot-correction-sigma needs --pbdot-correction"},
    OptionsCase{"CorrectionWithoutPar", {"--pbdot-correction", "-0.027", "--solve"}, 2, "--pbdot-correction goes with --par"},
    OptionsCase{"DistanceWithoutPar", {"--distance", "1.2", "--solve"}, 2, "--distance goes with --par"},
    OptionsCase{"DistanceSigmaAlone", {"--par", "x.par", "--distance-sigma", "0.1", "--solve"}, 2, "--distance-sigma needs --distance"},
    OptionsCase{"DistanceZero", {"--par", "x.par", "--distance", "0", "--solve"}, 2, "--distance must be above 0"},
    OptionsCase{"UnknownGalacticConstants", {"--par", "x.par", "--galactic-constants", "reid2000", "--solve"}, 2, "reid2019 or reid2014"},
    OptionsCase{"UnknownVerticalLaw", {"--par", "x.par", "--vertical-acceleration", "flat", "--solve"}, 2, "lazaridis2009 or nice-taylor1995"},
    OptionsCase{"ClassicQuantityWithPar", {"--par", "x.par", "--gamma", "4.3", "--solve"}, 2, "--gamma is a quantity of the classic"},
    OptionsCase{"UnknownEffect", {"--par", "x.par", "--masses-from", "OMDOT,FOO", "--solve"}, 2, "\"FOO\" is not an effect"},
    OptionsCase{"OnePairKey", {"--par", "x.par", "--masses-from", "OMDOT", "--solve"}, 2, "two different par keys"},
    OptionsCase{"SameKeyTwice", {"--par", "x.par", "--masses-from", "omdot,OMDOT", "--solve"}, 2, "two different par keys"},
    OptionsCase{"ParNothingToDo", {"--par", "x.par"}, 2, "nothing to do"},
    OptionsCase{"UnboundSolveOnly", {"--eccentricity", "1", "--solve"}, 2, "--eccentricity must be below 1"},
    OptionsCase{"OffGridWithAChart", {"--gamma", "4.29923", "--solve", "--points", "x.csv"}, 2, "in steps of 0.001"},
    OptionsCase{"Help", {"--help"}, 0, "Usage: orbelin-chart [options]"},
    OptionsCase{"NoQtHelpAll", {"--help-all"}, 2, "help-all"}),
    [](const auto& info) { return std::string(info.param.name); });

// The options of the drawn charts, refused where they cannot apply.
INSTANTIATE_TEST_SUITE_P(ChartExtras, ParseChartOptionsTest, testing::Values(
    OptionsCase{"RangeOfTheClassicChart", {"--range", "0:3,0:3", "-o", "c.svg"}, 2, "--range goes with --par"},
    OptionsCase{"TitleOfTheClassicChart", {"--title", "x", "-o", "c.svg"}, 2, "--title goes with --par"},
    OptionsCase{"RangeWithoutOutput", {"--par", "p.par", "--range", "0:3,0:3", "--solve"}, 2, "--range needs -o"},
    OptionsCase{"InsetWithoutOutput", {"--inset", "--solve"}, 2, "--inset needs -o"},
    OptionsCase{"LegendWithoutOutput", {"--legend", "--points", "-"}, 2, "--legend needs -o"},
    OptionsCase{"InsetInTheClassicBitmap", {"--inset", "-o", "c.png"}, 2, "the classic 600 x 600 bitmap has no room"},
    OptionsCase{"RangeMinimumAboveMaximum", {"--par", "p.par", "--range", "2:1,0:3", "-o", "c.svg"}, 2, "--range must be"},
    OptionsCase{"RangeOfThreeNumbers", {"--par", "p.par", "--range", "0:3,0", "-o", "c.svg"}, 2, "--range must be"},
    OptionsCase{"RangeNegative", {"--par", "p.par", "--range", "-1:3,0:3", "-o", "c.svg"}, 2, "--range must be"},
    OptionsCase{"RangeBeyondAnyPulsar", {"--par", "p.par", "--range", "0:3,0:1e9", "-o", "c.svg"}, 2, "--range must be"},
    OptionsCase{"PlotOnlyOfAParChart", {"--par", "p.par", "--plot-only", "-o", "c.svg"}, 2, "--plot-only is for the classic"},
    OptionsCase{"ViewOfTheClassicChart", {"--view", "crossing", "-o", "c.svg"}, 2, "--view goes with --par"},
    OptionsCase{"ViewWithoutOutput", {"--par", "p.par", "--view", "crossing", "--solve"}, 2, "--view needs -o"},
    OptionsCase{"ViewUnknown", {"--par", "p.par", "--view", "closer", "-o", "c.svg"}, 2, "--view must be crossing or whole"},
    OptionsCase{"ViewCrossingAndRange", {"--par", "p.par", "--view", "crossing", "--range", "0:3,0:3", "-o", "c.svg"}, 2,
                "give one"},
    OptionsCase{"HideInTheClassicChart", {"--hide", "GAMMA", "-o", "c.svg"}, 2, "--hide goes with --par"},
    OptionsCase{"HideWithoutOutput", {"--par", "p.par", "--hide", "GAMMA", "--solve"}, 2, "--hide needs -o"},
    OptionsCase{"HideUnknown", {"--par", "p.par", "--hide", "GAMMA,FOO", "-o", "c.svg"}, 2, "\"FOO\" is not an effect"},
    OptionsCase{"HideTheParKeyOfNothing", {"--par", "p.par", "--hide", "", "-o", "c.svg"}, 2, "\"\" is not an effect"}),
    [](const auto& info) { return std::string(info.param.name); });

// --hide names loci as the window's legend does: par keys in any case, the
// excluded region as mass-function.
TEST(ParseChartOptions, HidesByTheRowKeys)
{
    const ParsedOptions parsed = ParseChartOptions({"orbelin-chart", "--par", "p.par", "--hide",
                                                    "gamma,mass-function,R", "-o", "c.svg"});
    ASSERT_TRUE(parsed.request.has_value()) << parsed.message.toStdString();
    EXPECT_EQ(parsed.request->hiddenKeys, (std::vector<std::string>{"GAMMA", "mass-function", "R"}));
}

TEST(ParseChartOptions, ReadsTheRangeAndTheParChartsOptions)
{
    const ParsedOptions parsed = ParseChartOptions({"orbelin-chart", "--par", "p.par", "--range", "1.2:1.5,1,1:1.4",
                                                    "-o", "c.svg"});
    EXPECT_FALSE(parsed.request.has_value()); // "1,1" is a decimal comma, not a separator: refused
    const ParsedOptions good = ParseChartOptions({"orbelin-chart", "--par", "p.par", "--range", "1.2:1.5,1.1:1.4",
                                                  "--inset", "--title", "", "-o", "c.svg"});
    ASSERT_TRUE(good.request.has_value()) << good.message.toStdString();
    ASSERT_TRUE(good.request->range.has_value());
    EXPECT_EQ(good.request->range->pulsarMin, 1.2L);
    EXPECT_EQ(good.request->range->pulsarMax, 1.5L);
    EXPECT_EQ(good.request->range->companionMin, 1.1L);
    EXPECT_EQ(good.request->range->companionMax, 1.4L);
    EXPECT_TRUE(good.request->inset);
    ASSERT_TRUE(good.request->title.has_value());
    EXPECT_TRUE(good.request->title->isEmpty()); // an empty title means none, not the default
}

TEST(ParseChartOptions, ReadsUncertaintiesInEachQuantitysUnits)
{
    const ParsedOptions parsed = ParseChartOptions(
        {"orbelin-chart", "--solve", "--advance-sigma", "0.000005", "--gamma-sigma", "8e-4", "--decay-sigma", "0,01"});
    ASSERT_TRUE(parsed.request.has_value()) << parsed.message.toStdString();
    EXPECT_EQ(parsed.request->sigmas.advanceDegPerYear, 0.000005L);
    EXPECT_EQ(parsed.request->sigmas.gammaMs, 0.0008L);
    EXPECT_EQ(parsed.request->sigmas.periodDecay, 0.01L);
    EXPECT_EQ(parsed.request->sigmas.periodHours, 0);
    EXPECT_EQ(parsed.request->sigmas.eccentricity, 0);
}

// Below the smallest normal number of extended precision a decimal is still
// a decimal: it reads as the nearest subnormal, or 0; the one that reads as 0
// is an uncertainty of 0.
TEST(ParseChartOptions, ReadsAnUncertaintyBelowExtendedPrecisionAsZero)
{
    const ParsedOptions parsed = ParseChartOptions({"orbelin-chart", "--solve", "--decay-sigma", "1e-5000"});
    ASSERT_TRUE(parsed.request) << parsed.message.toStdString();
    EXPECT_EQ(parsed.request->sigmas.periodDecay, 0.0L);
}

// Every value of an option reaches a chart's text, a report or the terminal:
// each is held to the rule for text coming in, and one that breaks it is
// refused, named by its option, without quoting it.
INSTANTIATE_TEST_SUITE_P(IncomingText, ParseChartOptionsTest, testing::Values(
    OptionsCase{"TitleWithUffff", {"--par", "p.par", "--title", QString::fromUtf8("PSR J0000\xef\xbf\xbf"), "-o", "c.svg"},
                2, "--title holds U+FFFF, a character XML forbids"},
    OptionsCase{"TitleWithAControl", {"--par", "p.par", "--title", QString::fromLatin1("a\x01" "b"), "-o", "c.svg"}, 2,
                "--title holds the control character U+0001"},
    OptionsCase{"TitleWithARawCsi", {"--par", "p.par", "--title", DecodeArgument("a\x9b" "2J"), "-o", "c.svg"}, 2,
                "--title is not valid UTF-8"},
    OptionsCase{"TitleWithANoncharacter", {"--par", "p.par", "--title", QString::fromUtf8("\xef\xb7\x90"), "-o", "c.svg"},
                2, "--title holds U+FDD0, a noncharacter"},
    OptionsCase{"ExampleWithACsi", {"--example", QString::fromUtf8("J0737\xc2\x9b"), "--solve"}, 2,
                "--example holds the control character U+009B"},
    OptionsCase{"HiddenKeyWithUfffe", {"--par", "p.par", "--hide", QString::fromUtf8("GAMMA\xef\xbf\xbe"), "-o", "c.svg"},
                2, "--hide holds U+FFFE"},
    OptionsCase{"PairWithAnEscape", {"--par", "p.par", "--masses-from", "OMDOT,GAMMA\x1b[2J", "--solve"}, 2,
                "--masses-from holds the control character U+001B"},
    OptionsCase{"NumberWithADelete", {"--par", "p.par", "--distance", "1.2\x7f", "--solve"}, 2,
                "--distance holds the control character U+007F"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every number an option gives obeys the rule a timing file's numbers do:
// finite, 0 or a magnitude from 1e-30 to 1e30, no negative uncertainty.
INSTANTIATE_TEST_SUITE_P(NumberLimits, ParseChartOptionsTest, testing::Values(
    OptionsCase{"MassRatioBeyondTheLimit", {"--par", "p.par", "--mass-ratio", "1e4932", "--mass-ratio-sigma", "0.001", "--solve"},
                2, "--mass-ratio 1e4932 is too large"},
    OptionsCase{"MassRatioSigmaBeyondTheLimit", {"--par", "p.par", "--mass-ratio", "1.07", "--mass-ratio-sigma", "1e31", "--solve"},
                2, "--mass-ratio-sigma 1e31 is too large"},
    OptionsCase{"TinyMassRatio", {"--par", "p.par", "--mass-ratio", "1e-31", "--mass-ratio-sigma", "0.001", "--solve"}, 2,
                "--mass-ratio 1e-31 is too small"},
    OptionsCase{"ClassicSigmaBeyondTheLimit", {"--period-sigma", "1e4932", "--solve"}, 2, "--period-sigma 1e4932 is too large"},
    OptionsCase{"ClassicSigmaBelowTheLimit", {"--gamma-sigma", "3.3e-4932", "--solve"}, 2,
                "--gamma-sigma 3.3e-4932 is too small"},
    OptionsCase{"SolvedPeriodBeyondTheLimit", {"--period", "1e31", "--solve"}, 2, "--period 1e31 is too large"},
    OptionsCase{"DistanceBeyondTheLimit", {"--par", "p.par", "--distance", "1e31", "--solve"}, 2, "--distance 1e31 is too large"},
    OptionsCase{"DistanceSigmaBelowTheLimit", {"--par", "p.par", "--distance", "1.2", "--distance-sigma", "1e-31", "--solve"},
                2, "--distance-sigma 1e-31 is too small"},
    OptionsCase{"CorrectionBeyondTheLimit", {"--par", "p.par", "--pbdot-correction", "-1e31", "--solve"}, 2,
                "--pbdot-correction -1e31 is too large"},
    OptionsCase{"CorrectionSigmaBelowTheLimit", {"--par", "p.par", "--pbdot-correction", "-0.02", "--pbdot-correction-sigma",
                 "1e-40", "--solve"}, 2, "--pbdot-correction-sigma 1e-40 is too small"},
    OptionsCase{"RangeBelowTheLimit", {"--par", "p.par", "--range", "1e-31:3,0:3", "-o", "c.svg"}, 2, "--range must be"}),
    [](const auto& info) { return std::string(info.param.name); });

// At the limits themselves the numbers are read.
TEST(ParseChartOptions, ReadsNumbersAtTheLimits)
{
    const ParsedOptions parsed = ParseChartOptions(
        {"orbelin-chart", "--par", "x.par", "--solve", "--mass-ratio", "1e30", "--mass-ratio-sigma", "1e-30",
         "--distance", "1e-30", "--distance-sigma", "0", "--pbdot-correction", "-1e30"});
    ASSERT_TRUE(parsed.request.has_value()) << parsed.message.toStdString();
    EXPECT_EQ(parsed.request->massRatio->value, 1e30L);
    EXPECT_EQ(parsed.request->massRatio->sigma, 1e-30L);
    EXPECT_EQ(parsed.request->kinematic.distance->value, 1e-30L);
}

// A title may hold any letter of any script, beyond the Basic Multilingual
// Plane too, and the replacement character.
TEST(ParseChartOptions, TakesATitleOfAnyScript)
{
    const QString title = QString::fromUtf8("Hulse \xe2\x80\x93 Taylor \xe6\x98\x9f \xf0\x9f\x93\x88 \xef\xbf\xbd\ttab");
    const ParsedOptions parsed = ParseChartOptions({"orbelin-chart", "--par", "x.par", "--title", title, "-o", "c.svg"});
    ASSERT_TRUE(parsed.request.has_value()) << parsed.message.toStdString();
    EXPECT_EQ(parsed.request->title, title);
}

TEST(ParseChartOptions, DefaultsToTheMeasuredDigits)
{
    const ParsedOptions parsed = ParseChartOptions({"orbelin-chart", "--points", "-"});
    ASSERT_TRUE(parsed.request.has_value());
    EXPECT_EQ(DigitsOf(parsed.request->digits, QuantityId::OrbitalPeriod), (Digits{7, 7, 5, 2}));
    EXPECT_EQ(DigitsOf(parsed.request->digits, QuantityId::Eccentricity), (Digits{6, 1, 7, 1}));
    EXPECT_EQ(DigitsOf(parsed.request->digits, QuantityId::PeriastronAdvance), (Digits{4, 2, 2, 7}));
    EXPECT_EQ(DigitsOf(parsed.request->digits, QuantityId::TimeDilation), (Digits{4, 2, 9, 9}));
    EXPECT_EQ(DigitsOf(parsed.request->digits, QuantityId::PeriodDecay), (Digits{2, 4, 2, 3}));
}

// Paths are the bytes given: two names that differ only in bytes that are
// not UTF-8 stay two names.
TEST(ParseChartOptions, KeepsTheBytesOfFileNames)
{
    const QString a = DecodeArgument("a\xff.png");
    const QString b = DecodeArgument("a\xfe.png");
    const ParsedOptions parsed = ParseChartOptions({"orbelin-chart", "--points", a, "-o", b});
    ASSERT_TRUE(parsed.request.has_value()) << parsed.message.toStdString();
    EXPECT_EQ(parsed.request->pointsPath, "a\xff.png");
    EXPECT_EQ(parsed.request->imagePath, "a\xfe.png");
}

// The format -o writes, from its file's name or --format.
struct FormatCase {
    QStringList arguments;
    ChartFormat format;
    int side;
};

class ImageFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(ImageFormatTest, FollowsTheNameUnlessAFormatIsGiven)
{
    const FormatCase& c = GetParam();
    const ParsedOptions parsed = ParseChartOptions(QStringList{"orbelin-chart"} + c.arguments);
    ASSERT_TRUE(parsed.request.has_value()) << parsed.message.toStdString();
    EXPECT_EQ(parsed.request->imageFormat, c.format) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(parsed.request->imageSide, c.side);
}

INSTANTIATE_TEST_SUITE_P(Formats, ImageFormatTest, testing::Values(
    FormatCase{{"-o", "chart.png"}, ChartFormat::Png, 0},
    FormatCase{{"-o", "chart.svg"}, ChartFormat::Svg, 0},
    FormatCase{{"-o", "Arbeitsblatt.PDF"}, ChartFormat::Pdf, 0},
    FormatCase{{"-o", "chart"}, ChartFormat::Png, 0},
    FormatCase{{"-o", "charts.svg/chart"}, ChartFormat::Png, 0},
    FormatCase{{"-o", "chart.svg.png"}, ChartFormat::Png, 0},
    FormatCase{{"-o", "-"}, ChartFormat::Png, 0},
    FormatCase{{"--format", "svg", "-o", "-"}, ChartFormat::Svg, 0},
    FormatCase{{"--format", "png", "-o", "chart.pdf"}, ChartFormat::Png, 0},
    FormatCase{{"--size", "300", "-o", "small.png"}, ChartFormat::Png, 300},
    FormatCase{{"--size", "6000", "-o", "-"}, ChartFormat::Png, 6000}));

// A value with its sigma option, as the request holds it: the correction may
// be negative and is given in 1e-12 s/s; a sigma not given is 0.
TEST(ParseChartOptions, ReadsEachValueWithItsSigma)
{
    const ParsedOptions parsed = ParseChartOptions(
        {"orbelin-chart", "--par", "x.par", "--solve", "--mass-ratio", "1.07", "--mass-ratio-sigma", "0.01",
         "--pbdot-correction", "-0.027", "--pbdot-correction-sigma", "0.002", "--distance", "1.2"});
    ASSERT_TRUE(parsed.request.has_value()) << parsed.message.toStdString();
    const ChartRequest& r = *parsed.request;
    ASSERT_TRUE(r.massRatio && r.pbdotCorrection && r.kinematic.distance);
    EXPECT_EQ(r.massRatio->value, 1.07L);
    EXPECT_EQ(r.massRatio->sigma, 0.01L);
    EXPECT_EQ(r.pbdotCorrection->value, -0.027L * 1e-12L);
    EXPECT_EQ(r.pbdotCorrection->sigma, 0.002L * 1e-12L);
    EXPECT_EQ(r.kinematic.distance->value, 1.2L);
    EXPECT_EQ(r.kinematic.distance->sigma, 0);
}

class RawArgumentTest : public testing::TestWithParam<std::string> {};

TEST_P(RawArgumentTest, RoundTripsEveryByte)
{
    EXPECT_EQ(EncodeArgument(DecodeArgument(GetParam())), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Bytes, RawArgumentTest, testing::Values(
    std::string("chart.png"),
    std::string("Zeitdehnung-\xc3\xa4\xc3\xb6\xc3\xbc.csv"),   // UTF-8 umlauts
    std::string("\xf0\x9f\x93\x88.png"),                       // outside the BMP
    std::string("latin1-\xe4.png"),                            // not UTF-8
    std::string("\xff\xfe"),
    std::string("\xc3"),                                       // cut-off sequence
    std::string("\xc0\xaf"),                                   // overlong slash
    std::string("\xed\xb3\xbf"),                               // an encoded surrogate
    std::string("\xf4\x90\x80\x80")));                         // above U+10FFFF

TEST(RawArguments, DecodeValidUtf8AsText)
{
    EXPECT_EQ(DecodeArgument("\xc3\xa4\xf0\x9f\x93\x88"), QStringLiteral("ä📈"));
}

} // namespace
