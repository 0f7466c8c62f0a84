#include "params/quantity.h"

long double ComposeQuantity(QuantityId q, int d1, int d2, int d3, int d4)
{
    const auto& w = Facts(q).weights;
    // Each product is rounded to extended before it is added; on x87 there is
    // no fused multiply-add, so these lines round exactly as written.
    long double v = (w[0] == 1.0L) ? static_cast<long double>(d1) : d1 * w[0];
    v = d2 * w[1] + v;
    v = d3 * w[2] + v;
    v = d4 * w[3] + v;
    return v;
}

long double ComposeQuantity(QuantityId q, const Digits& d)
{
    return ComposeQuantity(q, d[0], d[1], d[2], d[3]);
}

ParameterDigits MeasuredParameterDigits()
{
    ParameterDigits digits;
    for (const QuantityFacts& facts : Quantities)
        DigitsOf(digits, facts.id) = facts.measuredDigits;
    return digits;
}

BinaryParameters ComposeParameters(const ParameterDigits& digits)
{
    BinaryParameters params;
    for (const QuantityFacts& facts : Quantities)
        ValueOf(params, facts.id) = ComposeQuantity(facts.id, DigitsOf(digits, facts.id));
    return params;
}

BinaryParameters MeasuredParameters()
{
    return ComposeParameters(MeasuredParameterDigits());
}

BinaryParameters GridRoundings()
{
    BinaryParameters roundings;
    for (const QuantityFacts& facts : Quantities)
        ValueOf(roundings, facts.id) = GridRounding(facts.id);
    return roundings;
}
