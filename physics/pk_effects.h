#pragma once

#include "params/binary_system.h"
#include "params/constants.h"
#include "physics/cube_root.h"

#include <cmath>
#include <limits>
#include <optional>

// The post-Keplerian effects general relativity predicts for a binary pulsar,
// as pure functions of the Keplerian orbit and the two masses (solar masses,
// the pulsar m_P and the companion m_C). Where an effect is undefined for the
// masses given (a zero total mass, sin i above 1) the functions return NaN or
// an infinity; they never throw. Each relation is a template in the precision
// Real: extended for the masses and their tests, double for sampling loci on
// a grid of pixels, where sixteen digits are plenty and double arithmetic is
// several times faster.

// The Keplerian orbit in seconds.
struct Orbit {
    long double periodSeconds = 0;        // P_b
    long double eccentricity = 0;         // e
    long double projectedAxisSeconds = 0; // x = A1, light-seconds
};

// The orbit a timing model states: PB (days) times 86400; ECC, or for the
// ELL1 models e = sqrt(EPS1^2 + EPS2^2); A1 (0 when absent). Empty without a
// finite positive PB or with an eccentricity outside [0, 1).
std::optional<Orbit> OrbitOf(const BinarySystem& system);

// n = 2 pi / P_b, radians per second.
long double OrbitalAngularFrequency(const Orbit& orbit);

namespace pk_detail {

template <class Real>
Real angularFrequency(const Orbit& orbit)
{
    return Real(constants::TwoPi) / Real(orbit.periodSeconds);
}

template <class Real>
Real twoThirdsPower(Real b)
{
    return CubeRootIn(b * b);
}

} // namespace pk_detail

// Periastron advance, degrees per Julian year (Lorimer & Kramer 2008, Eq. 8.48):
//   omegaDot = 3 n^(5/3) (Tsun M)^(2/3) / (1 - e^2),  M = m_P + m_C.
template <class Real>
Real PeriastronAdvanceDegPerYear(const Orbit& orbit, Real pulsarMass, Real companionMass)
{
    const Real n = pk_detail::angularFrequency<Real>(orbit);
    const Real totalMass = pulsarMass + companionMass;
    const Real e = Real(orbit.eccentricity), e2 = e * e;
    // n^(5/3) (Tsun M)^(2/3) = n (n Tsun M)^(2/3)
    const Real radPerSecond = 3 * n * pk_detail::twoThirdsPower(n * Real(constants::SunMassTime) * totalMass) / (1 - e2);
    return radPerSecond * Real(constants::DegreesPerRadian) * Real(constants::JulianYearSeconds);
}

// The total mass M = m_P + m_C that gives this periastron advance (degrees
// per Julian year), solar masses: the relation above solved for M, which is
// all a system with the advance alone tells of its masses. NaN where the
// advance is not positive.
long double TotalMassFromAdvance(const Orbit& orbit, long double advanceDegPerYear);

// Time dilation and gravitational redshift, seconds (Lorimer & Kramer 2008,
// Eq. 8.49):  gamma = e n^(-1/3) Tsun^(2/3) m_C (m_P + 2 m_C) / M^(4/3).
template <class Real>
Real TimeDilationSeconds(const Orbit& orbit, Real pulsarMass, Real companionMass)
{
    const Real n = pk_detail::angularFrequency<Real>(orbit);
    const Real totalMass = pulsarMass + companionMass;
    const Real tsun = Real(constants::SunMassTime);
    // n^(-1/3) Tsun^(2/3) M^(-4/3) = Tsun (n Tsun M)^(-1/3) / M
    const Real scale = tsun / (CubeRootIn(n * tsun * totalMass) * totalMass);
    return Real(orbit.eccentricity) * scale * companionMass * (pulsarMass + 2 * companionMass);
}

// Orbital decay by gravitational waves, seconds per second (Lorimer & Kramer
// 2008, Eq. 8.52; Peters 1964 for f(e)):
//   PbDot = -(192 pi / 5) (Tsun n)^(5/3) f(e) m_P m_C / M^(1/3),
//   f(e) = (1 + 73/24 e^2 + 37/96 e^4) (1 - e^2)^(-7/2).
template <class Real>
Real OrbitalPeriodDecay(const Orbit& orbit, Real pulsarMass, Real companionMass)
{
    const Real n = pk_detail::angularFrequency<Real>(orbit);
    const Real e = Real(orbit.eccentricity), e2 = e * e;
    const Real bound = 1 - e2; // (1 - e^2)^(7/2) = (1 - e^2)^3 sqrt(1 - e^2)
    const Real enhancement =
        (1 + Real(73.0L / 24) * e2 + Real(37.0L / 96) * e2 * e2) / (bound * bound * bound * std::sqrt(bound));
    const Real nTsun = n * Real(constants::SunMassTime);
    const Real totalMass = pulsarMass + companionMass;
    return -Real(192 * constants::Pi / 5) * nTsun * pk_detail::twoThirdsPower(nTsun) * enhancement * pulsarMass *
           companionMass / CubeRootIn(totalMass);
}

// Shapiro range r = Tsun m_C (Lorimer & Kramer 2008, Eq. 8.50). Timing models
// state it as M2 = r / Tsun in solar masses, so the value predicted for M2 is
// the companion mass itself.
template <class Real>
Real ShapiroRangeCompanionMass(const Orbit&, Real, Real companionMass)
{
    return companionMass;
}

// Shapiro shape s = sin i (Lorimer & Kramer 2008, Eq. 8.51):
//   s = x n^(2/3) Tsun^(-1/3) M^(2/3) / m_C.
template <class Real>
Real ShapiroShape(const Orbit& orbit, Real pulsarMass, Real companionMass)
{
    const Real n = pk_detail::angularFrequency<Real>(orbit);
    const Real totalMass = pulsarMass + companionMass;
    const Real tsun = Real(constants::SunMassTime);
    // n^(2/3) Tsun^(-1/3) M^(2/3) = (n M)^(2/3) / Tsun^(1/3) = (n Tsun M)^(2/3) / Tsun
    return Real(orbit.projectedAxisSeconds) * pk_detail::twoThirdsPower(n * tsun * totalMass) / (tsun * companionMass);
}

// Orthometric ratio (Freire & Wex 2010): stig = s / (1 + sqrt(1 - s^2));
// NaN where s > 1.
template <class Real>
Real OrthometricRatio(const Orbit& orbit, Real pulsarMass, Real companionMass)
{
    const Real s = ShapiroShape(orbit, pulsarMass, companionMass);
    if (!(s <= 1))
        return std::numeric_limits<Real>::quiet_NaN();
    // sqrt((1 - s)(1 + s)) loses less near s = 1 than sqrt(1 - s^2).
    return s / (1 + std::sqrt((1 - s) * (1 + s)));
}

// Orthometric amplitude, seconds (Freire & Wex 2010): h3 = Tsun m_C stig^3.
template <class Real>
Real OrthometricAmplitudeSeconds(const Orbit& orbit, Real pulsarMass, Real companionMass)
{
    const Real stig = OrthometricRatio(orbit, pulsarMass, companionMass);
    return Real(constants::SunMassTime) * companionMass * stig * stig * stig;
}

// Mass ratio R = m_P / m_C, which general relativity relates to the two
// projected axes of a double pulsar (Damour & Deruelle 1986).
template <class Real>
Real MassRatio(const Orbit&, Real pulsarMass, Real companionMass)
{
    return pulsarMass / companionMass;
}

// Keplerian mass function f = n^2 x^3 / Tsun = (m_C sin i)^3 / M^2, solar masses
// (Lorimer & Kramer 2008, Ch. 8).
long double MassFunctionMsun(const Orbit& orbit);

// The mass function the masses would give at sin i = 1, m_C^3 / M^2, solar
// masses. Masses with m_C^3 / M^2 < f need sin i > 1 and are excluded.
template <class Real>
Real EdgeOnMassFunctionMsun(const Orbit&, Real pulsarMass, Real companionMass)
{
    const Real totalMass = pulsarMass + companionMass;
    return companionMass * companionMass * companionMass / (totalMass * totalMass);
}
