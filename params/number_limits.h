#pragma once

#include <cmath>
#include <optional>
#include <string>

// The one rule for every number that comes in, from a timing file, an
// option or a cell of the window: a value is finite and either 0 or of a
// magnitude from 1e-30 to 1e30 in its parameter's units; an uncertainty is
// that too, and not negative. No timing file comes within many orders of
// these limits, and within them every relation of the diagram (the mass
// function's A1^3 / PB^2, the coefficients' powers of PB, the ratios of the
// tests) stays finite and nonzero in double precision, the precision the
// charts are sampled in: no source can put an infinity into a label.
inline constexpr long double LargestMagnitude = 1e30L;
inline constexpr long double SmallestMagnitude = 1e-30L;

enum class NumberFault { NotFinite, TooLarge, TooSmall, Negative };

// Why a value cannot be used, or nothing when it can. Inline: a file's
// every number is checked, some twice.
inline std::optional<NumberFault> ValueFault(long double value)
{
    if (!std::isfinite(value))
        return NumberFault::NotFinite;
    const long double size = std::fabs(value);
    if (size > LargestMagnitude)
        return NumberFault::TooLarge;
    if (size > 0 && size < SmallestMagnitude)
        return NumberFault::TooSmall;
    return std::nullopt;
}

// The same for an uncertainty.
inline std::optional<NumberFault> UncertaintyFault(long double sigma)
{
    if (sigma < 0)
        return NumberFault::Negative;
    return ValueFault(sigma);
}

// In English, to follow the number named: "is too large: magnitudes up to
// 1e30 are read, beyond them the mass relations overflow".
std::string DescribeNumberFault(NumberFault fault);
