// Reading a timing file's astrometry: positions in both sky frames, proper
// motions, parallax and distance, the ECL obliquity, DDGR's XPBDOT, and the
// lines that refuse a file.
#include "params/par_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr const char* Orbit = "PB 0.5\nA1 2.0\nECC 0.1\n";
constexpr long double Degree = 3.141592653589793238463L / 180;

ParFile parse(const std::string& text)
{
    auto result = ParseParText(std::string(Orbit) + text, "test.par");
    if (const auto* error = std::get_if<ParFileError>(&result)) {
        ADD_FAILURE() << Describe(*error);
        return {};
    }
    return std::get<ParFile>(std::move(result));
}

struct PositionCase {
    const char* name;
    const char* lines;
    SkyFrame frame;
    long double longitudeDeg, latitudeDeg;             // by hand
    long double longitudeSigmaDeg, latitudeSigmaDeg;   // by hand
};

class PositionTest : public testing::TestWithParam<PositionCase> {};

TEST_P(PositionTest, ReadsTheAnglesAndTheirUncertainties)
{
    const PositionCase& c = GetParam();
    const Astrometry a = parse(c.lines).system.astrometry;
    ASSERT_TRUE(a.position);
    EXPECT_EQ(a.position->frame, c.frame);
    EXPECT_NEAR(a.position->longitude / Degree, c.longitudeDeg, 1e-12);
    EXPECT_NEAR(a.position->latitude / Degree, c.latitudeDeg, 1e-12);
    EXPECT_NEAR(a.position->longitudeSigma / Degree, c.longitudeSigmaDeg, 1e-15);
    EXPECT_NEAR(a.position->latitudeSigma / Degree, c.latitudeSigmaDeg, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Frames, PositionTest, testing::Values(
    // 12h 30m = 187.5 deg; its sigma of 0.3 s of time = 0.3 * 15 / 3600 deg.
    PositionCase{"Equatorial", "RAJ 12:30:00.0 1 0.3\nDECJ -45:30:36 1 1.8\n", SkyFrame::Equatorial,
                 187.5, -45.51, 0.3 * 15 / 3600.0, 1.8 / 3600},
    PositionCase{"Ecliptic", "ELONG 245.5 1 0.001\nELAT -1.25 1 0.002\n", SkyFrame::Ecliptic, 245.5, -1.25, 0.001,
                 0.002},
    PositionCase{"EclipticAsLambdaBeta", "LAMBDA 10\nBETA 20\n", SkyFrame::Ecliptic, 10, 20, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AstrometryRead, ProperMotionParallaxDistanceAndObliquity)
{
    const Astrometry a = parse("PMELONG -13.5 1 0.1\nPMBETA 4 1 0.2\nPX 0.89 1 0.02\nDIST_A 1.2 0.3\n"
                               "ECL IERS2003\n").system.astrometry;
    ASSERT_TRUE(a.properMotion);
    EXPECT_EQ(a.properMotion->frame, SkyFrame::Ecliptic);
    EXPECT_DOUBLE_EQ(static_cast<double>(a.properMotion->longitude.value), -13.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(a.properMotion->latitude.sigma), 0.2);
    ASSERT_TRUE(a.parallax && a.distance);
    EXPECT_DOUBLE_EQ(static_cast<double>(a.parallax->value), 0.89);
    EXPECT_DOUBLE_EQ(static_cast<double>(a.distance->sigma), 0.3);
    EXPECT_EQ(a.obliquityArcsec, 84381.4059L);
    EXPECT_EQ(parse("").system.astrometry.obliquityArcsec, 84381.406L);
}

TEST(AstrometryRead, AProperMotionWithoutUncertaintyIsSaid)
{
    const ParFile file = parse("PMRA 121.4\nPMDEC -71.5 1 0.002\n");
    ASSERT_TRUE(file.system.astrometry.properMotion);
    bool said = false;
    for (const std::string& note : file.notes)
        said = said || note.find("without an uncertainty") != std::string::npos;
    EXPECT_TRUE(said);
}

// A DDGR fit states general relativity's PBDOT and the observed excess as XPBDOT.
TEST(AstrometryRead, DdgrObservedDecayIsPbdotPlusXpbdot)
{
    const ParFile ddgr = parse("BINARY DDGR\nPBDOT -2.4025 1 0\nXPBDOT -0.0205 1 0.0010\n");
    const auto& decay = ddgr.system[ParameterId::OrbitalPeriodDecay];
    ASSERT_TRUE(decay);
    EXPECT_NEAR(static_cast<double>(decay->value), -2.423e-12, 1e-18);
    EXPECT_NEAR(static_cast<double>(decay->sigma), 0.001e-12, 1e-18);
    // Other models keep PBDOT as it is.
    const ParFile dd = parse("BINARY DD\nPBDOT -2.4025 1 0.001\nXPBDOT -0.0205 1 0.0010\n");
    EXPECT_NEAR(static_cast<double>(dd.system[ParameterId::OrbitalPeriodDecay]->value), -2.4025e-12, 1e-18);
}

struct FaultCase {
    const char* name;
    const char* lines;
    int line; // counted after the three orbit lines
    const char* words;
};

class AstrometryFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(AstrometryFaultTest, NamesTheLineAndTheReason)
{
    const FaultCase& c = GetParam();
    const auto result = ParseParText(std::string(Orbit) + c.lines, "bad.par");
    const auto* error = std::get_if<ParFileError>(&result);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, 3 + c.line);
    EXPECT_NE(error->reason.find(c.words), std::string::npos) << error->reason;
}

INSTANTIATE_TEST_SUITE_P(Faults, AstrometryFaultTest, testing::Values(
    FaultCase{"MinutesPastSixty", "RAJ 12:61:00\n", 1, "RAJ: cannot read \"12:61:00\" as an angle"},
    FaultCase{"NotAnAngle", "DECJ 10:x:00\n", 1, "as an angle"},
    FaultCase{"NoValue", "PX\n", 1, "PX has no value"},
    FaultCase{"BadUncertainty", "PMRA 1.0\nPMDEC 2.0 1 abc\n", 2, "PMDEC: cannot read the uncertainty"},
    FaultCase{"BadAngleUncertainty", "RAJ 12:30:00 1 abc\n", 1, "RAJ: cannot read the uncertainty \"abc\""},
    // The limits every number of a timing file obeys, also here: finite
    // magnitudes from 1e-30 to 1e30 (or 0), and no negative uncertainty.
    FaultCase{"NegativeParallaxSigma", "PX 1.2 1 -0.2\n", 1, "PX: the uncertainty -0.2 is negative"},
    FaultCase{"NegativeDistanceSigma", "DIST_A 1.2 -0.3\n", 1, "DIST_A: the uncertainty -0.3 is negative"},
    FaultCase{"NegativeAngleSigma", "ELONG 245.5 1 -0.001\n", 1, "ELONG: the uncertainty -0.001 is negative"},
    FaultCase{"NegativeMotionSigma", "PMRA 1.0 1 -1\n", 1, "PMRA: the uncertainty -1 is negative"},
    FaultCase{"NegativeExcessDecaySigma", "XPBDOT -0.02 1 -0.001\n", 1, "XPBDOT: the uncertainty -0.001 is negative"},
    FaultCase{"RightAscensionBeyondExtended", "RAJ 1e4932\n", 1, "RAJ 1e4932 is too large"},
    FaultCase{"HugeDeclinationSigma", "DECJ 10:00:00 1 1e31\n", 1, "DECJ: the uncertainty 1e31 is too large"},
    FaultCase{"HugeLatitude", "ELAT 1e31\n", 1, "ELAT 1e31 is too large"},
    FaultCase{"HugeProperMotion", "PMDEC 1e300 1 0.1\n", 1, "PMDEC 1e300 is too large"},
    FaultCase{"TinyParallax", "PX 1e-31\n", 1, "PX 1e-31 is too small"},
    FaultCase{"TinyDistanceSigma", "DIST 1.2 1e-320\n", 1, "DIST: the uncertainty 1e-320 is too small"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sexagesimal, ReadsHoursOrDegreesWithASign)
{
    struct Case {
        const char* text;
        std::optional<long double> value;
    };
    for (const Case& c : {Case{"12:30:00", 12.5L}, Case{"-00:30:00", -0.5L}, Case{"+16:06:27.3871", 16 + 6 / 60.0L + 27.3871L / 3600},
                          Case{"7:37", 7 + 37 / 60.0L}, Case{"12", 12.0L}, Case{"12::00", std::nullopt},
                          Case{"1:2:3:4", std::nullopt}, Case{"12:30:", std::nullopt}, Case{"--1:00", std::nullopt}}) {
        const std::optional<long double> x = ParseSexagesimal(c.text);
        ASSERT_EQ(x.has_value(), c.value.has_value()) << c.text;
        if (x) {
            EXPECT_NEAR(static_cast<double>(*x), static_cast<double>(*c.value), 1e-15) << c.text;
        }
    }
}

} // namespace
