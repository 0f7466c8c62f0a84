#include "physics/mass_solution.h"
#include "tests/physics/generated_binaries.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

// The masses' sigmas from every measured input (PB, the eccentricity or the
// ELL1 pair, A1, the pair's two values, or H3 and H4 behind STIG), against
// finite differences of a plain reference solve of the relations written out
// in generated_binaries.h.

namespace {

using generated::Effects;
using generated::Truth;

long double effectOf(const Effects& fx, const std::string& key)
{
    if (key == "OMDOT")
        return fx.omdot;
    if (key == "GAMMA")
        return fx.gamma;
    if (key == "PBDOT")
        return fx.pbdot;
    if (key == "M2")
        return fx.m2;
    if (key == "SINI")
        return fx.sini;
    if (key == "H3")
        return fx.h3;
    return fx.stig;
}

// One input of the reference solve, as the par file states it.
struct Input {
    std::string name; // PB, ECC, EPS1, EPS2, A1, H4, or an effect's key
    long double value, sigma;
};

struct SigmaCase {
    const char* name;
    Truth truth;
    std::array<const char*, 2> pair;
    const char* predicted; // an effect not in the pair, whose prediction's sigma is checked
    bool ell1 = false;     // the orbit as EPS1, EPS2 (no ECC)
    bool stigFromH4 = false; // STIG = H4 / H3, as a reader works it out from H3 and H4
};

std::ostream& operator<<(std::ostream& out, const SigmaCase& c) { return out << c.name; }

long double inputNamed(const std::vector<Input>& inputs, const std::string& name)
{
    for (const Input& i : inputs)
        if (i.name == name)
            return i.value;
    return NAN;
}

// The masses where the pair's two effects equal the values the inputs give,
// by Newton's method with a central-difference Jacobian, from the truth.
std::array<long double, 2> referenceSolve(const SigmaCase& c, const std::vector<Input>& in)
{
    const long double pb = inputNamed(in, "PB"), x = inputNamed(in, "A1");
    const long double e = c.ell1 ? std::hypot(inputNamed(in, "EPS1"), inputNamed(in, "EPS2")) : inputNamed(in, "ECC");
    auto measured = [&](const std::string& key) {
        return key == "STIG" && c.stigFromH4 ? inputNamed(in, "H4") / inputNamed(in, "H3") : inputNamed(in, key);
    };
    const long double va = measured(c.pair[0]), vb = measured(c.pair[1]);
    auto residual = [&](long double mP, long double mC) {
        const Effects fx = generated::EffectsOf(pb, e, x, mP, mC);
        return std::array<long double, 2>{effectOf(fx, c.pair[0]) / va - 1, effectOf(fx, c.pair[1]) / vb - 1};
    };
    long double mP = c.truth.pulsarMass, mC = c.truth.companionMass;
    for (int step = 0; step < 30; ++step) {
        const long double h = 1e-7L;
        const auto r = residual(mP, mC);
        const auto rp = residual(mP + h, mC), rm = residual(mP - h, mC);
        const auto cp = residual(mP, mC + h), cm = residual(mP, mC - h);
        const long double j00 = (rp[0] - rm[0]) / (2 * h), j01 = (cp[0] - cm[0]) / (2 * h);
        const long double j10 = (rp[1] - rm[1]) / (2 * h), j11 = (cp[1] - cm[1]) / (2 * h);
        const long double det = j00 * j11 - j01 * j10;
        mP -= (j11 * r[0] - j01 * r[1]) / det;
        mC -= (j00 * r[1] - j10 * r[0]) / det;
    }
    return {mP, mC};
}

// The system as a par reader fills it, and the inputs of the reference solve.
struct SigmaFixture {
    BinarySystem system;
    std::vector<Input> inputs;
};

SigmaFixture fixtureOf(const SigmaCase& c)
{
    SigmaFixture s{generated::FromMasses(c.truth, 1e-4L).system, {}};
    const Effects fx = generated::EffectsOf(c.truth.periodDays, c.truth.eccentricity, generated::AxisFor(c.truth),
                                            c.truth.pulsarMass, c.truth.companionMass);
    // Orbital sigmas large enough to matter beside the effects'.
    auto add = [&](const std::string& name, ParameterId id, long double value, long double sigma) {
        s.system[id] = Measurement{value, sigma};
        s.inputs.push_back({name, value, sigma});
    };
    add("PB", ParameterId::OrbitalPeriod, c.truth.periodDays, 2e-6L * c.truth.periodDays);
    add("A1", ParameterId::ProjectedSemiMajorAxis, generated::AxisFor(c.truth), 3e-5L * generated::AxisFor(c.truth));
    if (c.ell1) {
        s.system[ParameterId::Eccentricity].reset();
        const long double omega = 0.7L, e = c.truth.eccentricity;
        add("EPS1", ParameterId::Eps1, e * std::sin(omega), 4e-3L * e);
        add("EPS2", ParameterId::Eps2, e * std::cos(omega), 2e-3L * e);
    } else {
        add("ECC", ParameterId::Eccentricity, c.truth.eccentricity, 2e-4L * c.truth.eccentricity);
    }
    for (const char* key : c.pair) {
        const std::string k = key;
        if (k == "STIG" && c.stigFromH4)
            continue;
        const ParameterId id = k == "OMDOT" ? ParameterId::PeriastronAdvance
                             : k == "GAMMA" ? ParameterId::TimeDilation
                             : k == "PBDOT" ? ParameterId::OrbitalPeriodDecay
                             : k == "M2"    ? ParameterId::CompanionMass
                             : k == "SINI"  ? ParameterId::ShapiroShape
                             : k == "H3"    ? ParameterId::OrthometricAmplitude
                                            : ParameterId::OrthometricRatio;
        add(k, id, (*s.system[id]).value, (*s.system[id]).sigma);
    }
    if (c.stigFromH4) {
        const long double h3 = fx.h3, h4 = fx.h3 * fx.stig;
        add("H4", ParameterId::OrthometricH4, h4, 2e-4L * h4);
        // A reader gives STIG the sigma of H4 / H3 as if H3 were not measured
        // beside it; the masses must rest on H3 and H4 instead.
        s.system[ParameterId::OrthometricRatio] = Measurement{h4 / h3, 1e-4L};
    }
    return s;
}

const SigmaCase sigmaCases[] = {
    {"AdvanceAndTimeDilation", {1.35L, 1.25L, 0.32L, 0.6L, 0.7L}, {"OMDOT", "GAMMA"}, "PBDOT"},
    {"AdvanceAndShape", {1.6L, 0.25L, 1.1L, 0.15L, 0.995L}, {"OMDOT", "SINI"}, "GAMMA"},
    {"RangeAndShapeEll1", {1.8L, 0.2L, 5.7L, 0.02L, 0.93L}, {"M2", "SINI"}, "OMDOT", true},
    {"OrthometricFromH3AndH4", {1.4L, 0.3L, 0.8L, 0.05L, 0.97L}, {"H3", "STIG"}, "OMDOT", false, true},
};

class MassSigmas : public testing::TestWithParam<SigmaCase> {};

TEST_P(MassSigmas, AgreeWithFiniteDifferencesOfAReferenceSolve)
{
    const SigmaCase& c = GetParam();
    const SigmaFixture setup = fixtureOf(c);
    MassSolutionOptions options;
    options.massesFrom = std::array<std::string, 2>{c.pair[0], c.pair[1]};
    const MassSolution s = SolveMasses(setup.system, options);
    ASSERT_TRUE(s.masses) << s.error;

    long double varP = 0, varC = 0, varPredicted = 0;
    for (std::size_t k = 0; k < setup.inputs.size(); ++k) {
        const long double h = 1e-3L * setup.inputs[k].sigma;
        std::vector<Input> up = setup.inputs, down = setup.inputs;
        up[k].value += h, down[k].value -= h;
        const auto mUp = referenceSolve(c, up), mDown = referenceSolve(c, down);
        const long double dP = (mUp[0] - mDown[0]) / (2 * h), dC = (mUp[1] - mDown[1]) / (2 * h);
        varP += std::pow(setup.inputs[k].sigma * dP, 2);
        varC += std::pow(setup.inputs[k].sigma * dC, 2);
        // The prediction moves with the masses and with the orbit.
        auto predicted = [&](const std::vector<Input>& in, std::array<long double, 2> m) {
            const long double e = c.ell1 ? std::hypot(inputNamed(in, "EPS1"), inputNamed(in, "EPS2"))
                                         : inputNamed(in, "ECC");
            return effectOf(generated::EffectsOf(inputNamed(in, "PB"), e, inputNamed(in, "A1"), m[0], m[1]),
                            c.predicted);
        };
        const long double dPredicted = (predicted(up, mUp) - predicted(down, mDown)) / (2 * h);
        varPredicted += std::pow(setup.inputs[k].sigma * dPredicted, 2);
    }
    EXPECT_NEAR(double(s.masses->pulsarMass.sigma / std::sqrt(varP)), 1, 1e-5);
    EXPECT_NEAR(double(s.masses->companionMass.sigma / std::sqrt(varC)), 1, 1e-5);
    for (const EffectTest& t : s.tests)
        if (t.key == c.predicted) {
            EXPECT_NEAR(double(t.predicted.sigma / std::sqrt(varPredicted)), 1, 1e-5);
        }
}

INSTANTIATE_TEST_SUITE_P(Pairs, MassSigmas, testing::ValuesIn(sigmaCases),
                         [](const testing::TestParamInfo<SigmaCase>& info) { return std::string(info.param.name); });

} // namespace
