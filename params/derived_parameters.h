#pragma once

#include "params/binary_system.h"

// Parameters the diagram uses, from the other forms a timing model can state
// them in. Uncertainties are carried to first order.

// e = sqrt(EPS1^2 + EPS2^2) of an ELL1 orbit. Where both are zero the
// first-order uncertainty has no direction to follow; the scale of the
// eccentricity's spread is then sqrt(sigma1^2 + sigma2^2).
Measurement EccentricityFromLaplaceLagrange(const Measurement& eps1, const Measurement& eps2);

// SINI = sin(KIN), KIN in degrees from 0 to 180 (the reader refuses others);
// sigma = |cos KIN| sigma_KIN in radians. 0 and 180 give 0 exactly.
Measurement SiniFromInclination(const Measurement& inclinationDeg);

// SINI = 1 - exp(-SHAPMAX); sigma = exp(-SHAPMAX) sigma_SHAPMAX.
Measurement SiniFromShapmax(const Measurement& shapmax);

// STIG = H4 / H3, for H3 != 0.
Measurement StigFromH3H4(const Measurement& h3Seconds, const Measurement& h4Seconds);
