#include "physics/classic/curves.h"

#include "physics/classic/mass_solvers.h"
#include "physics/classic/relations.h"
#include "physics/classic/sampled_curve.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The locus m1 + m2 = M is a straight line, running across the whole pulsar
// range and not clipped beforehand: for a small M its second point lies below
// the chart.
MassCurve advanceLocus(const BinaryParameters& p, const MassRange& range)
{
    const long double totalMass = TotalMassFromAdvance(p.periodHours, p.eccentricity, p.advanceDegPerYear);
    MassCurve line;
    for (long double m1 : {range.pulsarMin, range.pulsarMax})
        line.masses.push_back({m1, totalMass - m1});
    return line;
}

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

MassCurve timeDilationLocus(const BinaryParameters& p, const MassRange& range)
{
    const TimeDilationSolver solver(p.gammaMs, p.periodHours, p.eccentricity);
    return TraceSampledCurve(TimeDilationSampleStart, TimeDilationSampleStep, range, followingSolver(solver));
}

MassCurve periodDecayLocus(const BinaryParameters& p, const MassRange& range)
{
    const PeriodDecaySolver solver(p.periodDecay - GalacticCorrection, p.periodHours, p.eccentricity);
    return TraceSampledCurve(PeriodDecaySampleStart, PeriodDecaySampleStep, range, followingSolver(solver));
}

using enum QuantityId;
constexpr QuantityId AdvanceReads[] = {PeriastronAdvance, OrbitalPeriod, Eccentricity};
constexpr QuantityId TimeDilationReads[] = {OrbitalPeriod, Eccentricity, TimeDilation};
constexpr QuantityId PeriodDecayReads[] = {OrbitalPeriod, Eccentricity, PeriodDecay};

} // namespace

const std::array<ChartCurve, 3>& ChartCurves()
{
    static const std::array<ChartCurve, 3> curves{{
        {"advance", PeriastronAdvance, AdvanceReads, 0x0000FF, advanceLocus},
        {"time-dilation", TimeDilation, TimeDilationReads, 0xFF0000, timeDilationLocus},
        {"period-decay", PeriodDecay, PeriodDecayReads, 0x008000, periodDecayLocus},
    }};
    return curves;
}

const ChartCurve& CurveOf(QuantityId q)
{
    const auto& curves = ChartCurves();
    const auto found = std::find_if(curves.begin(), curves.end(),
                                    [q](const ChartCurve& c) { return c.quantity == q; });
    if (found == curves.end())
        throw std::invalid_argument("no chart curve plots this quantity");
    return *found;
}

MassCurve TraceChartCurve(const ChartCurve& curve, const BinaryParameters& params, const MassRange& range)
{
    MassCurve traced = curve.traceLocus(params, range);
    traced.colour = curve.colour;
    return traced;
}

CurveBand TraceCurveBand(const ChartCurve& curve, const BinaryParameters& params, long double sigma,
                         const MassRange& range)
{
    BinaryParameters lower = params, upper = params;
    long double& lowerValue = ValueOf(lower, curve.quantity);
    lowerValue = std::max(0.0L, lowerValue - sigma);
    // At a value 1e30 above any on the digit grid every locus lies far
    // beyond the chart (a total mass above 1e30 solar masses, a companion
    // past the searches' limit), so a larger uncertainty draws the same band;
    // beyond it the relations would overflow.
    constexpr long double BandReach = 1e30L;
    ValueOf(upper, curve.quantity) += std::min(sigma, BandReach);
    return {TraceChartCurve(curve, lower, range), TraceChartCurve(curve, upper, range)};
}

MassCurve TraceAdvanceLine(const BinaryParameters& p)
{
    return TraceChartCurve(CurveOf(PeriastronAdvance), p, ClassicMassRange);
}
MassCurve TraceTimeDilationCurve(const BinaryParameters& p)
{
    return TraceChartCurve(CurveOf(TimeDilation), p, ClassicMassRange);
}
MassCurve TracePeriodDecayCurve(const BinaryParameters& p)
{
    return TraceChartCurve(CurveOf(PeriodDecay), p, ClassicMassRange);
}
