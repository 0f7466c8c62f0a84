#pragma once

#include "physics/accumulated_steps.h"

#include <cstdint>

// The result of a companion-mass search: the returned m2 and how many steps
// of 0.001 the stepping search takes to reach it.
struct SearchResult {
    long double m2 = 0;
    std::int64_t steps = 0;
};

// Searches reaching this mass stop there: the point lies far above the chart
// and only sets the off-chart end of a segment.
inline constexpr long double SearchMassLimit = 0x1p40L;

// The companion mass m2 for a pulsar mass m1 on the time-dilation locus: the
// first accumulated m2 = 0.001, 0.002, ... with TimeDilationFunction - g > 0.
//
// The stepping search needs up to 10^9 evaluations per point. This one
// returns the very same m2, bit for bit: for a fixed m1 the test is false up
// to one step index and true from there on, so that index is found by
// galloping from a guess and bisecting, and the m2 at an index comes from
// AccumulatedSteps. A tracer passes the index it expects (from the previous
// points), which makes a typical point cost two or three evaluations.
class TimeDilationSolver {
public:
    // Throws FloatingPointFault for e = 0 (and T = 0).
    TimeDilationSolver(long double gammaMs, long double periodHours, long double eccentricity);
    SearchResult solve(long double m1, std::int64_t expectedSteps = 1) const;

private:
    long double threshold_;
    AccumulatedSteps steps_;
};

// The same for the period-decay locus: the first accumulated m2 = 0.101,
// 0.102, ... with PeriodDecayFunction - t >= 0. The target is the entered
// decay less the galactic correction.
class PeriodDecaySolver {
public:
    // Throws FloatingPointFault for T = 0.
    PeriodDecaySolver(long double target, long double periodHours, long double eccentricity);
    SearchResult solve(long double m1, std::int64_t expectedSteps = 1) const;

private:
    long double threshold_;
    AccumulatedSteps steps_;
};

long double SolveTimeDilationMass(long double m1, long double gammaMs, long double periodHours,
                                  long double eccentricity);
long double SolvePeriodDecayMass(long double m1, long double target, long double periodHours,
                                 long double eccentricity);
