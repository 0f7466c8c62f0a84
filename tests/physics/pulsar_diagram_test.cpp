// The pulsar diagram as one value: solved once however it is traced, the
// same masses and ranges as the solver and the range rules give alone, and
// the areas it tints settled by the predictions, not by a picture.
#include "params/par_file.h"
#include "physics/pulsar_diagram.h"
#include "tests/support/literature_systems.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// B1913+16 with its astrometry (Weisberg & Huang 2016; proper motion and
// distance as its timing papers give them): its decay is corrected for the
// Shklovskii and Galactic terms, the work the diagram must do only once.
constexpr const char* B1913 = "PSR B1913+16\nBINARY DD\nRAJ 19:15:27.99928\nDECJ +16:06:27.3871\n"
                              "PMRA -1.43 1 0.13\nPMDEC -0.70 1 0.13\nDIST 9.0 3.0\n"
                              "PB 0.322997448911 1 0.000000000004\nECC 0.6171334 1 0.0000005\n"
                              "A1 2.341782 1 0.000003\nOMDOT 4.226598 1 0.000005\n"
                              "GAMMA 0.0042992 1 0.0000008\nPBDOT -2.423 1 0.001\n";

BinarySystem withAstrometry()
{
    auto read = ParseParText(B1913, "B1913+16.par");
    EXPECT_TRUE(std::holds_alternative<ParFile>(read));
    return std::get<ParFile>(std::move(read)).system;
}

struct TracingCase {
    const char* name;
    bool bands;
    bool crossing;
};

std::ostream& operator<<(std::ostream& out, const TracingCase& c) { return out << c.name; }

class DiagramSolves : public testing::TestWithParam<TracingCase> {};

// Built, then traced again for another range: one solve in all.
TEST_P(DiagramSolves, OnceHowEverItIsTraced)
{
    const TracingCase& c = GetParam();
    int solves = 0;
    MassSolutionOptions options;
    options.solveCount = &solves;
    PulsarDiagram diagram = BuildPulsarDiagram(withAstrometry(), options, {ClassicMassRange, c.bands, c.crossing, 60});
    EXPECT_EQ(solves, 1);
    ASSERT_TRUE(diagram.solution.masses);
    EXPECT_EQ(diagram.insetRange.has_value(), c.crossing);
    EXPECT_EQ(diagram.insetLoci.empty(), !c.crossing);

    TracePulsarDiagram(diagram, {*diagram.crossingRange, c.bands, c.crossing, 60});
    EXPECT_EQ(solves, 1);
    EXPECT_EQ(diagram.range.pulsarMin, diagram.crossingRange->pulsarMin);
    EXPECT_FALSE(diagram.loci.empty());
}

INSTANTIATE_TEST_SUITE_P(Tracings, DiagramSolves,
                         testing::Values(TracingCase{"Loci", false, false}, TracingCase{"Bands", true, false},
                                         TracingCase{"Crossing", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The corrections worked out once serve both the loci and the solver: the
// masses, the corrected decay and the ranges are those of each alone.
TEST(PulsarDiagram, HoldsWhatTheSolverAndTheRangesGiveAlone)
{
    const BinarySystem system = withAstrometry();
    const MassSolutionOptions options;
    const PulsarDiagram diagram = SolvePulsarDiagram(system, options);
    const MassSolution alone = SolveMasses(system, options);
    ASSERT_TRUE(diagram.solution.masses && alone.masses);
    EXPECT_EQ(diagram.solution.masses->pulsarMass.value, alone.masses->pulsarMass.value);
    EXPECT_EQ(diagram.solution.masses->companionMass.sigma, alone.masses->companionMass.sigma);
    ASSERT_TRUE(diagram.corrections.pbdotCorrection && alone.kinematic.subtracted);
    EXPECT_EQ(diagram.corrections.pbdotCorrection->value, alone.kinematic.subtracted->value);
    EXPECT_EQ(diagram.solution.kinematic.subtracted->value, alone.kinematic.subtracted->value);
    EXPECT_EQ(diagram.defaultRange.pulsarMax, DefaultPulsarRange(system, alone).pulsarMax);
    ASSERT_TRUE(diagram.crossingRange);
    EXPECT_EQ(diagram.crossingRange->companionMin, CrossingRange(alone)->companionMin);
    EXPECT_TRUE(diagram.loci.empty());
}

// The pieces of a chart are traced side by side: each locus and each band's
// edges are exactly what tracing that effect alone gives, in its own place,
// with bands traced apart from their loci (files) and after them (screens).
TEST(PulsarDiagram, EachLocusIsWhatTracingItsEffectAloneGives)
{
    const BinarySystem system = literature::DoublePulsar();
    const EffectCorrections corrections;
    const PredictionContext context = *PredictionContextOf(system, corrections.relations);
    const std::vector<MeasuredConstraint> effects = MeasuredEffects(system, corrections);
    const auto sameBranches = [](const std::vector<LocusBranch>& a, const std::vector<LocusBranch>& b) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].points != b[i].points || a[i].closed != b[i].closed)
                return false;
        return true;
    };
    for (const long double hiddenWidth : {0.0L, 0.002L}) {
        const std::vector<PulsarLocus> loci = TracePulsarLoci(system, corrections, ClassicMassRange, true, 80, hiddenWidth);
        ASSERT_EQ(loci.size(), effects.size());
        std::size_t bands = 0;
        for (std::size_t k = 0; k < effects.size(); ++k) {
            const Constraint& constraint = *effects[k].constraint;
            SCOPED_TRACE(std::string(constraint.key) + (hiddenWidth > 0 ? " on a screen" : " in a file"));
            EXPECT_EQ(loci[k].effect.constraint, &constraint);
            const auto alone = TraceLocus(constraint, context, effects[k].measurement.value, ClassicMassRange, 80);
            EXPECT_TRUE(sameBranches(loci[k].branches, alone));
            if (loci[k].band.lower.empty())
                continue;
            ++bands;
            const LocusBand band = TraceBand(constraint, context, effects[k].measurement, ClassicMassRange, 80);
            EXPECT_TRUE(sameBranches(loci[k].band.lower, band.lower));
            EXPECT_TRUE(sameBranches(loci[k].band.upper, band.upper));
        }
        EXPECT_GE(bands, hiddenWidth > 0 ? 1u : 4u); // on a screen most lie under their lines
    }
}

// Without masses the diagram opens on the classic range and has no crossing.
TEST(PulsarDiagram, WithoutMassesOpensOnTheClassicRange)
{
    BinarySystem system = literature::DoublePulsar();
    for (const ParameterId id : {ParameterId::TimeDilation, ParameterId::CompanionMass, ParameterId::ShapiroShape,
                                 ParameterId::OrbitalPeriodDecay})
        system[id].reset();
    const PulsarDiagram diagram = BuildPulsarDiagram(system, {}, {ClassicMassRange, true, true, 40});
    EXPECT_FALSE(diagram.solution.masses);
    EXPECT_EQ(diagram.defaultRange.pulsarMax, ClassicMassRange.pulsarMax);
    EXPECT_FALSE(diagram.crossingRange);
    EXPECT_FALSE(diagram.insetRange);
    EXPECT_FALSE(diagram.loci.empty());
}

// The region the mass function excludes, m_C^3 / M^2 < f: for the Double
// Pulsar f = 0.29 solar masses, so light companions of a heavy pulsar are
// excluded and heavy companions of a light one are not. Where no edge
// crosses the range, the region is all of it or nothing.
struct ExcludedCase {
    const char* name;
    MassRange range;
    MassPoint probe;
    bool excluded;
};

std::ostream& operator<<(std::ostream& out, const ExcludedCase& c) { return out << c.name; }

class ExcludedRegion : public testing::TestWithParam<ExcludedCase> {};

TEST_P(ExcludedRegion, IsTheSideOfTheEdgeThatNeedsSinIAboveOne)
{
    const ExcludedCase& c = GetParam();
    const PulsarDiagram diagram = BuildPulsarDiagram(literature::DoublePulsar(), {}, {c.range, false, false, 60});
    const PulsarLocus* region = nullptr;
    for (const PulsarLocus& locus : diagram.loci)
        if (locus.effect.constraint->kind == ConstraintKind::ExcludedRegion)
            region = &locus;
    ASSERT_TRUE(region);
    EXPECT_EQ(FillContains(region->fill, c.probe), c.excluded);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ExcludedRegion,
    testing::Values(
        // m_C = 0.1, M = 2.6: 0.001 / 6.76 is far below f; m_C = 2.5 at m_P = 0.5 gives 2.5^3 / 9 = 1.7 above it.
        ExcludedCase{"BelowTheEdge", ClassicMassRange, {2.5L, 0.1L}, true},
        ExcludedCase{"AboveTheEdge", ClassicMassRange, {0.5L, 2.5L}, false},
        ExcludedCase{"AllOfTheRange", {1, 2, 0.01L, 0.02L}, {1.5L, 0.015L}, true},
        ExcludedCase{"NoneOfTheRange", {0, 0.1L, 2.5L, 3}, {0.05L, 2.75L}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// One key per row of the table, "mass-function" for the region, and one
// rule that hides by it.
TEST(RowKeys, NameEveryRowOnceAndHideByIt)
{
    for (const Constraint& c : Constraints) {
        SCOPED_TRACE(c.rowKey);
        EXPECT_EQ(ConstraintWithRowKey(c.rowKey), &c);
        EXPECT_TRUE(IsHiddenBy({"GAMMA", c.rowKey}, c));
        EXPECT_FALSE(IsHiddenBy({}, c));
    }
    EXPECT_EQ(ConstraintWithRowKey("mass-function"), &ConstraintOf(ConstraintId::MassFunction));
    EXPECT_FALSE(IsHiddenBy({"mass-function"}, ConstraintOf(ConstraintId::ShapiroShape)));
    EXPECT_EQ(ConstraintWithRowKey(""), nullptr);
}

} // namespace
