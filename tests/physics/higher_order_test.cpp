// The relations beyond first order against the Double Pulsar's numbers in
// Kramer et al. 2021 (Phys. Rev. X 11, 041050) and Hu et al. 2020 (MNRAS 497,
// 3118), at that paper's masses and orbit: each a number the paper prints, so
// that a wrong factor, exponent or unit cannot agree by accident.
#include "physics/higher_order.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

namespace {

// Kramer et al. 2021: P_b = 0.1022515592973 d, e = 0.087777023, x =
// 1.415028603 s; m_A = 1.338185, m_B = 1.248868; F0 = 44.054069392744 Hz,
// F1 = -3.4156e-15 Hz/s.
const Orbit DoublePulsar{0.1022515592973L * 86400, 0.087777023L, 1.415028603L};
constexpr long double PulsarA = 1.338185L, PulsarB = 1.248868L;
constexpr long double SpinHz = 44.054069392744L, SpinDown = -3.4156e-15L;

PulsarSpin spinWith(long double inertia1e45GramCm2)
{
    return {SpinHz, SpinDown, inertia1e45GramCm2 * 1e38L};
}

struct PaperValue {
    const char* name;
    std::function<long double()> ours;
    double paper;
    double tolerance; // absolute, from the digits the value is quoted with
};

std::ostream& operator<<(std::ostream& out, const PaperValue& v) { return out << v.name; }

using namespace higher_order;

const PaperValue PaperValues[] = {
    // The second-order part of the advance, 3 n beta^4 f_O / (1 - e^2):
    // +4.39e-4 deg/yr.
    {"advance_second_order_part",
     [] {
         return PeriastronAdvanceSecondOrderDegPerYear(DoublePulsar, PulsarA, PulsarB) -
                PeriastronAdvanceDegPerYear(DoublePulsar, PulsarA, PulsarB);
     },
     4.392e-4, 0.0005e-4},
    // Lense-Thirring for I_A = 1.25 and 1.30 (1e45 g cm^2): the paper's
    // -4.83(+29/-35)e-4 deg/yr lies between, for I_A from GW170817's radii.
    {"lense_thirring_1_25", [] { return LenseThirringAdvanceDegPerYear(DoublePulsar, spinWith(1.25L), PulsarA, PulsarB); },
     -4.71e-4, 0.005e-4},
    {"lense_thirring_1_30", [] { return LenseThirringAdvanceDegPerYear(DoublePulsar, spinWith(1.30L), PulsarA, PulsarB); },
     -4.90e-4, 0.005e-4},
    // s from the relativistic axis: 0.9999356 at the paper's masses, the
    // measured 0.999936(10); the Newtonian axis gives 0.9999229.
    {"shapiro_shape_relativistic", [] { return ShapiroShapeRelativistic(DoublePulsar, PulsarA, PulsarB); },
     0.9999356, 0.00000005},
    {"shapiro_shape_newtonian", [] { return ShapiroShape(DoublePulsar, PulsarA, PulsarB); }, 0.9999229, 0.00000005},
    // The decay: the quadrupole -1.247810e-12, with the next order of
    // damping -1.247827e-12, so the next order is -1.75e-17.
    {"decay_quadrupole", [] { return OrbitalPeriodDecay(DoublePulsar, PulsarA, PulsarB); }, -1.247810e-12, 0.0000005e-12},
    {"decay_with_next_order", [] { return OrbitalPeriodDecayNextOrder(DoublePulsar, PulsarA, PulsarB); },
     -1.247827e-12, 0.0000015e-12},
    {"decay_next_order_part",
     [] {
         return OrbitalPeriodDecayNextOrder(DoublePulsar, PulsarA, PulsarB) -
                OrbitalPeriodDecay(DoublePulsar, PulsarA, PulsarB);
     },
     -1.75e-17, 0.005e-17},
    // The mass loss by spin-down: +2.9(2)e-17 for the paper's range of I_A.
    {"mass_loss_1_25", [] { return SpinDownMassLossDecay(DoublePulsar, spinWith(1.25L), PulsarA, PulsarB); }, 2.84e-17,
     0.005e-17},
    // delta_theta as relativity predicts it: 12.60889e-6 (measured 13(13)e-6).
    {"deformation_angular", [] { return OrbitDeformationAngular(DoublePulsar, PulsarA, PulsarB); }, 12.60889e-6,
     0.000005e-6},
};

class HigherOrderRelation : public testing::TestWithParam<PaperValue> {};

TEST_P(HigherOrderRelation, GivesThePapersNumber)
{
    const PaperValue& v = GetParam();
    EXPECT_NEAR(double(v.ours()), v.paper, v.tolerance);
}

INSTANTIATE_TEST_SUITE_P(DoublePulsar, HigherOrderRelation, testing::ValuesIn(PaperValues),
                         [](const auto& info) { return info.param.name; });

// delta_r and delta_theta differ only in the pulsar's own term: 3 against
// 7/2 m_A^2, so their difference is beta^2 m_A^2 / (2 M^2).
TEST(OrbitDeformation, RadialAndAngularDifferByHalfThePulsarsSquare)
{
    const long double totalMass = PulsarA + PulsarB;
    const long double n = 2 * 3.14159265358979323846L / DoublePulsar.periodSeconds;
    const long double beta2 = std::pow(4.925490947e-6L * totalMass * n, 2.0L / 3);
    EXPECT_NEAR(double(OrbitDeformationAngular(DoublePulsar, PulsarA, PulsarB) -
                       OrbitDeformationRadial(DoublePulsar, PulsarA, PulsarB)),
                double(beta2 * PulsarA * PulsarA / (2 * totalMass * totalMass)), 1e-18);
}

// Without a spin there is no spin-orbit term and no mass loss; a circular
// orbit's decay keeps the quadrupole's ratio of next order to leading order,
// beta^2 (1273 - 924 nu) / 336.
TEST(HigherOrder, VanishingAndCircularLimits)
{
    EXPECT_EQ(LenseThirringAdvanceDegPerYear(DoublePulsar, PulsarSpin{}, PulsarA, PulsarB), 0);
    EXPECT_EQ(SpinDownMassLossDecay(DoublePulsar, PulsarSpin{}, PulsarA, PulsarB), 0);

    const Orbit circular{DoublePulsar.periodSeconds, 0, DoublePulsar.projectedAxisSeconds};
    const long double totalMass = PulsarA + PulsarB, nu = PulsarA * PulsarB / (totalMass * totalMass);
    const long double beta = Beta(circular, totalMass);
    const long double ratio = OrbitalPeriodDecayNextOrder(circular, PulsarA, PulsarB) /
                              OrbitalPeriodDecay(circular, PulsarA, PulsarB);
    EXPECT_NEAR(double(ratio - 1), double(beta * beta * (1273 - 924 * nu) / 336), 1e-15);
}

// The double-precision forms agree with the extended ones to sampling's
// precision.
TEST(HigherOrder, DoubleAgreesWithExtended)
{
    const double a = PulsarA, b = PulsarB;
    EXPECT_NEAR(PeriastronAdvanceSecondOrderDegPerYear(DoublePulsar, a, b) /
                    double(PeriastronAdvanceSecondOrderDegPerYear(DoublePulsar, PulsarA, PulsarB)),
                1, 1e-14);
    EXPECT_NEAR(ShapiroShapeRelativistic(DoublePulsar, a, b) /
                    double(ShapiroShapeRelativistic(DoublePulsar, PulsarA, PulsarB)),
                1, 1e-14);
    EXPECT_NEAR(OrbitalPeriodDecayNextOrder(DoublePulsar, a, b) /
                    double(OrbitalPeriodDecayNextOrder(DoublePulsar, PulsarA, PulsarB)),
                1, 1e-14);
}

} // namespace
