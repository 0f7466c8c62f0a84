#include "physics/curves.h"

#include "physics/mass_solvers.h"
#include "physics/relations.h"
#include "physics/sampled_curve.h"

#include <cmath>

PixelPoint MassToPixel(long double m1, long double m2)
{
    // llrint rounds in the current mode: to nearest, ties to even.
    return {std::llrint(m1 * PixelsPerSolarMass),
            ChartSize - std::llrint(m2 * PixelsPerSolarMass)};
}

DiagramCurve TraceAdvanceLine(const BinaryParameters& p)
{
    const long double totalMass = TotalMassFromAdvance(p.periodHours, p.eccentricity, p.advanceDegPerYear);
    DiagramCurve line;
    line.colour = AdvanceColour;
    for (long double m1 : {0.0L, 3.0L}) {
        line.points.push_back(MassToPixel(m1, totalMass - m1));
        line.masses.push_back({m1, totalMass - m1});
    }
    return line;
}

namespace {

// Follows the curve: the next point's step index is expected where the last
// two points' indices point to.
template <class Solver>
auto followingSolver(const Solver& solver)
{
    return [&solver, previous = std::int64_t{0}, last = std::int64_t{0}](long double m1) mutable {
        const std::int64_t expected = last == 0 ? 1 : last + (previous == 0 ? 0 : last - previous);
        const SearchResult found = solver.solve(m1, expected);
        previous = last;
        last = found.steps;
        return found.m2;
    };
}

} // namespace

DiagramCurve TraceTimeDilationCurve(const BinaryParameters& p)
{
    const TimeDilationSolver solver(p.gammaMs, p.periodHours, p.eccentricity);
    return TraceSampledCurve(TimeDilationColour, TimeDilationSampleStart, TimeDilationSampleStep,
                             followingSolver(solver));
}

DiagramCurve TracePeriodDecayCurve(const BinaryParameters& p)
{
    const PeriodDecaySolver solver(p.periodDecay - GalacticCorrection, p.periodHours, p.eccentricity);
    return TraceSampledCurve(PeriodDecayColour, PeriodDecaySampleStart, PeriodDecaySampleStep,
                             followingSolver(solver));
}
