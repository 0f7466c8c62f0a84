#pragma once

// Three double neutron star systems as their timing papers give them, built
// in code as a par-file reader would fill them (PBDOT in s/s, M2 in Msun).

#include "params/binary_system.h"
#include "physics/classic/relations.h"

namespace literature {

inline void set(BinarySystem& s, ParameterId id, long double value, long double sigma)
{
    s[id] = Measurement{value, sigma};
}

// PSR B1913+16, Weisberg, Nice & Taylor (2010).
inline BinarySystem HulseTaylor()
{
    BinarySystem s;
    s.pulsarName = "B1913+16";
    s.binaryModel = "DD";
    set(s, ParameterId::OrbitalPeriod, 0.322997448911L, 4e-12L);
    set(s, ParameterId::Eccentricity, 0.6171334L, 5e-7L);
    set(s, ParameterId::ProjectedSemiMajorAxis, 2.341782L, 3e-6L);
    set(s, ParameterId::PeriastronAdvance, 4.226598L, 5e-6L);
    set(s, ParameterId::TimeDilation, 4.2992e-3L, 8e-7L);
    set(s, ParameterId::OrbitalPeriodDecay, -2.423e-12L, 0.001e-12L);
    return s;
}

// PSR J0737-3039A, the Double Pulsar, Kramer et al. (2021). The
// Shapiro range r = 6.162(21) us is given to the model as M2 = r / Tsun.
inline BinarySystem DoublePulsar()
{
    BinarySystem s;
    s.pulsarName = "J0737-3039A";
    s.binaryModel = "DD";
    set(s, ParameterId::OrbitalPeriod, 0.1022515592973L, 1.0e-12L);
    set(s, ParameterId::Eccentricity, 0.087777023L, 6.1e-8L);
    set(s, ParameterId::ProjectedSemiMajorAxis, 1.415028603L, 9.2e-8L);
    set(s, ParameterId::PeriastronAdvance, 16.899323L, 1.3e-5L);
    set(s, ParameterId::TimeDilation, 0.384045e-3L, 0.094e-6L);
    set(s, ParameterId::OrbitalPeriodDecay, -1.247920e-12L, 0.000078e-12L);
    set(s, ParameterId::CompanionMass, 6.162e-6L / constants::SunMassTime, 0.021e-6L / constants::SunMassTime);
    set(s, ParameterId::ShapiroShape, 0.999936L, 0.000010L);
    return s;
}
// The Double Pulsar's mass ratio m_A / m_B from the two projected axes.
inline constexpr Measurement DoublePulsarMassRatio{1.0714L, 0.0011L};

// PSR B1534+12, Fonseca, Stairs & Thorsett (2014).
inline BinarySystem B1534()
{
    BinarySystem s;
    s.pulsarName = "B1534+12";
    s.binaryModel = "DD";
    set(s, ParameterId::OrbitalPeriod, 0.420737298879L, 2e-12L);
    set(s, ParameterId::Eccentricity, 0.27367752L, 7e-8L);
    set(s, ParameterId::ProjectedSemiMajorAxis, 3.7294636L, 6e-7L);
    set(s, ParameterId::PeriastronAdvance, 1.7557950L, 1.9e-6L);
    set(s, ParameterId::TimeDilation, 2.0708e-3L, 5e-7L);
    set(s, ParameterId::OrbitalPeriodDecay, -0.1366e-12L, 0.0003e-12L);
    set(s, ParameterId::ShapiroShape, 0.9772L, 0.0016L);
    set(s, ParameterId::CompanionMass, 1.35L, 0.05L);
    return s;
}

} // namespace literature
