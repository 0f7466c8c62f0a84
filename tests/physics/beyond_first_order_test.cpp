// Systems generated from chosen masses with general relativity's relations
// written out here, at first order and beyond it (a spin, a moment of
// inertia), must give their masses back from every pair of effects in the
// order they were generated in.

#include "physics/mass_solution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr long double Tsun = 4.925490947e-6L;           // G M_sun / c^3, s
constexpr long double C = 299792458;                    // m/s
constexpr long double G = 6.67430e-11L;                 // CODATA 2018
constexpr long double SunKg = Tsun * C * C * C / G;     // M_sun in kg
constexpr long double Pi = 3.141592653589793238463L;
constexpr long double DegPerYear = 180 / Pi * 365.25L * 86400; // rad/s to deg/yr

struct Chosen {
    const char* name;
    long double periodDays, e, sinI, pulsarMass, companionMass;
    long double f0, f1; // Hz, Hz/s
};

struct Effects {
    long double x; // A1, light-seconds, from sin i and the orbit's axis
    long double omdot, gamma, pbdot, m2, sini, h3, stig, dr, dth;
};

// The relations as the papers write them: Damour & Deruelle (1986) and Taylor
// & Weisberg (1989) at first order; beyond it Damour & Schafer (1988) for the
// advance with the Lense-Thirring term of the spin along the orbit, the
// relativistic semi-major axis for s, Blanchet & Schafer (1989) for the
// decay's next order, and the spin-down mass loss 2 Pb Edot / (M c^2) that an
// observed decay holds besides.
Effects effectsOf(const Chosen& c, RelationOrder order, long double inertiaKgM2)
{
    const long double mA = c.pulsarMass, mB = c.companionMass, M = mA + mB;
    const long double xA = mA / M, xB = mB / M, nu = xA * xB, e2 = c.e * c.e;
    const long double n = 2 * Pi / (c.periodDays * 86400);
    const long double beta = std::cbrt(Tsun * M * n), b2 = beta * beta;
    const bool second = order == RelationOrder::Second;

    Effects f{};
    // The relative orbit's axis in light-seconds, and x = a s X_B.
    const long double newtonianAxis = std::cbrt(Tsun * M / (n * n));
    long double axis = newtonianAxis;
    if (second)
        for (int k = 0; k < 40; ++k)
            axis = newtonianAxis * std::pow(1 + (nu - 9) * Tsun * M / (2 * axis), 2.0L / 3);
    f.x = axis * c.sinI * xB;
    f.sini = c.sinI;
    f.stig = c.sinI / (1 + std::sqrt(1 - c.sinI * c.sinI));
    f.m2 = mB;
    f.h3 = Tsun * mB * f.stig * f.stig * f.stig;
    f.gamma = c.e / n * b2 * xB * (1 + xB);

    long double advance = 3 * n * b2 / (1 - e2);
    if (second) {
        const long double fO = (39.0L / 4 * xA * xA + 27.0L / 4 * xB * xB + 15 * xA * xB) / (1 - e2) -
                               (13.0L / 4 * xA * xA + 1.0L / 4 * xB * xB + 13.0L / 3 * xA * xB);
        advance *= 1 + fO * b2;
        const long double omegaA = 2 * Pi * c.f0;
        advance -= n * n * inertiaKgM2 * omegaA * (4 * mA + 3 * mB) * SunKg /
                   (C * C * M * SunKg * mA * SunKg * std::pow(1 - e2, 1.5L));
    }
    f.omdot = advance * DegPerYear;

    const long double fe = (1 + 73.0L / 24 * e2 + 37.0L / 96 * e2 * e2) / std::pow(1 - e2, 3.5L);
    long double bracket = fe;
    if (second) {
        const long double e4 = e2 * e2, e6 = e4 * e2;
        bracket += b2 / (336 * std::pow(1 - e2, 4.5L)) *
                   (1273 + 16495.0L / 2 * e2 + 42231.0L / 8 * e4 + 3947.0L / 16 * e6 -
                    (924 + 3381 * e2 + 1659.0L / 4 * e4 - 259.0L / 4 * e6) * nu +
                    (3297 * e2 + 4221 * e4 + 2331.0L / 8 * e6) * (mA - mB) / M);
    }
    f.pbdot = -192 * Pi / 5 * nu * std::pow(beta, 5) * bracket;
    if (second) // observed: the orbit also lengthens as the pulsar loses mass
        f.pbdot += 2 * c.periodDays * 86400 * 4 * Pi * Pi * inertiaKgM2 * c.f0 * std::fabs(c.f1) / (M * SunKg * C * C);

    f.dr = b2 * (3 * xA * xA + 6 * xA * xB + 2 * xB * xB);
    f.dth = b2 * (3.5L * xA * xA + 6 * xA * xB + 2 * xB * xB);
    return f;
}

BinarySystem systemOf(const Chosen& c, const Effects& f, RelationOrder order)
{
    BinarySystem s;
    s.pulsarName = c.name;
    s.binaryModel = "DD";
    const auto set = [&](ParameterId id, long double value) { s[id] = Measurement{value, std::fabs(value) * 1e-6L}; };
    set(ParameterId::OrbitalPeriod, c.periodDays);
    set(ParameterId::Eccentricity, c.e);
    set(ParameterId::ProjectedSemiMajorAxis, f.x);
    set(ParameterId::PeriastronAdvance, f.omdot);
    set(ParameterId::TimeDilation, f.gamma);
    set(ParameterId::OrbitalPeriodDecay, f.pbdot);
    set(ParameterId::CompanionMass, f.m2);
    set(ParameterId::ShapiroShape, f.sini);
    set(ParameterId::OrthometricAmplitude, f.h3);
    set(ParameterId::OrthometricRatio, f.stig);
    set(ParameterId::SpinFrequency, c.f0);
    set(ParameterId::SpinFrequencyDerivative, c.f1);
    if (order == RelationOrder::Second) {
        set(ParameterId::OrbitDeformationRadial, f.dr);
        set(ParameterId::OrbitDeformationAngular, f.dth);
    }
    return s;
}

// A double neutron star as tight as the Double Pulsar, one as eccentric as
// B1913+16, and a young pulsar with a white dwarf on an eccentric orbit.
const Chosen Systems[] = {
    {"double-pulsar-like", 0.1022515592973L, 0.087777023L, 0.99974L, 1.338185L, 1.248868L, 44.054069392744L,
     -3.4156e-15L},
    {"hulse-taylor-like", 0.322997448911L, 0.6171334L, 0.73L, 1.4398L, 1.3886L, 16.940537785677L, -2.4733e-15L},
    {"white-dwarf-companion", 0.1976509593L, 0.171876L, 0.97L, 1.27L, 1.02L, 2.5387L, -2.768e-14L},
};

// SINI and STIG are both sin i: they share a locus.
bool sameLocus(const std::string& a, const std::string& b)
{
    return (a == "SINI" && b == "STIG") || (a == "STIG" && b == "SINI");
}

struct OrderCase {
    const char* name;
    RelationOrder order;
    long double momentOfInertia; // 1e45 g cm^2
};

class GeneratedBeyondFirstOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(GeneratedBeyondFirstOrder, MassesBackFromEveryPair)
{
    const OrderCase& o = GetParam();
    std::vector<std::string> keys{"OMDOT", "GAMMA", "PBDOT", "M2", "SINI", "H3", "STIG", "R"};
    if (o.order == RelationOrder::Second)
        keys.insert(keys.end(), {"DR", "DTH"});
    for (const Chosen& c : Systems) {
        const Effects f = effectsOf(c, o.order, o.momentOfInertia * 1e38L);
        const BinarySystem system = systemOf(c, f, o.order);
        for (const std::string& a : keys)
            for (const std::string& b : keys) {
                if (a == b || sameLocus(a, b))
                    continue;
                MassSolutionOptions options;
                options.relations = {o.order, o.momentOfInertia};
                options.massRatio = Measurement{c.pulsarMass / c.companionMass, 1e-6L};
                options.massesFrom = std::array{a, b};
                const MassSolution s = SolveMasses(system, options);
                ASSERT_TRUE(s.masses) << c.name << " " << a << "," << b << ": " << s.error;
                EXPECT_NEAR(double(s.masses->pulsarMass.value), double(c.pulsarMass), 1e-8)
                    << c.name << " " << a << "," << b;
                EXPECT_NEAR(double(s.masses->companionMass.value), double(c.companionMass), 1e-8)
                    << c.name << " " << a << "," << b;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, GeneratedBeyondFirstOrder,
                         testing::Values(OrderCase{"first", RelationOrder::First, DefaultMomentOfInertia},
                                         OrderCase{"second", RelationOrder::Second, DefaultMomentOfInertia},
                                         OrderCase{"second_other_inertia", RelationOrder::Second, 1.15L}),
                         [](const auto& info) { return std::string(info.param.name); });

// The terms beyond first order are not small where the timing is precise: a
// system generated beyond it and solved at first order misses its total mass
// by far more than its sigma.
TEST(BeyondFirstOrder, FirstOrderMissesASecondOrderSystem)
{
    const Chosen& c = Systems[1];
    const BinarySystem system =
        systemOf(c, effectsOf(c, RelationOrder::Second, DefaultMomentOfInertia * 1e38L), RelationOrder::Second);
    MassSolutionOptions options;
    options.massesFrom = std::array<std::string, 2>{"OMDOT", "GAMMA"};
    options.relations.order = RelationOrder::First;
    const MassSolution first = SolveMasses(system, options);
    ASSERT_TRUE(first.masses);
    EXPECT_GT(std::fabs(first.masses->totalMass.value - (c.pulsarMass + c.companionMass)),
              5 * first.masses->totalMass.sigma);
    // At first order the deformations are no tests at all.
    for (const EffectTest& t : first.tests)
        EXPECT_TRUE(t.key != "DR" && t.key != "DTH") << t.key;
}

// A file without a spin gets the second-order advance alone, and says so; with
// F1 missing there is no mass loss to subtract.
TEST(BeyondFirstOrder, WithoutASpinTheAdvanceHasNoSpinOrbitTerm)
{
    Chosen c = Systems[1];
    const Effects withSpin = effectsOf(c, RelationOrder::Second, 0);
    BinarySystem system = systemOf(c, withSpin, RelationOrder::Second);
    system[ParameterId::SpinFrequency].reset();
    system[ParameterId::SpinFrequencyDerivative].reset();
    MassSolutionOptions options;
    options.relations.order = RelationOrder::Second;
    options.massesFrom = std::array<std::string, 2>{"OMDOT", "GAMMA"};
    const MassSolution s = SolveMasses(system, options);
    ASSERT_TRUE(s.masses) << s.error;
    EXPECT_NEAR(double(s.masses->pulsarMass.value), double(c.pulsarMass), 1e-8);
    EXPECT_FALSE(s.kinematic.massLoss);
    EXPECT_TRUE(std::any_of(s.notes.begin(), s.notes.end(),
                            [](const std::string& n) { return n.find("no spin") != std::string::npos; }));
}

} // namespace
