#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>

// The cube root of a double to 1e-13 relative, faster than std::cbrt, which
// the loci call hundreds of thousands of times: a first guess within a few
// per cent from the bits of the number (a third of its exponent), and two of
// Halley's steps, each of which triples the digits. Enough to sample a locus;
// one Newton step in extended precision makes it exact to 64 bits. Zero,
// subnormals, infinities, NaN and magnitudes whose cube would leave the
// double range go to std::cbrt.
inline double CubeRoot(double x)
{
    const double a = std::fabs(x);
    if (!(a >= 1e-290 && a <= 1e290))
        return std::cbrt(x);
    double y = std::bit_cast<double>(std::bit_cast<std::uint64_t>(a) / 3 + 0x2A9F7893782DA1CEull);
    for (int step = 0; step < 2; ++step) {
        const double y3 = y * y * y;
        y *= (y3 + 2 * a) / (2 * y3 + a);
    }
    return std::copysign(y, x);
}

// The cube root in the precision Real: CubeRoot for double; for extended,
// one Newton step from it, which doubles the digits. Several times faster
// than cbrtl, and the masses evaluate the relations thousands of times.
// Zero, infinities, NaN and numbers beyond the double range take std::cbrt.
template <class Real>
Real CubeRootIn(Real x)
{
    if constexpr (std::is_same_v<Real, double>) {
        return CubeRoot(x);
    } else {
        const Real y = CubeRoot(static_cast<double>(x));
        if (y == 0 || !std::isfinite(y) || !std::isfinite(static_cast<double>(x)))
            return std::cbrt(x);
        return y - (y * y * y - x) / (3 * y * y);
    }
}
