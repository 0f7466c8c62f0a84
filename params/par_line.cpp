#include "params/par_line.h"

#include "params/decimal_text.h"

#include <string>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The next white-space separated token from the front of rest, or empty.
std::string_view nextToken(std::string_view& rest)
{
    std::size_t start = 0;
    while (start < rest.size() && isBlank(rest[start]))
        ++start;
    std::size_t end = start;
    while (end < rest.size() && !isBlank(rest[end]))
        ++end;
    const std::string_view token = rest.substr(start, end - start);
    rest.remove_prefix(end);
    return token;
}

bool isFitFlag(std::string_view token) { return token == "0" || token == "1" || token == "2"; }

} // namespace

std::optional<ParLineFields> SplitParLine(std::string_view line)
{
    std::string_view rest = line;
    ParLineFields fields;
    fields.key = nextToken(rest);
    if (fields.key.empty() || fields.key.front() == '#' || fields.key == "C" || fields.key == "c")
        return std::nullopt;
    fields.value = nextToken(rest);
    const std::string_view third = nextToken(rest);
    if (isFitFlag(third)) {
        fields.hasFitFlag = true;
        fields.uncertainty = nextToken(rest);
    } else {
        fields.uncertainty = third;
    }
    return fields;
}

std::optional<long double> ParseParNumber(std::string_view token)
{
    return ParseDecimalText(token, {.sign = true, .fortranExponent = true});
}


bool IsValidUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF; // the range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0; // overlong below U+0800
            if (lead == 0xED)
                high = 0x9F; // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90; // overlong below U+10000
            if (lead == 0xF4)
                high = 0x8F; // beyond U+10FFFF
        } else {
            return false;
        }
        if (i + length > bytes.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(bytes[i + k]);
            const unsigned char lo = k == 1 ? low : 0x80;
            const unsigned char hi = k == 1 ? high : 0xBF;
            if (c < lo || c > hi)
                return false;
        }
        i += length;
    }
    return true;
}
