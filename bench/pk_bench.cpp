// The post-Keplerian physics of the Double Pulsar: the masses with every
// test (from the system, and from its par file's text), and every locus with
// its 1-sigma band over the classic 0-3 Msun range. Compare with
// redrawFull/classic in the same run: the solve should cost under 5 % of a
// classic redraw, the 21 loci at most 3 times one.
#include "physics/constraints.h"
#include "physics/locus_tracer.h"
#include "physics/mass_solution.h"
#include "physics/pulsar_diagram.h"
#include "params/par_file.h"
#include "tests/support/literature_systems.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <variant>

namespace {

void solveDoublePulsar(benchmark::State& state)
{
    const BinarySystem system = literature::DoublePulsar();
    MassSolutionOptions options;
    options.massRatio = literature::DoublePulsarMassRatio;
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveMasses(system, options));
}

// What orbelin-chart --par examples/J0737-3039A.par --solve --mass-ratio
// 1.0714 --mass-ratio-sigma 0.0011 works out: the file's text read into a
// system, and its masses solved with every test. Compare with
// plotSurfaceCopy (app_bench.cpp) in the same run: at most half of it, the
// loci's forms giving the crossings' guesses without a grid.
//   orbelin_bench --benchmark_filter='plotSurfaceCopy|parseAndSolve'
// The relations as the programs take them by default (beyond first order,
// with the spin-orbit term and the mass loss) against --first-order: the
// new terms should cost at most 1.2 times the first-order solve.
//   orbelin_bench --benchmark_filter='parseAndSolveDoublePulsarPar'
void parseAndSolveDoublePulsarPar(benchmark::State& state, RelationOrder order)
{
    std::ifstream file(ORBELIN_EXAMPLES_DIR "/J0737-3039A.par");
    std::stringstream text;
    text << file.rdbuf();
    const std::string par = text.str();
    MassSolutionOptions options;
    options.massRatio = Measurement{1.0714L, 0.0011L};
    options.relations.order = order;
    for (auto _ : state) {
        const auto parsed = ParseParText(par, "J0737-3039A.par");
        const ParFile* read = std::get_if<ParFile>(&parsed);
        if (!read) {
            state.SkipWithError("the example par file did not parse");
            break;
        }
        benchmark::DoNotOptimize(SolveMasses(read->system, options));
    }
}

// The reading alone, to tell its share of the above from the solve's.
void parseDoublePulsarPar(benchmark::State& state)
{
    std::ifstream file(ORBELIN_EXAMPLES_DIR "/J0737-3039A.par");
    std::stringstream text;
    text << file.rdbuf();
    const std::string par = text.str();
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseParText(par, "J0737-3039A.par"));
}

// What is done with the file once read, before anything is traced.
enum class SolveStep {
    Solver,                 // SolveMasses alone
    CorrectionsThenSolver,  // as each chart did: CorrectionsOf, then SolveMasses working the terms out again
    Diagram,                // SolvePulsarDiagram: the terms once, for the loci and the solver
};

// The same for the examples whose decay is corrected for the pulsar's motion
// (Shklovskii and Galactic terms from their astrometry, B1534+12's distance
// from its parallax) and that give a kinematic distance besides.
// Compare with redrawFull/classic: under 5 % of a classic redraw.
void parseAndSolveWithKinematicTerms(benchmark::State& state, const char* name, bool withTerms,
                                     SolveStep step = SolveStep::Solver)
{
    MassSolutionOptions options;
    options.kinematic.enabled = withTerms;
    std::ifstream file(std::string(ORBELIN_EXAMPLES_DIR "/") + name);
    std::stringstream text;
    text << file.rdbuf();
    const std::string par = text.str();
    for (auto _ : state) {
        const auto parsed = ParseParText(par, name);
        const ParFile* read = std::get_if<ParFile>(&parsed);
        if (!read || !read->system.astrometry.properMotion) {
            state.SkipWithError("the example par file did not parse with its astrometry");
            break;
        }
        // Without the terms, neither the correction nor the kinematic distance is worked out.
        BinarySystem system = read->system;
        if (!withTerms)
            system.astrometry = {};
        if (step == SolveStep::Diagram) {
            benchmark::DoNotOptimize(SolvePulsarDiagram(system, options));
            continue;
        }
        if (step == SolveStep::CorrectionsThenSolver)
            benchmark::DoNotOptimize(CorrectionsOf(system, options));
        benchmark::DoNotOptimize(SolveMasses(system, options));
    }
}

// Seven constraints (the advance, time dilation, decay, Shapiro range and
// shape, mass ratio and the mass function's edge), each at its value and
// at +-1 sigma: 21 loci, on a grid of state.range(0) cells a side (555: one
// cell per pixel of the classic chart; 185: one per three).
void traceDoublePulsarLoci(benchmark::State& state)
{
    const int samples = static_cast<int>(state.range(0));
    const BinarySystem system = literature::DoublePulsar();
    const Orbit orbit = *OrbitOf(system);
    const auto constraints = MeasuredConstraints(system, literature::DoublePulsarMassRatio);
    int loci = 0;
    for (auto _ : state) {
        loci = 0;
        for (const MeasuredConstraint& c : constraints) {
            benchmark::DoNotOptimize(TraceLocus(*c.constraint, orbit, c.measurement.value, ClassicMassRange, samples));
            benchmark::DoNotOptimize(TraceBand(*c.constraint, orbit, c.measurement, ClassicMassRange, samples));
            loci += 3;
        }
    }
    state.counters["loci"] = loci;
}

} // namespace

BENCHMARK(solveDoublePulsar)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(parseAndSolveDoublePulsarPar, first_order, RelationOrder::First)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(parseAndSolveDoublePulsarPar, second_order, RelationOrder::Second)->Unit(benchmark::kMicrosecond);
BENCHMARK(parseDoublePulsarPar)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(parseAndSolveWithKinematicTerms, B1913, "B1913+16.par", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parseAndSolveWithKinematicTerms, B1913_without_terms, "B1913+16.par", false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parseAndSolveWithKinematicTerms, B1534, "B1534+12.par", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parseAndSolveWithKinematicTerms, B1534_without_terms, "B1534+12.par", false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parseAndSolveWithKinematicTerms, B1913_corrections_then_solver, "B1913+16.par", true,
                  SolveStep::CorrectionsThenSolver)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parseAndSolveWithKinematicTerms, B1913_diagram, "B1913+16.par", true, SolveStep::Diagram)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parseAndSolveWithKinematicTerms, B1534_corrections_then_solver, "B1534+12.par", true,
                  SolveStep::CorrectionsThenSolver)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parseAndSolveWithKinematicTerms, B1534_diagram, "B1534+12.par", true, SolveStep::Diagram)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(traceDoublePulsarLoci)->Arg(555)->Arg(185)->Unit(benchmark::kMillisecond);
