#pragma once

#include "params/constants.h"
#include "physics/cube_root.h"
#include "physics/pk_effects.h"

#include <cmath>

// The relations the precise timing papers use beyond the first
// post-Newtonian order, as pure functions of the Keplerian orbit and the two
// masses (solar masses; A the pulsar, B the companion), in the units of the
// first-order relations in pk_effects.h. Notation: n = 2 pi / P_b, M = m_A +
// m_B, X_A = m_A / M, X_B = m_B / M, beta = (Tsun M n)^(1/3). Each is a
// template in the precision Real, extended for the masses and double for
// sampling loci.

// What the spin-orbit and mass-loss terms need of the pulsar's rotation.
struct PulsarSpin {
    long double frequencyHz = 0;          // F0
    long double frequencyDerivative = 0;  // F1, Hz per second (negative as it spins down)
    long double momentOfInertiaKgM2 = 0;  // I_A; 1e45 g cm^2 = 1e38 kg m^2
};

namespace higher_order {

template <class Real>
Real Beta(const Orbit& orbit, Real totalMass)
{
    const Real n = Real(constants::TwoPi) / Real(orbit.periodSeconds);
    return CubeRootIn<Real>(Real(constants::SunMassTime) * totalMass * n);
}

// The second-order factor of the periastron advance (Damour & Schafer 1988,
// Nuovo Cimento B 101, 127, Eq. 5.18, in the form of Kramer et al. 2021, Phys.
// Rev. X 11, 041050):
//   f_O = (39/4 X_A^2 + 27/4 X_B^2 + 15 X_A X_B) / (1 - e^2)
//         - (13/4 X_A^2 + 1/4 X_B^2 + 13/3 X_A X_B).
template <class Real>
Real AdvanceSecondOrderFactor(const Orbit& orbit, Real pulsarMass, Real companionMass)
{
    const Real totalMass = pulsarMass + companionMass;
    const Real xA = pulsarMass / totalMass, xB = companionMass / totalMass;
    const Real e = Real(orbit.eccentricity);
    return (Real(39) / 4 * xA * xA + Real(27) / 4 * xB * xB + 15 * xA * xB) / (1 - e * e) -
           (Real(13) / 4 * xA * xA + Real(1) / 4 * xB * xB + Real(13) / 3 * xA * xB);
}

// The periastron advance to second order, degrees per Julian year:
//   omegaDot = 3 n beta^2 / (1 - e^2) (1 + f_O beta^2).
template <class Real>
Real PeriastronAdvanceSecondOrderDegPerYear(const Orbit& orbit, Real pulsarMass, Real companionMass)
{
    const Real n = Real(constants::TwoPi) / Real(orbit.periodSeconds);
    const Real beta = Beta(orbit, pulsarMass + companionMass), beta2 = beta * beta;
    const Real e = Real(orbit.eccentricity);
    const Real radPerSecond = 3 * n * beta2 / (1 - e * e) *
                              (1 + AdvanceSecondOrderFactor(orbit, pulsarMass, companionMass) * beta2);
    return radPerSecond * Real(constants::DegreesPerRadian) * Real(constants::JulianYearSeconds);
}

// The Lense-Thirring part of the periastron advance with the pulsar's spin
// along the orbit's angular momentum (Damour & Schafer 1988), degrees per
// Julian year; negative, it slows the advance:
//   omegaDot_LT = -n^2 I_A Omega_A (4 m_A + 3 m_B) / (c^2 M m_A (1 - e^2)^(3/2)),
// Omega_A = 2 pi F0, the masses in kilograms.
template <class Real>
Real LenseThirringAdvanceDegPerYear(const Orbit& orbit, const PulsarSpin& spin, Real pulsarMass,
                                    Real companionMass)
{
    const Real n = Real(constants::TwoPi) / Real(orbit.periodSeconds);
    const Real kg = Real(constants::SunMassKg), c = Real(constants::SpeedOfLight);
    const Real mA = pulsarMass * kg, mB = companionMass * kg;
    const Real e = Real(orbit.eccentricity), bound = 1 - e * e;
    const Real spinRadPerSecond = Real(constants::TwoPi) * Real(spin.frequencyHz);
    const Real radPerSecond = -n * n * Real(spin.momentOfInertiaKgM2) * spinRadPerSecond * (4 * mA + 3 * mB) /
                              (c * c * (mA + mB) * mA * bound * std::sqrt(bound));
    return radPerSecond * Real(constants::DegreesPerRadian) * Real(constants::JulianYearSeconds);
}

// The relativistic semi-major axis of the relative orbit, light-seconds
// (Damour & Deruelle 1986, as the DDGR model uses it):
//   a_R = (Tsun M / n^2)^(1/3) [1 + (X_A X_B - 9) Tsun M / (2 a_R)]^(2/3),
// solved from the Newtonian axis N: a^3 = N^3 (1 + k / a)^2 with k = (X_A X_B
// - 9) Tsun M / 2, by Newton's method from a = N (1 + 2k / 3N). The start is
// off by (k / N)^2 ~ beta^4, so two steps reach long double; no cube root
// but N's, for the solve evaluates s thousands of times.
template <class Real>
Real RelativisticSemiMajorAxisSeconds(const Orbit& orbit, Real pulsarMass, Real companionMass)
{
    const Real n = Real(constants::TwoPi) / Real(orbit.periodSeconds);
    const Real totalMass = pulsarMass + companionMass;
    const Real massTime = Real(constants::SunMassTime) * totalMass;
    const Real newtonian = CubeRootIn<Real>(massTime / (n * n));
    const Real k = (pulsarMass * companionMass / (totalMass * totalMass) - 9) * massTime / 2;
    const Real cube = newtonian * newtonian * newtonian;
    Real axis = newtonian + 2 * k / 3;
    for (int step = 0; step < 2; ++step) {
        const Real stretch = 1 + k / axis;
        const Real residual = axis * axis * axis - cube * stretch * stretch;
        const Real slope = 3 * axis * axis + 2 * cube * stretch * k / (axis * axis);
        axis -= residual / slope;
    }
    return axis;
}

// The Shapiro shape from the relativistic axis: s = x / (a_R X_B).
template <class Real>
Real ShapiroShapeRelativistic(const Orbit& orbit, Real pulsarMass, Real companionMass)
{
    const Real totalMass = pulsarMass + companionMass;
    return Real(orbit.projectedAxisSeconds) * totalMass /
           (RelativisticSemiMajorAxisSeconds(orbit, pulsarMass, companionMass) * companionMass);
}

// The orbital decay by gravitational waves with the next order of damping
// (Blanchet & Schafer 1989, MNRAS 239, 845), seconds per second:
//   PbDot = -(192 pi / 5) nu beta^5 [f(e) + g(e)],  nu = X_A X_B,
//   f(e) = (1 + 73/24 e^2 + 37/96 e^4) (1 - e^2)^(-7/2),
//   g(e) = beta^2 / (336 (1 - e^2)^(9/2)) [1273 + 16495/2 e^2 + 42231/8 e^4
//          + 3947/16 e^6 - (924 + 3381 e^2 + 1659/4 e^4 - 259/4 e^6) nu
//          + (3297 e^2 + 4221 e^4 + 2331/8 e^6) (m_A - m_B) / M].
template <class Real>
Real OrbitalPeriodDecayNextOrder(const Orbit& orbit, Real pulsarMass, Real companionMass)
{
    const Real totalMass = pulsarMass + companionMass;
    const Real nu = pulsarMass * companionMass / (totalMass * totalMass);
    const Real beta = Beta(orbit, totalMass), beta2 = beta * beta;
    const Real e2 = Real(orbit.eccentricity) * Real(orbit.eccentricity), e4 = e2 * e2, e6 = e4 * e2;
    const Real bound = 1 - e2, root = std::sqrt(bound);
    const Real f = (1 + Real(73) / 24 * e2 + Real(37) / 96 * e4) / (bound * bound * bound * root);
    const Real bracket = 1273 + Real(16495) / 2 * e2 + Real(42231) / 8 * e4 + Real(3947) / 16 * e6 -
                         (924 + 3381 * e2 + Real(1659) / 4 * e4 - Real(259) / 4 * e6) * nu +
                         (3297 * e2 + 4221 * e4 + Real(2331) / 8 * e6) * (pulsarMass - companionMass) / totalMass;
    const Real g = beta2 / (336 * bound * bound * bound * bound * root) * bracket;
    return -Real(192 * constants::Pi / 5) * nu * beta2 * beta2 * beta * (f + g);
}

// The lengthening of the orbit by the pulsar's loss of mass as it spins down,
// seconds per second, positive: PbDot_Edot = 2 P_b Edot / (M c^2), with the
// spin-down power Edot = 4 pi^2 I_A F0 |F1| (Damour & Taylor 1991, ApJ 366,
// 501, Eq. 2.5 and the mass loss of Kramer et al. 2021).
template <class Real>
Real SpinDownMassLossDecay(const Orbit& orbit, const PulsarSpin& spin, Real pulsarMass, Real companionMass)
{
    const Real c = Real(constants::SpeedOfLight);
    const Real power = 4 * Real(constants::Pi) * Real(constants::Pi) * Real(spin.momentOfInertiaKgM2) *
                       Real(spin.frequencyHz) * std::fabs(Real(spin.frequencyDerivative));
    const Real restEnergy = (pulsarMass + companionMass) * Real(constants::SunMassKg) * c * c;
    return 2 * Real(orbit.periodSeconds) * power / restEnergy;
}

// The relativistic deformations of the orbit (Damour & Deruelle 1986):
//   delta_r     = (Tsun n)^(2/3) (3 m_A^2 + 6 m_A m_B + 2 m_B^2) / M^(4/3),
//   delta_theta = (Tsun n)^(2/3) (7/2 m_A^2 + 6 m_A m_B + 2 m_B^2) / M^(4/3),
// dimensionless, as the timing models' DR and DTH.
template <class Real>
Real OrbitDeformationRadial(const Orbit& orbit, Real pulsarMass, Real companionMass)
{
    const Real totalMass = pulsarMass + companionMass;
    const Real beta = Beta(orbit, totalMass);
    return beta * beta *
           (3 * pulsarMass * pulsarMass + 6 * pulsarMass * companionMass + 2 * companionMass * companionMass) /
           (totalMass * totalMass);
}

template <class Real>
Real OrbitDeformationAngular(const Orbit& orbit, Real pulsarMass, Real companionMass)
{
    const Real totalMass = pulsarMass + companionMass;
    const Real beta = Beta(orbit, totalMass);
    return beta * beta *
           (Real(7) / 2 * pulsarMass * pulsarMass + 6 * pulsarMass * companionMass +
            2 * companionMass * companionMass) /
           (totalMass * totalMass);
}

} // namespace higher_order
