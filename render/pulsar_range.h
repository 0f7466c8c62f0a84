#pragma once

#include "physics/mass_range.h"
#include "render/pulsar_chart.h"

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

// The magnified masses around the crossing: a square as wide as lets the
// narrowest band drawn there fill at least MinBandPixels of an inset
// insetPixels wide, and never more than a quarter of the main range.
inline constexpr double MinBandPixels = 4;
std::optional<MassRange> InsetRangeFor(const BinarySystem& system, const EffectCorrections& corrections,
                                       const MassSolution& solution, const MassRange& main,
                                       const std::vector<std::string>& hiddenKeys, double insetPixels);
