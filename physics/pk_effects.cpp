#include "physics/pk_effects.h"

#include "physics/relations.h"

#include <cmath>
#include <limits>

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

// The cube root to extended precision: the double cube root, good to 53 bits,
// and one Newton step, which doubles the bits. Several times faster than cbrtl,
// and the loci evaluate these relations hundreds of thousands of times.
long double cubeRoot(long double b)
{
    const long double y = std::cbrt(static_cast<double>(b));
    if (y == 0 || !std::isfinite(y) || !std::isfinite(static_cast<double>(b)))
        return std::cbrt(b); // zero, infinities, NaN, and b beyond the double range
    return y - (y * y * y - b) / (3 * y * y);
}

long double twoThirdsPower(long double b) { return cubeRoot(b * b); }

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

long double PeriastronAdvanceDegPerYear(const Orbit& orbit, long double pulsarMass, long double companionMass)
{
    const long double n = OrbitalAngularFrequency(orbit);
    const long double totalMass = pulsarMass + companionMass;
    const long double e2 = orbit.eccentricity * orbit.eccentricity;
    // n^(5/3) (Tsun M)^(2/3) = n (n Tsun M)^(2/3)
    const long double radPerSecond = 3 * n * twoThirdsPower(n * constants::SunMassTime * totalMass) / (1 - e2);
    return radPerSecond * constants::DegreesPerRadian * constants::JulianYearSeconds;
}

long double TimeDilationSeconds(const Orbit& orbit, long double pulsarMass, long double companionMass)
{
    const long double n = OrbitalAngularFrequency(orbit);
    const long double totalMass = pulsarMass + companionMass;
    // n^(-1/3) Tsun^(2/3) M^(-4/3) = Tsun (n Tsun M)^(-1/3) / M
    const long double scale = constants::SunMassTime / (cubeRoot(n * constants::SunMassTime * totalMass) * totalMass);
    return orbit.eccentricity * scale * companionMass * (pulsarMass + 2 * companionMass);
}

long double OrbitalPeriodDecay(const Orbit& orbit, long double pulsarMass, long double companionMass)
{
    const long double n = OrbitalAngularFrequency(orbit);
    const long double e2 = orbit.eccentricity * orbit.eccentricity;
    const long double bound = 1 - e2; // (1 - e^2)^(7/2) = (1 - e^2)^3 sqrt(1 - e^2)
    const long double enhancement =
        (1 + 73.0L / 24 * e2 + 37.0L / 96 * e2 * e2) / (bound * bound * bound * std::sqrt(bound));
    const long double nTsun = n * constants::SunMassTime;
    const long double totalMass = pulsarMass + companionMass;
    return -(192 * constants::Pi / 5) * nTsun * twoThirdsPower(nTsun) * enhancement * pulsarMass *
           companionMass / cubeRoot(totalMass);
}

long double ShapiroRangeCompanionMass(const Orbit&, long double, long double companionMass)
{
    return companionMass;
}

long double ShapiroShape(const Orbit& orbit, long double pulsarMass, long double companionMass)
{
    const long double n = OrbitalAngularFrequency(orbit);
    const long double totalMass = pulsarMass + companionMass;
    // n^(2/3) Tsun^(-1/3) M^(2/3) = (n M)^(2/3) / Tsun^(1/3) = (n Tsun M)^(2/3) / Tsun
    return orbit.projectedAxisSeconds * twoThirdsPower(n * constants::SunMassTime * totalMass) /
           (constants::SunMassTime * companionMass);
}

long double OrthometricRatio(const Orbit& orbit, long double pulsarMass, long double companionMass)
{
    const long double s = ShapiroShape(orbit, pulsarMass, companionMass);
    if (!(s <= 1))
        return std::numeric_limits<long double>::quiet_NaN();
    // sqrt((1 - s)(1 + s)) loses less near s = 1 than sqrt(1 - s^2).
    return s / (1 + std::sqrt((1 - s) * (1 + s)));
}

long double OrthometricAmplitudeSeconds(const Orbit& orbit, long double pulsarMass, long double companionMass)
{
    const long double stig = OrthometricRatio(orbit, pulsarMass, companionMass);
    return constants::SunMassTime * companionMass * stig * stig * stig;
}

long double MassRatio(const Orbit&, long double pulsarMass, long double companionMass)
{
    return pulsarMass / companionMass;
}

long double MassFunctionMsun(const Orbit& orbit)
{
    const long double n = OrbitalAngularFrequency(orbit);
    const long double x = orbit.projectedAxisSeconds;
    return n * n * x * x * x / constants::SunMassTime;
}

long double EdgeOnMassFunctionMsun(const Orbit&, long double pulsarMass, long double companionMass)
{
    const long double totalMass = pulsarMass + companionMass;
    return companionMass * companionMass * companionMass / (totalMass * totalMass);
}
