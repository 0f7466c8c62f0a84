#include "physics/pulsar_loci.h"

#include "physics/difference_quotient.h"
#include "physics/floating_point_fault.h"
#include "physics/locus_fills.h"
#include "physics/side_by_side.h"

#include <algorithm>
#include <cmath>

bool BandHiddenUnderLocus(const Constraint& constraint, const PredictionContext& context, long double sigma,
                          const std::vector<LocusBranch>& branches, const MassRange& range, long double halfWidth)
{
    if (!(halfWidth > 0) || branches.empty())
        return false;
    const long double spanP = range.pulsarMax - range.pulsarMin, spanC = range.companionMax - range.companionMin;
    // Some forty points along each branch, its ends among them: a band's
    // width changes slowly along its locus, and the margin of two covers
    // what lies between them.
    constexpr std::size_t Samples = 40;
    bool hidden = true;
    for (const LocusBranch& branch : branches) {
        const std::size_t stride = std::max<std::size_t>(1, branch.points.size() / Samples);
        for (std::size_t k = 0; hidden && k < branch.points.size() + stride - 1; k += stride) {
            const std::size_t i = std::min(k, branch.points.size() - 1);
            const MassPoint& p = branch.points[i];
            const auto [dP, dC] = GradientOf(constraint.predict, context, p.m1, p.m2);
            // The change of the prediction across the whole range, per axis.
            const long double gradient = std::hypot(dP * spanP, dC * spanC);
            if (!(gradient > 0) || !(sigma / gradient < halfWidth / 2))
                hidden = false;
        }
    }
    ClearFloatingPointFlags();
    return hidden;
}

std::vector<PulsarLocus> TracePulsarLoci(const BinarySystem& system, const EffectCorrections& corrections,
                                         const MassRange& range, bool withBands, int samples, long double hiddenBandWidth,
                                         LocusPrecision precision)
{
    const std::optional<PredictionContext> context = PredictionContextOf(system, corrections.relations);
    if (!context)
        return {};
    const std::vector<MeasuredConstraint> effects = MeasuredEffects(system, corrections);
    std::vector<PulsarLocus> loci(effects.size());
    // Each effect's locus, band and fill depend on that effect alone: they
    // are traced side by side, each into its own place.
    SideBySide(effects.size(), WorkingThreads(), [&](std::size_t k) {
        const MeasuredConstraint& effect = effects[k];
        PulsarLocus& locus = loci[k];
        locus.effect = effect;
        locus.branches = TraceLocus(*effect.constraint, *context, effect.measurement.value, range, samples, precision);
        const bool region = effect.constraint->kind == ConstraintKind::ExcludedRegion;
        if (withBands && !region
            && !BandHiddenUnderLocus(*effect.constraint, *context, effect.measurement.sigma, locus.branches, range,
                                     hiddenBandWidth))
            locus.band = TraceBand(*effect.constraint, *context, effect.measurement, range, samples);
        locus.bandCoversRange = BandCoversRange(effect, range, context);
        locus.fill = region ? ExcludedFill(effect, locus.branches, range, *context)
                            : BandFill(effect, locus.band, range, *context);
    });
    return loci;
}
