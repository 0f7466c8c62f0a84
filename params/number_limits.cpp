#include "params/number_limits.h"

#include <cmath>

std::optional<NumberFault> ValueFault(long double value)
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

std::optional<NumberFault> UncertaintyFault(long double sigma)
{
    if (sigma < 0)
        return NumberFault::Negative;
    return ValueFault(sigma);
}

std::string DescribeNumberFault(NumberFault fault)
{
    switch (fault) {
    case NumberFault::NotFinite:
        return "is not a finite number";
    case NumberFault::TooLarge:
        return "is too large: magnitudes up to 1e30 are read, beyond them the mass relations overflow";
    case NumberFault::TooSmall:
        return "is too small: magnitudes from 1e-30 are read, below them the mass relations overflow";
    case NumberFault::Negative:
        break;
    }
    return "is negative";
}
