#include "physics/classic/mass_solvers.h"

#include "physics/classic/relations.h"

#include <algorithm>

namespace {

// The smallest index k in [1, last] for which passes(k) holds, given that it
// fails below that index and holds from it on; last if it never holds.
// Gallops from the guess in strides of 1, 2, 4, ... and then bisects, so a
// good guess costs two evaluations and any guess at most about 4 log2(last).
template <class Passes>
std::int64_t firstPassingIndex(std::int64_t guess, std::int64_t last, Passes passes)
{
    guess = std::clamp<std::int64_t>(guess, 1, last);
    std::int64_t failing = 0; // below the answer (index 0 is never tested)
    std::int64_t passing = guess;
    std::int64_t stride = 1;
    if (passes(guess)) {
        while (passing > 1) {
            const std::int64_t probe = std::max<std::int64_t>(1, passing - stride);
            if (!passes(probe)) {
                failing = probe;
                break;
            }
            passing = probe;
            stride *= 2;
        }
    } else {
        failing = guess;
        for (;;) {
            if (failing == last)
                return last;
            const std::int64_t probe = std::min(last, failing + stride);
            if (passes(probe)) {
                passing = probe;
                break;
            }
            failing = probe;
            stride *= 2;
        }
    }
    while (passing - failing > 1) {
        const std::int64_t middle = failing + (passing - failing) / 2;
        if (passes(middle))
            passing = middle;
        else
            failing = middle;
    }
    return passing;
}

} // namespace

CompanionMassSolver::CompanionMassSolver(Relation relation, long double threshold, bool strict,
                                         long double start)
    : relation_(relation)
    , threshold_(threshold)
    , strict_(strict)
    , steps_(start, constants::SearchStep, SearchMassLimit)
{
}

SearchResult CompanionMassSolver::solve(long double m1, std::int64_t expectedSteps) const
{
    const std::int64_t k = firstPassingIndex(expectedSteps, steps_.lastIndex(), [&](std::int64_t i) {
        const long double difference = relation_(m1, steps_.at(i)) - threshold_;
        return strict_ ? difference > 0 : difference >= 0;
    });
    return {steps_.at(k), k};
}

TimeDilationSolver::TimeDilationSolver(long double gammaMs, long double periodHours,
                                       long double eccentricity)
    : CompanionMassSolver(TimeDilationFunction, TimeDilationThreshold(gammaMs, periodHours, eccentricity),
                          true, constants::TimeDilationSearchStart)
{
}

PeriodDecaySolver::PeriodDecaySolver(long double target, long double periodHours, long double eccentricity)
    : CompanionMassSolver(PeriodDecayFunction, PeriodDecayThreshold(target, periodHours, eccentricity),
                          false, constants::PeriodDecaySearchStart)
{
}

long double SolveTimeDilationMass(long double m1, long double gammaMs, long double periodHours,
                                  long double eccentricity)
{
    return TimeDilationSolver(gammaMs, periodHours, eccentricity).solve(m1).m2;
}

long double SolvePeriodDecayMass(long double m1, long double target, long double periodHours,
                                 long double eccentricity)
{
    return PeriodDecaySolver(target, periodHours, eccentricity).solve(m1).m2;
}
