#pragma once

#include "params/binary_parameters.h"

#include <array>
#include <cstddef>

enum class QuantityId { OrbitalPeriod, Eccentricity, PeriastronAdvance, TimeDilation, PeriodDecay };

// Four decimal digits, the leftmost (most significant) first.
using Digits = std::array<int, 4>;

// Everything the program knows about one input quantity. The window, the
// chart and orbelin-chart all read these rows; adding a quantity is one row.
struct QuantityFacts {
    QuantityId id;
    // Where the composed value goes in BinaryParameters.
    long double BinaryParameters::*member;
    // Digit weights, left to right; a weight of 1 means the digit itself.
    // The decimal literals give the extended numbers nearest to 0.1 ... 0.0001.
    std::array<long double, 4> weights;
    int decimals;          // of the value field and of the command-line value
    Digits initialDigits;  // the window starts with these
    // A reset restores these: PSR 1913+16's measured values on the grid,
    // rounded to its digits (see Quantities).
    Digits measuredDigits;
    bool shownNegated;     // the field shows the decay as a (negative) change
    const char* optionName;  // orbelin-chart's option, without the dashes
    const char* description; // for orbelin-chart's help, with the unit
};

inline constexpr std::array<long double, 4> UnitWeights = {1.0L, 0.1L, 0.01L, 0.001L};

// Indexed by QuantityId. The measured digits are PSR 1913+16's timing
// results as Weisberg, Nice & Taylor give them (ApJ 722, 1030, 2010): orbital
// period 0.322997448911 d = 7.7519 h, eccentricity 0.6171334, periastron
// advance 4.226598 degrees per year, gamma 4.2992 ms, observed period
// derivative -2.423e-12 s/s, each rounded to the grid's digits.
inline constexpr std::array<QuantityFacts, 5> Quantities = {{
    {QuantityId::OrbitalPeriod, &BinaryParameters::periodHours, UnitWeights, 3,
     {7, 7, 5, 2}, {7, 7, 5, 2}, false, "period", "Orbital period T in hours"},
    {QuantityId::Eccentricity, &BinaryParameters::eccentricity, {0.1L, 0.01L, 0.001L, 0.0001L}, 4,
     {6, 1, 7, 1}, {6, 1, 7, 1}, false, "eccentricity", "Eccentricity e"},
    {QuantityId::PeriastronAdvance, &BinaryParameters::advanceDegPerYear, UnitWeights, 3,
     {5, 0, 0, 0}, {4, 2, 2, 7}, false, "advance", "Periastron advance in degrees per year"},
    {QuantityId::TimeDilation, &BinaryParameters::gammaMs, UnitWeights, 3,
     {5, 0, 0, 0}, {4, 2, 9, 9}, false, "gamma", "Time-dilation parameter gamma in milliseconds"},
    {QuantityId::PeriodDecay, &BinaryParameters::periodDecay, UnitWeights, 3,
     {5, 0, 0, 0}, {2, 4, 2, 3}, true, "decay", "Magnitude of the orbital period decay in 1e-12 s per s"},
}};

constexpr const QuantityFacts& Facts(QuantityId q)
{
    return Quantities[static_cast<std::size_t>(q)];
}

static_assert([] {
    for (std::size_t i = 0; i < Quantities.size(); ++i)
        if (static_cast<std::size_t>(Quantities[i].id) != i)
            return false;
    return true;
}(), "Quantities must be indexed by QuantityId");

// The digits a reset restores.
constexpr Digits MeasuredDigits(QuantityId q) { return Facts(q).measuredDigits; }

// The quantity's value from its digits: each digit times its weight, the
// products rounded to extended precision and summed left to right.
long double ComposeQuantity(QuantityId q, int d1, int d2, int d3, int d4);
long double ComposeQuantity(QuantityId q, const Digits& digits);

// Half a unit of the grid's last digit: how far the true value may lie from
// the one the digits show, and so the uncertainty a value on the grid
// carries where no other is known. (A rounding spread evenly over the unit
// has a standard deviation of 0.29 units; half a unit keeps on the safe side.)
constexpr long double GridRounding(QuantityId q) { return Facts(q).weights[3] / 2; }

// The member of BinaryParameters that q names.
inline long double& ValueOf(BinaryParameters& params, QuantityId q) { return params.*Facts(q).member; }
inline long double ValueOf(const BinaryParameters& params, QuantityId q) { return params.*Facts(q).member; }

// The digits of all five quantities, indexed by QuantityId.
using ParameterDigits = std::array<Digits, Quantities.size()>;
ParameterDigits MeasuredParameterDigits();
inline Digits& DigitsOf(ParameterDigits& digits, QuantityId q) { return digits[static_cast<std::size_t>(q)]; }
inline const Digits& DigitsOf(const ParameterDigits& digits, QuantityId q)
{
    return digits[static_cast<std::size_t>(q)];
}

// All five quantities composed from their digits.
BinaryParameters ComposeParameters(const ParameterDigits& digits);
BinaryParameters MeasuredParameters();
// GridRounding of all five quantities.
BinaryParameters GridRoundings();
