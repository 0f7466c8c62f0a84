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

// Shklovskii (1970): the transverse motion makes the distance grow, and with it
// the light travel time, so Pb_dot / Pb = mu^2 d / c. mu in rad/s.
long double ShklovskiiFraction(long double properMotionRadPerS, long double distanceKpc);

// Damour & Taylor 1991 (ApJ 366, 501), exact for a flat rotation curve: the
// line-of-sight difference of the Galactic accelerations of pulsar and Sun
// in the plane, divided by c, s^-1:
//   -(Theta0^2 / (c R0)) cos b (cos l + beta / (sin^2 l + beta^2)),
//   beta = (d / R0) cos b - cos l.
long double PlanarGalacticFraction(const GalacticDirection& direction, long double distanceKpc, long double r0Kpc,
                                   long double theta0KmPerS);

// The vertical term, -K_z(|z|) |sin b| / c, s^-1, with z = d sin b.
long double VerticalGalacticFraction(const GalacticDirection& direction, long double distanceKpc, VerticalLaw law);
