#include "params/quantity.h"

#include <cmath>

namespace {

// The decimal literals give the extended numbers nearest to 0.1 ... 0.0001.
constexpr std::array<long double, 4> kUnitWeights = {1.0L, 0.1L, 0.01L, 0.001L};
constexpr std::array<long double, 4> kEccentricityWeights = {0.1L, 0.01L, 0.001L, 0.0001L};

} // namespace

std::array<long double, 4> DigitWeights(QuantityId q)
{
    return q == QuantityId::Eccentricity ? kEccentricityWeights : kUnitWeights;
}

Digits InitialDigits(QuantityId q)
{
    switch (q) {
    case QuantityId::OrbitalPeriod: return {7, 7, 5, 2};
    case QuantityId::Eccentricity: return {6, 1, 7, 1};
    default: return {5, 0, 0, 0};
    }
}

Digits MeasuredDigits(QuantityId q)
{
    switch (q) {
    case QuantityId::OrbitalPeriod: return {7, 7, 5, 2};
    case QuantityId::Eccentricity: return {6, 1, 7, 1};
    case QuantityId::PeriastronAdvance: return {4, 2, 2, 7};
    case QuantityId::TimeDilation: return {4, 2, 9, 9};
    case QuantityId::PeriodDecay: return {2, 4, 2, 3};
    }
    return {0, 0, 0, 0};
}

int FieldDecimals(QuantityId q)
{
    return q == QuantityId::Eccentricity ? 4 : 3;
}

long double ComposeQuantity(QuantityId q, int d1, int d2, int d3, int d4)
{
    const auto w = DigitWeights(q);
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

std::string FormatQuantityText(QuantityId q, long double value, std::string_view separator)
{
    const long double x = q == QuantityId::PeriodDecay ? -value : value;
    const int decimals = FieldDecimals(q);
    const long double scale = decimals == 4 ? 10000.0L : 1000.0L;

    // Round to the field's decimals, a tie away from zero. Every value the
    // digits can compose lies within a few units in the last place of its
    // decimal, far from any tie, so the scaled product rounds to the digits.
    const long long scaled = std::llround(std::fabs(x) * scale);
    const long long unit = static_cast<long long>(scale);
    std::string fraction = std::to_string(scaled % unit);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');

    std::string text;
    if (x < 0 && scaled != 0)
        text += '-';
    text += std::to_string(scaled / unit);
    text += separator;
    text += fraction;
    return text;
}

void SetQuantity(BinaryParameters& params, QuantityId q, long double value)
{
    switch (q) {
    case QuantityId::OrbitalPeriod: params.periodHours = value; break;
    case QuantityId::Eccentricity: params.eccentricity = value; break;
    case QuantityId::PeriastronAdvance: params.advanceDegPerYear = value; break;
    case QuantityId::TimeDilation: params.gammaMs = value; break;
    case QuantityId::PeriodDecay: params.periodDecay = value; break;
    }
}

ParameterDigits MeasuredParameterDigits()
{
    ParameterDigits digits;
    for (QuantityId q : AllQuantities)
        DigitsOf(digits, q) = MeasuredDigits(q);
    return digits;
}

Digits& DigitsOf(ParameterDigits& digits, QuantityId q)
{
    return digits[static_cast<std::size_t>(q)];
}

const Digits& DigitsOf(const ParameterDigits& digits, QuantityId q)
{
    return digits[static_cast<std::size_t>(q)];
}

BinaryParameters ComposeParameters(const ParameterDigits& digits)
{
    BinaryParameters params;
    for (QuantityId q : AllQuantities)
        SetQuantity(params, q, ComposeQuantity(q, DigitsOf(digits, q)));
    return params;
}

BinaryParameters MeasuredParameters()
{
    return ComposeParameters(MeasuredParameterDigits());
}
