#include "physics/pulsar_diagram.h"

PulsarDiagram SolvePulsarDiagram(const BinarySystem& system, const MassSolutionOptions& options)
{
    PulsarDiagram diagram;
    diagram.system = system;
    const KinematicCorrection kinematic = DecayTermsOf(system, options);
    diagram.corrections = CorrectionsOf(options, kinematic);
    diagram.solution = SolveMasses(system, options, kinematic);
    diagram.defaultRange = DefaultPulsarRange(system, diagram.solution);
    diagram.crossingRange = CrossingRange(diagram.solution);
    diagram.range = diagram.defaultRange;
    return diagram;
}

void TracePulsarDiagram(PulsarDiagram& diagram, const DiagramTracing& tracing)
{
    // Without kept threads, threads for this tracing: the main range's and
    // the crossing's loci share them.
    std::optional<WorkerThreads> ownThreads;
    WorkerThreads* workers = tracing.workers ? tracing.workers : &ownThreads.emplace();
    diagram.range = tracing.range;
    diagram.loci = TracePulsarLoci(diagram.system, diagram.corrections, tracing.range, tracing.bands, tracing.samples,
                                   tracing.hiddenBandWidth, LocusPrecision::Drawing, workers);
    diagram.insetRange = tracing.crossing ? diagram.crossingRange : std::nullopt;
    diagram.insetLoci.clear();
    // The crossing view always has the bands: they are what it is for.
    if (diagram.insetRange)
        diagram.insetLoci = TracePulsarLoci(diagram.system, diagram.corrections, *diagram.insetRange, true,
                                            tracing.samples, tracing.crossingHiddenBandWidth, LocusPrecision::Drawing,
                                            workers);
    JudgeLoci(diagram.loci, diagram.solution);
    JudgeLoci(diagram.insetLoci, diagram.solution);
}

void JudgeLoci(std::vector<PulsarLocus>& loci, const MassSolution& solution)
{
    for (PulsarLocus& locus : loci) {
        locus.verdict.reset();
        if (locus.effect.constraint->kind != ConstraintKind::Locus)
            continue;
        for (const EffectTest& test : solution.tests)
            if (test.key == locus.effect.constraint->key)
                locus.verdict = VerdictOf(test);
        if (locus.verdict == Verdict::NotATestYet) {
            locus.band = {};
            locus.fill.clear();
            locus.bandCoversRange = false;
        }
    }
}

PulsarDiagram BuildPulsarDiagram(const BinarySystem& system, const MassSolutionOptions& options,
                                 const DiagramTracing& tracing)
{
    PulsarDiagram diagram = SolvePulsarDiagram(system, options);
    TracePulsarDiagram(diagram, tracing);
    return diagram;
}
