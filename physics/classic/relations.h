#pragma once

#include "params/constants.h"
#include "params/extended.h"

// Post-Keplerian relations of a binary pulsar. Masses are in solar masses,
// the orbital period T in hours; every operation is rounded to extended
// precision, to nearest.
// The factors of these relations, beside the shared constants (Pi, SunMassTime, ...).
namespace constants {
// 3 * (180 / pi) * 31 557 600: the factor 3 of the advance relation times the
// conversion from radians per second to degrees per Julian year.
inline constexpr long double AdvanceFactor = 5424351874.6861399477L;
// (192 pi / 5) * 1e12: the factor of the decay relation, in 1e-12 s per s.
inline constexpr long double PeriodDecayFactor = 120637157897848.060356L;
inline constexpr long double GammaUnitFactor = 1000; // seconds to milliseconds
// Both searches step the companion mass by this amount, accumulated.
inline constexpr long double SearchStep = 0.001L;
inline constexpr long double TimeDilationSearchStart = 0;
inline constexpr long double PeriodDecaySearchStart = 0.1L;
} // namespace constants

// b^x as expl(x logl b) in extended precision, with 0^x = 0 for x > 0. This form,
// not powl, is what the chart's reference curves are defined with: powl can
// differ in the last bit and move a search result by one step.
long double Power(long double base, long double exponent);

// Total mass M = m1 + m2 from the periastron advance:
//   omegaDot = 3 n^(5/3) (Tsun M)^(2/3) / (1 - e^2),  n = 2 pi / (3600 T).
// Throws FloatingPointFault for T = 0.
long double TotalMassFromAdvance(long double periodHours, long double eccentricity,
                                 long double advanceDegPerYear);

// The time-dilation relation, gamma in milliseconds:
//   gamma = kgamma (m1 + m2)^(-4/3) m2 (m1 + 2 m2),
//   kgamma = (Pb / 2 pi)^(1/3) * e * 1000 * Tsun^(2/3)   (milliseconds).
// TimeDilationCoefficient returns kgamma; it is 0 for e = 0.
long double TimeDilationCoefficient(long double periodHours, long double eccentricity);
// The time-dilation search looks for the first m2 with
//   TimeDilationFunction(m1, m2) - g > 0,  g = gamma / kgamma.
// TimeDilationThreshold returns g; it throws FloatingPointFault for e = 0.
long double TimeDilationThreshold(long double gammaMs, long double periodHours,
                                  long double eccentricity);
// (m1 + m2)^(-4/3) * (2 m2 + m1) * m2
long double TimeDilationFunction(long double m1, long double m2);

// The decay relation, as a magnitude in 1e-12 s per s:
//   decay = k m1 m2 (m1 + m2)^(-1/3),
//   k = (192 pi / 5) 1e12 n^(5/3) f(e) Tsun^(5/3)   (1e-12 s per s),
//   f(e) = (1 + 73/24 e^2 + 37/96 e^4) (1 - e^2)^(-7/2).
// PeriodDecayCoefficient returns k; it throws FloatingPointFault for T = 0.
long double PeriodDecayCoefficient(long double periodHours, long double eccentricity);
// The decay search looks for the first m2 with
//   PeriodDecayFunction(m1, m2) - t >= 0,  t = target / k.
// PeriodDecayThreshold returns t; it throws FloatingPointFault for T = 0.
long double PeriodDecayThreshold(long double target, long double periodHours,
                                 long double eccentricity);
// (m1 + m2)^(-1/3) * m1 * m2
long double PeriodDecayFunction(long double m1, long double m2);

// The two search relations again in double precision, for a search's first
// look at a step: where the threshold lies further from this value than
// RelationInDoubleError of it, the extended function above falls on the same
// side; only closer thresholds need the extended function. They follow that
// function to within the bound wherever both masses pass
// InRelationInDoubleDomain, as every search mass does (0.001 to
// SearchMassLimit) and every pulsar mass of a chart. The chart is defined by
// the extended functions alone.
double TimeDilationFunctionInDouble(double m1, double m2);
double PeriodDecayFunctionInDouble(double m1, double m2);
// Worst case of the double value (CubeRoot within 1e-13, about ten roundings
// of 2^-53) and of the extended one (exp(x ln b) for |x ln b| < 50, within
// 2^-56) with room to spare: a threshold this close to F is rare, about one in
// 10^9 steps of a search near the chart.
inline constexpr double RelationInDoubleError = 0x1p-40;
// 0, or from 2^-100 to 2^50: such masses and their sums, products and cube
// roots stay normal and finite in double.
bool InRelationInDoubleDomain(long double mass);
