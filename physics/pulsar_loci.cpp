#include "physics/pulsar_loci.h"

std::vector<PulsarLocus> TracePulsarLoci(const BinarySystem& system, const EffectCorrections& corrections,
                                         const MassRange& range, bool withBands, int samples)
{
    std::vector<PulsarLocus> loci;
    const std::optional<Orbit> orbit = OrbitOf(system);
    if (!orbit)
        return loci;
    for (const MeasuredConstraint& effect : MeasuredEffects(system, corrections)) {
        PulsarLocus locus{effect, TraceLocus(*effect.constraint, *orbit, effect.measurement.value, range, samples), {}};
        if (withBands && effect.constraint->kind == ConstraintKind::Locus)
            locus.band = TraceBand(*effect.constraint, *orbit, effect.measurement, range, samples);
        loci.push_back(std::move(locus));
    }
    return loci;
}
