#include "physics/locus_forms.h"
#include "tests/physics/generated_binaries.h"

#include <gtest/gtest.h>

#include <cmath>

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

} // namespace
