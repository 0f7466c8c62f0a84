#include "physics/cube_root.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Exact cubes, the ends of the fast range and what lies beyond it.
struct Root {
    double x, root;
};

const Root roots[] = {
    {8, 2},
    {-27, -3},
    {0.001, 0.1},
    {1e-285, 1e-95},
    {-1e288, -1e96},
    {1e-300, 1e-100},
    {0, 0},
    {std::numeric_limits<double>::denorm_min(), std::cbrt(std::numeric_limits<double>::denorm_min())},
    {std::numeric_limits<double>::max(), std::cbrt(std::numeric_limits<double>::max())},
};

TEST(CubeRoot, IsWithin1e13AtExactCubesAndAtTheEdges)
{
    for (const Root& r : roots)
        EXPECT_NEAR(CubeRoot(r.x), r.root, 1e-13 * std::fabs(r.root)) << r.x;
    EXPECT_TRUE(std::signbit(CubeRoot(-0.0)));
    EXPECT_EQ(CubeRoot(-std::numeric_limits<double>::infinity()), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(CubeRoot(std::numeric_limits<double>::quiet_NaN())));
}

// Across the mantissa of one binade and across exponents, where a wrong
// constant in the first guess would leave the steps short of full precision.
TEST(CubeRoot, AgreesWithTheExtendedCubeRootEverywhere)
{
    for (int exponent = -280; exponent <= 280; exponent += 7)
        for (double mantissa = 1; mantissa < 10; mantissa += 0.37) {
            const double x = mantissa * std::pow(10.0, exponent);
            const long double expected = std::cbrt(static_cast<long double>(x));
            EXPECT_NEAR(double(CubeRoot(x) / expected), 1.0, 1e-13) << x;
        }
}

} // namespace
