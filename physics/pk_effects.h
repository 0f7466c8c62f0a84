#pragma once

#include "params/binary_system.h"
#include "params/constants.h"

#include <optional>

// The post-Keplerian effects general relativity predicts for a binary pulsar,
// as pure functions of the Keplerian orbit and the two masses (solar masses,
// the pulsar m_P and the companion m_C). Where an effect is undefined for the
// masses given (a zero total mass, sin i above 1) the functions return NaN or
// an infinity; they never throw.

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

// Periastron advance, degrees per Julian year (Lorimer & Kramer 2008, Eq. 8.48):
//   omegaDot = 3 n^(5/3) (Tsun M)^(2/3) / (1 - e^2),  M = m_P + m_C.
long double PeriastronAdvanceDegPerYear(const Orbit& orbit, long double pulsarMass, long double companionMass);

// The total mass M = m_P + m_C that gives this periastron advance (degrees
// per Julian year), solar masses: the relation above solved for M, which is
// all a system with the advance alone tells of its masses. NaN where the
// advance is not positive.
long double TotalMassFromAdvance(const Orbit& orbit, long double advanceDegPerYear);

// Time dilation and gravitational redshift, seconds (Lorimer & Kramer 2008,
// Eq. 8.49):  gamma = e n^(-1/3) Tsun^(2/3) m_C (m_P + 2 m_C) / M^(4/3).
long double TimeDilationSeconds(const Orbit& orbit, long double pulsarMass, long double companionMass);

// Orbital decay by gravitational waves, seconds per second (Lorimer & Kramer
// 2008, Eq. 8.52; Peters 1964 for f(e)):
//   PbDot = -(192 pi / 5) (Tsun n)^(5/3) f(e) m_P m_C / M^(1/3),
//   f(e) = (1 + 73/24 e^2 + 37/96 e^4) (1 - e^2)^(-7/2).
long double OrbitalPeriodDecay(const Orbit& orbit, long double pulsarMass, long double companionMass);

// Shapiro range r = Tsun m_C (Lorimer & Kramer 2008, Eq. 8.50). Timing models
// state it as M2 = r / Tsun in solar masses, so the value predicted for M2 is
// the companion mass itself.
long double ShapiroRangeCompanionMass(const Orbit& orbit, long double pulsarMass, long double companionMass);

// Shapiro shape s = sin i (Lorimer & Kramer 2008, Eq. 8.51):
//   s = x n^(2/3) Tsun^(-1/3) M^(2/3) / m_C.
long double ShapiroShape(const Orbit& orbit, long double pulsarMass, long double companionMass);

// Orthometric ratio (Freire & Wex 2010): stig = s / (1 + sqrt(1 - s^2));
// NaN where s > 1.
long double OrthometricRatio(const Orbit& orbit, long double pulsarMass, long double companionMass);

// Orthometric amplitude, seconds (Freire & Wex 2010): h3 = Tsun m_C stig^3.
long double OrthometricAmplitudeSeconds(const Orbit& orbit, long double pulsarMass, long double companionMass);

// Mass ratio R = m_P / m_C, which general relativity relates to the two
// projected axes of a double pulsar (Damour & Deruelle 1986).
long double MassRatio(const Orbit& orbit, long double pulsarMass, long double companionMass);

// Keplerian mass function f = n^2 x^3 / Tsun = (m_C sin i)^3 / M^2, solar masses
// (Lorimer & Kramer 2008, Ch. 8).
long double MassFunctionMsun(const Orbit& orbit);

// The mass function the masses would give at sin i = 1, m_C^3 / M^2, solar
// masses. Masses with m_C^3 / M^2 < f need sin i > 1 and are excluded.
long double EdgeOnMassFunctionMsun(const Orbit& orbit, long double pulsarMass, long double companionMass);

// The same predictions in double precision, for sampling loci on a grid of
// pixels: sixteen digits are plenty there, and double arithmetic is several
// times faster than extended.
namespace in_double {
double PeriastronAdvanceDegPerYear(const Orbit& orbit, double pulsarMass, double companionMass);
double TimeDilationSeconds(const Orbit& orbit, double pulsarMass, double companionMass);
double OrbitalPeriodDecay(const Orbit& orbit, double pulsarMass, double companionMass);
double ShapiroRangeCompanionMass(const Orbit& orbit, double pulsarMass, double companionMass);
double ShapiroShape(const Orbit& orbit, double pulsarMass, double companionMass);
double OrthometricRatio(const Orbit& orbit, double pulsarMass, double companionMass);
double OrthometricAmplitudeSeconds(const Orbit& orbit, double pulsarMass, double companionMass);
double MassRatio(const Orbit& orbit, double pulsarMass, double companionMass);
double EdgeOnMassFunctionMsun(const Orbit& orbit, double pulsarMass, double companionMass);
} // namespace in_double
