#include "physics/mass_solution.h"

#include "physics/constraints.h"
#include "physics/floating_point_fault.h"
#include "physics/locus_crossings.h"
#include "physics/locus_forms.h"
#include "physics/mass_inputs.h"
#include "physics/locus_tracer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace {

// The grid on which a locus without a known form is traced to find where
// another crosses it; Newton's method then solves each crossing exactly, so a
// coarse grid will do (crossings closer than a cell are still looked for
// where the second residual turns back along the first locus).
constexpr int kSearchSamples = 12;
// A pair whose sigma of the pulsar mass, worked out at the guesses of its
// crossings, is more than this times the best sigma solved so far cannot
// win: the guesses lie close enough to the crossings for the sigma there to
// be off by far less.
constexpr long double kGuessedSigmaMargin = 2;
// Guesses closer than this (solar masses) give about the same sigma.
constexpr long double kSameGuess = 0.01L;

// The effects as tests of general relativity at the masses; the two that
// give the masses agree with them by construction, with a ratio of 1 and no
// sigma.
std::vector<EffectTest> testsAt(const MassSpread& spread, const std::vector<MeasuredConstraint>& loci,
                                const std::vector<MassInput>& inputs, const PredictionContext& context,
                                std::initializer_list<const Constraint*> givingMasses)
{
    std::vector<EffectTest> tests;
    tests.reserve(loci.size());
    for (std::size_t k = 0; k < loci.size(); ++k) {
        const Constraint& c = *loci[k].constraint;
        const bool used = std::find(givingMasses.begin(), givingMasses.end(), &c) != givingMasses.end();
        const PredictedEffect predicted = PredictEffect(c, loci, spread, inputs, context);
        EffectTest test{c.key, Estimate{loci[k].measurement.value, loci[k].measurement.sigma}, predicted.predicted,
                        std::nullopt, used};
        if (predicted.ratio && std::isfinite(predicted.ratio->value))
            test.ratio = Estimate{predicted.ratio->value, used ? 0 : predicted.ratio->sigma};
        tests.push_back(std::move(test));
    }
    return tests;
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
    // The gradients (in double) of the two predictions that cross there, in
    // the order the pair was given: those the spread was worked out from.
    std::array<std::array<long double, 2>, 2> crossingGradients{};
};

Solved solvedAt(const MassSpread& spread, const std::vector<MassInput>& inputs,
                const std::vector<MeasuredConstraint>& loci, const PredictionContext& context,
                std::initializer_list<const Constraint*> givingMasses)
{
    Solved s;
    s.tests = testsAt(spread, loci, inputs, context, givingMasses);
    for (std::size_t k = 0; k < spread.slopes.size() && k < 2; ++k)
        s.crossingGradients[k] = {spread.slopes[k].masses[0], spread.slopes[k].masses[1]};
    const MassCovariance cov = CovarianceOf(spread, inputs);
    const MassPoint m = spread.masses;
    const long double totalVariance = cov.pulsarVariance + cov.companionVariance + 2 * cov.covariance;
    s.masses = {{m.m1, std::sqrt(std::max(cov.pulsarVariance, 0.0L))},
                {m.m2, std::sqrt(std::max(cov.companionVariance, 0.0L))},
                {m.m1 + m.m2, std::sqrt(std::max(totalVariance, 0.0L))},
                cov.covariance,
                chiSquareOf(s.tests),
                true};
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

// General relativity's advance depends on the total mass alone, so a system
// that measures no second effect still has its total mass: M goes as the
// advance to the power 3/2, and so its relative sigma is 3/2 of the
// advance's (the orbit's own sigmas are smaller by orders of magnitude).
void addAdvanceTotalMass(MassSolution& s, const PredictionContext& context, const std::vector<MeasuredConstraint>& loci)
{
    for (const MeasuredConstraint& mc : loci) {
        if (mc.constraint->id != ConstraintId::PeriastronAdvance)
            continue;
        const long double total = TotalMassFromAdvance(context.orbit, mc.measurement.value);
        if (std::isfinite(total))
            s.advanceTotalMass = Estimate{total, 1.5L * total * mc.measurement.sigma / mc.measurement.value};
    }
}

void addMassFunctionNote(MassSolution& s, const PredictionContext& context)
{
    if (!s.masses || !(context.orbit.projectedAxisSeconds > 0))
        return;
    const long double implied = EdgeOnMassFunctionMsun(context.orbit, s.masses->pulsarMass.value, s.masses->companionMass.value);
    if (implied < MassFunctionMsun(context.orbit))
        s.notes.push_back("The masses lie where sin i would exceed 1 (below the mass function's limit).");
}

MassSolution solveStated(const BinarySystem& system, const PredictionContext& context, const std::vector<MeasuredConstraint>& loci,
                         MassSolution s)
{
    const Measurement total = *system[ParameterId::TotalMass], companion = *system[ParameterId::CompanionMass];
    const MassPoint m{total.value - companion.value, companion.value};
    s.pair = {"MTOT", "M2"};
    const Constraint* statedCompanion = &ConstraintOf(ConstraintId::ShapiroRange);
    // The masses move with MTOT and M2 alone: m_P = MTOT - M2, m_C = M2.
    std::vector<MassInput> inputs = MassInputsOf(system, loci);
    MassSpread spread{m, std::vector<std::array<long double, 2>>(inputs.size(), {0, 0}), {}};
    for (std::size_t k = 0; k < loci.size(); ++k)
        if (loci[k].constraint == statedCompanion)
            for (std::size_t j = 0; j < inputs.size(); ++j)
                if (inputs[j].effectPerUnit[k] != 0)
                    spread.massPerUnit[j] = {-1, 1};
    if (total.IsMeasured()) {
        inputs.push_back({total.sigma, {}, std::vector<long double>(loci.size(), 0)});
        spread.massPerUnit.push_back({1, 0});
    }
    Solved solved = solvedAt(spread, inputs, loci, context, {statedCompanion});
    s.masses = solved.masses;
    // The effects the stated masses predict, beside those measured.
    for (const Constraint& c : Constraints) {
        const bool measured = std::any_of(loci.begin(), loci.end(), [&](const auto& mc) { return mc.constraint == &c; });
        const bool needsAxis = std::find(c.needs.begin(), c.needs.end(), ParameterId::ProjectedSemiMajorAxis) != c.needs.end();
        if (c.kind == ConstraintKind::Locus && c.id != ConstraintId::MassRatio && &c != statedCompanion && !measured &&
            (!needsAxis || context.orbit.projectedAxisSeconds > 0) &&
            !(c.beyondFirstOrder && context.order == RelationOrder::First))
            solved.tests.push_back(
                {c.key, std::nullopt, PredictEffect(c, loci, spread, inputs, context).predicted, std::nullopt, false});
    }
    s.tests = std::move(solved.tests);
    s.notes.push_back("The DDGR model states the masses: m_P = MTOT - M2, m_C = M2.");
    if (total.IsMeasured() && companion.IsMeasured())
        s.notes.push_back("The sigma of m_P treats MTOT and M2 as independent: the file does not give the fit's "
                          "covariance of the two.");
    addMassFunctionNote(s, context);
    return s;
}

MassSolution solve(const BinarySystem& system, const MassSolutionOptions& options, const KinematicCorrection& kinematic)
{
    MassSolution s;
    s.kinematic = kinematic;
    s.relations = options.relations;
    const std::optional<PredictionContext> context = PredictionContextOf(system, options.relations);
    if (!context) {
        s.error = "The orbit is not usable: PB must be a positive number and the eccentricity below 1.";
        s.failure = SolutionFailure{SolutionFailure::Kind::UnusableOrbit};
        return s;
    }
    std::vector<MeasuredConstraint> loci;
    for (const MeasuredConstraint& mc : MeasuredEffects(system, {options.massRatio, s.kinematic.subtracted, options.relations})) {
        if (mc.constraint->kind != ConstraintKind::Locus || !std::isfinite(mc.measurement.value) ||
            !std::isfinite(mc.measurement.sigma))
            continue;
        if (mc.constraint->id == ConstraintId::OrbitalPeriodDecay && s.kinematic.subtracted)
            s.periodDecayCorrected = true;
        loci.push_back(mc);
    }
    if (context->order != RelationOrder::First && !context->spin)
        s.notes.push_back("The file gives no spin (F0 or P0): the periastron advance has its second-order term "
                          "without the pulsar's spin-orbit part.");
    if (SameKey(system.binaryModel, "DDGR") && system[ParameterId::TotalMass] && system[ParameterId::CompanionMass])
        return solveStated(system, *context, loci, std::move(s));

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
        pairs.reserve(loci.size() * (loci.size() - 1) / 2);
        for (std::size_t i = 0; i < loci.size(); ++i)
            for (std::size_t j = i + 1; j < loci.size(); ++j)
                if (!loci[i].constraint->pairsOnlyOnRequest && !loci[j].constraint->pairsOnlyOnRequest)
                    pairs.push_back({&loci[i], &loci[j]});
    }
    if (pairs.empty()) {
        // Only an effect paired on request (the decay) and one other.
        const auto decay = std::find_if(loci.begin(), loci.end(), [](const MeasuredConstraint& mc) {
            return mc.constraint->pairsOnlyOnRequest;
        });
        if (loci.size() == 2 && decay != loci.end()) {
            const std::string asked = decay->constraint->key;
            const std::string other = loci[decay == loci.begin() ? 1 : 0].constraint->key;
            s.error = "Only " + asked + " and " + other + " are measured: " + asked + " joins a pair only when it is "
                      "asked for (--masses-from " + asked + "," + other + "), since the observed decay also holds "
                      "kinematic contributions.";
            s.failure = SolutionFailure{SolutionFailure::Kind::DecayPairsOnlyOnRequest, {asked, other}};
        } else {
            s.error = "Fewer than two measured post-Keplerian effects: the masses cannot be found.";
            s.failure = SolutionFailure{SolutionFailure::Kind::TooFewEffects};
        }
        addAdvanceTotalMass(s, *context, loci);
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
    candidates.reserve(pairs.size());
    const std::vector<MassInput> inputs = MassInputsOf(system, loci);
    auto indexOf = [&](const MeasuredConstraint* mc) { return static_cast<std::size_t>(mc - loci.data()); };
    std::vector<std::optional<std::vector<LocusBranch>>> traced(loci.size());
    auto tracedLocus = [&](const MeasuredConstraint* mc) -> const std::vector<LocusBranch>& {
        std::optional<std::vector<LocusBranch>>& locus = traced[indexOf(mc)];
        if (!locus)
            locus = TraceLocus(*mc->constraint, *context, mc->measurement.value, options.searchRange, kSearchSamples,
                               LocusPrecision::Guess);
        return *locus;
    };
    // The loci's forms give the guesses without a grid; a locus without a
    // known form is traced.
    LocusForms forms(*context, options.searchRange);
    // The sigmas at the guesses, which only rank the pairs, take the loci's
    // forms' gradients where the forms are power laws, and differences of
    // the predictions elsewhere, kept for Newton's first step from there.
    PredictionGradients gradients(*context);
    const auto gradientAt = [&](const MeasuredConstraint& c, MassPoint guess) {
        if (const auto g = forms.gradientOnLocus(c, guess))
            return *g;
        return gradients.at(*c.constraint, static_cast<double>(guess.m1), static_cast<double>(guess.m2));
    };
    std::vector<MassPoint> ranked;
    for (const auto& [a, b] : pairs) {
        std::optional<std::vector<MassPoint>> guesses = forms.guesses(*a, *b);
        if (!guesses)
            guesses = PairGuesses(*a, tracedLocus(a), *b, tracedLocus(b), *context);
        Candidate c{a, b, std::move(*guesses), std::numeric_limits<long double>::quiet_NaN()};
        if (c.guesses.empty())
            continue;
        // Guesses of one crossing from both loci lie close together: the
        // sigma is worked out once for them.
        ranked.clear();
        for (const MassPoint& guess : c.guesses) {
            if (std::any_of(ranked.begin(), ranked.end(), [&](const MassPoint& r) {
                    return std::fabs(r.m1 - guess.m1) < kSameGuess && std::fabs(r.m2 - guess.m2) < kSameGuess;
                }))
                continue;
            ranked.push_back(guess);
            const long double sigma =
                GuessedPulsarSigma(inputs, indexOf(a), indexOf(b), gradientAt(*a, guess), gradientAt(*b, guess));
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
        const std::vector<MassPoint> crossings = SolveCrossings(*a, *b, *context, candidate.guesses, &gradients);
        if (crossings.empty())
            continue;
        std::vector<MassSpread> spreads;
        spreads.reserve(crossings.size());
        for (const MassPoint& m : crossings)
            spreads.push_back(CrossingSpread(loci, indexOf(a), indexOf(b), inputs, *context, m));
        // The tests are worked out only where they choose between crossings,
        // or for the pair that wins.
        const long double pulsarSigma = std::sqrt(CovarianceOf(spreads.front(), inputs).pulsarVariance);
        if (crossings.size() == 1 && best && !(pulsarSigma < best->masses.pulsarMass.sigma))
            continue;
        std::vector<Solved> found;
        found.reserve(spreads.size());
        for (const MassSpread& spread : spreads)
            found.push_back(solvedAt(spread, inputs, loci, *context, {a->constraint, b->constraint}));
        std::stable_sort(found.begin(), found.end(),
                         [](const Solved& x, const Solved& y) { return x.masses.chiSquare < y.masses.chiSquare; });
        if (!best || found.front().masses.pulsarMass.sigma < best->masses.pulsarMass.sigma) {
            best = std::move(found.front());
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
        *bestPair[0], *bestPair[1], *context, {best->masses.pulsarMass.value, best->masses.companionMass.value},
        best->crossingGradients[0], best->crossingGradients[1]);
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
    addMassFunctionNote(s, *context);
    return s;
}

// The distance at which the intrinsic decay would equal general
// relativity's, where PBDOT is a test and not one of the pair.
void addKinematicDistance(MassSolution& s, const BinarySystem& system, const GalaxyModel& model)
{
    const auto test = std::find_if(s.tests.begin(), s.tests.end(),
                                   [](const EffectTest& t) { return t.key == "PBDOT" && t.measured; });
    const Astrometry& a = system.astrometry;
    if (!s.masses || test == s.tests.end() || test->usedForMasses || !a.position || !a.properMotion)
        return;
    std::string why;
    const KinematicDistances found = KinematicDistanceRoots(system, model, test->predicted, why, s.kinematic.direction);
    s.kinematic.kinematicDistances = found.roots;
    if (!found.roots.empty())
        s.kinematic.kinematicDistance = found.roots.front();
    for (const std::size_t k : found.spannedBySigma)
        s.kinematic.notes.push_back("The kinematic distance has another root at " + format(found.roots[k + 1].value) +
                                    " kpc beside " + format(found.roots[k].value) +
                                    " kpc: within 1 sigma of the decays the intrinsic decay matches general "
                                    "relativity's anywhere between them.");
    if (found.roots.size() > 1 && found.spannedBySigma.empty())
        s.kinematic.notes.push_back("The kinematic distance has " + std::to_string(found.roots.size()) +
                                    " roots up to 30 kpc; the nearest is given first.");
    if (!s.kinematic.kinematicDistance && !why.empty())
        s.kinematic.notes.push_back(why + ".");
    else if (s.kinematic.kinematicDistance && s.kinematic.kinematicDistance->value > 25)
        s.kinematic.notes.push_back("The kinematic distance lies beyond the Galaxy's disc: it is not physical.");
    else if (s.kinematic.kinematicDistance && s.kinematic.kinematicDistance->sigma > s.kinematic.kinematicDistance->value)
        s.kinematic.notes.push_back("The kinematic distance is less than its uncertainty: the decay does not fix it.");
}

} // namespace

KinematicCorrection DecayTermsOf(const BinarySystem& system, const MassSolutionOptions& options)
{
    KinematicCorrection k = KinematicCorrectionOf(system, options.kinematic, options.pbdotCorrection);
    if (options.relations.order == RelationOrder::First || !(options.kinematic.enabled || k.given))
        return k;
    const std::optional<PulsarSpin> spin = SpinOf(system, options.relations.momentOfInertia);
    const std::optional<Orbit> orbit = OrbitOf(system);
    const auto& advance = system[ParameterId::PeriastronAdvance];
    const auto& f1 = system[ParameterId::SpinFrequencyDerivative];
    if (!spin || !orbit || !f1 || f1->value == 0 || !system[ParameterId::OrbitalPeriodDecay])
        return k;
    const long double total = advance ? TotalMassFromAdvance(*orbit, advance->value) : NAN;
    if (!(total > 0) || !std::isfinite(total)) {
        k.notes.push_back("Without a periastron advance the spin-down mass loss is not subtracted from PBDOT.");
        return k;
    }
    const long double value = higher_order::SpinDownMassLossDecay(*orbit, *spin, total, 0.0L);
    // The moment of inertia is taken as exact; F0 (or P0) and F1 give the sigma.
    const auto& f0 = system[ParameterId::SpinFrequency];
    const long double f0Relative = f0 ? f0->sigma / f0->value : 0;
    const long double relative = std::hypot(f0Relative, f1->sigma / f1->value);
    k.massLoss = Estimate{value, std::fabs(value * relative)};
    const Measurement before = k.subtracted.value_or(Measurement{0, 0});
    k.subtracted = Measurement{before.value + value, std::hypot(before.sigma, k.massLoss->sigma)};
    if (k.terms) {
        if (!k.given)
            k.terms->total = {k.subtracted->value, k.subtracted->sigma};
        k.terms->intrinsic = {k.terms->observed.value - k.subtracted->value,
                              std::hypot(k.terms->observed.sigma, k.subtracted->sigma)};
    } else {
        k.notes.push_back("The pulsar's spin-down mass loss is subtracted from PBDOT.");
    }
    return k;
}

EffectCorrections CorrectionsOf(const BinarySystem& system, const MassSolutionOptions& options)
{
    return CorrectionsOf(options, DecayTermsOf(system, options));
}

EffectCorrections CorrectionsOf(const MassSolutionOptions& options, const KinematicCorrection& kinematic)
{
    return {options.massRatio, kinematic.subtracted, options.relations};
}

MassSolution SolveMasses(const BinarySystem& system, const MassSolutionOptions& options)
{
    return SolveMasses(system, options, DecayTermsOf(system, options));
}

MassSolution SolveMasses(const BinarySystem& system, const MassSolutionOptions& options,
                         const KinematicCorrection& kinematic)
{
    if (options.solveCount)
        ++*options.solveCount;
    MassSolution s = solve(system, options, kinematic);
    addKinematicDistance(s, system, options.kinematic.model);
    s.notes.insert(s.notes.end(), s.kinematic.notes.begin(), s.kinematic.notes.end());
    ClearFloatingPointFlags();
    return s;
}
