#include "physics/mass_solution.h"

#include "physics/constraints.h"
#include "physics/floating_point_fault.h"
#include "physics/locus_crossings.h"
#include "physics/locus_tracer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace {

// The grid on which the first locus of a pair is traced to find where the
// second crosses it; Newton's method then solves each crossing exactly, so a
// coarse grid will do (crossings closer than a cell are still looked for
// where the second residual turns back along the first locus).
constexpr int kSearchSamples = 12;
// A pair whose sigma of the pulsar mass, worked out at the guesses of its
// crossings, is more than this times the best sigma solved so far cannot
// win: the guesses lie close enough to the crossings for the sigma there to
// be off by far less.
constexpr long double kGuessedSigmaMargin = 2;

// The prediction at the masses, with the sigma their covariance gives it:
// sigma^2 = g Cov g^T, g the prediction's gradient.
Estimate predictionAt(const Constraint& c, const Orbit& orbit, MassPoint m, const MassCovariance& cov)
{
    const auto g = PredictionGradient(c.predict, orbit, m);
    const long double variance = g[0] * g[0] * cov.pulsarVariance + g[1] * g[1] * cov.companionVariance +
                                 2 * g[0] * g[1] * cov.covariance;
    return {c.predict(orbit, m.m1, m.m2), std::sqrt(std::max(variance, 0.0L))};
}

EffectTest testOf(const Constraint& c, const std::optional<Measurement>& measured, const Orbit& orbit, MassPoint m,
                  const MassCovariance& cov, bool usedForMasses)
{
    EffectTest test{c.key, std::nullopt, predictionAt(c, orbit, m, cov), std::nullopt, usedForMasses};
    if (measured) {
        test.measured = Estimate{measured->value, measured->sigma};
        const long double ratio = measured->value / test.predicted.value;
        const long double relative =
            std::hypot(measured->sigma / measured->value, test.predicted.sigma / test.predicted.value);
        if (std::isfinite(ratio))
            test.ratio = Estimate{ratio, std::fabs(ratio * relative)};
    }
    return test;
}

long double chiSquareOf(const std::vector<EffectTest>& tests)
{
    long double sum = 0;
    for (const EffectTest& t : tests)
        if (t.measured && !t.usedForMasses) {
            const long double z = (t.measured->value - t.predicted.value) / t.measured->sigma;
            sum += z * z;
        }
    return sum;
}

struct Solved {
    SolvedMasses masses;
    std::vector<EffectTest> tests;
};

Solved solvedAt(MassPoint m, const MassCovariance& cov, bool holds, const std::vector<MeasuredConstraint>& loci,
                const Orbit& orbit, const Constraint* a, const Constraint* b)
{
    Solved s;
    for (const MeasuredConstraint& mc : loci)
        s.tests.push_back(testOf(*mc.constraint, mc.measurement, orbit, m, cov, mc.constraint == a || mc.constraint == b));
    const long double totalVariance = cov.pulsarVariance + cov.companionVariance + 2 * cov.covariance;
    s.masses = {{m.m1, std::sqrt(std::max(cov.pulsarVariance, 0.0L))},
                {m.m2, std::sqrt(std::max(cov.companionVariance, 0.0L))},
                {m.m1 + m.m2, std::sqrt(std::max(totalVariance, 0.0L))},
                cov.covariance,
                chiSquareOf(s.tests),
                holds};
    return s;
}

std::string format(long double v)
{
    std::ostringstream out;
    out.precision(3);
    out << static_cast<double>(v);
    return out.str();
}

const MeasuredConstraint* withKey(const std::vector<MeasuredConstraint>& loci, const std::string& key)
{
    for (const MeasuredConstraint& mc : loci)
        if (key == mc.constraint->key)
            return &mc;
    return nullptr;
}

void addMassFunctionNote(MassSolution& s, const Orbit& orbit)
{
    if (!s.masses || !(orbit.projectedAxisSeconds > 0))
        return;
    const long double implied = EdgeOnMassFunctionMsun(orbit, s.masses->pulsarMass.value, s.masses->companionMass.value);
    if (implied < MassFunctionMsun(orbit))
        s.notes.push_back("The masses lie where sin i would exceed 1 (below the mass function's limit).");
}

MassSolution solveStated(const BinarySystem& system, const Orbit& orbit, const std::vector<MeasuredConstraint>& loci,
                         MassSolution s)
{
    const Measurement total = *system[ParameterId::TotalMass], companion = *system[ParameterId::CompanionMass];
    const MassPoint m{total.value - companion.value, companion.value};
    const long double v2 = companion.sigma * companion.sigma;
    const MassCovariance cov{total.sigma * total.sigma + v2, v2, -v2};
    s.pair = {"MTOT", "M2"};
    const Constraint* statedCompanion = &ConstraintOf(ConstraintId::ShapiroRange);
    Solved solved = solvedAt(m, cov, true, loci, orbit, statedCompanion, nullptr);
    s.masses = solved.masses;
    // The effects the stated masses predict, beside those measured.
    for (const Constraint& c : Constraints) {
        const bool measured = std::any_of(loci.begin(), loci.end(), [&](const auto& mc) { return mc.constraint == &c; });
        const bool needsAxis = std::find(c.needs.begin(), c.needs.end(), ParameterId::ProjectedSemiMajorAxis) != c.needs.end();
        if (c.kind == ConstraintKind::Locus && c.id != ConstraintId::MassRatio && &c != statedCompanion && !measured &&
            (!needsAxis || orbit.projectedAxisSeconds > 0))
            solved.tests.push_back(testOf(c, std::nullopt, orbit, m, cov, false));
    }
    s.tests = std::move(solved.tests);
    s.notes.push_back("The DDGR model states the masses: m_P = MTOT - M2, m_C = M2.");
    addMassFunctionNote(s, orbit);
    return s;
}

MassSolution solve(const BinarySystem& system, const MassSolutionOptions& options)
{
    MassSolution s;
    const std::optional<Orbit> orbit = OrbitOf(system);
    if (!orbit) {
        s.error = "The orbit is not usable: PB must be a positive number and the eccentricity below 1.";
        s.failure = SolutionFailure{SolutionFailure::Kind::UnusableOrbit};
        return s;
    }
    std::vector<MeasuredConstraint> loci;
    for (const MeasuredConstraint& mc : MeasuredEffects(system, {options.massRatio, options.pbdotCorrection})) {
        if (mc.constraint->kind != ConstraintKind::Locus || !std::isfinite(mc.measurement.value) ||
            !std::isfinite(mc.measurement.sigma))
            continue;
        if (mc.constraint->id == ConstraintId::OrbitalPeriodDecay && options.pbdotCorrection)
            s.periodDecayCorrected = true;
        loci.push_back(mc);
    }
    if (system.binaryModel == "DDGR" && system[ParameterId::TotalMass] && system[ParameterId::CompanionMass])
        return solveStated(system, *orbit, loci, std::move(s));

    std::vector<std::array<const MeasuredConstraint*, 2>> pairs;
    if (options.massesFrom) {
        const auto* a = withKey(loci, (*options.massesFrom)[0]);
        const auto* b = withKey(loci, (*options.massesFrom)[1]);
        if (!a || !b || a == b) {
            s.error = "The masses were asked from " + (*options.massesFrom)[0] + " and " + (*options.massesFrom)[1] +
                      ", which are not two measured effects of this system.";
            s.failure = SolutionFailure{SolutionFailure::Kind::PairNotMeasured, *options.massesFrom};
            return s;
        }
        pairs.push_back({a, b});
    } else {
        for (std::size_t i = 0; i < loci.size(); ++i)
            for (std::size_t j = i + 1; j < loci.size(); ++j)
                if (loci[i].constraint->id != ConstraintId::OrbitalPeriodDecay &&
                    loci[j].constraint->id != ConstraintId::OrbitalPeriodDecay)
                    pairs.push_back({&loci[i], &loci[j]});
    }
    if (pairs.empty()) {
        s.error = "Fewer than two measured post-Keplerian effects: the masses cannot be found.";
        s.failure = SolutionFailure{SolutionFailure::Kind::TooFewEffects};
        return s;
    }

    // Every pair's crossings are guessed from the coarse loci, and the pulsar
    // mass's sigma worked out at each guess. Newton's method then solves the
    // pairs from the most promising on, and stops at those whose guessed
    // sigma is too large to win.
    struct Candidate {
        const MeasuredConstraint* a;
        const MeasuredConstraint* b;
        std::vector<MassPoint> guesses;
        long double guessedSigma; // the smallest at the guesses; NaN where none is finite
    };
    std::vector<Candidate> candidates;
    std::vector<std::vector<LocusBranch>> traced(loci.size());
    std::vector<bool> isTraced(loci.size(), false);
    for (const auto& [a, b] : pairs) {
        const std::size_t ia = static_cast<std::size_t>(a - loci.data());
        if (!isTraced[ia]) {
            traced[ia] = TraceLocus(*a->constraint, *orbit, a->measurement.value, options.searchRange, kSearchSamples);
            isTraced[ia] = true;
        }
        Candidate c{a, b, CrossingGuesses(*b, traced[ia], *orbit), std::numeric_limits<long double>::quiet_NaN()};
        if (c.guesses.empty())
            continue;
        for (const MassPoint& guess : c.guesses) {
            const long double sigma = GuessedPulsarSigma(*a, *b, *orbit, guess);
            if (std::isfinite(sigma) && !(sigma >= c.guessedSigma))
                c.guessedSigma = sigma;
        }
        candidates.push_back(std::move(c));
    }
    // Pairs with no finite sigma guessed come last, and are always solved.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& x, const Candidate& y) {
        return x.guessedSigma < y.guessedSigma || (std::isfinite(x.guessedSigma) && !std::isfinite(y.guessedSigma));
    });

    std::optional<Solved> best;
    std::vector<Solved> bestAlternatives;
    const MeasuredConstraint* bestPair[2] = {nullptr, nullptr};
    for (const Candidate& candidate : candidates) {
        if (best && candidate.guessedSigma > kGuessedSigmaMargin * best->masses.pulsarMass.sigma)
            continue;
        const MeasuredConstraint *a = candidate.a, *b = candidate.b;
        const std::vector<LociCrossing> crossings = SolveCrossings(*a, *b, *orbit, candidate.guesses);
        if (crossings.empty())
            continue;
        // The tests are worked out only where they choose between crossings,
        // or for the pair that wins.
        const long double pulsarSigma = std::sqrt(crossings.front().covariance.pulsarVariance);
        if (crossings.size() == 1 && best && !(pulsarSigma < best->masses.pulsarMass.sigma))
            continue;
        std::vector<Solved> found;
        for (const LociCrossing& c : crossings)
            found.push_back(solvedAt(c.masses, c.covariance, true, loci, *orbit, a->constraint, b->constraint));
        std::stable_sort(found.begin(), found.end(),
                         [](const Solved& x, const Solved& y) { return x.masses.chiSquare < y.masses.chiSquare; });
        if (!best || found.front().masses.pulsarMass.sigma < best->masses.pulsarMass.sigma) {
            best = found.front();
            bestAlternatives.assign(found.begin() + 1, found.end());
            bestPair[0] = a, bestPair[1] = b;
        }
    }
    if (!best) {
        s.error = pairs.size() == 1 ? std::string("The loci of ") + pairs[0][0]->constraint->key + " and " +
                                          pairs[0][1]->constraint->key + " do not cross in the range searched."
                                    : "No two measured loci cross in the range searched.";
        s.failure = pairs.size() == 1 ? SolutionFailure{SolutionFailure::Kind::PairDoesNotCross,
                                                        {pairs[0][0]->constraint->key, pairs[0][1]->constraint->key}}
                                      : SolutionFailure{SolutionFailure::Kind::NoPairCrosses};
        return s;
    }
    best->masses.holdsWithinSigma = CrossingHoldsWithinSigma(
        *bestPair[0], *bestPair[1], *orbit, {best->masses.pulsarMass.value, best->masses.companionMass.value});
    const std::string keyA = bestPair[0]->constraint->key, keyB = bestPair[1]->constraint->key;
    s.pair = {keyA, keyB};
    s.masses = best->masses;
    s.tests = std::move(best->tests);
    for (const Solved& alternative : bestAlternatives)
        s.alternatives.push_back(alternative.masses);
    s.notes.push_back("The masses come from " + keyA + " and " + keyB + ".");
    if (!s.alternatives.empty())
        s.notes.push_back("The loci of " + keyA + " and " + keyB + " cross " + std::to_string(s.alternatives.size() + 1) +
                          " times; the crossing used agrees best with the other effects (chi-square " +
                          format(s.masses->chiSquare) + " against " + format(s.alternatives.front().chiSquare) + ").");
    if (!s.masses->holdsWithinSigma)
        s.notes.push_back("Within 1 sigma of the measured " + keyA + " and " + keyB +
                          " the loci stop crossing: the first-order uncertainties do not hold there.");
    const bool pbdotTested = std::any_of(s.tests.begin(), s.tests.end(),
                                         [](const EffectTest& t) { return t.key == "PBDOT" && !t.usedForMasses; });
    if (pbdotTested && !s.periodDecayCorrected)
        s.notes.push_back("PBDOT is compared as observed, with its kinematic contributions.");
    addMassFunctionNote(s, *orbit);
    return s;
}

} // namespace

MassSolution SolveMasses(const BinarySystem& system, const MassSolutionOptions& options)
{
    MassSolution s = solve(system, options);
    ClearFloatingPointFlags();
    return s;
}
