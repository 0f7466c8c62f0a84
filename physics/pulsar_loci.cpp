#include "physics/pulsar_loci.h"

#include "physics/difference_quotient.h"
#include "physics/floating_point_fault.h"
#include "physics/locus_fills.h"
#include "physics/worker_threads.h"

#include <algorithm>
#include <atomic>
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

namespace {

// A piece of a chart's tracing that depends on no other: an effect's locus
// (with its band where the locus decides whether the band shows), or one
// edge of a band that shows whatever the locus.
struct TracingPiece {
    std::size_t effect;
    enum { Locus, LowerEdge, UpperEdge } part;
};

} // namespace

std::vector<PulsarLocus> TracePulsarLoci(const BinarySystem& system, const EffectCorrections& corrections,
                                         const MassRange& range, bool withBands, int samples, long double hiddenBandWidth,
                                         LocusPrecision precision, WorkerThreads* workers)
{
    const std::optional<PredictionContext> context = PredictionContextOf(system, corrections.relations);
    if (!context)
        return {};
    const std::vector<MeasuredConstraint> effects = MeasuredEffects(system, corrections);
    std::vector<PulsarLocus> loci(effects.size());
    const auto isRegion = [&](std::size_t k) { return effects[k].constraint->kind == ConstraintKind::ExcludedRegion; };
    // Without a width to hide under, every band shows: its edges are traced
    // apart from its locus.
    const bool bandsApart = !(hiddenBandWidth > 0);
    std::vector<TracingPiece> pieces;
    std::vector<std::atomic<int>> piecesLeft(effects.size());
    for (std::size_t k = 0; k < effects.size(); ++k) {
        pieces.push_back({k, TracingPiece::Locus});
        if (withBands && bandsApart && !isRegion(k)) {
            pieces.push_back({k, TracingPiece::LowerEdge});
            pieces.push_back({k, TracingPiece::UpperEdge});
        }
        piecesLeft[k] = pieces.back().part == TracingPiece::Locus ? 1 : 3;
    }
    // Each piece is traced into its own place, side by side with the others;
    // the thread that ends an effect's last piece gives it its fill.
    const auto tracePiece = [&](std::size_t i) {
        const TracingPiece& piece = pieces[i];
        const MeasuredConstraint& effect = effects[piece.effect];
        PulsarLocus& locus = loci[piece.effect];
        switch (piece.part) {
        case TracingPiece::Locus:
            locus.branches =
                TraceLocus(*effect.constraint, *context, effect.measurement.value, range, samples, precision);
            if (withBands && !bandsApart && !isRegion(piece.effect)
                && !BandHiddenUnderLocus(*effect.constraint, *context, effect.measurement.sigma, locus.branches,
                                         range, hiddenBandWidth))
                locus.band = TraceBand(*effect.constraint, *context, effect.measurement, range, samples);
            break;
        case TracingPiece::LowerEdge:
            locus.band.lower =
                TraceBandEdge(*effect.constraint, *context, effect.measurement, BandEdge::Lower, range, samples);
            break;
        case TracingPiece::UpperEdge:
            locus.band.upper =
                TraceBandEdge(*effect.constraint, *context, effect.measurement, BandEdge::Upper, range, samples);
            break;
        }
        if (piecesLeft[piece.effect].fetch_sub(1, std::memory_order_acq_rel) != 1)
            return;
        locus.effect = effect;
        locus.bandCoversRange = BandCoversRange(effect, range, context);
        locus.fill = isRegion(piece.effect) ? ExcludedFill(effect, locus.branches, range, *context)
                                            : BandFill(effect, locus.band, range, *context);
    };
    if (workers)
        workers->Run(pieces.size(), tracePiece);
    else
        WorkerThreads().Run(pieces.size(), tracePiece);
    return loci;
}
