// A screen leaves out bands that would lie under their locus's line: only
// those whose edges, traced, really stay within the given half-width of
// the locus, and never a band that shows.
#include "physics/pulsar_loci.h"
#include "tests/support/literature_systems.h"
#include "tests/support/locus_distance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

namespace {

const Orbit doublePulsar = *OrbitOf(literature::DoublePulsar());

// The farthest any point of the band's edges lies from the locus, as a
// fraction of the range's (square) side.
double widestReach(const LocusBand& band, const std::vector<LocusBranch>& locus, const MassRange& range)
{
    const double side = double(range.pulsarMax - range.pulsarMin);
    double widest = 0;
    for (const auto* edges : {&band.lower, &band.upper})
        for (const LocusBranch& edge : *edges)
            for (const MassPoint& p : edge.points)
                widest = std::max(widest, DistanceToLocus(double(p.m1), double(p.m2), locus) / side);
    return widest;
}

struct HiddenCase {
    const char* name;
    const char* key;
    long double sigmaScale; // of the measured sigma
    long double halfWidth;  // of the range
};

// The Double Pulsar's own sigmas lie far below a screen's line at the
// whole view; a thousand times larger they reach well beyond it.
const HiddenCase cases[] = {
    {"PeriastronAdvance", "OMDOT", 1, 1.0L / 992},      {"TimeDilation", "GAMMA", 1, 1.0L / 992},
    {"OrbitalDecay", "PBDOT", 1, 1.0L / 992},           {"ShapiroShape", "SINI", 1, 1.0L / 992},
    {"ShapiroRange", "M2", 1, 1.0L / 992},              {"WidePeriastronAdvance", "OMDOT", 1000, 1.0L / 992},
    {"WideTimeDilation", "GAMMA", 1000, 1.0L / 992},    {"WideShapiroRange", "M2", 30, 1.0L / 992},
    {"ThinLine", "GAMMA", 1, 1e-6L},                    {"BroadLine", "PBDOT", 1000, 0.5L},
};

void PrintTo(const HiddenCase& c, std::ostream* out)
{
    *out << c.name;
}

class HiddenBand : public testing::TestWithParam<HiddenCase> {};

TEST_P(HiddenBand, OnlyWhenItsEdgesStayUnderTheLine)
{
    const HiddenCase& c = GetParam();
    const Constraint& constraint = *ConstraintWithKey(c.key);
    Measurement m{};
    for (const MeasuredConstraint& e : MeasuredConstraints(literature::DoublePulsar(), literature::DoublePulsarMassRatio))
        if (e.constraint == &constraint)
            m = e.measurement;
    m.sigma *= c.sigmaScale;
    const MassRange range = ClassicMassRange;
    const std::vector<LocusBranch> locus = TraceLocus(constraint, doublePulsar, m.value, range);
    const LocusBand band = TraceBand(constraint, doublePulsar, m, range);
    ASSERT_FALSE(locus.empty());
    const double reach = widestReach(band, locus, range);
    const bool hidden = BandHiddenUnderLocus(constraint, doublePulsar, m.sigma, locus, range, c.halfWidth);
    if (hidden) {
        EXPECT_LT(reach, double(c.halfWidth)) << "a band left out would have shown";
    }
    // With a margin of two, what reaches less than a third of the width is left out.
    if (reach < double(c.halfWidth) / 3) {
        EXPECT_TRUE(hidden) << "reach " << reach;
    }
    if (reach > double(c.halfWidth)) {
        EXPECT_FALSE(hidden);
    }
}

INSTANTIATE_TEST_SUITE_P(DoublePulsar, HiddenBand, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<HiddenCase>& info) { return std::string(info.param.name); });

TEST(HiddenBand, NeverWithoutALocusOrAWidth)
{
    const Constraint& gamma = *ConstraintWithKey("GAMMA");
    const std::vector<LocusBranch> locus = TraceLocus(gamma, doublePulsar, 0.384045e-3L, ClassicMassRange);
    EXPECT_FALSE(BandHiddenUnderLocus(gamma, doublePulsar, 1e-12L, {}, ClassicMassRange, 0.1L));
    EXPECT_FALSE(BandHiddenUnderLocus(gamma, doublePulsar, 1e-12L, locus, ClassicMassRange, 0));
}

TEST(HiddenBand, TheTraceLeavesOutOnlyWhatIsAskedFor)
{
    const BinarySystem system = literature::DoublePulsar();
    const EffectCorrections corrections{literature::DoublePulsarMassRatio, std::nullopt, {}};
    const auto bandsTraced = [&](long double hiddenWidth) {
        int traced = 0;
        for (const PulsarLocus& l : TracePulsarLoci(system, corrections, ClassicMassRange, true, 555, hiddenWidth))
            traced += !l.band.lower.empty() || !l.band.upper.empty();
        return traced;
    };
    EXPECT_EQ(bandsTraced(0), 6); // every band of a locus, for files
    EXPECT_LT(bandsTraced(1.0L / 992), 6);
}

} // namespace
