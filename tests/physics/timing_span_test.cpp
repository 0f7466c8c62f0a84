// Timing for longer: each sigma scaled by the power of the span its kind of
// signal goes with, and the span from which an effect that is no test yet
// becomes one, for a system generated from chosen masses.
#include "physics/pk_effects.h"
#include "physics/test_deviation.h"
#include "physics/timing_span.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// m_P = 1.4, m_C = 1.3 on a 0.3-day orbit with e = 0.2: omegaDot and gamma
// measured closely give the masses; the decay, measured to a sigma nearly
// four times its size, is no test yet.
constexpr long double PulsarMass = 1.4L, CompanionMass = 1.3L;
const Orbit GeneratedOrbit{0.3L * 86400, 0.2L, 2.0L};

BinarySystem generated(long double decaySigma)
{
    BinarySystem s;
    s.pulsarName = "J0000+0000";
    s[ParameterId::OrbitalPeriod] = Measurement{0.3L, 1e-10L};
    s[ParameterId::Eccentricity] = Measurement{0.2L, 1e-7L};
    s[ParameterId::ProjectedSemiMajorAxis] = Measurement{2.0L, 1e-6L};
    s[ParameterId::PeriastronAdvance] =
        Measurement{PeriastronAdvanceDegPerYear(GeneratedOrbit, PulsarMass, CompanionMass), 1e-6L};
    s[ParameterId::TimeDilation] = Measurement{TimeDilationSeconds(GeneratedOrbit, PulsarMass, CompanionMass), 1e-8L};
    s[ParameterId::OrbitalPeriodDecay] =
        Measurement{OrbitalPeriodDecay(GeneratedOrbit, PulsarMass, CompanionMass), decaySigma};
    return s;
}

TEST(TimingSpan, EachSigmaScalesWithItsPowerOfTheSpan)
{
    BinarySystem s = generated(1e-12L);
    s[ParameterId::CompanionMass] = Measurement{1.3L, 0.1L};
    s[ParameterId::ShapiroShape] = Measurement{0.9L, 0.1L};
    s[ParameterId::OrthometricAmplitude] = Measurement{1e-6L, 0.1L};
    s[ParameterId::OrthometricRatio] = Measurement{0.5L, 0.1L};
    s.astrometry.parallax = Measurement{1.0L, 0.1L};
    s.astrometry.distance = Measurement{1.0L, 0.1L};
    s.astrometry.properMotion = ProperMotion{SkyFrame::Equatorial, {1.0L, 0.1L}, {2.0L, 0.1L}};
    const BinarySystem before = s;

    // Four times the span: T^(-1/2) halves, T^(-3/2) takes an eighth,
    // T^(-5/2) a thirty-second.
    const BinarySystem p = ProjectedToSpan(s, TimingSpan{10, 40});
    const auto sigmaRatio = [&](ParameterId id) { return double(p[id]->sigma / before[id]->sigma); };
    EXPECT_NEAR(sigmaRatio(ParameterId::CompanionMass), 0.5, 1e-15);
    EXPECT_NEAR(sigmaRatio(ParameterId::ShapiroShape), 0.5, 1e-15);
    EXPECT_NEAR(sigmaRatio(ParameterId::OrthometricAmplitude), 0.5, 1e-15);
    EXPECT_NEAR(sigmaRatio(ParameterId::OrthometricRatio), 0.5, 1e-15);
    EXPECT_NEAR(sigmaRatio(ParameterId::PeriastronAdvance), 0.125, 1e-15);
    EXPECT_NEAR(sigmaRatio(ParameterId::TimeDilation), 0.125, 1e-15);
    EXPECT_NEAR(sigmaRatio(ParameterId::OrbitalPeriodDecay), 1.0 / 32, 1e-15);
    EXPECT_NEAR(double(p.astrometry.parallax->sigma), 0.05, 1e-15);
    EXPECT_NEAR(double(p.astrometry.properMotion->longitude.sigma), 0.0125, 1e-15);
    EXPECT_NEAR(double(p.astrometry.properMotion->latitude.sigma), 0.0125, 1e-15);
    // A distance from elsewhere, the Keplerian elements and every value stay.
    EXPECT_EQ(p.astrometry.distance->sigma, before.astrometry.distance->sigma);
    EXPECT_EQ(p[ParameterId::OrbitalPeriod]->sigma, before[ParameterId::OrbitalPeriod]->sigma);
    for (const ParameterFacts& facts : Parameters) {
        if (before[facts.id]) {
            EXPECT_EQ(p[facts.id]->value, before[facts.id]->value) << facts.key;
        }
    }

    MassSolutionOptions options;
    options.massRatio = Measurement{1.07L, 0.01L};
    options.pbdotCorrection = Measurement{1e-15L, 1e-16L};
    const MassSolutionOptions q = ProjectedToSpan(options, TimingSpan{10, 40});
    EXPECT_NEAR(double(q.massRatio->sigma), 0.005, 1e-15);
    EXPECT_EQ(q.pbdotCorrection->sigma, options.pbdotCorrection->sigma);
}

TEST(TimingSpan, YearsFromStartToFinish)
{
    EXPECT_NEAR(double(SpanYears(50000, 50000 + 3652.5L)), 10.0, 1e-15);
}

// The decay's prediction P against a measured sigma s0 after T0 years: it
// is a test once 3 s0 (T / T0)^(-5/2) falls below |P| (the prediction's own
// sigma, from the closely measured omegaDot and gamma, is a millionth of
// that), so at T = T0 (3 s0 / |P|)^(2/5).
TEST(TimingSpan, TheDecayBecomesATestWhereItsSigmaFallsBelowAThirdOfItsPrediction)
{
    const long double decaySigma = 1e-12L;
    const BinarySystem system = generated(decaySigma);
    const long double predicted = std::fabs(OrbitalPeriodDecay(GeneratedOrbit, PulsarMass, CompanionMass));
    const double expected = 10 * std::pow(double(3 * decaySigma / predicted), 0.4);

    const std::optional<TestOnset> onset = TestOnsetOf(system, {}, "PBDOT", 10);
    ASSERT_TRUE(onset);
    ASSERT_TRUE(onset->fromYears);
    EXPECT_NEAR(double(*onset->fromYears), expected, expected * 2e-3);

    // Bracketed: a test there, not one at 2 % less.
    const auto verdictAt = [&](long double years) {
        const TimingSpan span{10, years};
        const MassSolution s = SolveMasses(ProjectedToSpan(system, span));
        for (const EffectTest& test : s.tests)
            if (test.key == "PBDOT")
                return VerdictOf(test);
        return std::optional<Verdict>();
    };
    EXPECT_EQ(verdictAt(*onset->fromYears), Verdict::Agrees);
    EXPECT_EQ(verdictAt(*onset->fromYears * 0.98L), Verdict::NotATestYet);
}

// A correction whose sigma timing does not shrink sets a floor: with its
// sigma above a third of the prediction the decay never becomes a test.
TEST(TimingSpan, AFloorThatTimingDoesNotShrinkKeepsATestFromEverBeingOne)
{
    const long double predicted = std::fabs(OrbitalPeriodDecay(GeneratedOrbit, PulsarMass, CompanionMass));
    MassSolutionOptions options;
    options.pbdotCorrection = Measurement{0, predicted / 2};
    const std::optional<TestOnset> onset = TestOnsetOf(generated(1e-12L), options, "PBDOT", 10);
    ASSERT_TRUE(onset);
    EXPECT_FALSE(onset->fromYears);
    EXPECT_NE(onset->floor.find("kinematic terms"), std::string::npos) << onset->floor;
}

TEST(TimingSpan, NoOnsetForATestAlreadyOrAnEffectThatGivesTheMasses)
{
    const BinarySystem tested = generated(1e-15L);
    EXPECT_FALSE(TestOnsetOf(tested, {}, "PBDOT", 10));
    EXPECT_FALSE(TestOnsetOf(tested, {}, "OMDOT", 10));
    EXPECT_FALSE(TestOnsetOf(tested, {}, "SINI", 10));
    EXPECT_FALSE(TestOnsetOf(generated(1e-12L), {}, "PBDOT", 0));
}

} // namespace
