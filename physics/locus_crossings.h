#pragma once

#include "physics/constraints.h"
#include "physics/locus_tracer.h"
#include "physics/mass_range.h"

#include <array>
#include <optional>
#include <vector>

// Where the loci of two measured constraints cross: the masses both
// measurements agree on, with their first-order covariance.

// Variances and covariance of (m_P, m_C), solar masses squared.
struct MassCovariance {
    long double pulsarVariance = 0;
    long double companionVariance = 0;
    long double covariance = 0;
};

struct LociCrossing {
    MassPoint masses;
    MassCovariance covariance;
};

// False where moving the two measured values by 1 sigma (each sign) makes
// the loci stop crossing near the crossing (they are close to tangent): the
// first-order covariance does not describe the uncertainty there.
bool CrossingHoldsWithinSigma(const MeasuredConstraint& a, const MeasuredConstraint& b, const Orbit& orbit,
                              MassPoint crossing);

// d prediction / d m_P and d prediction / d m_C at the point, by central
// differences in extended precision (about 1e-13 relative).
std::array<long double, 2> PredictionGradient(Prediction prediction, const Orbit& orbit, MassPoint at);

// The masses where both predictions equal their measured values, by Newton's
// method from the guess (the Jacobian renewed every third step); empty when
// it does not converge to 1e-12 of both values.
std::optional<MassPoint> SolveCrossing(const Constraint& a, long double valueA, const Constraint& b,
                                       long double valueB, const Orbit& orbit, MassPoint guess);

// Where Newton's method starts looking for crossings of b's locus with a's,
// a's branches inside the searched range given: at each change of sign of
// b's residual along a's branches (interpolated between the points), and
// around each point where the residual comes near zero and turns back (two
// crossings close together). Sampled in double precision: only guesses.
std::vector<MassPoint> CrossingGuesses(const MeasuredConstraint& b, const std::vector<LocusBranch>& locusOfA,
                                       const Orbit& orbit);

// The first-order covariance of the masses at a crossing, from the two sigmas
// through the inverse Jacobian of the two predictions.
MassCovariance CrossingCovariance(const MeasuredConstraint& a, const MeasuredConstraint& b, const Orbit& orbit,
                                  MassPoint crossing);

// The sigma of the pulsar mass that CrossingCovariance gives, in double
// precision from the predictions in double: enough to tell which pairs of
// loci could give the smallest, at guessed crossings.
double GuessedPulsarSigma(const MeasuredConstraint& a, const MeasuredConstraint& b, const Orbit& orbit,
                          MassPoint guess);

// Every distinct crossing at positive masses Newton's method reaches from
// the guesses, with its covariance.
std::vector<LociCrossing> SolveCrossings(const MeasuredConstraint& a, const MeasuredConstraint& b,
                                         const Orbit& orbit, const std::vector<MassPoint>& guesses);

// Every crossing of b's locus with a's at positive masses, a's branches inside
// the searched range given: SolveCrossings from CrossingGuesses.
std::vector<LociCrossing> CrossLoci(const MeasuredConstraint& a, const std::vector<LocusBranch>& locusOfA,
                                    const MeasuredConstraint& b, const Orbit& orbit);
