#pragma once

#include "params/binary_system.h"
#include "physics/constraints.h"
#include "physics/locus_crossings.h"
#include "physics/estimate.h"

#include <array>
#include <optional>
#include <vector>

// The independent measured inputs the masses at a crossing rest on, and their
// first-order spread into the masses, the predictions and the ratios.
//
// The inputs are what the timing model measured: the orbital period, the
// eccentricity and the projected axis (which every prediction depending on
// the orbit moves with), and each effect's own value, except that an
// orthometric ratio worked out as H4 / H3 rests on H3 and H4, the amplitude
// it shares with a measured H3.

struct MassInput {
    long double sigma = 0;
    // How the orbit moves per unit of the input: one element, or none for an effect.
    Orbit orbitPerUnit;
    // How each measured effect's value moves per unit of the input, indexed
    // as the effects given to MassInputsOf.
    std::vector<long double> effectPerUnit;
};

// Every input with a positive sigma. effects are the measured effects whose
// loci are in play, in the order the derivatives are indexed by.
std::vector<MassInput> MassInputsOf(const BinarySystem& system, const std::vector<MeasuredConstraint>& effects);

// How one effect's prediction in double moves at a point: with the masses,
// and with each input through the orbit alone (the masses held).
struct EffectSlopes {
    std::size_t effect = 0;         // its index among the effects
    std::array<double, 2> masses{}; // d prediction / d(m_P, m_C)
    std::vector<double> orbit;      // d prediction / d input, one per input
};

// The masses at a point and how they move per unit of each input.
struct MassSpread {
    MassPoint masses;
    std::vector<std::array<long double, 2>> massPerUnit; // d(m_P, m_C) / d input, one per input
    // At a crossing, the slopes of the two effects that cross there, which
    // the spread is worked out from: the tests of those two and the check of
    // the crossing read them here rather than take the same differences again.
    std::vector<EffectSlopes> slopes;
};

// At the crossing of the loci of effects[a] and effects[b]: the implicit
// derivative dm = J^-1 (dv - dp/dorbit), J the Jacobian of the two
// predictions in the masses, dv the moves of the two measured values, and
// dp/dorbit the moves of the predictions with the orbit.
MassSpread CrossingSpread(const std::vector<MeasuredConstraint>& effects, std::size_t a, std::size_t b,
                          const std::vector<MassInput>& inputs, const PredictionContext& context, MassPoint crossing);

// Variances and covariance of (m_P, m_C), solar masses squared.
struct MassCovariance {
    long double pulsarVariance = 0;
    long double companionVariance = 0;
    long double covariance = 0;
};
MassCovariance CovarianceOf(const MassSpread& spread, const std::vector<MassInput>& inputs);

// The sigma of the pulsar mass at a guess of a crossing, in double precision
// from the gradients of the two predictions there (in the masses), from the
// measured effects' sigmas alone: enough to rank the pairs of loci. It
// leaves out the orbit's elements, which move the masses far less and would
// cost two predictions each; so it is never larger than the full sigma
// CrossingSpread gives at the same point, and a pair passed over for it
// would be passed over for that too.
double GuessedPulsarSigma(const std::vector<MassInput>& inputs, std::size_t a, std::size_t b,
                          const std::array<double, 2>& gradientA, const std::array<double, 2>& gradientB);

// A prediction at the masses with its sigma (it moves with the masses and,
// directly, with the orbit); where c is one of the measured effects, also
// measured / predicted with its sigma from every input (the measured value
// and the prediction move together where they share one).
struct PredictedEffect {
    Estimate predicted;
    std::optional<Estimate> ratio;
};
PredictedEffect PredictEffect(const Constraint& c, const std::vector<MeasuredConstraint>& effects,
                              const MassSpread& spread, const std::vector<MassInput>& inputs, const PredictionContext& context);
