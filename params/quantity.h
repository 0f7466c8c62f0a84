#pragma once

#include "params/binary_parameters.h"

#include <array>
#include <string>
#include <string_view>

enum class QuantityId { OrbitalPeriod, Eccentricity, PeriastronAdvance, TimeDilation, PeriodDecay };

inline constexpr std::array<QuantityId, 5> AllQuantities = {
    QuantityId::OrbitalPeriod, QuantityId::Eccentricity, QuantityId::PeriastronAdvance,
    QuantityId::TimeDilation, QuantityId::PeriodDecay};

// Four decimal digits, the leftmost (most significant) first.
using Digits = std::array<int, 4>;

// Digit weights, left to right. A weight of 1 means the digit itself.
std::array<long double, 4> DigitWeights(QuantityId q);

// The digits the window starts with, and the measured digits a reset restores.
Digits InitialDigits(QuantityId q);
Digits MeasuredDigits(QuantityId q);

// Number of decimals in the value field (3, or 4 for the eccentricity).
int FieldDecimals(QuantityId q);

// The quantity's value from its digits: each digit times its weight, the
// products rounded to extended precision and summed left to right.
long double ComposeQuantity(QuantityId q, int d1, int d2, int d3, int d4);
long double ComposeQuantity(QuantityId q, const Digits& digits);

// The value field's text: fixed point with FieldDecimals(q) decimals and the
// given separator; the period decay is shown negated (it is a decrease).
std::string FormatQuantityText(QuantityId q, long double value, std::string_view separator);

// Stores a composed value in the member of BinaryParameters that q names.
void SetQuantity(BinaryParameters& params, QuantityId q, long double value);

// The digits of all five quantities, indexed by QuantityId.
using ParameterDigits = std::array<Digits, AllQuantities.size()>;
ParameterDigits MeasuredParameterDigits();
Digits& DigitsOf(ParameterDigits& digits, QuantityId q);
const Digits& DigitsOf(const ParameterDigits& digits, QuantityId q);

// All five quantities composed from their digits.
BinaryParameters ComposeParameters(const ParameterDigits& digits);
BinaryParameters MeasuredParameters();
