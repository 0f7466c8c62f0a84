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

// General relativity's post-Keplerian effects for the orbit (PB in days, e,
// A1 in light-seconds) and the masses: Damour & Deruelle (1986); Taylor &
// Weisberg (1989), Eqs. 2.1-2.4 and 2.9; Freire & Wex (2010), Eqs. 12 and 20
// for the orthometric ratio stig = s / (1 + cos i) and amplitude h3 = r stig^3.
struct Effects {
    long double omdot; // degrees per Julian year
    long double gamma; // s
    long double pbdot; // s/s
    long double m2;    // Shapiro range r / Tsun, solar masses
    long double sini;
    long double h3; // s
    long double stig;
    long double ratio; // m_P / m_C
};

inline Effects EffectsOf(long double periodDays, long double e, long double x, long double mP, long double mC)
{
    const long double M = mP + mC;
    const long double n = 2 * Pi / (periodDays * 86400);
    const long double omdotRadPerSecond = 3 * std::pow(Tsun * M, 2.0L / 3) * std::pow(n, 5.0L / 3) / (1 - e * e);
    const long double fe = (1 + 73.0L / 24 * e * e + 37.0L / 96 * e * e * e * e) / std::pow(1 - e * e, 3.5L);
    const long double s = x * std::pow(n * M, 2.0L / 3) * std::pow(Tsun, -1.0L / 3) / mC;
    const long double stig = s / (1 + std::sqrt(1 - s * s));
    return {omdotRadPerSecond * (180 / Pi) * 365.25L * 86400,
            e * std::pow(n, -1.0L / 3) * std::pow(Tsun, 2.0L / 3) * std::pow(M, -4.0L / 3) * mC * (mP + 2 * mC),
            -192 * Pi / 5 * std::pow(Tsun * n, 5.0L / 3) * fe * mP * mC * std::pow(M, -1.0L / 3),
            mC,
            s,
            Tsun * mC * stig * stig * stig,
            stig,
            mP / mC};
}

// The projected axis that gives sin i = s: x = s m_C Tsun^(1/3) (n M)^(-2/3).
inline long double AxisFor(const Truth& t)
{
    const long double n = 2 * Pi / (t.periodDays * 86400);
    return t.sinI * t.companionMass * std::pow(Tsun, 1.0L / 3) *
           std::pow(n * (t.pulsarMass + t.companionMass), -2.0L / 3);
}

inline GeneratedBinary FromMasses(const Truth& t, long double relativeSigma = 1e-5L)
{
    const long double x = AxisFor(t), s = t.sinI;
    const Effects fx = EffectsOf(t.periodDays, t.eccentricity, x, t.pulsarMass, t.companionMass);
    GeneratedBinary g{t, {}, {fx.ratio, fx.ratio * relativeSigma}};
    g.system.pulsarName = "GENERATED";
    g.system.binaryModel = "DD";
    set(g.system, ParameterId::OrbitalPeriod, t.periodDays, 1e-11L);
    set(g.system, ParameterId::Eccentricity, t.eccentricity, 1e-7L);
    set(g.system, ParameterId::ProjectedSemiMajorAxis, x, 1e-7L);
    set(g.system, ParameterId::PeriastronAdvance, fx.omdot, relativeSigma);
    set(g.system, ParameterId::TimeDilation, fx.gamma, relativeSigma);
    set(g.system, ParameterId::OrbitalPeriodDecay, fx.pbdot, relativeSigma);
    set(g.system, ParameterId::CompanionMass, fx.m2, relativeSigma);
    set(g.system, ParameterId::ShapiroShape, s, relativeSigma * (1 - s));
    set(g.system, ParameterId::OrthometricAmplitude, fx.h3, relativeSigma);
    set(g.system, ParameterId::OrthometricRatio, fx.stig, relativeSigma);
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
