#pragma once

#include "params/binary_system.h"
#include "physics/constraints.h"
#include "physics/locus_fills.h"
#include "physics/locus_tracer.h"
#include "physics/mass_range.h"
#include "physics/test_deviation.h"
#include "physics/worker_threads.h"

#include <optional>
#include <vector>

// What a pulsar's diagram draws: the locus of every measured effect (and the
// edge of the region its mass function excludes), each with its branches in
// the mass range, and the loci at measured -/+ 1 sigma for its band.

struct PulsarLocus {
    MeasuredConstraint effect;
    std::vector<LocusBranch> branches;
    LocusBand band; // empty unless asked for and the effect has a sigma
    // What its picture tints, as closed outlines over the range: the
    // excluded region for the mass function, the 1-sigma band for a locus
    // (see ExcludedFill and BandFill).
    std::vector<std::vector<MassPoint>> fill;
    bool bandCoversRange = false; // every mass of the range lies within 1 sigma
    // What the effect says of relativity, once the masses are known (see
    // JudgeLoci); nothing for the mass function or an effect not judged.
    std::optional<Verdict> verdict;
};

// Empty when the system has no usable orbit (no PB, or e outside [0, 1)).
//
// A band whose half-width across its locus stays below hiddenBandWidth (a
// fraction of the range's width and height) all along it is not traced:
// on a screen whose locus lines are that wide it would lie under its line
// and show nothing. Files keep every band (0), for a viewer may magnify
// them. Files ask for LocusPrecision::Full: their points print 21 digits.
//
// The loci and bands are traced side by side on workers (threads of the
// call's own without them); they are the same whoever traces them.
std::vector<PulsarLocus> TracePulsarLoci(const BinarySystem& system, const EffectCorrections& corrections,
                                         const MassRange& range, bool withBands, int samples = 555,
                                         long double hiddenBandWidth = 0,
                                         LocusPrecision precision = LocusPrecision::Drawing,
                                         WorkerThreads* workers = nullptr);

// Whether the band of sigma about the locus is narrower than halfWidth (a
// fraction of the range) on either side all along the branches: its
// half-width sigma / |gradient| measured at points along them, with a
// margin of two for what lies between.
bool BandHiddenUnderLocus(const Constraint& constraint, const PredictionContext& context, long double sigma,
                          const std::vector<LocusBranch>& branches, const MassRange& range, long double halfWidth);
