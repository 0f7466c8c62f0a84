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

CompanionMassSolver::CompanionMassSolver(Relation relation, RelationInDouble inDouble, long double threshold,
                                         bool strict, long double start)
    : relation_(relation)
    , inDouble_(inDouble)
    , threshold_(threshold)
    , strict_(strict)
    , steps_(start, constants::SearchStep, SearchMassLimit)
{
}

SearchResult CompanionMassSolver::solve(long double m1, std::int64_t expectedSteps) const
{
    // The search probes a few neighbours of the expected index, nearly always
    // inside one run of the steps.
    const AccumulatedSteps::Stretch near
        = steps_.stretchAt(std::clamp<std::int64_t>(expectedSteps, 1, steps_.lastIndex()));
    const auto m2At = [&](std::int64_t i) { return near.holds(i) ? near.at(i) : steps_.at(i); };
    // Every search mass lies in the double relation's domain; the pulsar mass
    // of a chart too. Outside it m1 is not even converted, which could raise
    // the overflow flag that the callers watch.
    const bool inDouble = InRelationInDoubleDomain(m1);
    const double m1InDouble = inDouble ? static_cast<double>(m1) : 0;
    const std::int64_t k = firstPassingIndex(expectedSteps, steps_.lastIndex(), [&](std::int64_t i) {
        const long double m2 = m2At(i);
        if (inDouble) {
            // F lies within the margin of this value: a threshold outside
            // that interval decides both the strict and the plain test.
            const long double f = inDouble_(m1InDouble, static_cast<double>(m2));
            const long double margin = f * RelationInDoubleError;
            if (threshold_ < f - margin)
                return true;
            if (threshold_ > f + margin)
                return false;
        }
        const long double difference = relation_(m1, m2) - threshold_;
        return strict_ ? difference > 0 : difference >= 0;
    });
    return {m2At(k), k};
}

TimeDilationSolver::TimeDilationSolver(long double gammaMs, long double periodHours,
                                       long double eccentricity)
    : CompanionMassSolver(TimeDilationFunction, TimeDilationFunctionInDouble,
                          TimeDilationThreshold(gammaMs, periodHours, eccentricity),
                          true, constants::TimeDilationSearchStart)
{
}

PeriodDecaySolver::PeriodDecaySolver(long double target, long double periodHours, long double eccentricity)
    : CompanionMassSolver(PeriodDecayFunction, PeriodDecayFunctionInDouble,
                          PeriodDecayThreshold(target, periodHours, eccentricity),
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
