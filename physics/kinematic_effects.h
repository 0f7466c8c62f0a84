#pragma once

#include "params/astrometry.h"
#include "physics/galaxy.h"

#include <cmath>

// The relations that turn a pulsar's position, proper motion and distance
// into the apparent change of its orbital period: pure functions, angles in
// radians, distances in kpc.

// With the sines and cosines the relations use, worked out once: the
// kinematic distance evaluates the relations many times over one direction.
struct GalacticDirection {
    GalacticDirection() = default;
    GalacticDirection(long double l, long double b)
        : longitude(l), latitude(b), cosL(std::cos(l)), sinL(std::sin(l)), cosB(std::cos(b)), sinB(std::sin(b))
    {
    }
    long double longitude = 0; // l, radians in [0, 2 pi)
    long double latitude = 0;  // b, radians
    long double cosL = 1, sinL = 0, cosB = 1, sinB = 0;
};

// Equatorial (ICRS) coordinates from ecliptic ones, for an obliquity in
// arcseconds: a rotation about the equinox's direction by the obliquity.
void EclipticToEquatorial(long double lambda, long double beta, long double obliquityArcsec, long double& alpha,
                          long double& delta);

// Galactic coordinates of an ICRS direction, from the Galactic pole and the
// Galactic longitude of the celestial pole (galaxy::Pole*).
GalacticDirection GalacticOf(long double alpha, long double delta);

// The Galactic direction of a position in either frame.
GalacticDirection GalacticOf(const SkyPosition& position, long double obliquityArcsec);

// The law of the vertical acceleration towards the Galactic plane.
enum class VerticalLaw {
    Lazaridis2009,  // Lazaridis et al. 2009 (MNRAS 400, 805), a fit to Holmberg & Flynn 2004
    NiceTaylor1995, // Nice & Taylor 1995 (ApJ 441, 429), after Kuijken & Gilmore 1989
};

// Both vertical laws are fitted to stars within about this height of the
// plane, kpc; beyond it they are extrapolations.
inline constexpr long double VerticalLawFittedHeightKpc = 1.5;

struct GalaxyModel {
    galaxy::RotationConstants rotation = galaxy::Reid2019;
    VerticalLaw vertical = VerticalLaw::Lazaridis2009;
};

// The relations below in the precision Real: extended for the terms a
// report gives, double where only their sign is looked at (see
// KinematicDistanceRoots). The arithmetic is the same in both, term by term.

// Shklovskii (1970): the transverse motion makes the distance grow, and with it
// the light travel time, so Pb_dot / Pb = mu^2 d / c. mu in rad/s.
template <class Real>
Real ShklovskiiFractionIn(Real properMotionRadPerS, Real distanceKpc)
{
    return properMotionRadPerS * properMotionRadPerS * distanceKpc * Real(constants::MetresPerKiloparsec) /
           Real(constants::SpeedOfLight);
}
inline long double ShklovskiiFraction(long double properMotionRadPerS, long double distanceKpc)
{
    return ShklovskiiFractionIn(properMotionRadPerS, distanceKpc);
}

// Damour & Taylor 1991 (ApJ 366, 501), exact for a flat rotation curve: the
// line-of-sight difference of the Galactic accelerations of pulsar and Sun
// in the plane, divided by c, s^-1:
//   -(Theta0^2 / (c R0)) cos b (cos l + beta / (sin^2 l + beta^2)),
//   beta = (d / R0) cos b - cos l.
// Its factor -(Theta0^2 / (c R0)) cos b, and the term from it: a search
// along the distance works the factor out once.
template <class Real>
Real PlanarGalacticFactorIn(const GalacticDirection& direction, Real r0Kpc, Real theta0KmPerS)
{
    const Real theta = theta0KmPerS * 1000;
    return -theta * theta / (Real(constants::SpeedOfLight) * r0Kpc * Real(constants::MetresPerKiloparsec)) *
           Real(direction.cosB);
}
template <class Real>
Real PlanarGalacticFractionWith(const GalacticDirection& direction, Real distanceKpc, Real r0Kpc, Real factor)
{
    const Real cosL = Real(direction.cosL), sinL = Real(direction.sinL), cosB = Real(direction.cosB);
    const Real beta = distanceKpc / r0Kpc * cosB - cosL;
    return factor * (cosL + beta / (sinL * sinL + beta * beta));
}
template <class Real>
Real PlanarGalacticFractionIn(const GalacticDirection& direction, Real distanceKpc, Real r0Kpc, Real theta0KmPerS)
{
    return PlanarGalacticFractionWith(direction, distanceKpc, r0Kpc, PlanarGalacticFactorIn(direction, r0Kpc, theta0KmPerS));
}
inline long double PlanarGalacticFraction(const GalacticDirection& direction, long double distanceKpc, long double r0Kpc,
                                          long double theta0KmPerS)
{
    return PlanarGalacticFractionIn(direction, distanceKpc, r0Kpc, theta0KmPerS);
}

// The vertical term, -K_z(|z|) |sin b| / c, s^-1, with z = d sin b.
template <class Real>
Real VerticalGalacticFractionIn(const GalacticDirection& direction, Real distanceKpc, VerticalLaw law)
{
    const Real sinB = Real(direction.sinB);
    const Real z = std::fabs(distanceKpc * sinB); // kpc
    Real kzOverC = 0;                             // s^-1
    if (law == VerticalLaw::Lazaridis2009) {
        // K_z = [2.27 z + 3.68 (1 - exp(-4.31 z))] 1e-9 cm s^-2, z in kpc.
        // The fit's coefficients have three digits: 1 - exp(-4.31 z) in double
        // is ample, and several times cheaper than in extended precision (it
        // is worked out at every step of the kinematic distance's search);
        // expm1 keeps it exact to the last digits close to the plane.
        const Real rise = Real(-std::expm1(-4.31 * static_cast<double>(z)));
        const Real kz = (Real(2.27L) * z + Real(3.68L) * rise) * Real(1e-11L); // m s^-2
        kzOverC = kz / Real(constants::SpeedOfLight);
    } else {
        // K_z / c = 1.08e-19 s^-1 [1.25 z / sqrt(z^2 + 0.0324) + 0.58 z], z in kpc.
        kzOverC = Real(1.08e-19L) * (Real(1.25L) * z / std::sqrt(z * z + Real(0.0324L)) + Real(0.58L) * z);
    }
    return -kzOverC * std::fabs(sinB);
}
inline long double VerticalGalacticFraction(const GalacticDirection& direction, long double distanceKpc, VerticalLaw law)
{
    return VerticalGalacticFractionIn(direction, distanceKpc, law);
}
