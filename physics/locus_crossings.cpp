#include "physics/locus_crossings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxNewtonSteps = 60;
// Newton stops once a step moves the masses by less than this, relative.
constexpr long double kStepTolerance = 1e-17L;
// A converged crossing satisfies both relations to this, relative.
constexpr long double kResidualTolerance = 1e-12L;
// Crossings closer than this (solar masses) are one crossing found twice.
constexpr long double kSameCrossing = 1e-9L;
// A crossing that moves further than this under a 1-sigma change went to
// another branch: the one it came from stopped crossing.
constexpr long double kFarJump = 0.05L;

// The residual scaled to the measured value, so that both rows of the
// Newton system have comparable size.
long double relativeResidual(const Constraint& c, long double value, const Orbit& orbit, MassPoint m)
{
    const long double predicted = c.predict(orbit, m.m1, m.m2);
    return value != 0 ? predicted / value - 1 : predicted;
}

long double stepFor(long double mass) { return 1e-6L * std::max(std::fabs(mass), 1e-3L); }

} // namespace

std::array<long double, 2> PredictionGradient(Prediction prediction, const Orbit& orbit, MassPoint at)
{
    const long double hP = stepFor(at.m1), hC = stepFor(at.m2);
    const long double dP = (prediction(orbit, at.m1 + hP, at.m2) -
                            prediction(orbit, at.m1 - hP, at.m2)) / (2 * hP);
    const long double dC = (prediction(orbit, at.m1, at.m2 + hC) -
                            prediction(orbit, at.m1, at.m2 - hC)) / (2 * hC);
    return {dP, dC};
}

std::optional<MassPoint> SolveCrossing(const Constraint& a, long double valueA, const Constraint& b,
                                       long double valueB, const Orbit& orbit, MassPoint guess)
{
    const long double sa = valueA != 0 ? 1 / valueA : 1, sb = valueB != 0 ? 1 / valueB : 1;
    MassPoint m = guess;
    long double j00 = 0, j01 = 0, j10 = 0, j11 = 0, det = 0;
    for (int step = 0; step < kMaxNewtonSteps; ++step) {
        const long double ra = relativeResidual(a, valueA, orbit, m), rb = relativeResidual(b, valueB, orbit, m);
        if (!std::isfinite(ra) || !std::isfinite(rb))
            return std::nullopt;
        // The Jacobian costs four times a residual: it is renewed every
        // third step only (a chord method in between), which still converges
        // in a few steps from a guess on the traced loci.
        if (step % 3 == 0) {
            const auto ga = PredictionGradient(a.predict, orbit, m), gb = PredictionGradient(b.predict, orbit, m);
            j00 = ga[0] * sa, j01 = ga[1] * sa, j10 = gb[0] * sb, j11 = gb[1] * sb;
            det = j00 * j11 - j01 * j10;
            if (!std::isfinite(det) || det == 0)
                return std::nullopt;
        }
        const long double dP = (j11 * ra - j01 * rb) / det, dC = (j00 * rb - j10 * ra) / det;
        if (!std::isfinite(dP) || !std::isfinite(dC))
            return std::nullopt;
        m = {m.m1 - dP, m.m2 - dC};
        if (std::fabs(dP) <= kStepTolerance * (1 + std::fabs(m.m1)) &&
            std::fabs(dC) <= kStepTolerance * (1 + std::fabs(m.m2)))
            break;
    }
    const long double ra = relativeResidual(a, valueA, orbit, m), rb = relativeResidual(b, valueB, orbit, m);
    if (!(std::fabs(ra) <= kResidualTolerance && std::fabs(rb) <= kResidualTolerance))
        return std::nullopt;
    return m;
}

// Cov(m) = J^-1 diag(sigmaA^2, sigmaB^2) J^-T, J the Jacobian of the two predictions.
MassCovariance CrossingCovariance(const MeasuredConstraint& a, const MeasuredConstraint& b, const Orbit& orbit,
                                  MassPoint m)
{
    const auto ga = PredictionGradient(a.constraint->predict, orbit, m);
    const auto gb = PredictionGradient(b.constraint->predict, orbit, m);
    const long double det = ga[0] * gb[1] - ga[1] * gb[0];
    // Rows of J^-1: (gb[1], -ga[1]) / det and (-gb[0], ga[0]) / det.
    const long double va = a.measurement.sigma * a.measurement.sigma, vb = b.measurement.sigma * b.measurement.sigma;
    const long double p0 = gb[1] / det, p1 = -ga[1] / det, c0 = -gb[0] / det, c1 = ga[0] / det;
    return {p0 * p0 * va + p1 * p1 * vb, c0 * c0 * va + c1 * c1 * vb, p0 * c0 * va + p1 * c1 * vb};
}

bool CrossingHoldsWithinSigma(const MeasuredConstraint& a, const MeasuredConstraint& b, const Orbit& orbit,
                              MassPoint m)
{
    for (int signs = 0; signs < 4; ++signs) {
        const long double va = a.measurement.value + (signs & 1 ? 1 : -1) * a.measurement.sigma;
        const long double vb = b.measurement.value + (signs & 2 ? 1 : -1) * b.measurement.sigma;
        const auto moved = SolveCrossing(*a.constraint, va, *b.constraint, vb, orbit, m);
        if (!moved || std::fabs(moved->m1 - m.m1) > kFarJump ||
            std::fabs(moved->m2 - m.m2) > kFarJump)
            return false;
    }
    return true;
}

double GuessedPulsarSigma(const MeasuredConstraint& a, const MeasuredConstraint& b, const Orbit& orbit,
                          MassPoint guess)
{
    const double mP = static_cast<double>(guess.m1), mC = static_cast<double>(guess.m2);
    const double hP = 1e-6 * std::max(std::fabs(mP), 1e-3), hC = 1e-6 * std::max(std::fabs(mC), 1e-3);
    auto gradient = [&](PredictionInDouble f) {
        return std::array<double, 2>{(f(orbit, mP + hP, mC) - f(orbit, mP - hP, mC)) / (2 * hP),
                                     (f(orbit, mP, mC + hC) - f(orbit, mP, mC - hC)) / (2 * hC)};
    };
    const auto ga = gradient(a.constraint->predictInDouble), gb = gradient(b.constraint->predictInDouble);
    const double det = ga[0] * gb[1] - ga[1] * gb[0];
    const double sa = static_cast<double>(a.measurement.sigma), sb = static_cast<double>(b.measurement.sigma);
    return std::hypot(gb[1] * sa, ga[1] * sb) / std::fabs(det);
}

std::vector<MassPoint> CrossingGuesses(const MeasuredConstraint& b, const std::vector<LocusBranch>& locusOfA,
                                       const Orbit& orbit)
{
    std::vector<MassPoint> guesses;
    const Constraint& cb = *b.constraint;
    const double value = static_cast<double>(b.measurement.value);
    auto residualB = [&](MassPoint m) {
        return cb.predictInDouble(orbit, static_cast<double>(m.m1), static_cast<double>(m.m2)) - value;
    };
    for (const LocusBranch& branch : locusOfA) {
        const std::vector<MassPoint>& p = branch.points;
        std::vector<double> r(p.size());
        for (std::size_t k = 0; k < p.size(); ++k)
            r[k] = residualB(p[k]);
        for (std::size_t k = 1; k < p.size(); ++k) {
            const bool finite = std::isfinite(r[k - 1]) && std::isfinite(r[k]);
            if (finite && (r[k - 1] < 0) != (r[k] < 0)) {
                const long double t = r[k - 1] / (r[k - 1] - r[k]);
                guesses.push_back(
                    {p[k - 1].m1 + t * (p[k].m1 - p[k - 1].m1), p[k - 1].m2 + t * (p[k].m2 - p[k - 1].m2)});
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

std::vector<LociCrossing> SolveCrossings(const MeasuredConstraint& a, const MeasuredConstraint& b,
                                         const Orbit& orbit, const std::vector<MassPoint>& guesses)
{
    std::vector<LociCrossing> crossings;
    for (const MassPoint& guess : guesses) {
        const auto found = SolveCrossing(*a.constraint, a.measurement.value, *b.constraint, b.measurement.value,
                                         orbit, guess);
        if (!found || !(found->m1 > 0 && found->m2 > 0))
            continue;
        const bool known = std::any_of(crossings.begin(), crossings.end(), [&](const LociCrossing& c) {
            return std::fabs(c.masses.m1 - found->m1) <= kSameCrossing &&
                   std::fabs(c.masses.m2 - found->m2) <= kSameCrossing;
        });
        if (!known)
            crossings.push_back({*found, CrossingCovariance(a, b, orbit, *found)});
    }
    return crossings;
}

std::vector<LociCrossing> CrossLoci(const MeasuredConstraint& a, const std::vector<LocusBranch>& locusOfA,
                                    const MeasuredConstraint& b, const Orbit& orbit)
{
    return SolveCrossings(a, b, orbit, CrossingGuesses(b, locusOfA, orbit));
}
