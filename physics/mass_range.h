#pragma once

// The masses a chart spans, in solar masses: the pulsar mass m1 along the
// horizontal axis, the companion mass m2 along the vertical one. The tracers
// sample their loci across the pulsar range.
struct MassRange { long double pulsarMin, pulsarMax, companionMin, companionMax; };
inline constexpr MassRange ClassicMassRange{0, 3, 0, 3};
