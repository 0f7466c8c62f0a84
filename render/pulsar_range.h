#pragma once

#include "physics/mass_range.h"
#include "physics/pulsar_ranges.h"

#include <vector>

// Round numbers along a chart's axes.

// A round step (1, 2 or 5 times a power of ten) for about six ticks across span.
long double TickStep(long double span);
// The multiples of step from low to high, and the decimals their labels need.
struct Ticks {
    std::vector<long double> values;
    int decimals = 0;
};
Ticks TicksIn(long double low, long double high, long double step);
