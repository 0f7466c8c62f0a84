#include "reports/report_numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct TextCase {
    long double value, sigma;
    const char* text;
};

class MeasurementTexts : public testing::TestWithParam<TextCase> {};

// The uncertainty to two significant digits, a value alone to six, also
// where the last digit rounds up into the next power of ten: the printed
// digits must not depend on whether a computed sigma of 1e-4 came out a
// hair below or above it.
TEST_P(MeasurementTexts, KeepTheirSignificantDigitsWhereRoundingCarries)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(MeasurementText(c.value, c.sigma), c.text);
}

INSTANTIATE_TEST_SUITE_P(Roundings, MeasurementTexts,
                         testing::Values(TextCase{1.1264L, 1e-4L, "1.12640 ± 0.00010"},
                                         TextCase{1.1264L, 0.99999999e-4L, "1.12640 ± 0.00010"},
                                         TextCase{1.1264L, 1.00000001e-4L, "1.12640 ± 0.00010"},
                                         TextCase{1.1264L, 0.994e-4L, "1.126400 ± 0.000099"},
                                         TextCase{1.0L, 0, "1.00000"},
                                         TextCase{0.99999999L, 0, "1.00000"},
                                         TextCase{1.00000001L, 0, "1.00000"},
                                         TextCase{0.5L, 0, "0.500000"}));

// One significant digit, at least four decimals.
TEST(SigmaDecimals, ShowOneDigitAlsoWhereItRoundsUp)
{
    EXPECT_EQ(DecimalsFor(0.000194L), 4);
    EXPECT_EQ(DecimalsFor(0.0000031L), 6);
    EXPECT_EQ(DecimalsFor(0.00000096L), 6); // 0.000001, not 0.0000010
    EXPECT_EQ(DecimalsFor(0.0000009L), 7);
}

// What no option or file can give any more, but propagation may still reach:
// a number too large for fixed notation or for a JSON reader's double is a
// word, or null, never digits of a buffer or "inf".
TEST(ReportNumbers, WhatDoesNotFitIsAWord)
{
    const long double infinity = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(FixedText(infinity, 4), UnboundedText);
    EXPECT_EQ(FixedText(1e130L, 4), UnboundedText);
    EXPECT_EQ(FixedText(-infinity, 4), UnboundedText);
    EXPECT_EQ(JsonNumber(infinity), "null");
    EXPECT_EQ(JsonNumber(1e309L), "null");
    EXPECT_NE(JsonNumber(1e308L), "null");
}

} // namespace
