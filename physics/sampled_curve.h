#pragma once

#include "physics/chart_geometry.h"
#include "physics/diagram_curve.h"

// Samples a locus at m1 = start, start + step, ... (the sum accumulated in
// extended precision) until the first m1 that is not below 3, solving for m2
// at each. Accumulation, not k * step, decides which pixel column the
// samples that lie exactly halfway between two columns fall into.
template <class SolveAt>
DiagramCurve TraceSampledCurve(long double m1Start, long double m1Step, SolveAt solveAt)
{
    DiagramCurve curve;
    const auto append = [&](long double m1) {
        const long double m2 = solveAt(m1);
        curve.points.push_back(MassToPixel(m1, m2));
        curve.masses.push_back({m1, m2});
    };
    long double m1 = m1Start;
    append(m1);
    do {
        m1 = m1 + m1Step;
        append(m1);
    } while (m1 < chart::MaxSolarMasses);
    return curve;
}

inline constexpr long double TimeDilationSampleStart = 0;
inline constexpr long double TimeDilationSampleStep = 0.004L;
// The decay relation vanishes at m1 = 0, so its curve starts further right.
inline constexpr long double PeriodDecaySampleStart = 0.65L;
inline constexpr long double PeriodDecaySampleStep = 0.003L;
