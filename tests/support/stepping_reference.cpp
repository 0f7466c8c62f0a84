#include "tests/support/stepping_reference.h"

#include "physics/classic/relations.h"
#include "physics/classic/sampled_curve.h"

namespace stepping {

SearchResult SolveTimeDilationMass(long double m1, long double threshold)
{
    SearchResult r{constants::TimeDilationSearchStart, 0};
    for (;;) {
        r.m2 = r.m2 + constants::SearchStep;
        ++r.steps;
        if (TimeDilationFunction(m1, r.m2) - threshold > 0)
            return r;
    }
}

SearchResult SolvePeriodDecayMass(long double m1, long double threshold)
{
    SearchResult r{constants::PeriodDecaySearchStart, 0};
    for (;;) {
        r.m2 = r.m2 + constants::SearchStep;
        ++r.steps;
        if (PeriodDecayFunction(m1, r.m2) - threshold >= 0)
            return r;
    }
}

MassCurve TraceTimeDilationCurve(const BinaryParameters& p)
{
    const long double g = TimeDilationThreshold(p.gammaMs, p.periodHours, p.eccentricity);
    MassCurve curve = TraceSampledCurve(TimeDilationSampleStart, TimeDilationSampleStep, ClassicMassRange,
                                        [g](long double m1) { return SolveTimeDilationMass(m1, g).m2; });
    curve.colour = CurveOf(QuantityId::TimeDilation).colour;
    return curve;
}

MassCurve TracePeriodDecayCurve(const BinaryParameters& p)
{
    const long double t = PeriodDecayThreshold(p.periodDecay - GalacticCorrection, p.periodHours,
                                               p.eccentricity);
    MassCurve curve = TraceSampledCurve(PeriodDecaySampleStart, PeriodDecaySampleStep, ClassicMassRange,
                                        [t](long double m1) { return SolvePeriodDecayMass(m1, t).m2; });
    curve.colour = CurveOf(QuantityId::PeriodDecay).colour;
    return curve;
}

} // namespace stepping
