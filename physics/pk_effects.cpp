#include "physics/pk_effects.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace {

std::optional<long double> valueOf(const BinarySystem& system, ParameterId id)
{
    if (const auto& m = system[id])
        return m->value;
    return std::nullopt;
}

// The eccentricity the model states, directly or as the Laplace-Lagrange pair.
std::optional<long double> eccentricityOf(const BinarySystem& system)
{
    if (auto e = valueOf(system, ParameterId::Eccentricity))
        return e;
    const auto eps1 = valueOf(system, ParameterId::Eps1), eps2 = valueOf(system, ParameterId::Eps2);
    if (eps1 && eps2)
        return std::hypot(*eps1, *eps2);
    return std::nullopt;
}

} // namespace

std::optional<Orbit> OrbitOf(const BinarySystem& system)
{
    const auto periodDays = valueOf(system, ParameterId::OrbitalPeriod);
    if (!periodDays || !std::isfinite(*periodDays) || !(*periodDays > 0))
        return std::nullopt;
    const long double e = eccentricityOf(system).value_or(0);
    if (!(e >= 0 && e < 1))
        return std::nullopt;
    const long double x = valueOf(system, ParameterId::ProjectedSemiMajorAxis).value_or(0);
    if (!std::isfinite(x))
        return std::nullopt;
    return Orbit{*periodDays * constants::SecondsPerDay, e, x};
}

long double OrbitalAngularFrequency(const Orbit& orbit)
{
    return constants::TwoPi / orbit.periodSeconds;
}

long double TotalMassFromAdvance(const Orbit& orbit, long double advanceDegPerYear)
{
    if (!(advanceDegPerYear > 0))
        return std::numeric_limits<long double>::quiet_NaN();
    const long double n = OrbitalAngularFrequency(orbit);
    const long double e2 = orbit.eccentricity * orbit.eccentricity;
    const long double radPerSecond =
        advanceDegPerYear / (constants::DegreesPerRadian * constants::JulianYearSeconds);
    // omegaDot (1 - e^2) / (3 n) = (n Tsun M)^(2/3)
    const long double nTsunM = std::pow(radPerSecond * (1 - e2) / (3 * n), 1.5L);
    return nTsunM / (n * constants::SunMassTime);
}

long double MassFunctionMsun(const Orbit& orbit)
{
    const long double n = OrbitalAngularFrequency(orbit);
    const long double x = orbit.projectedAxisSeconds;
    return n * n * x * x * x / constants::SunMassTime;
}
