#pragma once

#include "params/extended.h"
#include "physics/chart_geometry.h" // MassPoint {m1 = m_P, m2 = m_C}

// A rectangle of the mass-mass diagram, solar masses: the pulsar mass m_P on
// the horizontal axis, the companion mass m_C on the vertical one.
struct MassRange {
    long double pulsarMin = 0;
    long double pulsarMax = 0;
    long double companionMin = 0;
    long double companionMax = 0;
};

// The classic chart shows 0 to 3 solar masses on both axes.
inline constexpr MassRange ClassicMassRange{0, 3, 0, 3};
