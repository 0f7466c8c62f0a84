// Reading timing-parameter text: the conventions TEMPO, TEMPO2 and PINT
// share, the values derived from other forms, and the faults that refuse a
// file.
#include "params/par_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

namespace {

using namespace std::literals;

// The three lines every file needs; each case adds the lines under test.
constexpr const char* Orbit = "PB 0.5\nA1 2.0\nECC 0.1\n";

ParFile parse(const std::string& text)
{
    auto result = ParseParText(text, "test.par");
    if (const auto* error = std::get_if<ParFileError>(&result)) {
        ADD_FAILURE() << Describe(*error) << "\n" << text;
        return {};
    }
    return std::get<ParFile>(std::move(result));
}

bool anyNoteMentions(const ParFile& file, const std::string& word)
{
    for (const std::string& note : file.notes)
        if (note.find(word) != std::string::npos)
            return true;
    return false;
}

// Within a few units in the last place of long double: a value that passed
// through double would be off by about 1e-16 of itself.
void expectClose(long double actual, long double expected, const std::string& what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-17L) << what;
}

struct LineCase {
    const char* lines;
    ParameterId id;
    long double value;
    long double sigma;
};

class ParLineValueTest : public testing::TestWithParam<LineCase> {};

TEST_P(ParLineValueTest, GivesValueAndUncertainty)
{
    const LineCase& c = GetParam();
    const ParFile file = parse(std::string(Orbit) + c.lines);
    const std::optional<Measurement>& m = file.system[c.id];
    ASSERT_TRUE(m) << c.lines;
    expectClose(m->value, c.value, std::string("value of ") + c.lines);
    expectClose(m->sigma, c.sigma, std::string("sigma of ") + c.lines);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ParLineValueTest, testing::Values(
    LineCase{"OMDOT 4.226598 1 0.000005", ParameterId::PeriastronAdvance, 4.226598L, 5e-6L},
    LineCase{"OMDOT 4.226598 0.000005", ParameterId::PeriastronAdvance, 4.226598L, 5e-6L},
    LineCase{"OMDOT 4.226598 1", ParameterId::PeriastronAdvance, 4.226598L, 0},
    LineCase{"OMDOT 4.226598", ParameterId::PeriastronAdvance, 4.226598L, 0},
    LineCase{"omdot\t4.226598\t1\t0.000005\r\n", ParameterId::PeriastronAdvance, 4.226598L, 5e-6L},
    LineCase{"Omdot  +4.226598  1  5D-6  trailing words", ParameterId::PeriastronAdvance, 4.226598L, 5e-6L},
    LineCase{"GAMMA 4.2992D-3 1 8.0D-7", ParameterId::TimeDilation, 4.2992e-3L, 8e-7L},
    LineCase{"GAMMA 0.0001", ParameterId::TimeDilation, 1e-4L, 0}, // fixed, but not a placeholder
    LineCase{"M2 0.172 0.003", ParameterId::CompanionMass, 0.172L, 0.003L},
    LineCase{"STIGMA 0.5 1 0.1", ParameterId::OrthometricRatio, 0.5L, 0.1L},
    LineCase{"VARSIGMA 0.5 1 0.1", ParameterId::OrthometricRatio, 0.5L, 0.1L},
    LineCase{"MTOT 2.58708 0.00016", ParameterId::TotalMass, 2.58708L, 0.00016L},
    // The 1e-12 rule, value and uncertainty each on its own.
    LineCase{"PBDOT -1.252E-12 1 3E-15", ParameterId::OrbitalPeriodDecay, -1.252e-12L, 3e-15L},
    LineCase{"PBDOT 1.5673971 1 0.1291434", ParameterId::OrbitalPeriodDecay, 1.5673971e-12L, 0.1291434e-12L},
    LineCase{"PBDOT -7.5E-14 1 0.12", ParameterId::OrbitalPeriodDecay, -7.5e-14L, 0.12e-12L},
    LineCase{"PBDOT -2.423 1 5E-15", ParameterId::OrbitalPeriodDecay, -2.423e-12L, 5e-15L},
    LineCase{"XDOT 0.5 1 0.1", ParameterId::SemiMajorAxisChange, 0.5e-12L, 0.1e-12L},
    LineCase{"A1DOT -1.96E-16 1 5.5E-17", ParameterId::SemiMajorAxisChange, -1.96e-16L, 5.5e-17L},
    // Derived values: sin 30 deg with cos 30 deg * 0.5 deg in radians.
    LineCase{"SINI KIN\nKIN 30 1 0.5", ParameterId::ShapiroShape, 0.5L, 0.00755749735097590771L},
    LineCase{"kin 30 1 0.5\nSINI kin", ParameterId::ShapiroShape, 0.5L, 0.00755749735097590771L},
    LineCase{"KIN 30 1 0.5", ParameterId::ShapiroShape, 0.5L, 0.00755749735097590771L},
    LineCase{"SINI 0.9 1 0.01\nKIN 30 1 0.5", ParameterId::ShapiroShape, 0.9L, 0.01L},
    // sin i = sin(180 - i): an orbit seen face-on from either side has no
    // Shapiro shape, exactly; sigma = sigma_KIN in radians there.
    LineCase{"KIN 150 1 0.5", ParameterId::ShapiroShape, 0.5L, 0.00755749735097590771L},
    LineCase{"KIN 180 1 2", ParameterId::ShapiroShape, 0, 0.0349065850398865915384L},
    LineCase{"SINI KIN\nKIN 0 1 1", ParameterId::ShapiroShape, 0, 0.0174532925199432957692L},
    LineCase{"SHAPMAX 2 1 0.1", ParameterId::ShapiroShape, 0.86466471676338730811L, 0.01353352832366126919L},
    LineCase{"H3 2E-7 1 1E-8\nH4 1E-7 1 2E-8", ParameterId::OrthometricRatio, 0.5L, 0.10307764064044151734L},
    LineCase{"STIG 0.4 1 0.1\nH3 2E-7 1 1E-8\nH4 1E-7 1 2E-8", ParameterId::OrthometricRatio, 0.4L, 0.1L}));

TEST(ParFileTest, ReadsEAsTheEccentricity)
{
    const ParFile file = parse("PB 0.5\nA1 2.0\nE 0.25 1 1E-4\n");
    ASSERT_TRUE(file.system[ParameterId::Eccentricity]);
    expectClose(file.system[ParameterId::Eccentricity]->value, 0.25L, "E");
}

TEST(ParFileTest, FillsTheEccentricityOfAnEll1OrbitAndKeepsEps)
{
    const ParFile file = parse("PB 0.5\nA1 2.0\nEPS1 3E-4 1 1E-5\nEPS2 -4E-4 1 2E-5\n");
    ASSERT_TRUE(file.system[ParameterId::Eccentricity]);
    expectClose(file.system[ParameterId::Eccentricity]->value, 5e-4L, "e");
    expectClose(file.system[ParameterId::Eps1]->value, 3e-4L, "EPS1");
    expectClose(file.system[ParameterId::Eps2]->value, -4e-4L, "EPS2");
    EXPECT_TRUE(anyNoteMentions(file, "EPS1"));

    // A stated ECC is not overwritten by EPS1 and EPS2.
    const ParFile both = parse("PB 0.5\nA1 2.0\nECC 0.1\nEPS1 3E-4\nEPS2 -4E-4\n");
    expectClose(both.system[ParameterId::Eccentricity]->value, 0.1L, "ECC");
}

class PlaceholderTest : public testing::TestWithParam<const char*> {};

TEST_P(PlaceholderTest, IsLeftOut)
{
    const ParFile file = parse(std::string(Orbit) + GetParam() + "\n");
    for (const auto& m : {file.system[ParameterId::TimeDilation], file.system[ParameterId::OrthometricAmplitude],
                          file.system[ParameterId::OrthometricRatio], file.system[ParameterId::CompanionMass],
                          file.system[ParameterId::ShapiroShape], file.system[ParameterId::OrbitalPeriodDecay],
                          file.system[ParameterId::PeriastronAdvance]})
        EXPECT_FALSE(m) << GetParam();
    EXPECT_TRUE(anyNoteMentions(file, "placeholder")) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Lines, PlaceholderTest, testing::Values(
    "GAMMA 0", "GAMMA 0 1", "GAMMA 0.0 0 0", "H3 0", "STIG 1", "STIG 1.0 1", "M2 0", "SINI 0", "PBDOT 0", "OMDOT 0",
    "OMDOT 0D0 1 0"));

TEST(ParFileTest, KeepsAZeroThatWasMeasured)
{
    const ParFile file = parse(std::string(Orbit) + "GAMMA 0 1 1E-6\n");
    ASSERT_TRUE(file.system[ParameterId::TimeDilation]);
    EXPECT_EQ(file.system[ParameterId::TimeDilation]->sigma, 1e-6L);
}

TEST(ParFileTest, SkipsLinesTheDiagramDoesNotNeed)
{
    const ParFile file = parse(std::string(Orbit) +
                               "# OMDOT 9 1 1\n"
                               "C OMDOT 9 1 1\n"
                               "RAJ 12:34:56.7 1 0.1\n"
                               "DECJ -30:39:40.7 1 0.001\n"
                               "F2 1.2E-27 1 2E-29\n"
                               "JUMP -fe L-wide 0.0001 1 0.00001\n"
                               "DMX_0001 0.001 1 0.0001\n"
                               "EFAC -f L-wide 1.1\n"
                               "ECORR -f L-wide 0.1\n"
                               "TNRedAmp -13.2\n"
                               "INFO -f\n"
                               "CLK TT(BIPM2019)\n"
                               "COMMENT caf\xE9 in Latin-1\n");
    int present = 0;
    for (const auto& m : file.system.parameters)
        present += m.has_value();
    EXPECT_EQ(present, 3); // PB, A1 and ECC only
}

TEST(ParFileTest, ReadsNameModelAndTimeScale)
{
    const ParFile both = parse(std::string("PSR 1913+16\nPSRJ J1915+1606\n") + Orbit + "BINARY DD\nUNITS TDB\n");
    EXPECT_EQ(both.system.pulsarName, "J1915+1606");
    EXPECT_EQ(both.system.binaryModel, "DD");
    EXPECT_EQ(both.system.timeScale, "TDB");
    EXPECT_TRUE(both.notes.empty());
    EXPECT_EQ(parse(std::string("PSRJ J1915+1606\nPSR 1913+16\n") + Orbit).system.pulsarName, "J1915+1606");

    const ParFile tcb = parse(std::string("psr B1913+16\n") + Orbit + "units tcb\n");
    EXPECT_EQ(tcb.system.pulsarName, "B1913+16");
    EXPECT_EQ(tcb.system.timeScale, "TCB");
    EXPECT_TRUE(anyNoteMentions(tcb, "TCB"));
    EXPECT_EQ(parse(Orbit).system.timeScale, "");
}

TEST(ParFileTest, KeepsTheMassesAndOutputsOfADdgrFile)
{
    const ParFile file = parse(std::string(Orbit) + "BINARY DDGR\nMTOT 3.093551\nM2 1.303207\nOMDOT 0.0951\n"
                                                    "GAMMA 4.524E-6\n");
    expectClose(file.system[ParameterId::TotalMass]->value, 3.093551L, "MTOT");
    expectClose(file.system[ParameterId::CompanionMass]->value, 1.303207L, "M2");
    expectClose(file.system[ParameterId::PeriastronAdvance]->value, 0.0951L, "OMDOT");
    expectClose(file.system[ParameterId::TimeDilation]->value, 4.524e-6L, "GAMMA");
    EXPECT_TRUE(anyNoteMentions(file, "DDGR"));
}

// Files from old Macs end their lines with a lone CR; a file may mix all three.
TEST(ParFileTest, ReadsLinesEndedByCrAlone)
{
    const ParFile file = parse("PSRJ J0737-3039A\rPB 0.5\rA1 2.0\r\nECC 0.1\nOMDOT 4.2 1 0.1\r");
    EXPECT_EQ(file.system.pulsarName, "J0737-3039A");
    expectClose(file.system[ParameterId::OrbitalPeriod]->value, 0.5L, "PB");
    expectClose(file.system[ParameterId::PeriastronAdvance]->sigma, 0.1L, "OMDOT's sigma");
}

TEST(ParFileTest, AcceptsCrlfAByteOrderMarkAndNoFinalNewline)
{
    const ParFile file = parse("\xEF\xBB\xBFPSRJ J0737-3039A\r\nPB 0.5\r\nA1 2.0\r\nECC 0.1");
    EXPECT_EQ(file.system.pulsarName, "J0737-3039A");
    expectClose(file.system[ParameterId::Eccentricity]->value, 0.1L, "ECC on the last line");
}

struct FaultCase {
    std::string_view text;
    int line;
    const char* reason; // a part of the message
};

class ParFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(ParFaultTest, NamesFileLineAndCause)
{
    const FaultCase& c = GetParam();
    const auto result = ParseParText(std::string(c.text), "bad.par");
    const auto* error = std::get_if<ParFileError>(&result);
    ASSERT_TRUE(error) << c.text;
    EXPECT_EQ(error->file, "bad.par");
    EXPECT_EQ(error->line, c.line) << error->reason;
    EXPECT_NE(error->reason.find(c.reason), std::string::npos) << error->reason;
}

INSTANTIATE_TEST_SUITE_P(Faults, ParFaultTest, testing::Values(
    FaultCase{"PB 0.5\nA1 2\0\nECC 0.1\n"sv, 2, "not a text file"},
    FaultCase{"PSRJ J0737\xFF\nPB 0.5\nA1 2.0\nECC 0.1\n", 1, "not a text file"},
    FaultCase{"A1 2.0\nECC 0.1\n", 0, "PB"},
    FaultCase{"PB 0.5\nECC 0.1\n", 0, "A1"},
    FaultCase{"PB 0.5\nA1 2.0\n", 0, "eccentricity"},
    FaultCase{"PB 0.5\nA1 2.0\nEPS1 1E-5\n", 0, "EPS2"},
    FaultCase{"PB 0.5\nA1 2.0\nEPS2 1E-5\n", 0, "EPS1"},
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nOMDOT 4,2266 1 0.1\n", 4, "\"4,2266\""},
    FaultCase{"PB 0.5d\nA1 2.0\nECC 0.1\n", 1, "\"0.5d\""},
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nOMDOT 4.2 1 x\n", 4, "\"x\""},
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nGAMMA 1E99999\n", 4, "GAMMA"},
    FaultCase{"PB\nA1 2.0\nECC 0.1\n", 1, "no value"},
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nOMDOT 4.2 1 -0.1\n", 4, "negative"},
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nM2 1.3 -0.1\n", 4, "negative"},
    FaultCase{"PB 0\nA1 2.0\nECC 0.1\n", 1, "not positive"},
    FaultCase{"PB -0.5\nA1 2.0\nECC 0.1\n", 1, "not positive"},
    FaultCase{"PB 0.5\nA1 0\nECC 0.1\n", 2, "not positive"},
    FaultCase{"PB 0.5\nA1 2.0\nECC 1\n", 3, "not below 1"},
    FaultCase{"PB 0.5\nA1 2.0\nE -0.1\n", 3, "negative"},
    FaultCase{"PB 0.5\nA1 2.0\nEPS1 0.8\nEPS2 0.8\n", 3, "not below 1"},
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nSINI 1.0001\n", 4, "SINI"},
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nSINI -0.1 1 0.1\n", 4, "SINI"},
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nSINI KIN\nKIN 200 1 1\n", 4, "SINI"},
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nSINI KIN\n", 4, "KIN"},
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nKIN 400 1 1\n", 4, "KIN = 400 lies outside 0 to 180"},
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nKIN -30 1 1\n", 4, "KIN = -30 lies outside 0 to 180"},
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nSINI KIN\nKIN 400 1 1\n", 4, "KIN = 400 lies outside 0 to 180"},
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nSINI 0.9 1 0.1\nKIN 400 1 1\n", 5, "KIN = 400 lies outside 0 to 180"},
    // Lines ended by CR alone are counted as lines.
    FaultCase{"PB 0.5\rA1 2.0\rECC 0.1\rOMDOT 4.2 1 x\r", 4, "\"x\""},
    FaultCase{"PB 0.5\rA1 2\0\rECC 0.1\r"sv, 2, "not a text file"},
    // Magnitudes at which the mass relations overflow a double (the mass
    // function A1^3 / PB^2 with either of the first two), and sigmas so.
    FaultCase{"PB 0.5\nA1 1e300 1 0\nECC 0.1\n", 2, "A1 1e300 is too large"},
    FaultCase{"PB 1e-300\nA1 2.0\nECC 0.1\n", 1, "PB 1e-300 is too small"},
    FaultCase{"PB 0.5\nA1 2.0\nECC 1e-4000\n", 3, "too small"},
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nOMDOT 4.2 1 1e31\n", 4, "uncertainty 1e31 is too large"},
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nGAMMA 4e-3 1 1e-40\n", 4, "uncertainty 1e-40 is too small"},
    // A value worked out from others obeys the same limits: STIG = H4 / H3.
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nH3 1e-29\nH4 1e29\n", 5, "STIG (from H3, H4) 1e+58 is too large"},
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nE 0.1\n", 4, "twice"},
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nOMDOT 4.2\nomdot 4.2\n", 5, "twice"},
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nXDOT 1E-14\nA1DOT 1E-14\n", 5, "twice"}));

// Every line the diagram reads may reach a chart's text, the JSON report or
// a terminal: one that is not plain UTF-8 text is refused, naming its line and
// what it holds, whichever kind of key it has.
INSTANTIATE_TEST_SUITE_P(Texts, ParFaultTest, testing::Values(
    FaultCase{"PSR J0000\xEF\xBF\xBF\nPB 0.5\nA1 2.0\nECC 0.1\n", 1, "the PSR line holds U+FFFF, a character XML forbids"},
    FaultCase{"PSRJ J0000\x1B[2J\nPB 0.5\nA1 2.0\nECC 0.1\n", 1, "the PSRJ line holds the control character U+001B"},
    FaultCase{"PB 0.5\nBINARY DD\xC2\x9B\nA1 2.0\nECC 0.1\n", 2, "the BINARY line holds the control character U+009B"},
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nUNITS TDB\xEF\xBF\xBE\n", 4, "the UNITS line holds U+FFFE"},
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nECL IERS\xFF\xFE\n", 4, "not a text file: the ECL line is not valid UTF-8"},
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nPX 1.2\x9B\n", 4, "not a text file: the PX line is not valid UTF-8"},
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nRAJ 12:00\xC2\x9B\n", 4, "the RAJ line holds the control character U+009B"},
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nDECJ 10:00:00 1 0.1 \xEF\xBF\xBF\n", 4, "the DECJ line holds U+FFFF"},
    FaultCase{"PB 0.5\nA1 2.0\nECC 0.1\nomdot 4.2 1 0.1\x7F\n", 4, "the OMDOT line holds the control character U+007F"}));

// A line the diagram does not read reaches no output, so it may hold anything.
TEST(ParFileTest, IgnoresWhatLinesItDoesNotReadHold)
{
    const ParFile file = parse(std::string(Orbit) + "# caf\xE9 \x9B\x1B[2J\nJUMP -fe \xEF\xBF\xBF 1\n");
    EXPECT_TRUE(file.system[ParameterId::OrbitalPeriod]);
}

TEST(ParFaultDescriptionTest, PutsFileAndLineFirst)
{
    EXPECT_EQ(Describe({"a.par", 3, "PB: cannot read \"x\" as a number"}), "a.par:3: PB: cannot read \"x\" as a number");
    EXPECT_EQ(Describe({"a.par", 0, "no PB line"}), "a.par: no PB line");
}

} // namespace
