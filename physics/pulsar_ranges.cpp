#include "physics/pulsar_ranges.h"

#include <algorithm>
#include <cmath>

namespace {

// The smallest of 1, 1.5, 2, 2.5, 3, 4, 5, 6, 8 times a power of ten at or
// above x: ends of axes whose ticks fall on round numbers.
long double roundUp(long double x)
{
    const long double power = std::pow(10.0L, std::floor(std::log10(x)));
    for (const long double m : {1.0L, 1.5L, 2.0L, 2.5L, 3.0L, 4.0L, 5.0L, 6.0L, 8.0L, 10.0L})
        if (x <= m * power * (1 + 1e-12L))
            return m * power;
    return 10 * power;
}

} // namespace

MassRange DefaultPulsarRange(const BinarySystem&, const MassSolution& solution)
{
    if (!solution.masses)
        return ClassicMassRange;
    // Twice the masses: the loci come in from far enough to show the angle
    // they meet at, and a double neutron star gets the 0 to 3 of the classic
    // chart. Spans within a factor of two share the larger, so that the
    // plot's square shows both masses to the same scale.
    const long double pulsar = roundUp(std::max(0.2L, 2 * solution.masses->pulsarMass.value));
    const long double companion = roundUp(std::max(0.05L, 2 * solution.masses->companionMass.value));
    if (std::max(pulsar, companion) <= 2 * std::min(pulsar, companion)) {
        const long double side = std::max(pulsar, companion);
        return {0, side, 0, side};
    }
    return {0, pulsar, 0, companion};
}

std::optional<MassRange> CrossingRange(const MassSolution& solution)
{
    if (!solution.masses)
        return std::nullopt;
    const auto axis = [](const Estimate& mass) {
        const long double spread = mass.sigma > 0 ? CrossingSigmas * mass.sigma : std::fabs(mass.value) / 20;
        // Within what a long double tells apart near a few solar masses, and
        // what a plot of masses can show.
        const long double half = std::clamp(spread, 5e-10L, 50.0L);
        const long double low = std::max(0.0L, mass.value - half);
        return std::pair{low, std::max(mass.value + half, low + 2 * 5e-10L)};
    };
    const auto [pulsarMin, pulsarMax] = axis(solution.masses->pulsarMass);
    const auto [companionMin, companionMax] = axis(solution.masses->companionMass);
    return MassRange{pulsarMin, pulsarMax, companionMin, companionMax};
}
