#pragma once

#include "params/constants.h"

// The constants of the Galaxy and of the sky that the kinematic corrections
// of a binary pulsar's orbital decay use, kept in one place (the physical
// ones, c and the kiloparsec, are in params/constants.h).

namespace galaxy {

// The Galactic frame as the ICRS defines it (ESA 1997, Hipparcos Vol. 1,
// Sect. 1.5.3): the north Galactic pole and the Galactic longitude of the
// north celestial pole, degrees.
inline constexpr long double PoleRightAscension = 192.85948L;
inline constexpr long double PoleDeclination = 27.12825L;
inline constexpr long double CelestialPoleLongitude = 122.93192L;

// The Sun's distance from the Galactic centre R0 (kpc) and the circular
// speed there Theta0 (km/s), each with its 1-sigma uncertainty.
struct RotationConstants {
    long double distanceKpc, distanceSigmaKpc;
    long double speedKmPerS, speedSigmaKmPerS;
    const char* source;
};
// Reid et al. 2019, ApJ 885, 131.
inline constexpr RotationConstants Reid2019{8.15L, 0.15L, 236, 7, "Reid et al. 2019"};
// Reid et al. 2014, ApJ 783, 130: what many timing papers of 2014-2018 used.
inline constexpr RotationConstants Reid2014{8.34L, 0.16L, 240, 8, "Reid et al. 2014"};

} // namespace galaxy
