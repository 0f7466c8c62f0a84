#pragma once

#include "params/extended.h"
#include "physics/mass_curve.h" // MassPoint {m1 = m_P, m2 = m_C}

// The masses a chart spans, in solar masses: the pulsar mass m1 along the
// horizontal axis, the companion mass m2 along the vertical one. The tracers
// sample their loci across the pulsar range.
struct MassRange {
    long double pulsarMin = 0;
    long double pulsarMax = 0;
    long double companionMin = 0;
    long double companionMax = 0;
};

// The classic chart shows 0 to 3 solar masses on both axes.
inline constexpr MassRange ClassicMassRange{0, 3, 0, 3};
