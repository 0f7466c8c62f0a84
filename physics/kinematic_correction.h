#pragma once

#include "params/binary_system.h"
#include "physics/kinematic_effects.h"
#include "physics/estimate.h"

#include <optional>
#include <string>
#include <vector>

// The observed orbital decay of a binary pulsar holds, beside the
// gravitational waves, the Shklovskii term of its proper motion and the
// difference of the Galactic accelerations of pulsar and Sun. From the
// astrometry of the timing file (or a distance given), these terms are
// worked out with first-order uncertainties and subtracted, so that general
// relativity is compared with the intrinsic decay.

struct KinematicOptions {
    bool enabled = true;                 // false: PBDOT is compared as observed
    std::optional<Measurement> distance; // kpc; wins over the file's PX and DIST
    GalaxyModel model;
};

// Every value with its 1-sigma uncertainty; decays in s/s.
struct KinematicTerms {
    Estimate distance;           // kpc
    std::string distanceSource;  // "PX", "DIST", "--distance", ...
    Estimate galacticLongitude;  // degrees
    Estimate galacticLatitude;   // degrees
    Estimate properMotion;       // total, mas/yr
    Estimate shklovskii;
    Estimate galactic;           // in the plane and vertical
    Estimate total;              // subtracted from the observed decay (d shared by both terms)
    Estimate observed;
    Estimate intrinsic;
};

struct KinematicCorrection {
    std::optional<KinematicTerms> terms; // when PB, PBDOT, a position, a proper motion and a distance are there
    // What is subtracted from the observed PBDOT: the terms' total, or a
    // correction given instead; nothing when PBDOT is compared as observed.
    std::optional<Measurement> subtracted;
    bool given = false; // subtracted is the correction given, not the terms'
    // The distance at which the intrinsic decay equals general relativity's
    // (Bell & Bailes 1996), kpc; set once the masses are known. The nearest,
    // and every one up to 30 kpc (the nearest first).
    std::optional<Estimate> kinematicDistance;
    std::vector<Estimate> kinematicDistances;
    // The position in Galactic coordinates, when the terms could be worked
    // out from the astrometry: the kinematic distance reuses it.
    std::optional<GalacticDirection> direction;
    // Beyond first order: the lengthening of the orbit by the pulsar's
    // spin-down mass loss, s/s, subtracted with the terms above (and counted
    // in their total and the intrinsic decay).
    std::optional<Estimate> massLoss;
    std::string model;              // English, the Galactic model's sources
    std::vector<std::string> notes; // English: what was missing or assumed
};

// The distance the system's file gives, kpc: DIST (or DIST_A), else 1/PX
// for a positive PX; nothing otherwise.
std::optional<Measurement> FileDistance(const BinarySystem& system);

// The terms for a system; `given` (s/s), when set, is subtracted in their place.
KinematicCorrection KinematicCorrectionOf(const BinarySystem& system, const KinematicOptions& options,
                                          const std::optional<Measurement>& given = std::nullopt);

// The distance (kpc) at which observed - Shklovskii - Galactic equals the
// decay predicted, searched up to 30 kpc; its sigma from the observed and
// predicted decays, the proper motion and the Galactic constants. Empty, with
// the reason in `why`, when no distance does it or the astrometry is missing.
// `direction`, when given, is the system's position in Galactic coordinates
// as KinematicCorrectionOf worked it out.
std::optional<Estimate> KinematicDistance(const BinarySystem& system, const GalaxyModel& model, Estimate predicted,
                                          std::string& why,
                                          const std::optional<GalacticDirection>& direction = std::nullopt);

// Every such distance up to 30 kpc, nearest first, each with its sigma; the
// Galactic terms bend the excess back, so there may be two or more.
struct KinematicDistances {
    std::vector<Estimate> roots;
    // k where the excess stays within its 1-sigma of zero from roots[k] to
    // roots[k + 1]: one sigma of the decays spans both.
    std::vector<std::size_t> spannedBySigma;
};
KinematicDistances KinematicDistanceRoots(const BinarySystem& system, const GalaxyModel& model, Estimate predicted,
                                          std::string& why,
                                          const std::optional<GalacticDirection>& direction = std::nullopt);
