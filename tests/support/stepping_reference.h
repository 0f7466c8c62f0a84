#pragma once

#include "physics/classic/curves.h"
#include "physics/classic/mass_solvers.h"

// The literal searches: step m2 by 0.001, accumulated, until the relation's
// test holds. They define what the fast solvers must return and serve the
// tests and the benchmark; far from the measured values they take hours.
namespace stepping {

// threshold is g (TimeDilationThreshold) or t (PeriodDecayThreshold).
SearchResult SolveTimeDilationMass(long double m1, long double threshold);
SearchResult SolvePeriodDecayMass(long double m1, long double threshold);

MassCurve TraceTimeDilationCurve(const BinaryParameters& params);
MassCurve TracePeriodDecayCurve(const BinaryParameters& params);

} // namespace stepping
