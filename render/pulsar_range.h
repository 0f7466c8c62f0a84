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

// The crossing view, shared by the inset, the window's zoom to the crossing
// and orbelin-chart's --view crossing: CrossingSigmas of each mass's own
// sigma either side of it (the 3-sigma region, and a margin to see the
// bands leave it), so that the bands of the loci that give the masses fill
// it and a test that agrees within its sigma passes through it; never below
// 0. Masses without sigmas (stated by a DDGR model, or a classic chart
// without uncertainties) get a twentieth of their size. Nothing without
// masses.
inline constexpr long double CrossingSigmas = 3.5;
std::optional<MassRange> CrossingRange(const MassSolution& solution);
