#pragma once

#include "params/extended.h"

// The five input values of the chart, each composed from its four digits.
struct BinaryParameters {
    long double periodHours = 0;       // orbital period T
    long double eccentricity = 0;      // e, 0 <= e < 1
    long double advanceDegPerYear = 0; // periastron advance, degrees per Julian year
    long double gammaMs = 0;           // time-dilation parameter, milliseconds
    long double periodDecay = 0;       // magnitude of the period decay, 1e-12 s per s
};
