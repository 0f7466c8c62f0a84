#include "params/classic_system.h"
#include "params/quantity.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

// Within a few units in the last place of an extended number.
void expectClose(long double actual, long double expected, const char* what)
{
    EXPECT_LE(std::fabs(actual - expected), 4 * LDBL_EPSILON * std::fabs(expected))
        << what << ": " << static_cast<double>(actual) << " instead of " << static_cast<double>(expected);
}

struct ConvertedCase {
    ParameterId parameter;
    long double value; // converted by hand from the grid's units
    long double sigma;
};

// The measured digits, with an uncertainty on each: 7.752 h = 0.323 d,
// 4.299 ms = 0.004299 s, a decay of 2.423e-12 s per s is PBDOT = -2.423e-12.
TEST(ClassicSystem, ConvertsTheGridUnitsToTimingUnits)
{
    BinaryParameters sigmas;
    sigmas.periodHours = 0.024L;
    sigmas.eccentricity = 0.0001L;
    sigmas.advanceDegPerYear = 0.005L;
    sigmas.gammaMs = 0.002L;
    sigmas.periodDecay = 0.001L;
    const BinarySystem system = ClassicSystem(MeasuredParameters(), sigmas);

    const ConvertedCase cases[] = {
        {ParameterId::OrbitalPeriod, 0.323L, 0.001L},
        {ParameterId::Eccentricity, 0.6171L, 0.0001L},
        {ParameterId::PeriastronAdvance, 4.227L, 0.005L},
        {ParameterId::TimeDilation, 0.004299L, 0.000002L},
        {ParameterId::OrbitalPeriodDecay, -2.423e-12L, 1e-15L},
    };
    for (const ConvertedCase& c : cases) {
        const auto& m = system[c.parameter];
        ASSERT_TRUE(m.has_value()) << FactsOf(c.parameter).key;
        expectClose(m->value, c.value, FactsOf(c.parameter).key);
        expectClose(m->sigma, c.sigma, FactsOf(c.parameter).key);
    }
}

TEST(ClassicSystem, HoldsOnlyTheGridsParameters)
{
    const BinarySystem system = ClassicSystem(MeasuredParameters(), {});
    for (const ParameterFacts& facts : Parameters) {
        const bool onTheGrid = facts.id == ParameterId::OrbitalPeriod || facts.id == ParameterId::Eccentricity
                               || facts.id == ParameterId::PeriastronAdvance
                               || facts.id == ParameterId::TimeDilation
                               || facts.id == ParameterId::OrbitalPeriodDecay;
        EXPECT_EQ(system[facts.id].has_value(), onTheGrid) << facts.key;
    }
}

// Without uncertainties the values are known but constrain nothing; a zero
// decay stays without a sign.
TEST(ClassicSystem, ZeroSigmasMarkValuesAsHeldFixed)
{
    BinaryParameters values = MeasuredParameters();
    values.periodDecay = 0;
    const BinarySystem system = ClassicSystem(values, {});
    EXPECT_FALSE(system[ParameterId::TimeDilation]->IsMeasured());
    EXPECT_FALSE(std::signbit(system[ParameterId::OrbitalPeriodDecay]->value));
}

} // namespace
