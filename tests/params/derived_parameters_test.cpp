// Parameters derived from other forms of the timing model, against hand
// calculations.
#include "params/derived_parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

struct DerivedCase {
    const char* what;
    Measurement derived;
    long double value;
    long double sigma;
};

class DerivedParameterTest : public testing::TestWithParam<DerivedCase> {};

TEST_P(DerivedParameterTest, MatchesTheHandCalculation)
{
    const DerivedCase& c = GetParam();
    EXPECT_NEAR(c.derived.value, c.value, 1e-15L * std::fabs(c.value) + 1e-18L) << c.what;
    EXPECT_NEAR(c.derived.sigma, c.sigma, 1e-15L * std::fabs(c.sigma) + 1e-18L) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Derivations, DerivedParameterTest, testing::Values(
    // A 3-4-5 triangle: e = 5e-4; sigma = sqrt((3e-4 1e-5)^2 + (4e-4 2e-5)^2) / 5e-4.
    DerivedCase{"ECC from EPS", EccentricityFromLaplaceLagrange({3e-4L, 1e-5L}, {-4e-4L, 2e-5L}),
                5e-4L, std::sqrt(73.0L) * 2e-6L},
    // A circular orbit: no division by e = 0; the spread is sqrt(3^2 + 4^2) 1e-6.
    DerivedCase{"ECC from EPS, e = 0", EccentricityFromLaplaceLagrange({0, 3e-6L}, {0, 4e-6L}), 0, 5e-6L},
    // sin 30 deg = 1/2; sigma = cos 30 deg * 0.5 deg in radians.
    DerivedCase{"SINI from KIN", SiniFromInclination({30, 0.5L}), 0.5L, std::sqrt(3.0L) / 2 * 0.5L * pi / 180},
    // Beyond 90 degrees the cosine is negative, the uncertainty is not.
    DerivedCase{"SINI from KIN > 90", SiniFromInclination({150, 0.5L}), 0.5L, std::sqrt(3.0L) / 2 * 0.5L * pi / 180},
    // SHAPMAX = ln 4: SINI = 1 - 1/4; sigma = 1/4 * 0.2.
    DerivedCase{"SINI from SHAPMAX", SiniFromShapmax({std::log(4.0L), 0.2L}), 0.75L, 0.05L},
    // STIG = 1e-7 / 2e-7; sigma = sqrt((2e-8)^2 + (0.5 1e-8)^2) / 2e-7.
    DerivedCase{"STIG from H3, H4", StigFromH3H4({2e-7L, 1e-8L}, {1e-7L, 2e-8L}), 0.5L, std::sqrt(4.25L) * 1e-8L / 2e-7L},
    // H4 = 0 divides nothing: sigma = 1e-8 / 2e-7.
    DerivedCase{"STIG from H4 = 0", StigFromH3H4({2e-7L, 1e-8L}, {0, 1e-8L}), 0, 0.05L}));

} // namespace
