#pragma once

#include "physics/mass_solution.h"

#include <cmath>
#include <optional>

// How far a test of general relativity lies from its prediction, in units of
// the combined uncertainty: (measured - predicted) / sqrt(sigma_measured^2 +
// sigma_predicted^2). Below about 1 the two agree; beyond 3 they disagree by
// more than chance allows for any but one measurement in a few hundred.
inline constexpr long double NotableDeviation = 3;

// The decimals a deviation is shown with: one below 10 sigma, none above.
inline int DeviationDecimals(long double deviation)
{
    return std::fabs(deviation) < 10 ? 1 : 0;
}

// Nothing for an effect that gives the masses (it agrees by construction),
// that was not measured, or whose uncertainties are both zero.
inline std::optional<long double> Deviation(const EffectTest& test)
{
    if (test.usedForMasses || !test.measured)
        return std::nullopt;
    const long double combined = std::hypot(test.measured->sigma, test.predicted.sigma);
    if (!(combined > 0) || !std::isfinite(combined))
        return std::nullopt;
    const long double deviation = (test.measured->value - test.predicted.value) / combined;
    return std::isfinite(deviation) ? std::optional<long double>(deviation) : std::nullopt;
}
