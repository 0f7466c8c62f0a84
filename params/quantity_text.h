#pragma once

#include "params/quantity.h"

#include <optional>
#include <string>
#include <string_view>

// A value as fixed-point text with the quantity's number of decimals and the
// given separator, rounded half away from zero; a zero of either sign has no
// sign.
std::string FormatDecimal(QuantityId q, long double value, std::string_view separator);

// The value field's text: FormatDecimal of the value, or of its negation for
// a quantity shown negated (the period decay is a decrease).
std::string FormatQuantityText(QuantityId q, long double value, std::string_view separator);

// The digits of a decimal text that lies on the quantity's digit grid (for
// the eccentricity 0 to 0.9999 in steps of 0.0001, for the others 0 to 9.999
// in steps of 0.001). Either "." or "," separates the decimals; leading zeros
// and trailing zeros of the fraction are allowed. Anything else, such as a
// sign, an exponent, white space or a decimal beyond the step, gives nothing.
std::optional<Digits> ParseQuantityDigits(QuantityId q, std::string_view text);

// A non-negative decimal such as an uncertainty, off the digit grid: digits
// with at most one separator ("." or ","), and an optional exponent
// ("5e-6"). Signs, white space, infinities and anything else give nothing.
std::optional<long double> ParseNonNegativeDecimal(std::string_view text);

// The same, with an optional leading minus sign.
std::optional<long double> ParseDecimal(std::string_view text);
