#include "params/par_line.h"

#include "params/decimal_text.h"
#include "params/number_limits.h"

#include <cstring>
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

LineAtFront FrontLine(std::string_view text)
{
    // memchr, a word or more at a time, rather than a test of every byte
    // for two breaks: a line is looked for twice, by the format's detection
    // and by the reader.
    const char* const begin = text.data();
    const void* newline = std::memchr(begin, '\n', text.size());
    const std::size_t toNewline = newline ? std::size_t(static_cast<const char*>(newline) - begin) : text.size();
    if (const void* cr = std::memchr(begin, '\r', toNewline)) {
        const std::size_t end = std::size_t(static_cast<const char*>(cr) - begin);
        return {end, end + 1 < text.size() && text[end + 1] == '\n' ? 2u : 1u};
    }
    return {toNewline, newline ? 1u : 0u};
}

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

std::optional<std::string> ParNumberFault(std::string_view key, std::string_view text, long double number,
                                          ParNumberRole role)
{
    const bool uncertainty = role == ParNumberRole::Uncertainty;
    const std::optional<NumberFault> fault = NumberFaultOf(number, role);
    if (!fault)
        return std::nullopt;
    return std::string(key) + (uncertainty ? ": the uncertainty " : " ") + std::string(text) + " "
           + DescribeNumberFault(*fault);
}
