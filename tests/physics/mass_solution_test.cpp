#include "physics/constraints.h"
#include "physics/mass_solution.h"
#include "tests/support/literature_systems.h"

#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

struct LiteratureCase {
    const char* name;
    BinarySystem system;
    MassSolutionOptions options;
    long double pulsarMass, companionMass, sigma; // the paper's masses and their 1-sigma
    // B1534+12's observed decay is mostly its proper motion's (Shklovskii)
    // term, from which its paper finds the distance: not a test of gravity.
    bool decayIsKinematic = false;
};

std::ostream& operator<<(std::ostream& out, const LiteratureCase& c) { return out << c.name; }

MassSolutionOptions withRatio(Measurement ratio)
{
    MassSolutionOptions o;
    o.massRatio = ratio;
    return o;
}

// Weisberg, Nice & Taylor (2010) subtract a Galactic term of -0.027(5)e-12 from PBDOT.
MassSolutionOptions withGalacticTerm()
{
    MassSolutionOptions o;
    o.pbdotCorrection = Measurement{-0.027e-12L, 0.005e-12L};
    return o;
}

const LiteratureCase literatureCases[] = {
    {"HulseTaylor", literature::HulseTaylor(), withGalacticTerm(), 1.4398L, 1.3886L, 0.0002L},
    {"DoublePulsar", literature::DoublePulsar(), withRatio(literature::DoublePulsarMassRatio), 1.338185L, 1.248868L,
     0.000013L},
    {"B1534", literature::B1534(), {}, 1.3330L, 1.3455L, 0.0002L, true},
};

class LiteratureMasses : public testing::TestWithParam<LiteratureCase> {};

// The masses agree with the paper's to 2 sigma, with a sigma of the same
// size; general relativity passes every test to 3 sigma.
TEST_P(LiteratureMasses, AgreeWithThePaper)
{
    const LiteratureCase& c = GetParam();
    const MassSolution s = SolveMasses(c.system, c.options);
    ASSERT_TRUE(s.masses) << s.error;
    EXPECT_TRUE(s.error.empty());
    EXPECT_NEAR(double(s.masses->pulsarMass.value), double(c.pulsarMass), 2 * double(c.sigma));
    EXPECT_NEAR(double(s.masses->companionMass.value), double(c.companionMass), 2 * double(c.sigma));
    EXPECT_NEAR(double(s.masses->totalMass.value), double(c.pulsarMass + c.companionMass), 2 * double(c.sigma));
    EXPECT_GT(s.masses->pulsarMass.sigma, c.sigma / 3);
    EXPECT_LT(s.masses->pulsarMass.sigma, c.sigma * 3);
    EXPECT_TRUE(s.masses->holdsWithinSigma);
    int used = 0;
    for (const EffectTest& t : s.tests) {
        used += t.usedForMasses;
        ASSERT_TRUE(t.ratio) << t.key;
        if (t.key == "PBDOT" && c.decayIsKinematic)
            continue;
        if (t.usedForMasses) { // a ratio of 1 by construction, not a test: no sigma
            EXPECT_NEAR(double(t.ratio->value), 1, 1e-12) << c.name << " " << t.key;
            EXPECT_EQ(t.ratio->sigma, 0) << c.name << " " << t.key;
            continue;
        }
        EXPECT_LT(std::fabs(double(t.ratio->value) - 1), 3 * double(t.ratio->sigma)) << c.name << " " << t.key;
    }
    EXPECT_EQ(used, 2);
}

// No measured pair (PBDOT aside), solved on its own, gives the pulsar mass a
// smaller sigma than the pair chosen: ranking the pairs by the sigma at their
// guessed crossings, and solving only those that could win, loses none.
TEST_P(LiteratureMasses, ChoosesThePairWithTheSmallestPulsarSigma)
{
    const LiteratureCase& c = GetParam();
    const MassSolution chosen = SolveMasses(c.system, c.options);
    ASSERT_TRUE(chosen.masses) << chosen.error;
    std::vector<std::string> keys;
    for (const EffectTest& t : chosen.tests)
        if (t.measured && t.key != "PBDOT")
            keys.push_back(t.key);
    for (std::size_t i = 0; i < keys.size(); ++i)
        for (std::size_t j = i + 1; j < keys.size(); ++j) {
            MassSolutionOptions alone = c.options;
            alone.massesFrom = std::array<std::string, 2>{keys[i], keys[j]};
            const MassSolution s = SolveMasses(c.system, alone);
            if (s.masses) {
                EXPECT_GE(s.masses->pulsarMass.sigma, chosen.masses->pulsarMass.sigma) << keys[i] << " " << keys[j];
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Systems, LiteratureMasses, testing::ValuesIn(literatureCases),
                         [](const testing::TestParamInfo<LiteratureCase>& info) { return std::string(info.param.name); });

const EffectTest* testWithKey(const MassSolution& s, const std::string& key)
{
    for (const EffectTest& t : s.tests)
        if (t.key == key)
            return &t;
    return nullptr;
}

// Weisberg, Nice & Taylor (2010): the corrected decay is 0.997(2) of general
// relativity's; the pair is the advance and the time dilation.
TEST(HulseTaylor, DecayTestAfterTheGalacticTerm)
{
    const MassSolution s = SolveMasses(literature::HulseTaylor(), withGalacticTerm());
    ASSERT_TRUE(s.pair);
    EXPECT_EQ((*s.pair)[0], "OMDOT");
    EXPECT_EQ((*s.pair)[1], "GAMMA");
    EXPECT_TRUE(s.periodDecayCorrected);
    const EffectTest* decay = testWithKey(s, "PBDOT");
    ASSERT_TRUE(decay && decay->ratio);
    EXPECT_FALSE(decay->usedForMasses);
    EXPECT_NEAR(double(decay->measured->value), -2.396e-12, 1e-18);
    EXPECT_NEAR(double(decay->ratio->value), 0.997, 0.002);
    EXPECT_NEAR(double(decay->ratio->sigma), 0.002, 0.0005);

    // Uncorrected, the observed decay is compared as it is, and the note says so.
    const MassSolution raw = SolveMasses(literature::HulseTaylor());
    EXPECT_FALSE(raw.periodDecayCorrected);
    EXPECT_NEAR(double(testWithKey(raw, "PBDOT")->ratio->value), 2.423 / 2.4026, 0.001);
}

// The decay and the advance alone meet twice, m_P and m_C swapped about
// m_P = m_C: both crossings are reported, and the one used agrees with GAMMA.
TEST(TwoCrossings, TheOneThatAgreesWithTheOtherEffectsIsUsed)
{
    MassSolutionOptions o = withGalacticTerm();
    o.massesFrom = {"OMDOT", "PBDOT"};
    const MassSolution s = SolveMasses(literature::HulseTaylor(), o);
    ASSERT_TRUE(s.masses) << s.error;
    ASSERT_EQ(s.alternatives.size(), 1u);
    EXPECT_GT(s.masses->pulsarMass.value, s.masses->companionMass.value);
    EXPECT_LT(s.alternatives[0].pulsarMass.value, s.alternatives[0].companionMass.value);
    EXPECT_LT(s.masses->chiSquare, s.alternatives[0].chiSquare);
    EXPECT_NEAR(double(s.masses->pulsarMass.value + s.masses->companionMass.value),
                double(s.alternatives[0].pulsarMass.value + s.alternatives[0].companionMass.value), 1e-12);
}

// A decay just short of its largest value for the advance's total mass:
// the loci nearly touch at m_P = m_C, and 1 sigma more makes them miss.
TEST(TwoCrossings, NearTangencyTheFirstOrderSigmaDoesNotHold)
{
    BinarySystem system = literature::HulseTaylor();
    const Orbit orbit = *OrbitOf(system);
    const long double total = 2.8284L; // near B1913+16's M; exact M does not matter here
    const long double advance = PeriastronAdvanceDegPerYear(orbit, total / 2, total / 2);
    const long double deepest = OrbitalPeriodDecay(orbit, total / 2, total / 2);
    literature::set(system, ParameterId::PeriastronAdvance, advance, 1e-6L);
    literature::set(system, ParameterId::OrbitalPeriodDecay, deepest * (1 - 1e-4L), 1e-3L * std::fabs(deepest));
    MassSolutionOptions o;
    o.massesFrom = {"OMDOT", "PBDOT"};
    const MassSolution s = SolveMasses(system, o);
    ASSERT_TRUE(s.masses) << s.error;
    EXPECT_FALSE(s.masses->holdsWithinSigma);
    EXPECT_NE(std::find_if(s.notes.begin(), s.notes.end(),
                           [](const std::string& n) { return n.find("do not hold") != std::string::npos; }),
              s.notes.end());
}

TEST(StatedMasses, DdgrReportsMtotLessM2AndWhatTheyPredict)
{
    BinarySystem system = literature::HulseTaylor();
    system.binaryModel = "DDGR";
    for (ParameterId id : {ParameterId::PeriastronAdvance, ParameterId::TimeDilation, ParameterId::OrbitalPeriodDecay})
        system[id].reset();
    literature::set(system, ParameterId::TotalMass, 2.828378L, 7e-6L);
    literature::set(system, ParameterId::CompanionMass, 1.3886L, 2e-4L);
    const MassSolution s = SolveMasses(system);
    ASSERT_TRUE(s.masses) << s.error;
    EXPECT_EQ(s.masses->pulsarMass.value, 2.828378L - 1.3886L);
    EXPECT_EQ(s.masses->companionMass.value, 1.3886L);
    EXPECT_NEAR(double(s.masses->totalMass.sigma), 7e-6, 1e-9); // M2's share cancels in the total
    const EffectTest* advance = testWithKey(s, "OMDOT");
    ASSERT_TRUE(advance);
    EXPECT_FALSE(advance->measured);
    EXPECT_NEAR(double(advance->predicted.value), 4.226598, 2e-5); // Weisberg, Nice & Taylor (2010)
    EXPECT_TRUE(testWithKey(s, "GAMMA") && testWithKey(s, "PBDOT"));
}

struct Failure {
    const char* name;
    BinarySystem system;
    MassSolutionOptions options;
};

BinarySystem only(std::initializer_list<ParameterId> kept, BinarySystem s = literature::DoublePulsar())
{
    for (std::size_t i = 0; i < ParameterCount; ++i)
        if (std::find(kept.begin(), kept.end(), ParameterId(i)) == kept.end())
            s.parameters[i].reset();
    return s;
}

MassSolutionOptions from(const char* a, const char* b)
{
    MassSolutionOptions o;
    o.massesFrom = {a, b};
    return o;
}

BinarySystem withNaNAdvance()
{
    BinarySystem s = literature::DoublePulsar();
    literature::set(s, ParameterId::PeriastronAdvance, std::numeric_limits<long double>::quiet_NaN(), 1);
    literature::set(s, ParameterId::TimeDilation, std::numeric_limits<long double>::infinity(), 1);
    return only({ParameterId::OrbitalPeriod, ParameterId::Eccentricity, ParameterId::PeriastronAdvance,
                 ParameterId::TimeDilation}, s);
}

const Failure failures[] = {
    {"NoOrbit", BinarySystem{}, {}},
    {"OneEffect", only({ParameterId::OrbitalPeriod, ParameterId::Eccentricity, ParameterId::PeriastronAdvance}), {}},
    {"DecayIsNotPairedUnasked",
     only({ParameterId::OrbitalPeriod, ParameterId::Eccentricity, ParameterId::PeriastronAdvance,
           ParameterId::OrbitalPeriodDecay}),
     {}},
    {"UnknownKey", literature::DoublePulsar(), from("OMDOT", "XYZ")},
    {"SameKeyTwice", literature::DoublePulsar(), from("OMDOT", "OMDOT")},
    {"RatioNotGiven", literature::DoublePulsar(), from("OMDOT", "R")},
    // sin i = 0.999936 needs m_C near 1.25 at M = 2.587; m_C = 3 lies far beyond the advance line.
    {"LociDoNotCross",
     [] {
         BinarySystem s = literature::DoublePulsar();
         literature::set(s, ParameterId::CompanionMass, 3, 0.01L);
         return s;
     }(),
     from("OMDOT", "M2")},
    {"NonFiniteValues", withNaNAdvance(), {}},
};

// With only PBDOT and one other effect measured, the reason says how PBDOT
// joins a pair, not that fewer than two effects are measured.
TEST(DecayAndOneOther, TheReasonSaysHowToPairThem)
{
    const MassSolution s = SolveMasses(only({ParameterId::OrbitalPeriod, ParameterId::Eccentricity,
                                             ParameterId::PeriastronAdvance, ParameterId::OrbitalPeriodDecay}));
    EXPECT_FALSE(s.masses);
    EXPECT_NE(s.error.find("--masses-from PBDOT,OMDOT"), std::string::npos) << s.error;
    EXPECT_EQ(s.error.find("Fewer than two"), std::string::npos) << s.error;
}

class FailureTest : public testing::TestWithParam<Failure> {};

TEST_P(FailureTest, GivesAReasonAndNoMasses)
{
    const MassSolution s = SolveMasses(GetParam().system, GetParam().options);
    EXPECT_FALSE(s.masses);
    EXPECT_FALSE(s.error.empty());
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, FailureTest, testing::ValuesIn(failures),
                         [](const testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

} // namespace
