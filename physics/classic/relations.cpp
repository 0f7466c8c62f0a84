#include "physics/classic/relations.h"

#include "physics/cube_root.h"
#include "physics/floating_point_fault.h"

#include <cmath>

namespace {

// The exponents, each rounded once to extended precision.
constexpr long double kFiveThirds = 5.0L / 3.0L;
constexpr long double kTwoThirds = 2.0L / 3.0L;
constexpr long double kOneThird = 1.0L / 3.0L;
constexpr long double kMinusFourThirds = -4.0L / 3.0L;
constexpr long double kMinusOneThird = -1.0L / 3.0L;
constexpr long double kThreeHalves = 3.0L / 2.0L;
constexpr long double kMinusSevenHalves = -7.0L / 2.0L;

long double meanMotion(long double periodHours)
{
    const long double pb = periodHours * constants::SecondsPerHour;
    return constants::TwoPi / pb;
}

// kgamma = (Pb / 2 pi)^(1/3) * e * 1000 * Tsun^(2/3); the callers watch the flags.
long double timeDilationCoefficient(long double periodHours, long double eccentricity)
{
    const long double pb = periodHours * constants::SecondsPerHour;
    long double kGamma = Power(pb / constants::TwoPi, kOneThird)
                         * (eccentricity * constants::GammaUnitFactor);
    return Power(constants::SunMassTime, kTwoThirds) * kGamma;
}

// k = (192 pi / 5) 1e12 n^(5/3) f(e) Tsun^(5/3); the callers watch the flags.
long double periodDecayCoefficient(long double periodHours, long double eccentricity)
{
    const long double n = meanMotion(periodHours);
    long double k = Power(n, kFiveThirds) * constants::PeriodDecayFactor;
    const long double s = eccentricity * eccentricity;
    long double p = (s * 73) / 24 + 1;
    const long double q = s * 37;
    p = (s * q) / 96 + p; // 1 + 73/24 e^2 + 37/96 e^4
    k = p * k;
    k = Power(1 - s, kMinusSevenHalves) * k;
    return Power(constants::SunMassTime, kFiveThirds) * k;
}

} // namespace

long double Power(long double base, long double exponent)
{
    if (base == 0)
        return 0;
    return std::exp(exponent * std::log(base));
}

long double TotalMassFromAdvance(long double periodHours, long double eccentricity,
                                 long double advanceDegPerYear)
{
    return WatchFloatingPoint([&] {
        const long double n = meanMotion(periodHours);
        long double d = Power(n, kFiveThirds) * constants::AdvanceFactor;
        d = Power(constants::SunMassTime, kTwoThirds) * d;
        const long double q = ((1 - eccentricity * eccentricity) * advanceDegPerYear) / d; // M^(2/3)
        return Power(q, kThreeHalves);
    });
}

long double TimeDilationCoefficient(long double periodHours, long double eccentricity)
{
    return WatchFloatingPoint([&] { return timeDilationCoefficient(periodHours, eccentricity); });
}

long double TimeDilationThreshold(long double gammaMs, long double periodHours,
                                  long double eccentricity)
{
    return WatchFloatingPoint([&] { return gammaMs / timeDilationCoefficient(periodHours, eccentricity); });
}

long double TimeDilationFunction(long double m1, long double m2)
{
    return Power(m1 + m2, kMinusFourThirds) * ((m2 * 2 + m1) * m2);
}

long double PeriodDecayCoefficient(long double periodHours, long double eccentricity)
{
    return WatchFloatingPoint([&] { return periodDecayCoefficient(periodHours, eccentricity); });
}

long double PeriodDecayThreshold(long double target, long double periodHours,
                                 long double eccentricity)
{
    return WatchFloatingPoint([&] { return target / periodDecayCoefficient(periodHours, eccentricity); });
}

long double PeriodDecayFunction(long double m1, long double m2)
{
    return Power(m1 + m2, kMinusOneThird) * (m1 * m2);
}

// (m1 + m2)^(-4/3) as 1 / (M cbrt M): a cube root (within 1e-13, see
// cube_root.h) instead of an exponential and a logarithm, each of whose errors
// the exponent magnifies.
double TimeDilationFunctionInDouble(double m1, double m2)
{
    const double total = m1 + m2;
    return ((m2 * 2 + m1) * m2) / (total * CubeRoot(total));
}

double PeriodDecayFunctionInDouble(double m1, double m2)
{
    return (m1 * m2) / CubeRoot(m1 + m2);
}

bool InRelationInDoubleDomain(long double mass)
{
    return mass == 0 || (mass >= 0x1p-100L && mass <= 0x1p50L);
}
