#pragma once

#include "physics/mass_curve.h"
#include "physics/mass_range.h"

// Samples a locus at m1 = start, start + step, ... (the sum accumulated in
// extended precision) until the first m1 that is not below the range's
// pulsarMax, solving for m2 at each. Accumulation, not k * step, decides
// which pixel column the samples that lie exactly halfway between two
// columns fall into.
template <class SolveAt>
MassCurve TraceSampledCurve(long double m1Start, long double m1Step, const MassRange& range, SolveAt solveAt)
{
    MassCurve curve;
    const auto append = [&](long double m1) { curve.masses.push_back({m1, solveAt(m1)}); };
    long double m1 = m1Start;
    append(m1);
    do {
        m1 = m1 + m1Step;
        append(m1);
    } while (m1 < range.pulsarMax);
    return curve;
}

inline constexpr long double TimeDilationSampleStart = 0;
inline constexpr long double TimeDilationSampleStep = 0.004L;
// The decay relation vanishes at m1 = 0, so its curve starts further right.
inline constexpr long double PeriodDecaySampleStart = 0.65L;
inline constexpr long double PeriodDecaySampleStep = 0.003L;
