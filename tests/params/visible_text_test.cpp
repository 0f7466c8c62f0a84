// Control characters from a par file are shown, never passed on raw.
#include "params/visible_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct VisibleCase {
    const char* name;
    std::string text, shown;
};

class VisibleTextTest : public testing::TestWithParam<VisibleCase> {};

TEST_P(VisibleTextTest, ShowsControlsAndKeepsTheRest)
{
    EXPECT_EQ(VisibleText(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, VisibleTextTest, testing::Values(
    VisibleCase{"PlainTextKept", "PSR J1915+1606, tab\tand line\n", "PSR J1915+1606, tab\tand line\n"},
    VisibleCase{"EscapeSequence", "J0000\x1b[2J", "J0000\\x1b[2J"},
    VisibleCase{"NulCarriageReturnAndDelete", std::string("a\0b\rc\x7f", 6), "a\\x00b\\x0dc\\x7f"},
    // U+009B, the one-byte CSI, written in UTF-8.
    VisibleCase{"C1ControlInUtf8", "x\xc2\x9b" "2Jy", "x\\u009b2Jy"},
    // Letters beyond ASCII and bytes that are not UTF-8 stay as they are.
    VisibleCase{"OtherBytesKept", "K\xc3\xb6nig K\xf6nig \xc2\xa0", "K\xc3\xb6nig K\xf6nig \xc2\xa0"},
    VisibleCase{"LoneLeadByteAtTheEnd", "x\xc2", "x\xc2"},
    // A byte 0x80 to 0x9F outside a UTF-8 character is a C1 control to an
    // 8-bit terminal (0x9B its CSI); inside one it is part of the letter.
    VisibleCase{"RawCsiByte", "bad\x9b" "2J.par", "bad\\x9b2J.par"},
    VisibleCase{"RawC1AfterALeadByte", "\xc3\xc3\x9f\xe2\x80", "\xc3\xc3\x9f\xe2\\x80"},
    VisibleCase{"ContinuationBytesOfLetters", "\xe2\x80\x93 \xf0\x9f\x93\x88", "\xe2\x80\x93 \xf0\x9f\x93\x88"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
