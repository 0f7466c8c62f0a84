// Splitting one timing-file line and reading its numbers.
#include "params/binary_system.h"
#include "params/par_line.h"
#include "params/utf8.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cctype>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <string>
#include <vector>

// Every key and alias of the table is found, in any case; what merely
// resembles one is not.
TEST(FindParameter, FindsEveryKeyAndAliasInAnyCaseAndNothingElse)
{
    const auto lower = [](std::string key) {
        for (char& c : key)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return key;
    };
    for (const ParameterFacts& facts : Parameters) {
        std::vector<std::string> spellings{facts.key};
        spellings.insert(spellings.end(), facts.aliases.begin(), facts.aliases.end());
        for (const std::string& spelling : spellings) {
            SCOPED_TRACE(spelling);
            EXPECT_EQ(FindParameter(spelling), facts.id);
            EXPECT_EQ(FindParameter(lower(spelling)), facts.id);
        }
    }
    for (const char* other : {"", "#", "#PB", "1A", "P", "PBX", "EC", "ECCC", "STIGM", "A1DOTX", "ÄCC", "@"})
        EXPECT_EQ(FindParameter(other), std::nullopt) << other;
}

namespace {

struct NumberCase {
    const char* token;
    long double value;
};

class ParNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(ParNumberTest, ReadsTheValueToFullPrecision)
{
    const NumberCase& c = GetParam();
    const std::optional<long double> value = ParseParNumber(c.token);
    ASSERT_TRUE(value) << c.token;
    // Exact: a value read through double would differ in the last bits.
    EXPECT_EQ(*value, c.value) << c.token;
}

INSTANTIATE_TEST_SUITE_P(Numbers, ParNumberTest, testing::Values(
    NumberCase{"1.5D-12", 1.5e-12L},
    NumberCase{"1.5d-12", 1.5e-12L},
    NumberCase{"0.14820D+01", 1.482L},
    NumberCase{"-1.252E-12", -1.252e-12L},
    NumberCase{"+2.5", 2.5L},
    NumberCase{"+1.5e3", 1500.0L},
    NumberCase{".5", 0.5L},
    NumberCase{"7.", 7.0L},
    NumberCase{"42", 42.0L},
    NumberCase{"0.1022515592973", 0.1022515592973L},
    NumberCase{"-0.00069000000000000000001", -0.00069000000000000000001L},
    NumberCase{"0.322997448911", 0.322997448911L},
    // Below the normal range of extended precision: still a number, subnormal or 0.
    NumberCase{"1e-4940", 1e-4940L},
    NumberCase{"-1D-99999", 0.0L}));

// Every decimal reads to the bits the C library's correctly rounding strtold
// gives, whether it is read the quick way (at most 19 significant digits
// and a power of ten up to 27) or not: seeded decimals of 1 to 22 digits,
// with the point anywhere and exponents from -40 to 40, and the edges of
// the quick way.
TEST(ParNumberRounding, EqualsStrtoldBitForBit)
{
    std::vector<std::string> tokens = {"0",     "-0",     "-0.0",   "000.000",  "0e999999", "9999999999999999999",
                                       "18446744073709551615", "18446744073709551616", "1e27", "1e28",
                                       "1e-27", "1e-28", "4.9e-27", "0.000000000000000000000000001",
                                       "1234567890123456789e-27", "1234567890123456789e27",
                                       "12345678901234567890e-8", "0.30000000000000000000000001"};
    std::uint64_t state = 2026;
    const auto next = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return state >> 33;
    };
    for (int k = 0; k < 20000; ++k) {
        const int digits = 1 + static_cast<int>(next() % 22);
        std::string token = next() % 2 ? "-" : "";
        const int point = static_cast<int>(next() % (digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                token += '.';
            token += static_cast<char>('0' + next() % 10);
        }
        if (next() % 3) {
            token += next() % 2 ? 'e' : 'D';
            token += std::to_string(static_cast<int>(next() % 81) - 40);
        }
        tokens.push_back(token);
    }
    for (const std::string& token : tokens) {
        std::string plain = token;
        for (char& c : plain)
            if (c == 'D')
                c = 'e';
        const long double expected = std::strtold(plain.c_str(), nullptr);
        const std::optional<long double> read = ParseParNumber(token);
        ASSERT_TRUE(read) << token;
        EXPECT_EQ(std::memcmp(&*read, &expected, 10), 0) << token << ": " << static_cast<double>(*read);
    }
}

class UnreadableNumberTest : public testing::TestWithParam<const char*> {};

TEST_P(UnreadableNumberTest, GivesNothing)
{
    EXPECT_FALSE(ParseParNumber(GetParam())) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Tokens, UnreadableNumberTest, testing::Values(
    "", "+", "-", ".", "e5", "1.5e", "1.5D", "1.5e+", "1.5e-12x", "1.5 ", "12:34:56", "1,5", "1.2.3", "--1",
    "+-1", "inf", "-inf", "nan", "0x1p3", "KIN", "1e99999", "1D99999"));

// A process that sets a comma-decimal locale (as a Qt program in German
// does) must still read "1.5" as one and a half.
TEST(ParNumberLocaleTest, IgnoresTheProcessLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const char* comma = nullptr;
    const auto findComma = [&comma] {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"})
            if (std::setlocale(LC_ALL, name)) {
                comma = name;
                return;
            }
    };
    findComma();
    // A machine without a German locale (a build machine, say) gets one
    // compiled for this test alone, from the C library's locale sources.
    char folder[] = "/tmp/orbelin-locale-XXXXXX";
    if (!comma && ::mkdtemp(folder)) {
        const std::string make = std::string("localedef -i de_DE -f UTF-8 ") + folder + "/de_DE.UTF-8 2>/dev/null";
        if (std::system(make.c_str()) == 0) {
            ::setenv("LOCPATH", folder, 1);
            findComma();
        }
    }
    if (!comma || std::localeconv()->decimal_point[0] != ',') {
        std::setlocale(LC_ALL, saved.c_str());
        GTEST_SKIP() << "no comma-decimal locale installed";
    }
    const std::optional<long double> point = ParseParNumber("1.5D-3");
    const std::optional<long double> decimalComma = ParseParNumber("1,5");
    std::setlocale(LC_ALL, saved.c_str());
    ::unsetenv("LOCPATH");
    std::system((std::string("rm -rf ") + folder).c_str());
    ASSERT_TRUE(point) << comma;
    EXPECT_EQ(*point, 1.5e-3L) << comma;
    EXPECT_FALSE(decimalComma) << comma;
}

struct LineCase {
    const char* line;
    const char* key;
    const char* value;
    const char* uncertainty;
    bool hasFitFlag;
};

class ParLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(ParLineTest, SplitsKeyValueFlagAndUncertainty)
{
    const LineCase& c = GetParam();
    const std::optional<ParLineFields> fields = SplitParLine(c.line);
    ASSERT_TRUE(fields) << c.line;
    EXPECT_EQ(fields->key, c.key);
    EXPECT_EQ(fields->value, c.value);
    EXPECT_EQ(fields->uncertainty, c.uncertainty);
    EXPECT_EQ(fields->hasFitFlag, c.hasFitFlag);
}

INSTANTIATE_TEST_SUITE_P(Lines, ParLineTest, testing::Values(
    LineCase{"PB 0.32 1 4E-12", "PB", "0.32", "4E-12", true},
    LineCase{"PB 0.32 0 4E-12", "PB", "0.32", "4E-12", true},
    LineCase{"PB 0.32 2 4E-12", "PB", "0.32", "4E-12", true},
    LineCase{"PB 0.32 4E-12", "PB", "0.32", "4E-12", false},
    LineCase{"PB 0.32 1", "PB", "0.32", "", true},
    LineCase{"PB 0.32", "PB", "0.32", "", false},
    LineCase{"PB", "PB", "", "", false},
    // Only the integers 0, 1 and 2 are flags; "2.0" or "3" is an uncertainty.
    LineCase{"PB 0.32 2.0", "PB", "0.32", "2.0", false},
    LineCase{"CHI2R 0.75 31", "CHI2R", "0.75", "31", false},
    LineCase{"  PB\t0.32\t1\t4E-12\r", "PB", "0.32", "4E-12", true},
    LineCase{"RAJ 07:37:51.2 1 0.00002 0.00024", "RAJ", "07:37:51.2", "0.00002", true},
    LineCase{"Cx 1", "Cx", "1", "", false}));

class CommentLineTest : public testing::TestWithParam<const char*> {};

TEST_P(CommentLineTest, HasNoFields)
{
    EXPECT_FALSE(SplitParLine(GetParam())) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Lines, CommentLineTest, testing::Values(
    "", "   ", "\r", " \t \r", "# PB 1.0", "#PB 1.0", "   # indented", "C PB 1.0", "C\tPB 1.0", "C"));

struct Utf8Case {
    const char* bytes;
    bool valid;
};

class Utf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, TellsWellFormedFromMalformed)
{
    EXPECT_EQ(IsValidUtf8(GetParam().bytes), GetParam().valid) << GetParam().bytes;
}

INSTANTIATE_TEST_SUITE_P(Bytes, Utf8Test, testing::Values(
    Utf8Case{"PSRJ J0737-3039A", true},
    Utf8Case{"PSRJ J0737\xE2\x88\x92" "3039A", true}, // a real minus sign
    Utf8Case{"\xF0\x9F\x98\x80", true},
    Utf8Case{"caf\xC3\xA9", true},
    Utf8Case{"caf\xE9", false},            // Latin-1
    Utf8Case{"\xC3", false},               // cut short
    Utf8Case{"\xE2\x88", false},           // cut short
    Utf8Case{"\xC0\xAF", false},           // overlong '/'
    Utf8Case{"\xE0\x80\xAF", false},       // overlong '/'
    Utf8Case{"\xED\xA0\x80", false},       // a surrogate
    Utf8Case{"\xF4\x90\x80\x80", false},   // past U+10FFFF
    Utf8Case{"\xFF", false},
    Utf8Case{"\x80", false}));             // a continuation alone

} // namespace
