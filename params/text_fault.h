#pragma once

#include <optional>
#include <string>
#include <string_view>

// The one rule for text that comes in from a timing file's line or from an
// option and may end up in an SVG's <title>, <desc> or <text>, in a JSON
// report or on a terminal. Such text must be well-formed UTF-8 and hold only
// characters that all three take as they are: no C0 control but the tab (a
// field separator of timing files), no DEL, no C1 control (U+0080 to U+009F,
// which 8-bit terminals obey: U+009B starts an escape sequence), and no
// noncharacter (U+FFFE and U+FFFF, which XML forbids, nor the others of
// U+FDD0 to U+FDEF and the last two of every plane, which XML advises
// against). Checked once where the text enters, it needs no escaping after.

struct TextFault {
    enum class Kind { NotUtf8, Control, Noncharacter };
    Kind kind = Kind::NotUtf8;
    char32_t character = 0; // the control or the noncharacter
};

// The first fault of the text, or nothing when it obeys the rule.
std::optional<TextFault> FindTextFault(std::string_view bytes);

// In English, to follow what the text is: "is not valid UTF-8", "holds the
// control character U+009B", "holds U+FFFF, a character XML forbids".
std::string DescribeTextFault(const TextFault& fault);
