// The rule for text from a timing file or an option: what passes, and the
// first fault of what does not, with the character it names.
#include "params/text_fault.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = TextFault::Kind;

struct TextCase {
    const char* name;
    std::string text;
    std::optional<Kind> kind; // empty: the text passes
    char32_t character = 0;
};

class TextFaultTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextFaultTest, FindsTheFirstFault)
{
    const TextCase& c = GetParam();
    const std::optional<TextFault> fault = FindTextFault(c.text);
    ASSERT_EQ(fault.has_value(), c.kind.has_value());
    if (fault) {
        EXPECT_EQ(fault->kind, *c.kind);
        EXPECT_EQ(fault->character, c.character);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, TextFaultTest, testing::Values(
    TextCase{"PlainAscii", "PSRJ J1915+1606", std::nullopt},
    TextCase{"TabSeparates", "PB\t0.32\t1\t1e-12", std::nullopt},
    TextCase{"LettersOfOtherScripts", "Hulse \xe2\x80\x93 Taylor, K\xc3\xb6nig, \xe6\x98\x9f", std::nullopt},
    TextCase{"ReplacementCharacterAndOtherPlanes", "\xef\xbf\xbd \xf0\x9f\x93\x88 \xf4\x8f\xbf\xbd", std::nullopt},
    TextCase{"LastBeforeTheNoncharacters", "\xef\xb7\x8f \xef\xb7\xb0", std::nullopt}, // U+FDCF, U+FDF0
    TextCase{"Empty", "", std::nullopt},
    TextCase{"Latin1", "K\xf6nig", Kind::NotUtf8},
    TextCase{"RawCsiByte", "1.2\x9b" "2J", Kind::NotUtf8},
    TextCase{"CutShortAtTheEnd", "J0737\xe2\x88", Kind::NotUtf8},
    TextCase{"EncodedSurrogate", "\xed\xa0\x80", Kind::NotUtf8},
    TextCase{"Escape", "J0000\x1b[2J", Kind::Control, 0x1b},
    TextCase{"Nul", std::string("a\0b", 3), Kind::Control, 0},
    TextCase{"LineFeed", "a\nb", Kind::Control, '\n'},
    TextCase{"CarriageReturn", "a\rb", Kind::Control, '\r'},
    TextCase{"Delete", "a\x7f", Kind::Control, 0x7f},
    TextCase{"FirstC1", "a\xc2\x80", Kind::Control, 0x80},
    TextCase{"CsiInUtf8", "a\xc2\x9b" "2J", Kind::Control, 0x9b},
    TextCase{"NoBreakSpaceFollowsTheC1Controls", "a\xc2\xa0", std::nullopt},
    TextCase{"Uffff", "J0000\xef\xbf\xbf", Kind::Noncharacter, 0xffff},
    TextCase{"Ufffe", "\xef\xbf\xbe", Kind::Noncharacter, 0xfffe},
    TextCase{"Ufdd0", "\xef\xb7\x90", Kind::Noncharacter, 0xfdd0},
    TextCase{"Ufdef", "\xef\xb7\xaf", Kind::Noncharacter, 0xfdef},
    TextCase{"LastOfPlaneOne", "\xf0\x9f\xbf\xbf", Kind::Noncharacter, 0x1ffff},
    TextCase{"LastOfAllPlanes", "\xf4\x8f\xbf\xbe", Kind::Noncharacter, 0x10fffe},
    TextCase{"FirstFaultCounts", "\x1b \xef\xbf\xbf \xff", Kind::Control, 0x1b}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextFault, SaysWhatTheTextHoldsWithoutQuotingIt)
{
    EXPECT_EQ(DescribeTextFault({Kind::NotUtf8, 0}), "is not valid UTF-8");
    EXPECT_EQ(DescribeTextFault({Kind::Control, 0x9b}), "holds the control character U+009B");
    EXPECT_EQ(DescribeTextFault({Kind::Noncharacter, 0xffff}), "holds U+FFFF, a character XML forbids");
    EXPECT_EQ(DescribeTextFault({Kind::Noncharacter, 0x1fffe}),
              "holds U+1FFFE, a noncharacter, which no text should hold");
}

} // namespace
