#pragma once

#include "params/binary_system.h"
#include "physics/constraints.h"
#include "physics/kinematic_correction.h"
#include "physics/mass_range.h"
#include "physics/estimate.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The masses of a binary pulsar from two of its measured post-Keplerian
// effects, and every other measured effect as a test of general relativity
// at those masses.

struct MassSolutionOptions {
    // The two par keys whose loci give the masses ("OMDOT", "GAMMA", "M2",
    // "SINI", "H3", "STIG", "R", "PBDOT"); empty: the measured pair whose
    // crossing gives the smallest sigma of the pulsar mass, without PBDOT.
    std::optional<std::array<std::string, 2>> massesFrom;
    // The mass ratio m_P / m_C, when measured: it wins over a file's MASS_Q.
    std::optional<Measurement> massRatio;
    // Kinematic and Galactic contributions to the observed PBDOT, s/s: they
    // are subtracted from it before it is compared with general relativity.
    // When given, they replace the terms worked out from the astrometry.
    std::optional<Measurement> pbdotCorrection;
    // The Shklovskii and Galactic terms from the system's astrometry.
    KinematicOptions kinematic;
    // Where crossings are looked for, solar masses: light pulsars and white
    // dwarfs to B stars.
    MassRange searchRange{0.02L, 64, 0.02L, 64};
    // The relations general relativity's predictions take; first order unless
    // asked (the programs ask for the second by default).
    Relations relations;
    // When set, counts the solves: a seam for tests that a run or an edit
    // solves once.
    int* solveCount = nullptr;
};

// The masses at one crossing (or as a DDGR model states them), solar masses.
struct SolvedMasses {
    Estimate pulsarMass;
    Estimate companionMass;
    Estimate totalMass;
    long double covariance = 0; // of m_P and m_C, Msun^2
    // Sum over the tests of ((measured - predicted) / sigma_measured)^2.
    long double chiSquare = 0;
    // False where a 1-sigma change of the two measurements makes the loci
    // stop crossing: the first-order sigmas do not hold there. Checked for
    // the crossing used; true for the alternatives, which are not checked.
    bool holdsWithinSigma = true;
};

// One measured (or, for DDGR, predicted) effect, in the units of its par key.
struct EffectTest {
    std::string key;
    std::optional<Estimate> measured; // PBDOT less its correction, when one is given
    Estimate predicted;               // sigma from the masses' covariance
    std::optional<Estimate> ratio;    // measured / predicted, sigmas combined
    bool usedForMasses = false;
};

// Why no masses were found, for a reader to word in its own language; keys
// names the pair where the reason concerns one.
struct SolutionFailure {
    enum class Kind {
        UnusableOrbit,   // no positive PB, or an eccentricity not below 1
        PairNotMeasured, // the pair asked for is not two measured effects
        TooFewEffects,   // fewer than two measured effects to pair
        DecayPairsOnlyOnRequest, // PBDOT and one other: PBDOT pairs only when asked for
        PairDoesNotCross,
        NoPairCrosses,
    };
    Kind kind;
    std::array<std::string, 2> keys{};
};

struct MassSolution {
    std::optional<std::array<std::string, 2>> pair; // keys of the constraints that give the masses
    std::optional<SolvedMasses> masses;
    std::vector<SolvedMasses> alternatives; // the pair's other crossings, not used
    std::vector<EffectTest> tests;
    bool periodDecayCorrected = false; // the PBDOT test had a correction subtracted
    KinematicCorrection kinematic;     // the terms of PBDOT, and the kinematic distance
    std::vector<std::string> notes;    // English
    std::string error;                 // English; empty when the masses were found
    // When no pair gives the masses but the periastron advance is measured:
    // the total mass it gives alone, solar masses (sigma from OMDOT's).
    std::optional<Estimate> advanceTotalMass;
    std::optional<SolutionFailure> failure; // set with error
    Relations relations;                    // the relations the predictions took
};

// The corrections every consumer applies to the measured effects: the mass
// ratio, and what is subtracted from the observed PBDOT.
EffectCorrections CorrectionsOf(const BinarySystem& system, const MassSolutionOptions& options);
// The same from kinematic terms already worked out.
EffectCorrections CorrectionsOf(const MassSolutionOptions& options, const KinematicCorrection& kinematic);

// The terms subtracted from the observed PBDOT: the Shklovskii and Galactic
// ones (or a correction given), and beyond first order the spin-down mass
// loss, from F0, F1, the moment of inertia and the total mass the periastron
// advance gives (the term is a few 1e-17 s/s: M to first order is plenty).
KinematicCorrection DecayTermsOf(const BinarySystem& system, const MassSolutionOptions& options);

// Never throws; odd inputs give an error reason. DDGR systems (MTOT and M2)
// report the masses they state, m_P = MTOT - M2, and the effects these predict.
// Leaves no floating-point flag raised.
MassSolution SolveMasses(const BinarySystem& system, const MassSolutionOptions& options = {});
// The same with the kinematic terms already worked out by
// KinematicCorrectionOf(system, options.kinematic, options.pbdotCorrection),
// for a caller that needs them for the loci too.
MassSolution SolveMasses(const BinarySystem& system, const MassSolutionOptions& options,
                         const KinematicCorrection& kinematic);
