// The gradients a solve keeps: each asked-for point and prediction gets the
// gradient of its own, as GradientOf works it out there, however the asks
// interleave.
#include "physics/prediction_gradients.h"

#include <gtest/gtest.h>

namespace {

TEST(PredictionGradients, EachPredictionAndPointKeepsItsOwn)
{
    PredictionContext context(Orbit{2.45e4L, 0.0878L, 1.415L});
    context.order = RelationOrder::Second;
    PredictionGradients gradients(context);
    const Constraint& advance = ConstraintOf(ConstraintId::PeriastronAdvance);
    const Constraint& shape = ConstraintOf(ConstraintId::ShapiroShape);
    const Constraint& ratio = ConstraintOf(ConstraintId::MassRatio);
    struct Ask {
        const Constraint* c;
        double mP, mC;
    };
    // Asked twice over, in an order that puts every point beside another
    // prediction at it and every prediction beside another point.
    const Ask asks[] = {{&advance, 1.338, 1.249}, {&shape, 1.338, 1.249}, {&advance, 1.338, 1.25},
                        {&shape, 1.4, 1.249},     {&ratio, 1.4, 1.249}};
    for (int round = 0; round < 2; ++round)
        for (const Ask& a : asks) {
            const std::array<double, 2> expected = GradientOf(a.c->predictInDouble, context, a.mP, a.mC);
            const std::array<double, 2> kept = gradients.at(*a.c, a.mP, a.mC);
            for (int k = 0; k < 2; ++k)
                EXPECT_EQ(std::bit_cast<std::uint64_t>(kept[k]), std::bit_cast<std::uint64_t>(expected[k]))
                    << a.c->key << " at (" << a.mP << ", " << a.mC << "), part " << k << ", round " << round;
        }
}

} // namespace
