#include "physics/mass_solution.h"
#include "tests/physics/generated_binaries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using generated::GeneratedBinary;
using generated::Truth;

const char* const effectKeys[] = {"OMDOT", "GAMMA", "PBDOT", "M2", "SINI", "H3", "STIG", "R"};

// SINI and STIG are both functions of sin i alone: their loci coincide.
bool sameLocus(const std::string& a, const std::string& b)
{
    return (a == "SINI" && b == "STIG") || (a == "STIG" && b == "SINI");
}

// The masses come back to this, solar masses: far below any sigma, far
// above the rounding of a well-conditioned crossing.
constexpr long double kMassesBack = 1e-8L;

// Above a few solar masses the same relative rounding is a larger number.
long double massesBackFor(long double mass)
{
    return kMassesBack * std::max(1.0L, mass / 5);
}

bool givesTruth(const SolvedMasses& m, const Truth& t)
{
    return std::fabs(m.pulsarMass.value - t.pulsarMass) <= massesBackFor(t.pulsarMass) &&
           std::fabs(m.companionMass.value - t.companionMass) <= massesBackFor(t.companionMass);
}

std::string describe(const Truth& t)
{
    std::ostringstream out;
    out.precision(6);
    out << "mP=" << double(t.pulsarMass) << " mC=" << double(t.companionMass) << " Pb=" << double(t.periodDays)
        << "d e=" << double(t.eccentricity) << " s=" << double(t.sinI);
    return out.str();
}

// Each ordered pair of effects (the two that share a locus aside) whose
// solve does not give the generated masses, as "A,B: system".
std::vector<std::string> missedPairs(const GeneratedBinary& g)
{
    std::vector<std::string> missed;
    for (const char* a : effectKeys)
        for (const char* b : effectKeys) {
            if (std::string(a) == b || sameLocus(a, b))
                continue;
            MassSolutionOptions options;
            options.massRatio = g.massRatio;
            options.massesFrom = std::array<std::string, 2>{a, b};
            const MassSolution s = SolveMasses(g.system, options);
            if (!s.masses || !givesTruth(*s.masses, g.truth))
                missed.push_back(std::string(a) + "," + b + ": " + describe(g.truth) +
                                 (s.masses ? "" : " (" + s.error + ")"));
        }
    return missed;
}

struct Family {
    const char* name;
    int count;
    std::uint64_t seed;
    std::function<void(Truth&)> narrow; // leaves the spread as it is where empty
};

std::ostream& operator<<(std::ostream& out, const Family& f) { return out << f.name; }

std::vector<GeneratedBinary> binariesOf(const Family& f)
{
    std::vector<GeneratedBinary> binaries;
    for (Truth t : generated::Spread(f.count, f.seed)) {
        if (f.narrow)
            f.narrow(t);
        binaries.push_back(generated::FromMasses(t));
    }
    return binaries;
}

const Family families[] = {
    {"Spread", 24, 22, {}},
    {"NearlyEdgeOn", 12, 7, [](Truth& t) { t.sinI = 1 - 1e-4L * (1 + t.eccentricity); }},
    {"WhiteDwarfCompanions", 12, 11, [](Truth& t) { t.companionMass = 0.1L + 0.3L * t.eccentricity / 0.8L; }},
    // Nearly equal masses: OMDOT and PBDOT, GAMMA and R meet at a shallow angle.
    {"NearlyEqualMasses", 12, 5, [](Truth& t) { t.companionMass = t.pulsarMass * (1 - 0.02L * t.eccentricity); }},
    // B stars: companions of 5 to 50 Msun, beyond where a double neutron
    // star's chart ends.
    {"MassiveCompanions", 12, 31,
     [](Truth& t) { t.companionMass = 5 * std::pow(10.0L, t.eccentricity / 0.8L); }},
    // Pulsars below 0.4 Msun, down to 0.05, with white dwarfs and heavier
    // companions: gamma, R and h3 meet the other loci close to the axis.
    {"LightPulsars", 12, 17, [](Truth& t) { t.pulsarMass = 0.05L + 0.35L * (t.pulsarMass - 1) / 1.4L; }},
    // Orbits within 1e-5 to 1e-7 of edge-on, where h3 and STIG meet close
    // to sin i = 1.
    {"EdgeOn", 12, 13, [](Truth& t) { t.sinI = 1 - std::pow(10.0L, -5 - 2 * t.eccentricity / 0.8L); }},
    // Both bodies anywhere from 0.05 to 50 Msun, log-uniform.
    {"WholeRange", 12, 41, [](Truth& t) {
         t.pulsarMass = 0.05L * std::pow(1000.0L, (t.pulsarMass - 1) / 1.4L);
         t.companionMass = 0.05L * std::pow(1000.0L, std::fmod(t.periodDays * 7.31L, 1.0L));
     }},
};

class GeneratedMasses : public testing::TestWithParam<Family> {};

// Every pair of measured effects, in both orders, gives back the masses the
// system was generated from.
TEST_P(GeneratedMasses, EveryPairInBothOrdersGivesTheMassesBack)
{
    std::vector<std::string> missed;
    for (const GeneratedBinary& g : binariesOf(GetParam()))
        for (const std::string& m : missedPairs(g))
            missed.push_back(m);
    std::string list;
    for (const std::string& m : missed)
        list += "\n  " + m;
    EXPECT_TRUE(missed.empty()) << missed.size() << " pairs missed:" << list;
}

// Unasked, the solve uses the pair that gives the pulsar mass the smallest
// sigma (PBDOT aside), and so the generated masses.
TEST_P(GeneratedMasses, TheDefaultPairIsTheBest)
{
    for (const GeneratedBinary& g : binariesOf(GetParam())) {
        MassSolutionOptions options;
        options.massRatio = g.massRatio;
        const MassSolution chosen = SolveMasses(g.system, options);
        ASSERT_TRUE(chosen.masses) << describe(g.truth) << ": " << chosen.error;
        EXPECT_TRUE(givesTruth(*chosen.masses, g.truth)) << describe(g.truth);
        for (const char* a : effectKeys)
            for (const char* b : effectKeys) {
                if (std::string(a) >= b || sameLocus(a, b) || std::string(a) == "PBDOT" || std::string(b) == "PBDOT")
                    continue;
                options.massesFrom = std::array<std::string, 2>{a, b};
                const MassSolution s = SolveMasses(g.system, options);
                if (s.masses) {
                    EXPECT_GE(s.masses->pulsarMass.sigma, chosen.masses->pulsarMass.sigma * (1 - 1e-9L))
                        << a << "," << b << " beats " << (*chosen.pair)[0] << "," << (*chosen.pair)[1] << ": "
                        << describe(g.truth);
                }
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Families, GeneratedMasses, testing::ValuesIn(families),
                         [](const testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

// The miss rate over a larger spread, for measuring the search (not run by
// default: ctest -R takes it with --gtest_also_run_disabled_tests).
TEST(GeneratedMassesSurvey, DISABLED_MissRate)
{
    int systems = 0, affected = 0, pairs = 0, missed = 0;
    for (const GeneratedBinary& g : binariesOf({"Survey", 300, 2026, {}})) {
        const std::vector<std::string> m = missedPairs(g);
        ++systems;
        affected += !m.empty();
        missed += static_cast<int>(m.size());
        pairs += 54;
        for (const std::string& line : m)
            std::cout << line << "\n";
    }
    std::cout << "missed " << missed << " of " << pairs << " ordered pairs; " << affected << " of " << systems
              << " systems affected\n";
}

} // namespace
