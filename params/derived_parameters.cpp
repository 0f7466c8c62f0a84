#include "params/derived_parameters.h"

#include "params/constants.h"

#include <algorithm>
#include <cmath>

Measurement EccentricityFromLaplaceLagrange(const Measurement& eps1, const Measurement& eps2)
{
    const long double e = std::hypot(eps1.value, eps2.value);
    if (e == 0)
        return {0, std::hypot(eps1.sigma, eps2.sigma)};
    // de = (eps1 d eps1 + eps2 d eps2) / e, the two errors independent.
    const long double sigma = std::hypot(eps1.value * eps1.sigma, eps2.value * eps2.sigma) / e;
    return {e, sigma};
}

Measurement SiniFromInclination(const Measurement& inclinationDeg)
{
    using constants::RadiansPerDegree;
    // sin i = sin(180 - i): folded to at most 90 degrees, 180 gives 0 exactly
    // rather than the -5e-20 that the rounded pi leaves.
    const long double folded = std::min(inclinationDeg.value, 180 - inclinationDeg.value);
    const long double inclinationRad = folded * RadiansPerDegree;
    return {std::sin(inclinationRad), std::fabs(std::cos(inclinationRad)) * inclinationDeg.sigma * RadiansPerDegree};
}

Measurement SiniFromShapmax(const Measurement& shapmax)
{
    // expm1 keeps the digits of a SINI close to 1, where 1 - exp(-x) would cancel.
    return {-std::expm1(-shapmax.value), std::exp(-shapmax.value) * shapmax.sigma};
}

Measurement StigFromH3H4(const Measurement& h3Seconds, const Measurement& h4Seconds)
{
    const long double stig = h4Seconds.value / h3Seconds.value;
    // d(H4/H3) = dH4 / H3 - (H4 / H3) dH3 / H3; written so that H4 = 0 divides nothing.
    const long double sigma = std::hypot(h4Seconds.sigma, stig * h3Seconds.sigma) / std::fabs(h3Seconds.value);
    return {stig, sigma};
}
