#pragma once

#include "physics/constraints.h"
#include "physics/locus_tracer.h"
#include "physics/mass_range.h"
#include "physics/prediction_gradients.h"

#include <array>
#include <optional>
#include <vector>

// Where the loci of two measured constraints cross: the masses both
// measurements agree on.

// False where moving the two measured values by 1 sigma (each sign) makes
// the loci stop crossing near the crossing (they are close to tangent): the
// first-order covariance does not describe the uncertainty there. A moved
// crossing that Newton's method reaches counts as the same one while it
// lies within a few times the first-order move of it.
bool CrossingHoldsWithinSigma(const MeasuredConstraint& a, const MeasuredConstraint& b, const PredictionContext& context,
                              MassPoint crossing);
// The same with PredictionGradient of each at the crossing already worked out.
bool CrossingHoldsWithinSigma(const MeasuredConstraint& a, const MeasuredConstraint& b, const PredictionContext& context,
                              MassPoint crossing, const std::array<long double, 2>& gradientA,
                              const std::array<long double, 2>& gradientB);

// d prediction / d m_P and d prediction / d m_C at the point, by central
// differences of the prediction in double precision (about 1e-8 relative):
// enough for the direction of Newton's steps, whose residuals are worked out
// in extended precision, and several times cheaper.
std::array<long double, 2> PredictionGradient(const Constraint& constraint, const PredictionContext& context, MassPoint at);

// The masses where both predictions equal their measured values, by Newton's
// method from the guess (the Jacobian renewed every third step), each step
// shortened until both residuals are defined and the larger one falls: a
// crossing close to where a prediction stops being defined (sin i = 1) is
// reached without stepping past it. Empty when it does not converge to 1e-12
// of both values. With gradients, the Jacobians are taken from there (they
// hold the same context).
std::optional<MassPoint> SolveCrossing(const Constraint& a, long double valueA, const Constraint& b,
                                       long double valueB, const PredictionContext& context, MassPoint guess,
                                       PredictionGradients* gradients = nullptr);

// Where Newton's method starts looking for crossings of the two loci, from
// their branches traced inside the searched range: at each change of sign of
// one's residual along the other's branches (interpolated between the
// points, or bisected where the residual stops being defined between them),
// and around each point where the residual comes near zero and turns back
// (two crossings close together). Sampled in double precision: only guesses.
// Along both loci (b's residual along a's, a's along b's): a
// crossing that one coarse locus passes too roughly, or too close to where
// the other prediction stops being defined, the other still brackets.
// The same whichever locus is given first.
std::vector<MassPoint> PairGuesses(const MeasuredConstraint& a, const std::vector<LocusBranch>& locusOfA,
                                   const MeasuredConstraint& b, const std::vector<LocusBranch>& locusOfB,
                                   const PredictionContext& context);

// Every distinct crossing at positive masses Newton's method reaches from
// the guesses, ordered by pulsar mass (then companion mass): the same
// crossings, in the same order and to the last bit, whichever of the two is
// given first.
std::vector<MassPoint> SolveCrossings(const MeasuredConstraint& a, const MeasuredConstraint& b, const PredictionContext& context,
                                      const std::vector<MassPoint>& guesses, PredictionGradients* gradients = nullptr);
