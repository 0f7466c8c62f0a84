#include "params/text_fault.h"

#include "params/utf8.h"

#include <cstdio>

namespace {

bool isControl(char32_t c) { return (c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F); }

bool isNoncharacter(char32_t c) { return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE; }

// "U+009B", "U+1FFFF".
std::string codeName(char32_t c)
{
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

} // namespace

std::optional<TextFault> FindTextFault(std::string_view bytes)
{
    // Printable ASCII and tabs, all a timing file's lines hold as a rule,
    // obey it byte by byte; decoded from the first other byte on.
    std::size_t i = 0;
    while (i < bytes.size() && ((bytes[i] >= 0x20 && bytes[i] < 0x7F) || bytes[i] == '\t'))
        ++i;
    while (i < bytes.size()) {
        const std::optional<Utf8Character> c = DecodeUtf8At(bytes, i);
        if (!c)
            return TextFault{TextFault::Kind::NotUtf8, 0};
        if (isControl(c->code))
            return TextFault{TextFault::Kind::Control, c->code};
        if (isNoncharacter(c->code))
            return TextFault{TextFault::Kind::Noncharacter, c->code};
        i += c->length;
    }
    return std::nullopt;
}

std::string DescribeTextFault(const TextFault& fault)
{
    switch (fault.kind) {
    case TextFault::Kind::NotUtf8:
        return "is not valid UTF-8";
    case TextFault::Kind::Control:
        return "holds the control character " + codeName(fault.character);
    case TextFault::Kind::Noncharacter:
        break;
    }
    const bool forbidden = fault.character == 0xFFFE || fault.character == 0xFFFF;
    return "holds " + codeName(fault.character)
           + (forbidden ? ", a character XML forbids" : ", a noncharacter, which no text should hold");
}
