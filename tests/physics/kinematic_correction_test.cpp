// The kinematic terms of the orbital decay: the sky's coordinate frames, the
// Shklovskii and Galactic relations in limits worked by hand, the papers'
// corrected tests and kinematic distances, and what makes the correction
// stand down.
#include "params/par_file.h"
#include "physics/kinematic_correction.h"
#include "physics/mass_solution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr long double Degree = 3.141592653589793238463L / 180;

BinarySystem parse(const std::string& text)
{
    auto result = ParseParText(text, "test.par");
    if (const auto* error = std::get_if<ParFileError>(&result)) {
        ADD_FAILURE() << Describe(*error);
        return {};
    }
    return std::get<ParFile>(std::move(result)).system;
}

const EffectTest* pbdotTest(const MassSolution& s)
{
    for (const EffectTest& t : s.tests)
        if (t.key == "PBDOT")
            return &t;
    return nullptr;
}

bool anyNoteMentions(const MassSolution& s, const std::string& words)
{
    for (const std::string& note : s.notes)
        if (note.find(words) != std::string::npos)
            return true;
    return false;
}

struct DirectionCase {
    const char* name;
    long double alphaDeg, deltaDeg; // ICRS
    long double lDeg, bDeg;         // expected
};

class GalacticDirectionTest : public testing::TestWithParam<DirectionCase> {};

// The Galactic centre and poles as the ICRS defines the frame (Hipparcos
// Vol. 1, Sect. 1.5.3): the pole at (192.85948, 27.12825), the centre at
// (266.40500, -28.93617), and the celestial pole at l = 122.93192.
TEST_P(GalacticDirectionTest, FromThePoleAndTheNode)
{
    const DirectionCase& c = GetParam();
    const GalacticDirection g = GalacticOf(c.alphaDeg * Degree, c.deltaDeg * Degree);
    EXPECT_NEAR(static_cast<double>(g.latitude / Degree), static_cast<double>(c.bDeg), 2e-5);
    if (std::fabs(c.bDeg) < 89) {
        EXPECT_NEAR(std::remainder(static_cast<double>(g.longitude / Degree - c.lDeg), 360.0), 0.0, 2e-5);
    }
}

INSTANTIATE_TEST_SUITE_P(Landmarks, GalacticDirectionTest, testing::Values(
    DirectionCase{"NorthGalacticPole", 192.85948L, 27.12825L, 0, 90},
    DirectionCase{"GalacticCentre", 266.40500L, -28.93617L, 0, 0},
    DirectionCase{"NorthCelestialPole", 0, 90, 122.93192L, 27.12825L},
    // The anticentre is opposite the centre.
    DirectionCase{"Anticentre", 86.40500L, 28.93617L, 180, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The ecliptic's pole lies at alpha = 270 deg, delta = 90 deg - obliquity;
// the summer solstice (lambda = 90 deg) at alpha = 90 deg, delta = obliquity.
TEST(EclipticFrame, RotatesByTheObliquity)
{
    for (const long double obliquity : {84381.406L, 84381.4059L}) {
        const long double e = obliquity / 3600;
        long double alpha = 0, delta = 0;
        EclipticToEquatorial(0, 90 * Degree, obliquity, alpha, delta);
        EXPECT_NEAR(static_cast<double>(alpha / Degree), -90.0, 1e-9);
        EXPECT_NEAR(static_cast<double>(delta / Degree), static_cast<double>(90 - e), 1e-12);
        EclipticToEquatorial(90 * Degree, 0, obliquity, alpha, delta);
        EXPECT_NEAR(static_cast<double>(alpha / Degree), 90.0, 1e-12);
        EXPECT_NEAR(static_cast<double>(delta / Degree), static_cast<double>(e), 1e-12);
    }
    // The same pulsar in either frame has the same Galactic direction.
    const SkyPosition ecliptic{SkyFrame::Ecliptic, 245.78829526L * Degree, -1.25681067L * Degree, 0, 0};
    long double alpha = 0, delta = 0;
    EclipticToEquatorial(ecliptic.longitude, ecliptic.latitude, ObliquityIers2010Arcsec, alpha, delta);
    const GalacticDirection a = GalacticOf(ecliptic, ObliquityIers2010Arcsec);
    const GalacticDirection b = GalacticOf(SkyPosition{SkyFrame::Equatorial, alpha, delta, 0, 0}, 0);
    EXPECT_NEAR(static_cast<double>(a.longitude), static_cast<double>(b.longitude), 1e-15);
    EXPECT_NEAR(static_cast<double>(a.latitude), static_cast<double>(b.latitude), 1e-15);
}

// The rule of thumb by hand: Pb_dot/Pb = 2.43e-21 s^-1
// (mu / mas yr^-1)^2 (d / kpc).
TEST(Shklovskii, MatchesTheRuleOfThumb)
{
    const long double perSecond = ShklovskiiFraction(10 * constants::MasPerYear, 2);
    EXPECT_NEAR(static_cast<double>(perSecond / (2.43e-21L * 100 * 2)), 1.0, 2e-3);
}

// Near the Sun the Galactic term vanishes; towards the centre, a pulsar a
// little nearer to it pulls away from the Sun by Theta0^2 / R0 * d / R0.
TEST(GalacticAcceleration, LimitsByHand)
{
    const long double r0 = 8, theta = 220, c = 299792458, kpc = 3.0856775814913673e19L;
    EXPECT_NEAR(static_cast<double>(PlanarGalacticFraction({1.0L, 0.3L}, 1e-9L, r0, theta)), 0.0, 1e-28);
    const long double d = 0.01;
    const long double expected = (theta * 1000) * (theta * 1000) / (r0 * kpc) * (d / r0) / c;
    EXPECT_NEAR(static_cast<double>(PlanarGalacticFraction({0, 0}, d, r0, theta) / expected), 1.0, 2e-3);
    // Lazaridis et al. 2009: K_z(1 kpc) = (2.27 + 3.68 (1 - e^-4.31)) 1e-9 cm s^-2, straight up the pole.
    const long double kz = (2.27L + 3.68L * (1 - std::exp(-4.31L))) * 1e-11L;
    EXPECT_NEAR(static_cast<double>(VerticalGalacticFraction({0, 90 * Degree}, 1, VerticalLaw::Lazaridis2009)),
                static_cast<double>(-kz / c), 1e-30);
    // Nice & Taylor 1995 at z = 1 kpc: 1.08e-19 (1.25 / sqrt(1.0324) + 0.58) s^-1.
    EXPECT_NEAR(static_cast<double>(VerticalGalacticFraction({0, -90 * Degree}, 1, VerticalLaw::NiceTaylor1995)),
                -1.08e-19 * (1.25 / std::sqrt(1.0324) + 0.58), 1e-30);
}

// B1534+12, from Fonseca, Stairs & Thorsett 2014 (their Table 2): with no
// distance the decay gives one, 1.051 +- 0.005 kpc, at the masses of the
// other effects.
constexpr const char* B1534 = "PSR B1534+12\nBINARY DD\n"
                              "RAJ 15:37:09.961730\nDECJ +11:55:55.43387\n"
                              "PMRA 1.482 1 0.007\nPMDEC -25.285 1 0.012\n"
                              "PB 0.420737298879 1 0.000000000002\nECC 0.27367752 1 0.00000007\n"
                              "A1 3.7294636 1 0.0000006\nOMDOT 1.7557950 1 0.0000019\n"
                              "GAMMA 0.0020708 1 0.0000005\nPBDOT -0.1366 1 0.0003\n";

// J0437-4715, from Reardon et al. 2016 (their Table 3): 156.79 +- 0.25 pc.
constexpr const char* J0437 = "PSRJ J0437-4715\nBINARY DD\n"
                              "RAJ 04:37:15.8961737 1 0.0000006\nDECJ -47:15:09.110714 1 0.000007\n"
                              "PMRA 121.4385 1 0.0020\nPMDEC -71.4754 1 0.0022\n"
                              "PB 5.741046 1 0.000003\nA1 3.36671 1 0.00001\nECC 0.00001918 1 0.00000001\n"
                              "PBDOT 3.728 1 0.006\nM2 0.224 1 0.007\nKIN 137.56 1 0.04\n";

struct DistanceCase {
    const char* name;
    const char* file;
    long double kpc, sigma; // the paper's
};

class KinematicDistanceTest : public testing::TestWithParam<DistanceCase> {};

TEST_P(KinematicDistanceTest, AgreesWithThePaper)
{
    const DistanceCase& c = GetParam();
    for (const galaxy::RotationConstants& rotation : {galaxy::Reid2019, galaxy::Reid2014}) {
        MassSolutionOptions options;
        options.kinematic.model.rotation = rotation;
        const MassSolution s = SolveMasses(parse(c.file), options);
        ASSERT_TRUE(s.kinematic.kinematicDistance) << rotation.source;
        EXPECT_NEAR(static_cast<double>(s.kinematic.kinematicDistance->value), static_cast<double>(c.kpc),
                    static_cast<double>(c.sigma))
            << rotation.source;
        EXPECT_NEAR(static_cast<double>(s.kinematic.kinematicDistance->sigma / c.sigma), 1.0, 0.25) << rotation.source;
        EXPECT_FALSE(s.periodDecayCorrected); // no distance: compared as observed
    }
}

INSTANTIATE_TEST_SUITE_P(Papers, KinematicDistanceTest, testing::Values(
    DistanceCase{"B1534", B1534, 1.051L, 0.005L},
    DistanceCase{"J0437", J0437, 0.15679L, 0.00025L}),
    [](const auto& info) { return std::string(info.param.name); });

// The corrected Pb-dot tests of the papers. B1913+16: Weisberg & Huang 2016
// find 0.9983 +- 0.0016 with the proper motion of Weisberg, Nice & Taylor
// 2010 and d = 9 +- 3 kpc. The Double Pulsar: Kramer et al. 2021 find
// 0.999963 +- 0.000063.
constexpr const char* B1913 = "PSR B1913+16\nBINARY DD\nRAJ 19:15:27.99928\nDECJ +16:06:27.3871\n"
                              "PMRA -1.43 1 0.13\nPMDEC -0.70 1 0.13\nDIST 9.0 3.0\n"
                              "PB 0.322997448911 1 0.000000000004\nECC 0.6171334 1 0.0000005\n"
                              "A1 2.341782 1 0.000003\nOMDOT 4.226598 1 0.000005\n"
                              "GAMMA 0.0042992 1 0.0000008\nPBDOT -2.423 1 0.001\n";
constexpr const char* DoublePulsar = "PSRJ J0737-3039A\nBINARY DD\nRAJ 07:37:51.248419\nDECJ -30:39:40.71431\n"
                                     "PMRA -2.567 1 0.030\nPMDEC 2.082 1 0.038\nDIST 0.735 0.060\n"
                                     "PB 0.1022515592973 1 0.0000000000010\nECC 0.087777023 1 0.000000061\n"
                                     "A1 1.415028603 1 0.000000092\nOMDOT 16.899323 1 0.000013\n"
                                     "PBDOT -1.247920E-12 1 0.000078E-12\nSINI 0.999936 1 0.000010\n";

struct RatioCase {
    const char* name;
    const char* file;
    long double ratio, sigma;
};

class CorrectedRatioTest : public testing::TestWithParam<RatioCase> {};

TEST_P(CorrectedRatioTest, AgreesWithThePaper)
{
    const RatioCase& c = GetParam();
    const MassSolution s = SolveMasses(parse(c.file));
    ASSERT_TRUE(s.masses);
    EXPECT_TRUE(s.periodDecayCorrected);
    const EffectTest* test = pbdotTest(s);
    ASSERT_TRUE(test && test->ratio);
    EXPECT_NEAR(static_cast<double>(test->ratio->value), static_cast<double>(c.ratio), static_cast<double>(c.sigma));
    EXPECT_NEAR(static_cast<double>(test->ratio->sigma / c.sigma), 1.0, 0.2);
    // The intrinsic decay is what the test compares.
    ASSERT_TRUE(s.kinematic.terms);
    EXPECT_EQ(test->measured->value, s.kinematic.terms->intrinsic.value);
}

INSTANTIATE_TEST_SUITE_P(Papers, CorrectedRatioTest, testing::Values(
    RatioCase{"B1913", B1913, 0.9983L, 0.0016L},
    RatioCase{"DoublePulsar", DoublePulsar, 0.999963L, 0.000063L}),
    [](const auto& info) { return std::string(info.param.name); });

// The distance enters both terms: with it the only uncertain input, the
// total's sigma is the sum of the terms' (with their signs), not their
// quadrature.
TEST(KinematicTerms, DistanceIsSharedByBothTerms)
{
    BinarySystem system = parse(B1913);
    system.astrometry.properMotion->longitude.sigma = 0;
    system.astrometry.properMotion->latitude.sigma = 0;
    KinematicOptions options;
    options.model.rotation = {8.15L, 0, 236, 0, "exact"};
    const KinematicCorrection k = KinematicCorrectionOf(system, options);
    ASSERT_TRUE(k.terms);
    const KinematicTerms& t = *k.terms;
    // Shklovskii is linear in d.
    EXPECT_NEAR(static_cast<double>(t.shklovskii.sigma / t.shklovskii.value), 3.0 / 9.0, 1e-6);
    const long double sum = std::fabs(t.shklovskii.sigma - t.galactic.sigma);
    const long double same = t.shklovskii.sigma + t.galactic.sigma;
    EXPECT_TRUE(std::fabs(t.total.sigma - sum) < 1e-6L * same || std::fabs(t.total.sigma - same) < 1e-6L * same);
    EXPECT_GT(std::fabs(t.total.sigma - std::hypot(t.shklovskii.sigma, t.galactic.sigma)), 1e-3L * same);
    EXPECT_NEAR(static_cast<double>(t.intrinsic.value), static_cast<double>(t.observed.value - t.total.value), 1e-27);
}

struct RefusalCase {
    const char* name;
    std::string file;
    KinematicOptions options;
    const char* note;
};

class RefusalTest : public testing::TestWithParam<RefusalCase> {};

// Each leaves PBDOT compared as observed, and says why.
TEST_P(RefusalTest, ComparesAsObservedWithANote)
{
    const RefusalCase& c = GetParam();
    MassSolutionOptions options;
    options.kinematic = c.options;
    const MassSolution s = SolveMasses(parse(c.file), options);
    ASSERT_TRUE(s.masses);
    EXPECT_FALSE(s.periodDecayCorrected);
    EXPECT_FALSE(s.kinematic.subtracted);
    EXPECT_TRUE(anyNoteMentions(s, c.note)) << c.note;
    EXPECT_TRUE(anyNoteMentions(s, "PBDOT is compared as observed"));
}

std::string without(std::string text, const std::string& line)
{
    return text.erase(text.find(line), line.size());
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusalTest, testing::Values(
    RefusalCase{"ParallaxNotPositive", without(B1913, "DIST 9.0 3.0\n") + "PX -0.1 1 0.2\n", {}, "PX = -0.1 mas is not positive"},
    RefusalCase{"ParallaxZero", without(B1913, "DIST 9.0 3.0\n") + "PX 0\n", {}, "is not positive"},
    RefusalCase{"NoProperMotion", without(without(B1913, "PMRA -1.43 1 0.13\n"), "PMDEC -0.70 1 0.13\n"), {}, "No proper motion"},
    RefusalCase{"NoPosition", without(without(B1913, "RAJ 19:15:27.99928\n"), "DECJ +16:06:27.3871\n"), {}, "No position"},
    RefusalCase{"NoDistance", without(B1913, "DIST 9.0 3.0\n"), {}, "No distance"},
    RefusalCase{"SwitchedOff", B1913, {false, std::nullopt, {}}, "switched off"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KinematicTerms, DistanceSourcesInOrder)
{
    const std::string withParallax = without(B1913, "DIST 9.0 3.0\n") + "PX 0.25 1 0.02\n";
    KinematicOptions options;
    KinematicCorrection k = KinematicCorrectionOf(parse(withParallax), options);
    ASSERT_TRUE(k.terms);
    EXPECT_EQ(k.terms->distanceSource, "PX");
    EXPECT_NEAR(static_cast<double>(k.terms->distance.value), 4.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(k.terms->distance.sigma), 0.02 / (0.25 * 0.25), 1e-12);
    k = KinematicCorrectionOf(parse(B1913 + std::string("PX 0.25 1 0.02\n")), options);
    EXPECT_EQ(k.terms->distanceSource, "DIST");
    options.distance = Measurement{5, 1};
    k = KinematicCorrectionOf(parse(B1913), options);
    EXPECT_EQ(k.terms->distanceSource, "--distance");
    EXPECT_EQ(k.terms->distance.value, 5);
}

// A correction given replaces the terms, in every consumer.
TEST(KinematicTerms, AGivenCorrectionReplacesTheTerms)
{
    MassSolutionOptions options;
    options.pbdotCorrection = Measurement{-0.027e-12L, 0.005e-12L};
    const BinarySystem system = parse(B1913);
    const MassSolution s = SolveMasses(system, options);
    ASSERT_TRUE(pbdotTest(s) && pbdotTest(s)->measured);
    EXPECT_NEAR(static_cast<double>(pbdotTest(s)->measured->value), -2.396e-12, 1e-18);
    EXPECT_TRUE(s.kinematic.given);
    EXPECT_EQ(CorrectionsOf(system, options).pbdotCorrection->value, -0.027e-12L);
}

// B1913+16 with its DIST: the Galactic terms bend the excess back, so the
// decay matches general relativity's at two distances. Each root, taken as
// the distance, gives the terms that bring the intrinsic decay to the
// prediction within a small part of its sigma; the nearest is the one given.
TEST(KinematicDistanceRoots, EveryRootUpTo30KpcBringsTheDecayToGeneralRelativity)
{
    const BinarySystem system = parse(B1913);
    const MassSolution s = SolveMasses(system);
    ASSERT_TRUE(s.masses);
    const EffectTest* test = pbdotTest(s);
    ASSERT_TRUE(test);
    const std::vector<Estimate>& roots = s.kinematic.kinematicDistances;
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots.front().value, s.kinematic.kinematicDistance->value);
    EXPECT_GT(roots[1].value, 15);
    EXPECT_LT(roots[1].value, 25);
    for (const Estimate& root : roots) {
        EXPECT_GT(root.sigma, 0);
        KinematicOptions at;
        at.distance = Measurement{root.value, 0};
        const KinematicCorrection k = KinematicCorrectionOf(system, at);
        ASSERT_TRUE(k.terms);
        EXPECT_NEAR(double(k.terms->intrinsic.value / test->predicted.value), 1, 1e-9) << double(root.value);
    }
    EXPECT_TRUE(anyNoteMentions(s, "2 roots"));
}

// With a decay measured thirty times less well, the excess stays within its
// sigma from one root to the other: the note says that one sigma spans both.
TEST(KinematicDistanceRoots, ANoteWhereOneSigmaSpansTwoRoots)
{
    std::string text = B1913;
    text.replace(text.find("PBDOT -2.423 1 0.001"), 20, "PBDOT -2.423 1 0.030");
    const MassSolution s = SolveMasses(parse(text));
    ASSERT_EQ(s.kinematic.kinematicDistances.size(), 2u);
    EXPECT_TRUE(anyNoteMentions(s, "within 1 sigma of the decays"));
    EXPECT_FALSE(anyNoteMentions(SolveMasses(parse(B1913)), "within 1 sigma of the decays"));
}

} // namespace
