#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

// The root of f between a and b, where f(a) = fa and f(b) = fb have opposite
// signs (NaN counting as positive), in extended precision. While an end is
// not finite the bracket is bisected; then Brent's method (Brent 1973,
// "Algorithms for Minimization without Derivatives", ch. 4) mixes inverse
// quadratic interpolation, secant and bisection steps. It stops when
// |f| <= residualTolerance, when the bracket is a few ulps wide, or after
// maxEvaluations calls of f, and returns its best point with f there.
struct RootPoint {
    long double at;
    long double residual;
};

template <class F>
RootPoint BracketedRoot(F f, long double a, long double fa, long double b, long double fb,
                        long double residualTolerance, int maxEvaluations)
{
    constexpr long double eps = std::numeric_limits<long double>::epsilon();
    auto positive = [](long double v) { return !(v < 0); };
    int evaluations = 0;
    while ((!std::isfinite(fa) || !std::isfinite(fb)) && evaluations < maxEvaluations) {
        const long double m = (a + b) / 2;
        if (m == a || m == b)
            return std::isfinite(fa) ? RootPoint{a, fa} : RootPoint{b, fb};
        const long double fm = f(m);
        ++evaluations;
        (positive(fm) == positive(fa) ? a : b) = m;
        (positive(fm) == positive(fa) ? fa : fb) = fm;
    }
    long double c = b, fc = fb, d = b - a, e = d;
    for (; evaluations < maxEvaluations; ++evaluations) {
        if (fb != 0 && positive(fb) == positive(fc)) {
            c = a, fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b, b = c, c = a;
            fa = fb, fb = fc, fc = fa;
        }
        const long double tolerance = 2 * eps * std::fabs(b);
        const long double half = (c - b) / 2;
        if (std::fabs(half) <= tolerance || fb == 0 || std::fabs(fb) <= residualTolerance)
            return {b, fb};
        if (std::fabs(e) >= tolerance && std::fabs(fa) > std::fabs(fb)) {
            const long double s = fb / fa;
            long double p, q;
            if (a == c) {
                p = 2 * half * s;
                q = 1 - s;
            } else {
                const long double qa = fa / fc, r = fb / fc;
                p = s * (2 * half * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            if (p > 0)
                q = -q;
            p = std::fabs(p);
            if (2 * p < std::min(3 * half * q - std::fabs(tolerance * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = e = half;
            }
        } else {
            d = e = half;
        }
        a = b, fa = fb;
        b += std::fabs(d) > tolerance ? d : std::copysign(tolerance, half);
        fb = f(b);
    }
    return std::fabs(fb) <= std::fabs(fa) || !std::isfinite(fa) ? RootPoint{b, fb} : RootPoint{a, fa};
}
