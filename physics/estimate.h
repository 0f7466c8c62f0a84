#pragma once

// A value and its 1-sigma uncertainty, both in the value's units.
struct Estimate {
    long double value = 0;
    long double sigma = 0;
};
