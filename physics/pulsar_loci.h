#pragma once

#include "params/binary_system.h"
#include "physics/constraints.h"
#include "physics/locus_tracer.h"
#include "physics/mass_range.h"

#include <optional>
#include <vector>

// What a pulsar's diagram draws: the locus of every measured effect (and the
// edge of the region its mass function excludes), each with its branches in
// the mass range, and the loci at measured -/+ 1 sigma for its band.

struct PulsarLocus {
    MeasuredConstraint effect;
    std::vector<LocusBranch> branches;
    LocusBand band; // empty unless asked for and the effect has a sigma
};

// Empty when the system has no usable orbit (no PB, or e outside [0, 1)).
std::vector<PulsarLocus> TracePulsarLoci(const BinarySystem& system, const EffectCorrections& corrections,
                                         const MassRange& range, bool withBands, int samples = 555);
