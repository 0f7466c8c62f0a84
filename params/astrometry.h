#pragma once

#include "params/measurement.h"

#include <optional>
#include <string_view>

// Where a pulsar is and how it moves across the sky, as its timing file
// states it: what the kinematic corrections of the orbital decay need.

enum class SkyFrame {
    Equatorial, // RAJ, DECJ; PMRA, PMDEC (ICRS)
    Ecliptic,   // ELONG, ELAT (or LAMBDA, BETA); PMELONG, PMELAT, in the ECL obliquity
};

// A position on the sky in radians, with its 1-sigma uncertainties.
struct SkyPosition {
    SkyFrame frame = SkyFrame::Equatorial;
    long double longitude = 0; // right ascension or ecliptic longitude
    long double latitude = 0;  // declination or ecliptic latitude
    long double longitudeSigma = 0;
    long double latitudeSigma = 0;
};

// Proper motion in mas/yr; the longitude component already includes cos(latitude).
struct ProperMotion {
    SkyFrame frame = SkyFrame::Equatorial;
    Measurement longitude;
    Measurement latitude;
};

// Obliquity of the ecliptic, arcseconds, by the ECL line's convention.
inline constexpr long double ObliquityIers2010Arcsec = 84381.406L;
inline constexpr long double ObliquityIers2003Arcsec = 84381.4059L;

struct Astrometry {
    std::optional<SkyPosition> position;
    std::optional<ProperMotion> properMotion;
    std::optional<Measurement> parallax; // PX, mas
    std::optional<Measurement> distance; // DIST or DIST_A, kpc
    long double obliquityArcsec = ObliquityIers2010Arcsec;
};

// "hh:mm:ss.s" or "dd:mm:ss.s" (a leading sign allowed), as RAJ and DECJ write
// them, in hours or degrees; nothing when it does not read.
std::optional<long double> ParseSexagesimal(std::string_view text);
