#include "physics/locus_forms.h"
#include "tests/physics/generated_binaries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using generated::Truth;

const MassRange searched{0.02L, 64, 0.02L, 64};

// Orbits from a light pulsar's to a B star's, eccentric and nearly circular,
// wide and nearly edge-on.
const Truth systems[] = {
    {1.338L, 1.249L, 0.1023L, 0.0878L, 0.99974L}, // a double neutron star
    {0.12L, 0.9L, 3.1L, 0.6L, 0.8L},              // a light pulsar
    {1.6L, 8.8L, 51.2L, 0.81L, 0.5L},             // a B-star companion
    {1.9L, 0.25L, 18.6L, 0.001L, 1 - 1e-7L},      // edge-on
};

// Every point a locus's form gives lies on the locus: the scaling of each
// prediction along a ray is what the prediction itself does.
TEST(LocusForms, EveryPointLiesOnItsLocus)
{
    for (const Truth& t : systems) {
        const generated::GeneratedBinary g = generated::FromMasses(t);
        const PredictionContext context = *PredictionContextOf(g.system);
        LocusForms forms(context, searched);
        for (const MeasuredConstraint& c : MeasuredEffects(g.system, {g.massRatio, std::nullopt, {}})) {
            if (c.constraint->kind != ConstraintKind::Locus)
                continue;
            const auto points = forms.points(c);
            ASSERT_TRUE(points) << c.constraint->key;
            EXPECT_GE(points->size(), 4u) << c.constraint->key << " at m_P " << double(t.pulsarMass);
            for (const MassPoint& p : *points) {
                EXPECT_NEAR(double(c.constraint->predict(context, p.m1, p.m2) / c.measurement.value), 1, 1e-9)
                    << c.constraint->key << " at (" << double(p.m1) << ", " << double(p.m2) << ")";
                EXPECT_TRUE(p.m1 >= searched.pulsarMin && p.m1 <= searched.pulsarMax && p.m2 >= searched.companionMin &&
                            p.m2 <= searched.companionMax);
            }
        }
    }
}

// A pair gives the same guesses whichever is named first, and loci that
// cannot meet (a mass ratio beyond the range's) give none.
TEST(LocusForms, GuessesDoNotDependOnTheOrder)
{
    const generated::GeneratedBinary g = generated::FromMasses(systems[0]);
    const PredictionContext context = *PredictionContextOf(g.system);
    LocusForms forms(context, searched);
    const auto effects = MeasuredEffects(g.system, {g.massRatio, std::nullopt, {}});
    for (const MeasuredConstraint& a : effects)
        for (const MeasuredConstraint& b : effects) {
            if (a.constraint->kind != ConstraintKind::Locus || b.constraint->kind != ConstraintKind::Locus)
                continue;
            const auto ab = forms.guesses(a, b), ba = forms.guesses(b, a);
            ASSERT_TRUE(ab && ba);
            ASSERT_EQ(ab->size(), ba->size()) << a.constraint->key << "," << b.constraint->key;
            for (std::size_t k = 0; k < ab->size(); ++k)
                EXPECT_TRUE((*ab)[k] == (*ba)[k]) << a.constraint->key << "," << b.constraint->key;
        }
    MeasuredConstraint omdot = effects.front(), ratio{&ConstraintOf(ConstraintId::MassRatio), {1e5L, 1}};
    ASSERT_EQ(omdot.constraint->id, ConstraintId::PeriastronAdvance);
    LocusForms another(context, searched);
    EXPECT_TRUE(another.guesses(omdot, ratio)->empty());
}

// A range that starts at 0, as a chart's does, is searched too: the rays
// end a little above it.
TEST(LocusForms, ARangeFromZeroIsSearched)
{
    const generated::GeneratedBinary g = generated::FromMasses(systems[0]);
    const PredictionContext context = *PredictionContextOf(g.system);
    LocusForms forms(context, ClassicMassRange);
    const auto effects = MeasuredEffects(g.system, {g.massRatio, std::nullopt, {}});
    ASSERT_EQ(effects[0].constraint->id, ConstraintId::PeriastronAdvance);
    ASSERT_EQ(effects[1].constraint->id, ConstraintId::TimeDilation);
    const auto guesses = forms.guesses(effects[0], effects[1]);
    ASSERT_TRUE(guesses && !guesses->empty());
    EXPECT_NEAR(double(guesses->front().m1), double(systems[0].pulsarMass), 1e-6);
}

// The form's gradient on a locus, which ranks the pairs, against central
// differences of the prediction itself at the true masses, where every
// locus passes: exact to the differences' rounding at first order, and
// beyond it off by what the relations add to the power laws (a few beta^2,
// 3e-5 for the double neutron star, whose values are first order's). The
// orthometric ratio and h3 have none.
TEST(LocusForms, GradientOnTheLocusIsThePredictionsWhereTheFormScalesAlongRays)
{
    for (const RelationOrder order : {RelationOrder::First, RelationOrder::Second}) {
        for (const Truth& t : systems) {
            const generated::GeneratedBinary g = generated::FromMasses(t);
            const PredictionContext context = *PredictionContextOf(g.system, {order});
            LocusForms forms(context, searched);
            for (const MeasuredConstraint& c : MeasuredEffects(g.system, {g.massRatio, std::nullopt, {order}})) {
                if (c.constraint->kind != ConstraintKind::Locus)
                    continue;
                const MassPoint at{t.pulsarMass, t.companionMass};
                const auto gradient = forms.gradientOnLocus(c, at);
                const ConstraintId id = c.constraint->id;
                if (id == ConstraintId::OrthometricRatio || id == ConstraintId::OrthometricAmplitude) {
                    EXPECT_FALSE(gradient) << c.constraint->key;
                    continue;
                }
                ASSERT_TRUE(gradient) << c.constraint->key;
                const long double hP = 1e-7L * at.m1, hC = 1e-7L * at.m2;
                const auto f = [&](long double mP, long double mC) { return c.constraint->predict(context, mP, mC); };
                const long double dP = (f(at.m1 + hP, at.m2) - f(at.m1 - hP, at.m2)) / (2 * hP);
                const long double dC = (f(at.m1, at.m2 + hC) - f(at.m1, at.m2 - hC)) / (2 * hC);
                // Relative to the larger part, either of which may vanish (r has no m_P).
                const double scale = double(std::max(std::fabs(dP), std::fabs(dC)));
                const double tolerance = order == RelationOrder::First ? 1e-8 : 1e-4;
                const std::string where = std::string(c.constraint->key) + " at (" + std::to_string(double(at.m1)) +
                                          ", " + std::to_string(double(at.m2)) + ")";
                EXPECT_NEAR((*gradient)[0] / scale, double(dP) / scale, tolerance) << where;
                EXPECT_NEAR((*gradient)[1] / scale, double(dC) / scale, tolerance) << where;
            }
        }
    }
}

} // namespace
