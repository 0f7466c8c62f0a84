#pragma once

#include "physics/classic/accumulated_steps.h"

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

// The companion mass m2 for a pulsar mass m1: the first accumulated search
// value m2 = start + 0.001, start + 0.002, ... at which a relation F(m1, m2)
// passes a threshold.
//
// The stepping search needs up to 10^9 evaluations per point. This one
// returns the very same m2, bit for bit: for a fixed m1, F grows strictly with
// m2 and one step moves it far more than rounding does, so the test fails up
// to one step index and holds from there on. That index is found by
// galloping from a guess and bisecting, and the m2 at an index comes from
// AccumulatedSteps. A tracer passes the index it expects (from the previous
// points), which makes a typical point cost two or three evaluations.
class CompanionMassSolver {
public:
    SearchResult solve(long double m1, std::int64_t expectedSteps = 1) const;

protected:
    using Relation = long double (*)(long double m1, long double m2);
    using RelationInDouble = double (*)(double m1, double m2);
    // strict: the test is F - threshold > 0; otherwise F - threshold >= 0.
    // inDouble: F in double precision, within RelationInDoubleError of it,
    // which decides every step whose F lies clearly to one side of the
    // threshold (in practice all of them) at a fraction of the cost.
    CompanionMassSolver(Relation relation, RelationInDouble inDouble, long double threshold, bool strict,
                        long double start);

private:
    Relation relation_;
    RelationInDouble inDouble_;
    long double threshold_;
    bool strict_;
    AccumulatedSteps steps_;
};

// The time-dilation locus: m2 = 0.001, 0.002, ... until
// TimeDilationFunction - g > 0. Throws FloatingPointFault for e = 0 (and T = 0).
class TimeDilationSolver : public CompanionMassSolver {
public:
    TimeDilationSolver(long double gammaMs, long double periodHours, long double eccentricity);
};

// The period-decay locus: m2 = 0.101, 0.102, ... until
// PeriodDecayFunction - t >= 0. The target is the entered decay less the
// galactic correction. Throws FloatingPointFault for T = 0.
class PeriodDecaySolver : public CompanionMassSolver {
public:
    PeriodDecaySolver(long double target, long double periodHours, long double eccentricity);
};

long double SolveTimeDilationMass(long double m1, long double gammaMs, long double periodHours,
                                  long double eccentricity);
long double SolvePeriodDecayMass(long double m1, long double target, long double periodHours,
                                 long double eccentricity);
