#pragma once

#include "params/number_limits.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// One line of a timing-parameter file, split the way TEMPO, TEMPO2 and PINT
// all read it: "KEY value [flag] [uncertainty]", separated by spaces or tabs.
struct ParLineFields {
    std::string_view key;
    std::string_view value;       // empty when the line has only a key
    std::string_view uncertainty; // empty when none is given
    bool hasFitFlag = false;      // a third token of 0, 1 or 2
};

// The length of the line at the front of text and of the line break after
// it: "\n", "\r\n", or a lone "\r" as files from old Macs end their lines;
// no break after the last line without one.
struct LineAtFront {
    std::size_t length = 0, lineBreak = 0;
};
LineAtFront FrontLine(std::string_view text);

// The fields of a line, or nothing for a blank line or a comment ("#..." or
// "C ..."). A trailing carriage return (CRLF files) is white space.
// A third token of exactly 0, 1 or 2 is the fit flag, and the uncertainty,
// if any, follows it; any other third token is the uncertainty itself.
// Tokens past the uncertainty are ignored, as the timing packages do.
std::optional<ParLineFields> SplitParLine(std::string_view line);

// A number as timing files write it: an optional sign, digits with at most one
// decimal point, and an optional exponent introduced by E or by Fortran's D
// ("1.5D-12"). Read with the full precision of long double, whatever the
// process locale says about decimal points. Anything else, trailing text,
// infinities, NaNs and overflow give nothing; underflow gives the nearest
// subnormal number or 0.
std::optional<long double> ParseParNumber(std::string_view token);

// Whether a number read from a line breaks the rule of number_limits.h:
// why, naming the key and the number as the file writes it ("A1 1e300 is too
// large: ...", "PX: the uncertainty -0.2 is negative"); nothing when it
// obeys it.
enum class ParNumberRole { Value, Uncertainty };
// The rule alone, for a number whose text is written only for the message.
inline std::optional<NumberFault> NumberFaultOf(long double number, ParNumberRole role)
{
    return role == ParNumberRole::Uncertainty ? UncertaintyFault(number) : ValueFault(number);
}
std::optional<std::string> ParNumberFault(std::string_view key, std::string_view text, long double number,
                                          ParNumberRole role);
