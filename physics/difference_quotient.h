#pragma once

#include "physics/pk_effects.h"

#include <algorithm>
#include <array>
#include <cmath>

// Derivatives of the predictions by difference quotients, in the precision
// Real of the prediction (extended for the masses and their sigmas, double
// for ranking guesses).

// A central difference; where one side lies beyond the function's domain
// (a point a step from sin i = 1) the step is cut until both sides are
// inside it: the orthometric ratio, like sqrt(1 - s), steepens without bound
// there, and a one-sided difference over a step reaching ten times further
// than the edge is off by a factor of two. One-sided where no cut helps.
template <class Real, class F>
Real DifferenceQuotient(F f, Real at, Real h)
{
    constexpr int kCuts = 4;
    Real up = f(at + h), down = f(at - h);
    for (int cut = 0; cut < kCuts && std::isfinite(up) != std::isfinite(down); ++cut) {
        const Real shorter = h / 16;
        const Real u = f(at + shorter), d = f(at - shorter);
        if (!std::isfinite(u) && !std::isfinite(d))
            break;
        h = shorter, up = u, down = d;
    }
    if (std::isfinite(up) && std::isfinite(down))
        return (up - down) / (2 * h);
    const Real here = f(at);
    return std::isfinite(up) ? (up - here) / h : (here - down) / h;
}

// A millionth of the mass (of a thousandth of a solar mass at least): about
// 1e-13 relative in extended precision.
template <class Real>
Real MassStep(Real mass)
{
    return Real(1e-6) * std::max(std::fabs(mass), Real(1e-3));
}

// d prediction / d m_P and d prediction / d m_C.
template <class Real, class Prediction>
std::array<Real, 2> GradientOf(Prediction prediction, const PredictionContext& context, Real pulsarMass, Real companionMass)
{
    return {DifferenceQuotient([&](Real mP) { return prediction(context, mP, companionMass); }, pulsarMass,
                               MassStep(pulsarMass)),
            DifferenceQuotient([&](Real mC) { return prediction(context, pulsarMass, mC); }, companionMass,
                               MassStep(companionMass))};
}
