#pragma once

#include <optional>
#include <string_view>

// Reading a decimal number from text, with the full precision of long double
// and whatever the process locale says about decimal points: the one reader
// behind the command line's values and the timing files' numbers.

// What a decimal may look like beyond digits with at most one separator and
// an optional exponent ("5e-6").
struct DecimalSyntax {
    bool sign = false;         // a leading "+" or "-"
    bool commaSeparator = false; // "," as well as "." before the decimals
    bool fortranExponent = false; // "D" as well as "E" introduces the exponent ("1.5D-12")
};

// The number, or nothing for anything else: white space, trailing text,
// infinities, NaNs, hexadecimal forms and a magnitude too large for extended
// precision. One too small for it (3.3e-4932) reads as the nearest subnormal
// number or 0.
std::optional<long double> ParseDecimalText(std::string_view text, DecimalSyntax syntax);
