// Each post-Keplerian relation against the textbook formula written afresh in
// double precision, with P_b / 2 pi in place of 1 / n and pow in place of cbrt,
// so that a wrong exponent, factor or unit conversion cannot agree by accident.
#include "physics/constraints.h"
#include "physics/pk_effects.h"
#include "tests/support/literature_systems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>
#include <limits>

namespace {

constexpr double Tsun = 4.925490947e-6; // G Msun / c^3, seconds
constexpr double Pi = 3.14159265358979323846;

struct Case {
    const char* name;
    Orbit orbit;
    double mP, mC;
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

// x = P_b / 2 pi in seconds, the orbit's time scale.
double scale(const Orbit& o) { return double(o.periodSeconds) / (2 * Pi); }

double advanceReference(const Case& c)
{
    const double e = double(c.orbit.eccentricity), M = c.mP + c.mC;
    const double radPerSecond = 3 * std::pow(scale(c.orbit), -5.0 / 3) * std::pow(Tsun * M, 2.0 / 3) / (1 - e * e);
    return radPerSecond * 180 / Pi * 365.25 * 86400;
}

double gammaReference(const Case& c)
{
    const double e = double(c.orbit.eccentricity), M = c.mP + c.mC;
    return e * std::pow(scale(c.orbit), 1.0 / 3) * std::pow(Tsun, 2.0 / 3) * std::pow(M, -4.0 / 3) * c.mC *
           (c.mP + 2 * c.mC);
}

double decayReference(const Case& c)
{
    const double e = double(c.orbit.eccentricity), M = c.mP + c.mC;
    const double fe = (1 + 73.0 / 24 * e * e + 37.0 / 96 * std::pow(e, 4)) / std::pow(1 - e * e, 3.5);
    return -192 * Pi / 5 * std::pow(scale(c.orbit), -5.0 / 3) * fe * std::pow(Tsun, 5.0 / 3) * c.mP * c.mC /
           std::cbrt(M);
}

double shapeReference(const Case& c)
{
    const double M = c.mP + c.mC;
    return double(c.orbit.projectedAxisSeconds) * std::pow(scale(c.orbit), -2.0 / 3) * std::pow(Tsun, -1.0 / 3) *
           std::pow(M, 2.0 / 3) / c.mC;
}

// The orthometric ratio is tan(i / 2) (Freire & Wex 2010): a different route
// from s / (1 + sqrt(1 - s^2)).
double stigReference(const Case& c) { return std::tan(std::asin(shapeReference(c)) / 2); }

double h3Reference(const Case& c) { return Tsun * c.mC * std::pow(stigReference(c), 3); }

Orbit orbitOf(const BinarySystem& s) { return *OrbitOf(s); }

// Masses chosen so that sin i < 1 for every orbit, and one far from equal.
const Case cases[] = {
    {"HulseTaylor", orbitOf(literature::HulseTaylor()), 1.4398, 1.3886},
    {"DoublePulsar", orbitOf(literature::DoublePulsar()), 1.338185, 1.248868},
    {"B1534", orbitOf(literature::B1534()), 1.3330, 1.3455},
    {"LightCompanion", Orbit{5.7410459L * 86400, 1.7e-5L, 8.80166L}, 1.9, 0.6},
    {"HeavyPulsarOnDoublePulsarOrbit", orbitOf(literature::DoublePulsar()), 2.7, 1.9},
};

struct Relation {
    ConstraintId id;
    double (*reference)(const Case&);
};

const Relation relations[] = {
    {ConstraintId::PeriastronAdvance, advanceReference},
    {ConstraintId::TimeDilation, gammaReference},
    {ConstraintId::OrbitalPeriodDecay, decayReference},
    {ConstraintId::ShapiroRange, [](const Case& c) { return c.mC; }},
    {ConstraintId::ShapiroShape, shapeReference},
    {ConstraintId::OrthometricAmplitude, h3Reference},
    {ConstraintId::OrthometricRatio, stigReference},
    {ConstraintId::MassRatio, [](const Case& c) { return c.mP / c.mC; }},
    {ConstraintId::MassFunction, [](const Case& c) { return std::pow(c.mC, 3) / std::pow(c.mP + c.mC, 2); }},
};

class RelationTest : public testing::TestWithParam<Case> {};

TEST_P(RelationTest, EveryConstraintAgreesWithTheTextbookFormulaInBothPrecisions)
{
    const Case& c = GetParam();
    for (const Relation& r : relations) {
        const Constraint& constraint = ConstraintOf(r.id);
        const double expected = r.reference(c);
        const long double actual = constraint.predict(c.orbit, c.mP, c.mC);
        EXPECT_NEAR(double(actual / expected), 1.0, 1e-13) << constraint.effect << ": " << double(actual)
                                                          << " against " << expected;
        // The double-precision form the loci are sampled with, to what its
        // rounding leaves (sqrt(1 - s^2) magnifies it near an edge-on orbit).
        const double sampled = constraint.predictInDouble(c.orbit, c.mP, c.mC);
        EXPECT_NEAR(sampled / expected, 1.0, 1e-11) << constraint.effect << " in double: " << sampled;
    }
}

// The advance solved for the total mass: the textbook advance of the chosen
// masses gives back their sum.
TEST_P(RelationTest, TheAdvanceAloneGivesBackTheTotalMass)
{
    const Case& c = GetParam();
    EXPECT_NEAR(double(TotalMassFromAdvance(c.orbit, advanceReference(c))) / (c.mP + c.mC), 1.0, 1e-13);
}

INSTANTIATE_TEST_SUITE_P(Orbits, RelationTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(TotalMassFromAdvance, IsNotANumberWithoutAPositiveAdvance)
{
    for (long double advance : {0.0L, -1.0L, std::numeric_limits<long double>::quiet_NaN()})
        EXPECT_TRUE(std::isnan(TotalMassFromAdvance(cases[0].orbit, advance))) << double(advance);
}

TEST(MassFunction, IsTheEdgeOnLimitOfTheOrbit)
{
    for (const Case& c : cases) {
        const double f = 4 * Pi * Pi * std::pow(double(c.orbit.projectedAxisSeconds), 3) /
                         (Tsun * std::pow(double(c.orbit.periodSeconds), 2));
        EXPECT_NEAR(double(MassFunctionMsun(c.orbit)) / f, 1.0, 1e-14) << c.name;
        // At sin i = 1 the mass function is m_C^3 / M^2: the two meet where
        // the Shapiro shape predicts exactly 1.
        const double s = shapeReference(c);
        EXPECT_NEAR(f / std::pow(s, 3) / double(EdgeOnMassFunctionMsun(c.orbit, c.mP, c.mC)), 1.0, 1e-13) << c.name;
    }
}

// Weisberg, Nice & Taylor (2010): general relativity predicts an orbital decay
// of -2.40263(5)e-12 for B1913+16 at its masses.
TEST(OrbitalDecay, MatchesTheHulseTaylorPrediction)
{
    const Orbit orbit = orbitOf(literature::HulseTaylor());
    EXPECT_NEAR(double(OrbitalPeriodDecay(orbit, 1.4398L, 1.3886L)), -2.40263e-12, 0.0005e-12);
}

TEST(Orbit, ComesFromTheTimingModel)
{
    BinarySystem ell1;
    literature::set(ell1, ParameterId::OrbitalPeriod, 2, 0);
    literature::set(ell1, ParameterId::Eps1, 3e-6L, 0);
    literature::set(ell1, ParameterId::Eps2, -4e-6L, 0);
    const auto orbit = OrbitOf(ell1);
    ASSERT_TRUE(orbit);
    EXPECT_EQ(orbit->periodSeconds, 2 * 86400.0L);
    EXPECT_NEAR(double(orbit->eccentricity), 5e-6, 1e-20);
    EXPECT_EQ(orbit->projectedAxisSeconds, 0);

    for (long double period : {0.0L, -1.0L, std::numeric_limits<long double>::quiet_NaN(),
                               std::numeric_limits<long double>::infinity()}) {
        BinarySystem s;
        literature::set(s, ParameterId::OrbitalPeriod, period, 0);
        EXPECT_FALSE(OrbitOf(s)) << double(period);
    }
    BinarySystem unbound = literature::HulseTaylor();
    literature::set(unbound, ParameterId::Eccentricity, 1, 0);
    EXPECT_FALSE(OrbitOf(unbound));
}

std::vector<std::string> keysOf(const std::vector<MeasuredConstraint>& constraints)
{
    std::vector<std::string> keys;
    for (const MeasuredConstraint& c : constraints)
        keys.push_back(c.constraint->key);
    return keys;
}

TEST(MeasuredConstraints, AreThoseWithAPositiveSigmaAndTheOrbitTheyNeed)
{
    BinarySystem system = literature::DoublePulsar();
    using Keys = std::vector<std::string>;
    EXPECT_EQ(keysOf(MeasuredConstraints(system, literature::DoublePulsarMassRatio)),
              (Keys{"OMDOT", "GAMMA", "PBDOT", "M2", "SINI", "R", ""}));

    // A value held fixed by the fit constrains nothing; nor does a ratio without sigma.
    literature::set(system, ParameterId::TimeDilation, 0.384e-3L, 0);
    EXPECT_EQ(keysOf(MeasuredConstraints(system, Measurement{1.07L, 0})),
              (Keys{"OMDOT", "PBDOT", "M2", "SINI", ""}));

    // Without A1 neither the Shapiro shape nor the mass function can be predicted.
    system[ParameterId::ProjectedSemiMajorAxis].reset();
    EXPECT_EQ(keysOf(MeasuredConstraints(system)), (Keys{"OMDOT", "PBDOT", "M2"}));

    // An ELL1 model gives the eccentricity through EPS1 and EPS2.
    system[ParameterId::Eccentricity].reset();
    EXPECT_EQ(keysOf(MeasuredConstraints(system)), (Keys{"M2"}));
    literature::set(system, ParameterId::Eps1, 1e-5L, 1e-7L);
    literature::set(system, ParameterId::Eps2, 1e-5L, 1e-7L);
    EXPECT_EQ(keysOf(MeasuredConstraints(system)), (Keys{"OMDOT", "PBDOT", "M2"}));
}

TEST(ConstraintTable, KeysAndColoursTellTheConstraintsApart)
{
    for (std::size_t i = 0; i < Constraints.size(); ++i) {
        for (std::size_t j = i + 1; j < Constraints.size(); ++j) {
            EXPECT_NE(Constraints[i].colour, Constraints[j].colour) << Constraints[i].effect << ", " << Constraints[j].effect;
            EXPECT_NE(std::string(Constraints[i].key), Constraints[j].key) << Constraints[i].effect;
        }
        if (Constraints[i].parameter) {
            EXPECT_EQ(std::string(Constraints[i].key), FactsOf(*Constraints[i].parameter).key);
        }
        if (*Constraints[i].key != '\0') {
            EXPECT_EQ(ConstraintWithKey(Constraints[i].key), &Constraints[i]);
        }
    }
}

// The sigmas take no difference across an element of the orbit that a row
// does not list among its needs: a prediction that read one unlisted would
// lose that part of its sigma without a sign. Each element is moved alone;
// each move changes some row's prediction, else it would show nothing.
TEST(ConstraintTable, NoPredictionReadsAnElementOfTheOrbitItDoesNotNeed)
{
    const Orbit orbit{2.45e4L, 0.0878L, 1.415L};
    struct Element {
        ParameterId id;
        Orbit moved;
    };
    const Element elements[] = {{ParameterId::OrbitalPeriod, {2.7e4L, 0.0878L, 1.415L}},
                                {ParameterId::Eccentricity, {2.45e4L, 0.3L, 1.415L}},
                                {ParameterId::ProjectedSemiMajorAxis, {2.45e4L, 0.0878L, 1.6L}}};
    for (const RelationOrder order : {RelationOrder::First, RelationOrder::Second}) {
        PredictionContext context(orbit);
        context.order = order;
        context.spin = PulsarSpin{44.05L, -3.4e-15L, 1.36e38L};
        for (const Element& e : elements) {
            PredictionContext moved = context;
            moved.orbit = e.moved;
            int changed = 0;
            for (const Constraint& c : Constraints) {
                const long double before = c.predict(context, 1.34L, 1.25L), after = c.predict(moved, 1.34L, 1.25L);
                const double beforeInDouble = c.predictInDouble(context, 1.34, 1.25);
                const double afterInDouble = c.predictInDouble(moved, 1.34, 1.25);
                changed += before != after;
                if (std::find(c.needs.begin(), c.needs.end(), e.id) == c.needs.end()) {
                    const std::string what = std::string(c.effect) + ", " + FactsOf(e.id).key +
                                             (order == RelationOrder::First ? ", first order" : ", second order");
                    EXPECT_EQ(before, after) << what;
                    EXPECT_EQ(beforeInDouble, afterInDouble) << what;
                }
            }
            EXPECT_GT(changed, 0) << FactsOf(e.id).key;
        }
    }
}

} // namespace
