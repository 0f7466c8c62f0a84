#pragma once

#include "physics/pk_effects.h"

#include <algorithm>
#include <array>
#include <cmath>

// Derivatives of the predictions by difference quotients, in the precision
// Real of the prediction (extended for the masses and their sigmas, double
// for ranking guesses).

// A central difference; one-sided where one side lies beyond the function's
// domain (a point a step from sin i = 1).
template <class Real, class F>
Real DifferenceQuotient(F f, Real at, Real h)
{
    const Real up = f(at + h), down = f(at - h);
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
