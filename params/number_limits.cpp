#include "params/number_limits.h"

#include <cmath>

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
