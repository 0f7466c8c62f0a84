#pragma once

#include <cmath>

// The root of f between a and b, where f(a) = fa and f(b) = fb are finite
// with opposite signs, by regula falsi with the Illinois modification: each
// step interpolates linearly between the ends of the bracket, and an end kept
// twice running has its residual halved, so that it moves too. Where f is
// nearly linear across the bracket, as along one cell edge of a fine grid,
// the first interpolation is usually within the tolerance already: one call
// of f, without the bookkeeping of Brent's method. Stops when
// |f| <= residualTolerance (found), after maxEvaluations calls of f, or at a
// value of f that is not finite; then the bracket left is returned for a
// sturdier method to finish.
// Real is the precision of the arithmetic, double where that is enough.
template <class Real>
struct InterpolatedRoot {
    bool found = false;
    Real a, fa, b, fb; // found: the root is a, its residual fa
};

template <class Real, class F>
InterpolatedRoot<Real> RegulaFalsiRoot(F f, Real a, Real fa, Real b, Real fb, Real residualTolerance,
                                       int maxEvaluations)
{
    Real wa = fa, wb = fb; // the residuals interpolated, halved where an end is kept
    int keptSide = 0;             // -1: a was kept last step, +1: b was
    for (int evaluation = 0; evaluation < maxEvaluations; ++evaluation) {
        const Real u = a + (b - a) * (wa / (wa - wb));
        if (!(a < b ? u >= a && u <= b : u >= b && u <= a))
            break; // rounding left the bracket
        const Real fu = f(u);
        if (!std::isfinite(fu))
            break;
        if (std::fabs(fu) <= residualTolerance)
            return {true, u, fu, u, fu};
        if ((fu < 0) == (fa < 0)) {
            a = u, fa = wa = fu;
            if (keptSide == 1)
                wb /= 2;
            keptSide = 1;
        } else {
            b = u, fb = wb = fu;
            if (keptSide == -1)
                wa /= 2;
            keptSide = -1;
        }
    }
    return {false, a, fa, b, fb};
}
