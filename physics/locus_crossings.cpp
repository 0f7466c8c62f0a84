#include "physics/locus_crossings.h"

#include "physics/difference_quotient.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kMaxNewtonSteps = 60;
// Newton stops once a step moves the masses by less than this, relative.
constexpr long double kStepTolerance = 1e-17L;
// Residuals this small (relative) are rounding: Newton's method has no more to do.
constexpr long double kRounding = 4 * std::numeric_limits<long double>::epsilon();
// A converged crossing satisfies both relations to this, relative.
constexpr long double kResidualTolerance = 1e-12L;
// Crossings closer than this (solar masses) are one crossing found twice.
constexpr long double kSameCrossing = 1e-9L;
// A crossing that moves under a 1-sigma change by more than this many times
// its first-order move (and more than kSameCrossing) went to another branch:
// the one it came from stopped crossing.
constexpr long double kFarJump = 4;
// Halvings of a Newton step before it counts as stuck.
constexpr int kMaxHalvings = 60;
// Bisections of a stretch of a locus between a defined residual and an
// undefined one, and then of the change of sign found in it: 2^-30 of a
// coarse cell, far closer than Newton's method needs.
constexpr int kBoundaryBisections = 30;

// The residual scaled to the measured value, so that both rows of the
// Newton system have comparable size.
long double relativeResidual(const Constraint& c, long double value, const PredictionContext& context, MassPoint m)
{
    const long double predicted = c.predict(context, m.m1, m.m2);
    return value != 0 ? predicted / value - 1 : predicted;
}

} // namespace

std::array<long double, 2> PredictionGradient(const Constraint& constraint, const PredictionContext& context, MassPoint at)
{
    const auto g = GradientOf(constraint.predictInDouble, context, static_cast<double>(at.m1), static_cast<double>(at.m2));
    return {g[0], g[1]};
}

std::optional<MassPoint> SolveCrossing(const Constraint& a, long double valueA, const Constraint& b,
                                       long double valueB, const PredictionContext& context, MassPoint guess,
                                       PredictionGradients* gradients)
{
    const auto gradientOf = [&](const Constraint& c, MassPoint at) -> std::array<long double, 2> {
        if (!gradients)
            return PredictionGradient(c, context, at);
        const auto g = gradients->at(c, static_cast<double>(at.m1), static_cast<double>(at.m2));
        return {g[0], g[1]};
    };
    const long double sa = valueA != 0 ? 1 / valueA : 1, sb = valueB != 0 ? 1 / valueB : 1;
    MassPoint m = guess;
    long double ra = relativeResidual(a, valueA, context, m), rb = relativeResidual(b, valueB, context, m);
    if (!std::isfinite(ra) || !std::isfinite(rb))
        return std::nullopt;
    long double j00 = 0, j01 = 0, j10 = 0, j11 = 0, det = 0;
    bool renew = true;
    for (int step = 0; step < kMaxNewtonSteps && std::max(std::fabs(ra), std::fabs(rb)) > kRounding; ++step) {
        // The Jacobian costs four times a residual: it is renewed every
        // third step only (a chord method in between), and after a step had
        // to be shortened.
        const bool fresh = renew || step % 3 == 0;
        if (fresh) {
            const auto ga = gradientOf(a, m), gb = gradientOf(b, m);
            j00 = ga[0] * sa, j01 = ga[1] * sa, j10 = gb[0] * sb, j11 = gb[1] * sb;
            det = j00 * j11 - j01 * j10;
            if (!std::isfinite(det) || det == 0)
                return std::nullopt;
            renew = false;
        }
        const long double dP = (j11 * ra - j01 * rb) / det, dC = (j00 * rb - j10 * ra) / det;
        if (!std::isfinite(dP) || !std::isfinite(dC))
            return std::nullopt;
        if (std::fabs(dP) <= kStepTolerance * (1 + std::fabs(m.m1)) &&
            std::fabs(dC) <= kStepTolerance * (1 + std::fabs(m.m2)))
            break; // converged as far as a step can tell
        // The step is halved until both residuals are defined and the larger
        // falls: near sin i = 1 a full step can land where s > 1. A chord
        // step that falls short is not halved: the Jacobian is renewed; nor
        // is a step from residuals already within the tolerance.
        const long double size = std::max(std::fabs(ra), std::fabs(rb));
        const int halvings = fresh && size > kResidualTolerance ? kMaxHalvings : 0;
        long double lambda = 1;
        bool taken = false;
        for (int halving = 0; halving <= halvings; ++halving, lambda /= 2) {
            const MassPoint trial{m.m1 - lambda * dP, m.m2 - lambda * dC};
            const long double ta = relativeResidual(a, valueA, context, trial);
            const long double tb = relativeResidual(b, valueB, context, trial);
            if (std::isfinite(ta) && std::isfinite(tb) && std::max(std::fabs(ta), std::fabs(tb)) < size) {
                m = trial, ra = ta, rb = tb;
                taken = true;
                break;
            }
        }
        if (!taken) {
            if (fresh)
                break; // no step along Newton's direction improves: converged, or stuck
            renew = true;
            continue;
        }
        renew = lambda < 1;
    }
    if (!(std::fabs(ra) <= kResidualTolerance && std::fabs(rb) <= kResidualTolerance))
        return std::nullopt;
    return m;
}

bool CrossingHoldsWithinSigma(const MeasuredConstraint& a, const MeasuredConstraint& b, const PredictionContext& context,
                              MassPoint m)
{
    return CrossingHoldsWithinSigma(a, b, context, m, PredictionGradient(*a.constraint, context, m),
                                    PredictionGradient(*b.constraint, context, m));
}

bool CrossingHoldsWithinSigma(const MeasuredConstraint& a, const MeasuredConstraint& b, const PredictionContext& context,
                              MassPoint m, const std::array<long double, 2>& ga, const std::array<long double, 2>& gb)
{
    const long double det = ga[0] * gb[1] - ga[1] * gb[0];
    for (int signs = 0; signs < 4; ++signs) {
        const long double da = (signs & 1 ? 1 : -1) * a.measurement.sigma;
        const long double db = (signs & 2 ? 1 : -1) * b.measurement.sigma;
        // The first-order move, J^-1 (da, db): where Newton's method starts.
        const long double linearP = (gb[1] * da - ga[1] * db) / det, linearC = (ga[0] * db - gb[0] * da) / det;
        const MassPoint start{m.m1 + linearP, m.m2 + linearC};
        auto moved = SolveCrossing(*a.constraint, a.measurement.value + da, *b.constraint, b.measurement.value + db,
                                   context, start);
        if (!moved) // the first-order point may lie beyond a prediction's domain
            moved = SolveCrossing(*a.constraint, a.measurement.value + da, *b.constraint, b.measurement.value + db,
                                  context, m);
        if (!moved)
            return false;
        const long double far = kFarJump * std::hypot(linearP, linearC) + kSameCrossing;
        if (!(std::hypot(moved->m1 - m.m1, moved->m2 - m.m2) <= far))
            return false;
    }
    return true;
}

namespace {

MassPoint between(MassPoint p, MassPoint q, long double t)
{
    return {p.m1 + t * (q.m1 - p.m1), p.m2 + t * (q.m2 - p.m2)};
}

// From p, where the residual f is finite, towards q, where it is not: the
// change of sign of f before it stops being defined, bisected; empty when f
// keeps its sign up to there.
template <class Residual>
std::optional<MassPoint> signChangeBeforeUndefined(Residual f, MassPoint p, double fp, MassPoint q)
{
    // The last point with a finite residual.
    long double defined = 0, undefined = 1;
    double fDefined = fp;
    for (int k = 0; k < kBoundaryBisections; ++k) {
        const long double t = (defined + undefined) / 2;
        const double ft = f(between(p, q, t));
        if (std::isfinite(ft))
            defined = t, fDefined = ft;
        else
            undefined = t;
    }
    if ((fDefined < 0) == (fp < 0))
        return std::nullopt;
    long double same = 0, other = defined;
    for (int k = 0; k < kBoundaryBisections; ++k) {
        const long double t = (same + other) / 2;
        const double ft = f(between(p, q, t));
        ((std::isfinite(ft) && (ft < 0) == (fp < 0)) ? same : other) = t;
    }
    return between(p, q, same);
}

// Where Newton's method starts looking for crossings of b's locus with a's,
// a's branches inside the searched range given: at each change of sign of
// b's residual along a's branches (interpolated between the points, or
// bisected where the residual stops being defined between them), and around
// each point where the residual comes near zero and turns back (two
// crossings close together). Sampled in double precision: only guesses.
std::vector<MassPoint> crossingGuesses(const MeasuredConstraint& a, const std::vector<LocusBranch>& locusOfA,
                                       const MeasuredConstraint& b, const PredictionContext& context)
{
    std::vector<MassPoint> guesses;
    auto residualOf = [&](const MeasuredConstraint& c) {
        return [&context, predict = c.constraint->predictInDouble, value = static_cast<double>(c.measurement.value)](
                   MassPoint m) { return predict(context, static_cast<double>(m.m1), static_cast<double>(m.m2)) - value; };
    };
    const auto residualA = residualOf(a), residualB = residualOf(b);
    // An interpolated guess may fall where a prediction is not defined (a
    // chord of a curved locus beside sin i = 1): it is drawn back towards
    // the point of the locus it came from until both are.
    auto defined = [&](MassPoint guess, MassPoint from) {
        for (int k = 0; k < kBoundaryBisections; ++k) {
            if (std::isfinite(residualA(guess)) && std::isfinite(residualB(guess)))
                return guess;
            guess = between(from, guess, 0.5L);
        }
        return from;
    };
    for (const LocusBranch& branch : locusOfA) {
        const std::vector<MassPoint>& p = branch.points;
        std::vector<double> r(p.size());
        for (std::size_t k = 0; k < p.size(); ++k)
            r[k] = residualB(p[k]);
        for (std::size_t k = 1; k < p.size(); ++k) {
            const bool finite = std::isfinite(r[k - 1]) && std::isfinite(r[k]);
            if (finite && (r[k - 1] < 0) != (r[k] < 0)) {
                const double t = r[k - 1] / (r[k - 1] - r[k]);
                guesses.push_back(defined(between(p[k - 1], p[k], t), t < 0.5 ? p[k - 1] : p[k]));
            }
            // b's prediction stops being defined between the points (sin i
            // passes 1): a crossing may lie just before it.
            if ((std::isnan(r[k - 1]) && std::isfinite(r[k])) || (std::isfinite(r[k - 1]) && std::isnan(r[k]))) {
                const bool fromFirst = std::isfinite(r[k - 1]);
                const auto found = fromFirst ? signChangeBeforeUndefined(residualB, p[k - 1], r[k - 1], p[k])
                                             : signChangeBeforeUndefined(residualB, p[k], r[k], p[k - 1]);
                if (found)
                    guesses.push_back(defined(*found, fromFirst ? p[k - 1] : p[k]));
            }
            // b's residual comes close to zero and turns back without changing
            // sign: the loci may cross twice between two points, or touch.
            if (k + 1 < p.size() && finite && std::isfinite(r[k + 1]) && (r[k - 1] < 0) == (r[k] < 0) &&
                (r[k] < 0) == (r[k + 1] < 0) && std::fabs(r[k]) < std::fabs(r[k - 1]) &&
                std::fabs(r[k]) <= std::fabs(r[k + 1])) // <=: a symmetric pair of points ties
                guesses.insert(guesses.end(), {p[k - 1], p[k], p[k + 1]});
        }
    }
    return guesses;
}

// The pair in one order whichever way it is given: by the constraints' rows.
bool inTableOrder(const MeasuredConstraint& a, const MeasuredConstraint& b)
{
    return a.constraint->id <= b.constraint->id;
}

} // namespace

std::vector<MassPoint> PairGuesses(const MeasuredConstraint& a, const std::vector<LocusBranch>& locusOfA,
                                   const MeasuredConstraint& b, const std::vector<LocusBranch>& locusOfB,
                                   const PredictionContext& context)
{
    if (!inTableOrder(a, b))
        return PairGuesses(b, locusOfB, a, locusOfA, context);
    std::vector<MassPoint> guesses = crossingGuesses(a, locusOfA, b, context);
    const std::vector<MassPoint> alongB = crossingGuesses(b, locusOfB, a, context);
    guesses.insert(guesses.end(), alongB.begin(), alongB.end());
    return guesses;
}

std::vector<MassPoint> SolveCrossings(const MeasuredConstraint& a, const MeasuredConstraint& b, const PredictionContext& context,
                                      const std::vector<MassPoint>& guesses, PredictionGradients* gradients)
{
    if (!inTableOrder(a, b))
        return SolveCrossings(b, a, context, guesses, gradients);
    std::vector<MassPoint> crossings;
    for (const MassPoint& guess : guesses) {
        const auto found = SolveCrossing(*a.constraint, a.measurement.value, *b.constraint, b.measurement.value,
                                         context, guess, gradients);
        if (!found || !(found->m1 > 0 && found->m2 > 0))
            continue;
        const bool known = std::any_of(crossings.begin(), crossings.end(), [&](const MassPoint& c) {
            return std::fabs(c.m1 - found->m1) <= kSameCrossing && std::fabs(c.m2 - found->m2) <= kSameCrossing;
        });
        if (!known)
            crossings.push_back(*found);
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const MassPoint& x, const MassPoint& y) { return x.m1 < y.m1 || (x.m1 == y.m1 && x.m2 < y.m2); });
    return crossings;
}
