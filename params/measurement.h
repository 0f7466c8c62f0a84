#pragma once

// A value and its 1-sigma uncertainty, in the parameter's units. A value with
// no positive uncertainty was held fixed by the fit: it is known, but not
// measured, and so it constrains no mass.
struct Measurement {
    long double value = 0;
    long double sigma = 0;
    bool IsMeasured() const { return sigma > 0; }
};
