#include "render/pulsar_range.h"

#include "physics/constraints.h"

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

long double roundDown125(long double x)
{
    const long double power = std::pow(10.0L, std::floor(std::log10(x)));
    for (const long double m : {5.0L, 2.0L, 1.0L})
        if (x >= m * power)
            return m * power;
    return power;
}

bool hidden(const std::vector<std::string>& keys, const Constraint& c)
{
    return std::find(keys.begin(), keys.end(), std::string(c.key)) != keys.end();
}

} // namespace

long double TickStep(long double span)
{
    const long double raw = span / 6;
    const long double power = std::pow(10.0L, std::floor(std::log10(raw)));
    for (const long double m : {1.0L, 2.0L, 5.0L})
        if (raw <= m * power * (1 + 1e-9L))
            return m * power;
    return 10 * power;
}

Ticks TicksIn(long double low, long double high, long double step)
{
    Ticks ticks;
    if (!(step > 0) || !(high > low))
        return ticks;
    const long long first = std::llround(std::ceil(low / step - 1e-9L));
    for (long long i = first; i * step <= high + step * 1e-9L && ticks.values.size() < 100; ++i)
        ticks.values.push_back(i * step);
    ticks.decimals = std::max(0, -int(std::floor(std::log10(double(step)) + 1e-9)));
    return ticks;
}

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

std::optional<MassRange> InsetRangeFor(const BinarySystem& system, const EffectCorrections& corrections,
                                       const MassSolution& solution, const MassRange& main,
                                       const std::vector<std::string>& hiddenKeys, double insetPixels)
{
    const std::optional<Orbit> orbit = OrbitOf(system);
    if (!solution.masses || !orbit)
        return std::nullopt;
    const long double m1 = solution.masses->pulsarMass.value, m2 = solution.masses->companionMass.value;
    // Each band is sigma / |gradient| wide across its locus at the crossing.
    long double narrowest = INFINITY;
    for (const MeasuredConstraint& effect : MeasuredEffects(system, corrections)) {
        const Constraint& c = *effect.constraint;
        if (c.kind != ConstraintKind::Locus || hidden(hiddenKeys, c) || !effect.measurement.IsMeasured())
            continue;
        const long double h = 1e-6L * (m1 + m2);
        const long double d1 = (c.predict(*orbit, m1 + h, m2) - c.predict(*orbit, m1 - h, m2)) / (2 * h);
        const long double d2 = (c.predict(*orbit, m1, m2 + h) - c.predict(*orbit, m1, m2 - h)) / (2 * h);
        const long double gradient = std::hypot(d1, d2);
        if (std::isfinite(gradient) && gradient > 0)
            narrowest = std::min(narrowest, effect.measurement.sigma / gradient);
    }
    const long double mainSpan
        = std::min(main.pulsarMax - main.pulsarMin, main.companionMax - main.companionMin);
    long double side = mainSpan / 4;
    if (std::isfinite(narrowest))
        side = std::min(side, narrowest * insetPixels / MinBandPixels);
    side = roundDown125(std::max(side, 1e-9L));
    // Centred on the crossing, its ends on a tenth of the side, so that the
    // ticks fall on round numbers.
    const long double grain = side / 10;
    const long double left = std::round((m1 - side / 2) / grain) * grain;
    const long double bottom = std::round((m2 - side / 2) / grain) * grain;
    return MassRange{left, left + side, bottom, bottom + side};
}
