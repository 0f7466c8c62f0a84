#pragma once

// Binary pulsars generated from known masses: a seeded spread of orbits,
// inclinations and masses, with every post-Keplerian effect worked out
// directly from general relativity's relations (written out here, apart from
// the code that solves them), so that a solve must give the masses back.

#include "params/binary_system.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace generated {

// G M_sun / c^3, seconds (IAU 2015 nominal solar mass parameter).
inline constexpr long double Tsun = 4.925490947e-6L;
inline constexpr long double Pi = 3.141592653589793238463L;

struct Truth {
    long double pulsarMass, companionMass;
    long double periodDays, eccentricity, sinI;
};

// Every effect the diagram uses, with a relative sigma, as a par file
// would state them (PBDOT in s/s, M2 in solar masses), and the mass ratio.
struct GeneratedBinary {
    Truth truth;
    BinarySystem system;
    Measurement massRatio;
};

inline void set(BinarySystem& s, ParameterId id, long double value, long double relativeSigma)
{
    s[id] = Measurement{value, std::fabs(value) * relativeSigma};
}

inline GeneratedBinary FromMasses(const Truth& t, long double relativeSigma = 1e-5L)
{
    const long double mP = t.pulsarMass, mC = t.companionMass, M = mP + mC;
    const long double e = t.eccentricity, s = t.sinI;
    const long double Pb = t.periodDays * 86400;
    const long double n = 2 * Pi / Pb;
    // Damour & Deruelle (1986); Taylor & Weisberg (1989), Eqs. 2.1-2.4 and 2.9.
    const long double omdotRadPerSecond = 3 * std::pow(Tsun * M, 2.0L / 3) * std::pow(n, 5.0L / 3) / (1 - e * e);
    const long double omdot = omdotRadPerSecond * (180 / Pi) * 365.25L * 86400;
    const long double gamma = e * std::pow(n, -1.0L / 3) * std::pow(Tsun, 2.0L / 3) * std::pow(M, -4.0L / 3) * mC *
                              (mP + 2 * mC);
    const long double fe = (1 + 73.0L / 24 * e * e + 37.0L / 96 * e * e * e * e) / std::pow(1 - e * e, 3.5L);
    const long double pbdot = -192 * Pi / 5 * std::pow(Tsun * n, 5.0L / 3) * fe * mP * mC * std::pow(M, -1.0L / 3);
    // s = x n^(2/3) Tsun^(-1/3) M^(2/3) / m_C, solved for the projected axis x.
    const long double x = s * mC * std::pow(Tsun, 1.0L / 3) * std::pow(n * M, -2.0L / 3);
    // Freire & Wex (2010), Eqs. 12 and 20: stig = s / (1 + cos i), h3 = r stig^3.
    const long double stig = s / (1 + std::sqrt(1 - s * s));
    const long double h3 = Tsun * mC * stig * stig * stig;

    GeneratedBinary g{t, {}, {mP / mC, mP / mC * relativeSigma}};
    g.system.pulsarName = "GENERATED";
    g.system.binaryModel = "DD";
    set(g.system, ParameterId::OrbitalPeriod, t.periodDays, 1e-11L);
    set(g.system, ParameterId::Eccentricity, e, 1e-7L);
    set(g.system, ParameterId::ProjectedSemiMajorAxis, x, 1e-7L);
    set(g.system, ParameterId::PeriastronAdvance, omdot, relativeSigma);
    set(g.system, ParameterId::TimeDilation, gamma, relativeSigma);
    set(g.system, ParameterId::OrbitalPeriodDecay, pbdot, relativeSigma);
    set(g.system, ParameterId::CompanionMass, mC, relativeSigma);
    set(g.system, ParameterId::ShapiroShape, s, relativeSigma * (1 - s));
    set(g.system, ParameterId::OrthometricAmplitude, h3, relativeSigma);
    set(g.system, ParameterId::OrthometricRatio, stig, relativeSigma);
    return g;
}

// A uniform number in [0, 1) from the generator's raw bits, the same on
// every standard library (the distributions are not).
inline long double Uniform(std::mt19937_64& random)
{
    return static_cast<long double>(random() >> 11) * 0x1p-53L;
}

// The seeded spread: pulsars 1.0-2.4 Msun; companions half white dwarfs
// (0.1-0.4 Msun), half 0.4-1.6 Msun; periods 0.08-30 days (log-uniform);
// eccentricities 0.001-0.8; sin i = 1 - 10^u, u in [-4, -0.3], so up to 0.9999.
inline std::vector<Truth> Spread(int count, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::vector<Truth> spread;
    for (int k = 0; k < count; ++k) {
        Truth t;
        t.pulsarMass = 1.0L + 1.4L * Uniform(random);
        t.companionMass = k % 2 == 0 ? 0.1L + 0.3L * Uniform(random) : 0.4L + 1.2L * Uniform(random);
        t.periodDays = 0.08L * std::pow(375.0L, Uniform(random));
        t.eccentricity = 0.001L + 0.799L * Uniform(random);
        t.sinI = 1 - std::pow(10.0L, -4 + 3.7L * Uniform(random));
        spread.push_back(t);
    }
    return spread;
}

} // namespace generated
