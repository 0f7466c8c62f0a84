// How the conventions of timing files reach the masses: model names in any
// case, the masses a DDGR fit states (and what their sigma leaves out), a
// scalar-tensor fit read under general relativity, the orbit as a
// frequency, a stated mass ratio, and the vertical Galactic law beyond its
// heights.
#include "params/par_file.h"
#include "physics/mass_solution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>

namespace {

// B1913+16's orbit and effects, without the lines the cases vary.
const std::string Orbit = "PSR B1913+16\nPB 0.322997448911 1 0.000000000004\nECC 0.6171334 1 0.0000005\n"
                          "A1 2.341782 1 0.000003\n";
const std::string Effects = "OMDOT 4.226598 1 0.000005\nGAMMA 0.0042992 1 0.0000008\n";
// J0437-4715's position, 42 degrees below the plane: at 5 kpc the pulsar
// lies 3.3 kpc from it, far above the heights the vertical law holds for;
// at its own 157 pc, well within them.
const std::string HighAbovePlane = "RAJ 04:37:15.8961737\nDECJ -47:15:09.110714\nPMRA 121.4385 1 0.0020\n"
                                   "PMDEC -71.4754 1 0.0022\nDIST 5.0 0.5\nPBDOT -2.423 1 0.001\n";
const std::string NearThePlane = "RAJ 04:37:15.8961737\nDECJ -47:15:09.110714\nPMRA 121.4385 1 0.0020\n"
                                 "PMDEC -71.4754 1 0.0022\nDIST 0.157 0.001\nPBDOT -2.423 1 0.001\n";

struct Read {
    ParFile file;
    MassSolution solution;
};

bool mentions(const std::vector<std::string>& notes, const std::string& words)
{
    for (const std::string& note : notes)
        if (note.find(words) != std::string::npos)
            return true;
    return false;
}

struct ConventionCase {
    const char* name;
    std::string text;
    std::function<void(const Read&)> check;
    std::optional<Measurement> massRatio = std::nullopt; // as --mass-ratio gives it
};

std::ostream& operator<<(std::ostream& out, const ConventionCase& c) { return out << c.name; }

// PB and PBDOT of B1913+16 as a frequency and its derivative:
// FB0 = 1 / PB, FB1 = -PBDOT FB0^2.
constexpr long double PbDays = 0.322997448911L, PbSigmaDays = 4e-12L, Pbdot = -2.423e-12L, PbdotSigma = 1e-15L;
constexpr long double Fb0 = 1 / (PbDays * 86400);
const std::string FrequencyLines = [] {
    char text[200];
    std::snprintf(text, sizeof text, "FB0 %.21Lg 1 %.6Lg\nFB1 %.21Lg 1 %.6Lg\n", Fb0, PbSigmaDays * 86400 * Fb0 * Fb0,
                  -Pbdot * Fb0 * Fb0, PbdotSigma * Fb0 * Fb0);
    return std::string(text);
}();

const ConventionCase Conventions[] = {
    {"DdgrInLowerCase",
     Orbit + "BINARY ddgr\nMTOT 2.828378 1 0.000007\nM2 1.389 1 0.0002\nXPBDOT 0.01 1 0.002\nPBDOT -2.402 1 0.001\n",
     [](const Read& r) {
         ASSERT_TRUE(r.solution.masses);
         EXPECT_EQ(*r.solution.pair, (std::array<std::string, 2>{"MTOT", "M2"}));
         EXPECT_NEAR(double(r.solution.masses->pulsarMass.value), 2.828378 - 1.389, 1e-12);
         // sigma(m_P)^2 = sigma(MTOT)^2 + sigma(M2)^2, the covariance of the fit unknown.
         EXPECT_NEAR(double(r.solution.masses->pulsarMass.sigma), std::hypot(0.000007, 0.0002), 1e-12);
         EXPECT_TRUE(mentions(r.solution.notes, "treats MTOT and M2 as independent"));
         EXPECT_TRUE(mentions(r.file.notes, "PBDOT plus XPBDOT"));
     }},
    {"DdstgReadUnderGeneralRelativity",
     Orbit + Effects + "BINARY DDSTG\nMTOT 2.9 1 0.1\nM2 1.389 1 0.0002\n",
     [](const Read& r) {
         ASSERT_TRUE(r.solution.masses);
         EXPECT_NE((*r.solution.pair)[0], "MTOT"); // the effects give the masses, not the fit's MTOT
         EXPECT_NEAR(double(r.solution.masses->totalMass.value), 2.8284, 1e-3);
         EXPECT_TRUE(mentions(r.file.notes, "scalar-tensor"));
     }},
    {"OrbitAsAFrequency", Orbit.substr(0, Orbit.find("PB ")) + Orbit.substr(Orbit.find("ECC")) + Effects + FrequencyLines,
     [](const Read& r) {
         const Measurement pb = *r.file.system[ParameterId::OrbitalPeriod];
         const Measurement pbdot = *r.file.system[ParameterId::OrbitalPeriodDecay];
         EXPECT_NEAR(double(pb.value / PbDays), 1, 1e-15);
         EXPECT_NEAR(double(pb.sigma / PbSigmaDays), 1, 1e-5);
         EXPECT_NEAR(double(pbdot.value / Pbdot), 1, 1e-15);
         EXPECT_NEAR(double(pbdot.sigma / PbdotSigma), 1, 1e-5);
         ASSERT_TRUE(r.solution.masses);
         EXPECT_NEAR(double(r.solution.masses->totalMass.value), 2.8284, 1e-3);
     }},
    {"StatedMassRatio", Orbit + "OMDOT 4.226598 1 0.000005\nMASS_Q 1.0346 1 0.0005\n",
     [](const Read& r) {
         ASSERT_TRUE(r.solution.masses);
         EXPECT_NEAR(double(r.solution.masses->pulsarMass.value / r.solution.masses->companionMass.value), 1.0346,
                     1e-12);
     }},
    {"GivenMassRatioWins", Orbit + "OMDOT 4.226598 1 0.000005\nMASS_Q 1.0346 1 0.0005\n",
     [](const Read& r) {
         ASSERT_TRUE(r.solution.masses);
         EXPECT_NEAR(double(r.solution.masses->pulsarMass.value / r.solution.masses->companionMass.value), 1.2,
                     1e-12);
     },
     Measurement{1.2L, 0.01L}},
    {"VerticalLawBeyondItsHeights", Orbit + Effects + HighAbovePlane,
     [](const Read& r) { EXPECT_TRUE(mentions(r.solution.notes, "beyond the heights the vertical law was fitted for")); }},
    {"VerticalLawWithinItsHeights", Orbit + Effects + NearThePlane,
     [](const Read& r) { EXPECT_FALSE(mentions(r.solution.notes, "vertical law")); }},
};

class ParConventions : public testing::TestWithParam<ConventionCase> {};

TEST_P(ParConventions, ReachTheMasses)
{
    const ConventionCase& c = GetParam();
    auto parsed = ParseParText(c.text, "test.par");
    if (const auto* error = std::get_if<ParFileError>(&parsed))
        FAIL() << Describe(*error);
    Read read{std::get<ParFile>(std::move(parsed)), {}};
    MassSolutionOptions options;
    options.massRatio = c.massRatio;
    read.solution = SolveMasses(read.file.system, options);
    c.check(read);
}

INSTANTIATE_TEST_SUITE_P(Files, ParConventions, testing::ValuesIn(Conventions),
                         [](const testing::TestParamInfo<ConventionCase>& info) { return std::string(info.param.name); });

} // namespace
