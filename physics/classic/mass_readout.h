#pragma once

#include "params/binary_parameters.h"
#include "physics/classic/curves.h"
#include "physics/estimate.h"

#include <optional>

// The numbers the chart carries: where its loci cross, solved directly from the
// relations (not by the stepping searches) in extended precision, with
// first-order uncertainties.

// The pulsar mass m1 and the companion mass m2 at a crossing, solar masses.
struct CrossingMasses {
    Estimate pulsarMass;
    Estimate companionMass;
};

struct MassReadout {
    // M = m1 + m2 from the periastron advance (the blue line), solar masses.
    Estimate totalMass;
    // Where the advance line meets the time-dilation curve: the masses. Empty
    // when they meet at no pair of non-negative masses (M = 0, gamma < 0, or
    // gamma too large for M).
    std::optional<CrossingMasses> advanceTimeDilation;
    // Where the advance line meets the period-decay curve: a second estimate
    // of the masses. Empty when they meet at no pair of non-negative masses
    // (M = 0, a corrected decay below zero, or one too large for M).
    std::optional<CrossingMasses> advancePeriodDecay;
    // The decay that general relativity predicts at the advance/time-dilation
    // crossing, k m1 m2 M^(-1/3), as a magnitude in 1e-12 s per s; present
    // exactly when that crossing is.
    std::optional<Estimate> predictedDecay;
    // The measured decay less the galactic correction, 1e-12 s per s.
    Estimate correctedDecay;
    // correctedDecay / predictedDecay (1 if general relativity is right);
    // present when the predicted decay is above zero.
    std::optional<Estimate> decayRatio;
};

// Reads the masses off the relations for the given values (units as in
// BinaryParameters). sigmas holds a 1-sigma uncertainty for each of the five
// values (0: exact); they are propagated to first order through analytic
// partial derivatives, the inputs taken as independent. galacticCorrection
// (1e-12 s per s) is subtracted from the measured decay, as the chart does.
//
// Throws FloatingPointFault where the curves do, with the same kind: for T = 0
// (in the advance relation) and e = 0 (in the time-dilation relation). No
// floating-point flag stays raised afterwards.
MassReadout ReadMasses(const BinaryParameters& values, const BinaryParameters& sigmas = {},
                       long double galacticCorrection = GalacticCorrection);
