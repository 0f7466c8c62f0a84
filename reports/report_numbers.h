#pragma once

#include <string>

// Every number orbelin-chart prints in a report goes through these, so none
// can print more, or other, than a number: they do not depend on the locale,
// and what does not fit is a word.

// The word for an uncertainty (or a value) too large to mean anything.
inline constexpr const char* UnboundedText = "unbounded";

// value with the given decimals; "unbounded" where it is not finite or too
// large for fixed notation.
std::string FixedText(long double value, int decimals);

// Decimals that show an uncertainty to one significant digit, and at least
// four: 0.000194 is shown as 0.0002 beside a value to four decimals.
int DecimalsFor(long double sigma);

// A value and its 1-sigma uncertainty for people, the uncertainty to two
// significant digits and the value to the same decimal: "4.226598 ± 0.000005",
// "(-2.423 ± 0.001)e-12" (a shared power of ten outside 0.01 to 10000);
// a value alone (sigma 0) to six significant digits.
std::string MeasurementText(long double value, long double sigma);

// A number to two significant digits, in the shortest of fixed and
// exponent notation: "-4.2e-16", "0.5", "12"; "unbounded" where not finite.
std::string RoughText(long double value);

// 21 significant digits (each extended value reads back exactly), or null
// for what a JSON reader cannot hold as a double: it would read infinity.
std::string JsonNumber(long double x);

// {"value": ..., "sigma": ...}
std::string JsonValueSigma(long double value, long double sigma);

// A JSON string: quotes, backslashes and control characters escaped.
std::string JsonString(const std::string& text);
