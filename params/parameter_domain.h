#pragma once

#include "params/binary_system.h"

#include <optional>
#include <string>

// Where a parameter's value can lie at all, beyond the limits every number
// keeps (number_limits.h): the orbit's period and size are positive, a bound
// orbit's eccentricity lies from 0 to below 1, sin i from 0 to 1 and the
// inclination from 0 to 180 degrees (read outside that range, KIN 400 would
// silently become sin 40 degrees). Outside them the relations take roots of
// negative numbers. The timing-file reader and the window's cells hold their
// values to it.
enum class DomainFault { NotPositive, Negative, Unbound, OutsideSine, OutsideInclination };

// Why the value cannot be the parameter's, or nothing when it can.
std::optional<DomainFault> ParameterDomainFault(ParameterId id, long double value);

// In English, to follow "KEY = value": "is not positive", "is negative", "is
// not below 1: the orbit is not bound", "lies outside 0 to 1", "lies outside
// 0 to 180 degrees".
std::string DescribeDomainFault(DomainFault fault);
