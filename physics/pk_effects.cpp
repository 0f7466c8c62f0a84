#include "physics/pk_effects.h"

#include "physics/cube_root.h"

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

// The cube root to extended precision: the double cube root, good to 1e-13,
// and one Newton step, which doubles the digits. Several times faster than cbrtl,
// and the masses evaluate these relations thousands of times.
long double cubeRoot(long double b)
{
    const long double y = CubeRoot(static_cast<double>(b));
    if (y == 0 || !std::isfinite(y) || !std::isfinite(static_cast<double>(b)))
        return std::cbrt(b); // zero, infinities, NaN, and b beyond the double range
    return y - (y * y * y - b) / (3 * y * y);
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

namespace {

// Each prediction in the precision Real: extended for the masses and their
// tests, double for sampling loci on a grid.
template <class Real>
Real cubeRootIn(Real b)
{
    if constexpr (std::is_same_v<Real, double>)
        return CubeRoot(b);
    else
        return cubeRoot(b);
}

template <class Real>
Real twoThirdsPowerIn(Real b)
{
    return cubeRootIn(b * b);
}

template <class Real>
Real angularFrequency(const Orbit& orbit)
{
    return Real(constants::TwoPi) / Real(orbit.periodSeconds);
}

template <class Real>
Real periastronAdvance(const Orbit& orbit, Real pulsarMass, Real companionMass)
{
    const Real n = angularFrequency<Real>(orbit);
    const Real totalMass = pulsarMass + companionMass;
    const Real e = Real(orbit.eccentricity), e2 = e * e;
    // n^(5/3) (Tsun M)^(2/3) = n (n Tsun M)^(2/3)
    const Real radPerSecond = 3 * n * twoThirdsPowerIn(n * Real(constants::SunMassTime) * totalMass) / (1 - e2);
    return radPerSecond * Real(constants::DegreesPerRadian) * Real(constants::JulianYearSeconds);
}

template <class Real>
Real timeDilation(const Orbit& orbit, Real pulsarMass, Real companionMass)
{
    const Real n = angularFrequency<Real>(orbit);
    const Real totalMass = pulsarMass + companionMass;
    const Real tsun = Real(constants::SunMassTime);
    // n^(-1/3) Tsun^(2/3) M^(-4/3) = Tsun (n Tsun M)^(-1/3) / M
    const Real scale = tsun / (cubeRootIn(n * tsun * totalMass) * totalMass);
    return Real(orbit.eccentricity) * scale * companionMass * (pulsarMass + 2 * companionMass);
}

template <class Real>
Real periodDecay(const Orbit& orbit, Real pulsarMass, Real companionMass)
{
    const Real n = angularFrequency<Real>(orbit);
    const Real e = Real(orbit.eccentricity), e2 = e * e;
    const Real bound = 1 - e2; // (1 - e^2)^(7/2) = (1 - e^2)^3 sqrt(1 - e^2)
    const Real enhancement =
        (1 + Real(73.0L / 24) * e2 + Real(37.0L / 96) * e2 * e2) / (bound * bound * bound * std::sqrt(bound));
    const Real nTsun = n * Real(constants::SunMassTime);
    const Real totalMass = pulsarMass + companionMass;
    return -Real(192 * constants::Pi / 5) * nTsun * twoThirdsPowerIn(nTsun) * enhancement * pulsarMass *
           companionMass / cubeRootIn(totalMass);
}

template <class Real>
Real shapiroShape(const Orbit& orbit, Real pulsarMass, Real companionMass)
{
    const Real n = angularFrequency<Real>(orbit);
    const Real totalMass = pulsarMass + companionMass;
    const Real tsun = Real(constants::SunMassTime);
    // n^(2/3) Tsun^(-1/3) M^(2/3) = (n M)^(2/3) / Tsun^(1/3) = (n Tsun M)^(2/3) / Tsun
    return Real(orbit.projectedAxisSeconds) * twoThirdsPowerIn(n * tsun * totalMass) / (tsun * companionMass);
}

template <class Real>
Real orthometricRatio(const Orbit& orbit, Real pulsarMass, Real companionMass)
{
    const Real s = shapiroShape(orbit, pulsarMass, companionMass);
    if (!(s <= 1))
        return std::numeric_limits<Real>::quiet_NaN();
    // sqrt((1 - s)(1 + s)) loses less near s = 1 than sqrt(1 - s^2).
    return s / (1 + std::sqrt((1 - s) * (1 + s)));
}

template <class Real>
Real orthometricAmplitude(const Orbit& orbit, Real pulsarMass, Real companionMass)
{
    const Real stig = orthometricRatio(orbit, pulsarMass, companionMass);
    return Real(constants::SunMassTime) * companionMass * stig * stig * stig;
}

template <class Real>
Real edgeOnMassFunction(Real pulsarMass, Real companionMass)
{
    const Real totalMass = pulsarMass + companionMass;
    return companionMass * companionMass * companionMass / (totalMass * totalMass);
}

} // namespace

long double PeriastronAdvanceDegPerYear(const Orbit& orbit, long double pulsarMass, long double companionMass)
{
    return periastronAdvance(orbit, pulsarMass, companionMass);
}

long double TotalMassFromAdvance(const Orbit& orbit, long double advanceDegPerYear)
{
    if (!(advanceDegPerYear > 0))
        return std::numeric_limits<long double>::quiet_NaN();
    const long double n = angularFrequency<long double>(orbit);
    const long double e2 = orbit.eccentricity * orbit.eccentricity;
    const long double radPerSecond =
        advanceDegPerYear / (constants::DegreesPerRadian * constants::JulianYearSeconds);
    // omegaDot (1 - e^2) / (3 n) = (n Tsun M)^(2/3)
    const long double nTsunM = std::pow(radPerSecond * (1 - e2) / (3 * n), 1.5L);
    return nTsunM / (n * constants::SunMassTime);
}

long double TimeDilationSeconds(const Orbit& orbit, long double pulsarMass, long double companionMass)
{
    return timeDilation(orbit, pulsarMass, companionMass);
}

long double OrbitalPeriodDecay(const Orbit& orbit, long double pulsarMass, long double companionMass)
{
    return periodDecay(orbit, pulsarMass, companionMass);
}

long double ShapiroRangeCompanionMass(const Orbit&, long double, long double companionMass)
{
    return companionMass;
}

long double ShapiroShape(const Orbit& orbit, long double pulsarMass, long double companionMass)
{
    return shapiroShape(orbit, pulsarMass, companionMass);
}

long double OrthometricRatio(const Orbit& orbit, long double pulsarMass, long double companionMass)
{
    return orthometricRatio(orbit, pulsarMass, companionMass);
}

long double OrthometricAmplitudeSeconds(const Orbit& orbit, long double pulsarMass, long double companionMass)
{
    return orthometricAmplitude(orbit, pulsarMass, companionMass);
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
    return edgeOnMassFunction(pulsarMass, companionMass);
}

namespace in_double {

double PeriastronAdvanceDegPerYear(const Orbit& orbit, double pulsarMass, double companionMass)
{
    return periastronAdvance(orbit, pulsarMass, companionMass);
}

double TimeDilationSeconds(const Orbit& orbit, double pulsarMass, double companionMass)
{
    return timeDilation(orbit, pulsarMass, companionMass);
}

double OrbitalPeriodDecay(const Orbit& orbit, double pulsarMass, double companionMass)
{
    return periodDecay(orbit, pulsarMass, companionMass);
}

double ShapiroRangeCompanionMass(const Orbit&, double, double companionMass) { return companionMass; }

double ShapiroShape(const Orbit& orbit, double pulsarMass, double companionMass)
{
    return shapiroShape(orbit, pulsarMass, companionMass);
}

double OrthometricRatio(const Orbit& orbit, double pulsarMass, double companionMass)
{
    return orthometricRatio(orbit, pulsarMass, companionMass);
}

double OrthometricAmplitudeSeconds(const Orbit& orbit, double pulsarMass, double companionMass)
{
    return orthometricAmplitude(orbit, pulsarMass, companionMass);
}

double MassRatio(const Orbit&, double pulsarMass, double companionMass) { return pulsarMass / companionMass; }

double EdgeOnMassFunctionMsun(const Orbit&, double pulsarMass, double companionMass)
{
    return edgeOnMassFunction(pulsarMass, companionMass);
}

} // namespace in_double
