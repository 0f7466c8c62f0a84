#pragma once

#include "params/quantity.h"

// The measured parameters with the digits of T, e, gamma and the decay
// replaced: the corners of the digit space that the tests and the benchmark
// visit (the advance only moves the straight line and keeps its measured
// digits).
inline BinaryParameters ParametersWithDigits(const Digits& period, const Digits& eccentricity,
                                             const Digits& gamma, const Digits& decay)
{
    ParameterDigits digits = MeasuredParameterDigits();
    DigitsOf(digits, QuantityId::OrbitalPeriod) = period;
    DigitsOf(digits, QuantityId::Eccentricity) = eccentricity;
    DigitsOf(digits, QuantityId::TimeDilation) = gamma;
    DigitsOf(digits, QuantityId::PeriodDecay) = decay;
    return ComposeParameters(digits);
}
