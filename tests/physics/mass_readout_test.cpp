#include "params/quantity.h"
#include "physics/classic/curves.h"
#include "physics/floating_point_fault.h"
#include "physics/classic/mass_readout.h"
#include "physics/classic/relations.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

const BinaryParameters measured = MeasuredParameters();

// The measured T and e with the quantities of the three curves given.
BinaryParameters withCurveQuantities(long double advance, long double gamma, long double decay)
{
    BinaryParameters p = measured;
    p.advanceDegPerYear = advance;
    p.gammaMs = gamma;
    p.periodDecay = decay;
    return p;
}

// Weisberg, Nice & Taylor (2010), timing of PSR B1913+16: the paper's
// measurements at full precision (the orbital period is given in days).
BinaryParameters paperMeasurements()
{
    BinaryParameters p;
    p.periodHours = 0.322997448911L * 24;
    p.eccentricity = 0.6171334L;
    p.advanceDegPerYear = 4.226598L;
    p.gammaMs = 4.2992L;
    p.periodDecay = 2.423L;
    return p;
}

long double ulpsApart(long double actual, long double expected)
{
    const long double ulp = std::nextafter(std::fabs(expected), INFINITY) - std::fabs(expected);
    return std::fabs(actual - expected) / ulp;
}

// The root of an increasing function on [low, high], bisected down to two
// neighbouring extended numbers.
long double bisect(const std::function<long double(long double)>& f, long double low, long double high)
{
    for (;;) {
        const long double middle = low + (high - low) / 2;
        if (middle == low || middle == high)
            return high;
        (f(middle) > 0 ? high : low) = middle;
    }
}

TEST(MassReadoutOfThePaper, GivesTheMassesAndDecayRatioOfWeisbergNiceTaylor2010)
{
    BinaryParameters sigmas;
    sigmas.advanceDegPerYear = 0.000005L;
    sigmas.gammaMs = 0.0008L;
    const MassReadout readout = ReadMasses(paperMeasurements(), sigmas, 0.027L);

    // The paper: m_p = 1.4398 +- 0.0002, m_c = 1.3886 +- 0.0002, and a ratio
    // of the corrected to the predicted decay of 0.997.
    ASSERT_TRUE(readout.advanceTimeDilation);
    const CrossingMasses& masses = *readout.advanceTimeDilation;
    EXPECT_EQ(std::lround(masses.pulsarMass.value * 10000), 14398);
    EXPECT_EQ(std::lround(masses.pulsarMass.sigma * 10000), 2);
    EXPECT_EQ(std::lround(masses.companionMass.value * 10000), 13886);
    EXPECT_EQ(std::lround(masses.companionMass.sigma * 10000), 2);
    ASSERT_TRUE(readout.decayRatio);
    EXPECT_EQ(std::lround(readout.decayRatio->value * 1000), 997);
}

// At the chart's measured digits the crossings are checked against the
// relations themselves: the masses lie on the line to the last bit, the
// time-dilation crossing agrees with a bisection of the relation along the line
// and both satisfy their relation to within the few ulps that evaluating it
// costs (Power alone is good to a couple of ulps).
constexpr long double kFewUlps = 8;

TEST(MassReadoutReference, CrossingsSatisfyTheRelationsAtTheMeasuredDigits)
{
    const long double total = TotalMassFromAdvance(measured.periodHours, measured.eccentricity,
                                                   measured.advanceDegPerYear);
    const long double g = TimeDilationThreshold(measured.gammaMs, measured.periodHours, measured.eccentricity);
    const long double t = PeriodDecayThreshold(measured.periodDecay - GalacticCorrection, measured.periodHours,
                                               measured.eccentricity);
    const MassReadout readout = ReadMasses(measured);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);

    ASSERT_TRUE(readout.advanceTimeDilation);
    const long double pulsar = readout.advanceTimeDilation->pulsarMass.value;
    const long double companion = readout.advanceTimeDilation->companionMass.value;
    EXPECT_LE(ulpsApart(pulsar + companion, total), 1);
    EXPECT_LE(ulpsApart(TimeDilationFunction(pulsar, companion), g), kFewUlps);
    // On the line the relation grows with m2 from 0 at m2 = 0 to 2 M^(2/3) at m2 = M.
    const long double referenceCompanion
        = bisect([&](long double m2) { return TimeDilationFunction(total - m2, m2) - g; }, 0, total);
    EXPECT_LE(ulpsApart(companion, referenceCompanion), kFewUlps);
    EXPECT_NEAR(static_cast<double>(pulsar), 1.44, 0.005);
    EXPECT_NEAR(static_cast<double>(companion), 1.39, 0.005);

    ASSERT_TRUE(readout.advancePeriodDecay);
    const long double decayPulsar = readout.advancePeriodDecay->pulsarMass.value;
    const long double decayCompanion = readout.advancePeriodDecay->companionMass.value;
    EXPECT_LE(ulpsApart(decayPulsar + decayCompanion, total), 1);
    EXPECT_LE(ulpsApart(PeriodDecayFunction(decayPulsar, decayCompanion), t), kFewUlps);

    // The predicted decay from the reference coefficient k = 1.6989268455804106
    // (17 digits) at the bisected masses.
    ASSERT_TRUE(readout.predictedDecay && readout.decayRatio);
    const long double predicted = 1.6989268455804106L * PeriodDecayFunction(total - referenceCompanion,
                                                                             referenceCompanion);
    EXPECT_LE(std::fabs(readout.predictedDecay->value / predicted - 1), 1e-16L);
    EXPECT_LE(std::fabs(readout.decayRatio->value * predicted / 2.4L - 1), 1e-16L);
    EXPECT_EQ(readout.correctedDecay.value, measured.periodDecay - GalacticCorrection);

    // Without uncertainties nothing is uncertain.
    EXPECT_EQ(readout.advanceTimeDilation->pulsarMass.sigma, 0);
    EXPECT_EQ(readout.advancePeriodDecay->companionMass.sigma, 0);
    EXPECT_EQ(readout.decayRatio->sigma, 0);
}

struct MirrorCase {
    const char* name;
    long double advance, gamma, decay;
    bool pulsarHeavier; // in the second estimate
};

std::ostream& operator<<(std::ostream& os, const MirrorCase& c) { return os << c.name; }

class ReadoutMirrorTest : public testing::TestWithParam<MirrorCase> {};

// The decay relation cannot tell the pulsar from the companion; the second
// estimate takes the pairing of the time-dilation crossing.
TEST_P(ReadoutMirrorTest, SecondEstimateNamesThePulsarAsTheTimeDilationCrossingDoes)
{
    const MirrorCase& c = GetParam();
    const BinaryParameters p = withCurveQuantities(c.advance, c.gamma, c.decay);
    const MassReadout readout = ReadMasses(p);
    ASSERT_TRUE(readout.advancePeriodDecay);
    const CrossingMasses& second = *readout.advancePeriodDecay;
    EXPECT_EQ(second.pulsarMass.value > second.companionMass.value, c.pulsarHeavier);
    if (readout.advanceTimeDilation) {
        const CrossingMasses& first = *readout.advanceTimeDilation;
        EXPECT_EQ(first.pulsarMass.value > first.companionMass.value, c.pulsarHeavier);
    }
}

// Hand estimates, with M^(2/3) = 2.000 at the measured advance: a gamma of 6 ms
// gives g = 2.043 and m2 / M = 0.63 on the line; an advance of 3 deg/yr gives
// M = 1.69, so that g = 3.405 for gamma = 9.999 ms exceeds 2 M^(2/3) = 2.84.
INSTANTIATE_TEST_SUITE_P(Pairings, ReadoutMirrorTest, testing::Values(
    MirrorCase{"MeasuredPulsarHeavier", 4.227L, 4.299L, 2.423L, true},
    MirrorCase{"LargeGammaPulsarLighter", 4.227L, 6.0L, 2.423L, false},
    MirrorCase{"NoTimeDilationCrossingPulsarHeavier", 3.0L, 9.999L, 1.0L, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MassReadout, SecondEstimatesOfMirrorPairingsAreMirrorImages)
{
    BinaryParameters p = measured;
    p.gammaMs = 6;
    const MassReadout mirrored = ReadMasses(p);
    const MassReadout plain = ReadMasses(measured);
    ASSERT_TRUE(mirrored.advancePeriodDecay && plain.advancePeriodDecay);
    EXPECT_EQ(mirrored.advancePeriodDecay->pulsarMass.value, plain.advancePeriodDecay->companionMass.value);
    EXPECT_EQ(mirrored.advancePeriodDecay->companionMass.value, plain.advancePeriodDecay->pulsarMass.value);
}

struct CrossingCase {
    const char* name;
    long double advance, gamma, decay;
    bool timeDilationCrossing, decayCrossing, ratio;
};

std::ostream& operator<<(std::ostream& os, const CrossingCase& c) { return os << c.name; }

class ReadoutCrossingTest : public testing::TestWithParam<CrossingCase> {};

TEST_P(ReadoutCrossingTest, ReportsWhichCrossingsExist)
{
    const CrossingCase& c = GetParam();
    const BinaryParameters p = withCurveQuantities(c.advance, c.gamma, c.decay);
    BinaryParameters sigmas{0.001L, 0.0001L, 0.001L, 0.001L, 0.001L};
    const MassReadout readout = ReadMasses(p, sigmas);
    EXPECT_EQ(readout.advanceTimeDilation.has_value(), c.timeDilationCrossing);
    EXPECT_EQ(readout.predictedDecay.has_value(), c.timeDilationCrossing);
    EXPECT_EQ(readout.advancePeriodDecay.has_value(), c.decayCrossing);
    EXPECT_EQ(readout.decayRatio.has_value(), c.ratio);
    for (const auto& crossing : {readout.advanceTimeDilation, readout.advancePeriodDecay}) {
        if (crossing) {
            EXPECT_GE(crossing->pulsarMass.value, 0);
            EXPECT_GE(crossing->companionMass.value, 0);
        }
    }
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

// With the measured T and e: M = 2.829 (M^(2/3) = 2.000, M^(5/3) = 5.659),
// g = gamma / 2.9365 and t = (decay - 0.023) / 1.6989. The time-dilation
// crossing needs 0 <= g <= 2 M^(2/3), the decay crossing 0 <= t <= M^(5/3) / 4.
INSTANTIATE_TEST_SUITE_P(Cases, ReadoutCrossingTest, testing::Values(
    CrossingCase{"MeasuredDigits", 4.227L, 4.299L, 2.423L, true, true, true},
    // M = 0: nothing crosses.
    CrossingCase{"NoAdvance", 0, 4.299L, 2.423L, false, false, false},
    // M = 0.326: g = 1.464 > 2 M^(2/3) = 0.95, and t = 1.41 > M^(5/3) / 4 = 0.038.
    CrossingCase{"SmallAdvance", 1.0L, 4.299L, 2.423L, false, false, false},
    // M = 1.69: g = 3.405 > 2.84, while t = 0.575 <= M^(5/3) / 4 = 0.600.
    CrossingCase{"GammaTooLargeForTheAdvance", 3.0L, 9.999L, 1.0L, false, true, false},
    // t = 1.458 > M^(5/3) / 4 = 1.415: the decay curve passes above the line.
    CrossingCase{"DecayTooLargeForTheAdvance", 4.227L, 4.299L, 2.5L, true, false, true},
    // t < 0: one of the two masses would be negative.
    CrossingCase{"DecayBelowTheGalacticCorrection", 4.227L, 4.299L, 0.02L, true, false, true},
    // g = 0 and t = 0: both cross on the axis m2 = 0, and nothing is predicted.
    CrossingCase{"NoGammaDecayAtTheCorrection", 4.227L, 0, 0.023L, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MassReadout, CrossingsOnTheAxisPutTheWholeMassInThePulsar)
{
    BinaryParameters p = measured;
    p.gammaMs = 0;
    p.periodDecay = 0.023L;
    const MassReadout readout = ReadMasses(p);
    const long double total = readout.totalMass.value;
    ASSERT_TRUE(readout.advanceTimeDilation && readout.advancePeriodDecay && readout.predictedDecay);
    EXPECT_EQ(readout.advanceTimeDilation->pulsarMass.value, total);
    EXPECT_EQ(readout.advanceTimeDilation->companionMass.value, 0);
    EXPECT_EQ(readout.predictedDecay->value, 0);
    EXPECT_EQ(readout.advancePeriodDecay->pulsarMass.value, total);
    EXPECT_EQ(readout.advancePeriodDecay->companionMass.value, 0);
}

struct ReadoutFaultCase {
    const char* name;
    long double period, eccentricity, gamma;
    FaultKind kind;
};

std::ostream& operator<<(std::ostream& os, const ReadoutFaultCase& c) { return os << c.name; }

class ReadoutFaultTest : public testing::TestWithParam<ReadoutFaultCase> {};

FaultKind faultOf(const std::function<void()>& compute)
{
    try {
        compute();
    } catch (const FloatingPointFault& fault) {
        return fault.kind();
    }
    ADD_FAILURE() << "no fault raised";
    return FaultKind::Overflow;
}

TEST_P(ReadoutFaultTest, IsTheFaultOfTheCurvesAndLeavesNothingPending)
{
    const ReadoutFaultCase& c = GetParam();
    BinaryParameters p = measured;
    p.periodHours = c.period;
    p.eccentricity = c.eccentricity;
    p.gammaMs = c.gamma;
    EXPECT_EQ(faultOf([&] { ReadMasses(p, BinaryParameters{0.001L, 0.0001L, 0.001L, 0.001L, 0.001L}); }),
              c.kind);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    EXPECT_EQ(faultOf([&] {
                  TraceAdvanceLine(p);
                  TraceTimeDilationCurve(p);
              }),
              c.kind);
}

INSTANTIATE_TEST_SUITE_P(Faults, ReadoutFaultTest, testing::Values(
    ReadoutFaultCase{"PeriodZero", 0, 0.6171L, 4.299L, FaultKind::DivisionByZero},
    ReadoutFaultCase{"PeriodAndEccentricityZero", 0, 0, 4.299L, FaultKind::DivisionByZero},
    ReadoutFaultCase{"EccentricityZero", 7.752L, 0, 4.299L, FaultKind::DivisionByZero},
    ReadoutFaultCase{"EccentricityAndGammaZero", 7.752L, 0, 0, FaultKind::InvalidOperation}),
    [](const auto& info) { return std::string(info.param.name); });

// First-order propagation against a seeded Monte Carlo: draws normal around
// the paper's measurements, reads the masses of each draw and compares the
// spread of every result with the propagated sigma.
//
// The sample standard deviation of N normal draws has a relative standard
// error of 1 / sqrt(2 (N - 1)), 0.22 % for N = 10^5. The sigmas below keep
// every result linear in its inputs to far better than that over the draws:
// the least linear, the second estimate near the point where the line touches
// the decay curve, moves its discriminant by about 1 % of itself per sigma,
// which changes its spread by well under 0.1 %. So the two must agree within
// 1 % (4.5 standard errors); a derivative off by more than that shows.
constexpr int kDraws = 100'000;
constexpr long double kSpreadTolerance = 0.01L;

struct SpreadCase {
    const char* name;
    BinaryParameters sigmas;
};

std::ostream& operator<<(std::ostream& os, const SpreadCase& c) { return os << c.name; }

class ReadoutPropagationTest : public testing::TestWithParam<SpreadCase> {};

std::vector<long double> resultsOf(const MassReadout& r)
{
    return {r.totalMass.value,
            r.advanceTimeDilation->pulsarMass.value, r.advanceTimeDilation->companionMass.value,
            r.predictedDecay->value, r.decayRatio->value,
            r.advancePeriodDecay->pulsarMass.value, r.advancePeriodDecay->companionMass.value};
}

std::vector<long double> sigmasOf(const MassReadout& r)
{
    return {r.totalMass.sigma,
            r.advanceTimeDilation->pulsarMass.sigma, r.advanceTimeDilation->companionMass.sigma,
            r.predictedDecay->sigma, r.decayRatio->sigma,
            r.advancePeriodDecay->pulsarMass.sigma, r.advancePeriodDecay->companionMass.sigma};
}

const char* const kResultNames[] = {"total mass", "pulsar mass", "companion mass", "predicted decay",
                                    "decay ratio", "second pulsar mass", "second companion mass"};

TEST_P(ReadoutPropagationTest, MatchesTheSpreadOfAMonteCarlo)
{
    const BinaryParameters values = paperMeasurements();
    const BinaryParameters& sigmas = GetParam().sigmas;
    const MassReadout linear = ReadMasses(values, sigmas, 0.027L);
    ASSERT_TRUE(linear.advanceTimeDilation && linear.advancePeriodDecay && linear.decayRatio);
    const std::vector<long double> centre = resultsOf(linear);
    const std::vector<long double> propagated = sigmasOf(linear);

    std::mt19937_64 random(19132010);
    const auto draw = [&random](long double value, long double sigma) {
        return sigma == 0 ? value : std::normal_distribution<long double>(value, sigma)(random);
    };
    std::vector<long double> sum(centre.size()), sumOfSquares(centre.size());
    for (int i = 0; i < kDraws; ++i) {
        BinaryParameters p;
        p.periodHours = draw(values.periodHours, sigmas.periodHours);
        p.eccentricity = draw(values.eccentricity, sigmas.eccentricity);
        p.advanceDegPerYear = draw(values.advanceDegPerYear, sigmas.advanceDegPerYear);
        p.gammaMs = draw(values.gammaMs, sigmas.gammaMs);
        p.periodDecay = draw(values.periodDecay, sigmas.periodDecay);
        const MassReadout r = ReadMasses(p, {}, 0.027L);
        ASSERT_TRUE(r.advanceTimeDilation && r.advancePeriodDecay && r.decayRatio) << "draw " << i;
        const std::vector<long double> results = resultsOf(r);
        for (std::size_t k = 0; k < results.size(); ++k) {
            const long double offset = results[k] - centre[k]; // about the centre: no cancellation
            sum[k] += offset;
            sumOfSquares[k] += offset * offset;
        }
    }
    for (std::size_t k = 0; k < centre.size(); ++k) {
        const long double mean = sum[k] / kDraws;
        const long double spread = std::sqrt((sumOfSquares[k] - kDraws * mean * mean) / (kDraws - 1));
        // A result that does not depend on the uncertain inputs stays put to
        // rounding.
        const long double allowed = kSpreadTolerance * propagated[k] + 1e-15L * std::fabs(centre[k]);
        EXPECT_NEAR(static_cast<double>(spread), static_cast<double>(propagated[k]), static_cast<double>(allowed))
            << kResultNames[k];
    }
}

// One input at a time, so that each partial derivative is seen on its own,
// and all five together. The paper's sigmas of the advance and of gamma; T,
// e and the decay with sigmas large enough to matter and small enough to keep
// the second estimate linear.
INSTANTIATE_TEST_SUITE_P(Sigmas, ReadoutPropagationTest, testing::Values(
    SpreadCase{"Period", {0.00001L, 0, 0, 0, 0}},
    SpreadCase{"Eccentricity", {0, 0.00001L, 0, 0, 0}},
    SpreadCase{"Advance", {0, 0, 0.000005L, 0, 0}},
    SpreadCase{"Gamma", {0, 0, 0, 0.0008L, 0}},
    SpreadCase{"Decay", {0, 0, 0, 0, 0.0001L}},
    SpreadCase{"AllFive", {0.00001L, 0.00001L, 0.000005L, 0.0008L, 0.0001L}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
