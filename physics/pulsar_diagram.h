#pragma once

#include "params/binary_system.h"
#include "physics/constraints.h"
#include "physics/mass_range.h"
#include "physics/mass_solution.h"
#include "physics/pulsar_loci.h"
#include "physics/pulsar_ranges.h"

#include <optional>
#include <vector>

// The mass-mass diagram of a binary pulsar as one value, computed before
// anything is drawn: the effects as measured and corrected, the masses they
// give, the ranges the diagram opens on, and every locus with its band and
// the areas a picture tints. Pictures, files and the pulsar window read it;
// none of them asks the physics anything more.

// What is traced: the range, the bands, the magnified view of the crossing.
struct DiagramTracing {
    MassRange range;
    bool bands = false;
    bool crossing = false; // the loci, with their bands, over the crossing range too
    int samples = 555;     // cells across each range
    // Bands narrower than these halves of a locus's line (fractions of the
    // range's side, for the main range and the crossing's) are not traced;
    // 0 keeps every band. See TracePulsarLoci.
    long double hiddenBandWidth = 0;
    long double crossingHiddenBandWidth = 0;
    // Threads kept for tracing again and again (a window's); threads of
    // its own for each tracing without them.
    WorkerThreads* workers = nullptr;
};

struct PulsarDiagram {
    BinarySystem system;
    EffectCorrections corrections; // the mass ratio, and what PBDOT is corrected by
    MassSolution solution;
    MassRange defaultRange;                 // where the diagram opens
    std::optional<MassRange> crossingRange; // about the masses, when they were found
    MassRange range;                        // the range the loci were traced over
    std::vector<PulsarLocus> loci;          // with their bands when the tracing asks for them
    std::optional<MassRange> insetRange;    // the crossing range, when the tracing asks for it
    std::vector<PulsarLocus> insetLoci;
};

// The masses solved once, the kinematic terms of PBDOT worked out once for
// both the loci and the solver; nothing traced yet.
PulsarDiagram SolvePulsarDiagram(const BinarySystem& system, const MassSolutionOptions& options);

// Traces the loci anew as asked (another range, bands on or off) without
// solving again.
void TracePulsarDiagram(PulsarDiagram& diagram, const DiagramTracing& tracing);

// Gives each locus its effect's verdict. An effect that is not yet a test
// keeps its locus but loses its band: a band would show a measurement that
// allows no effect at all as if it agreed with the prediction.
void JudgeLoci(std::vector<PulsarLocus>& loci, const MassSolution& solution);

// Both: a diagram solved and traced.
PulsarDiagram BuildPulsarDiagram(const BinarySystem& system, const MassSolutionOptions& options,
                                 const DiagramTracing& tracing);
