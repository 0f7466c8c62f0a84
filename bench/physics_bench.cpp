// Tracing the three curves: the literal stepping searches against the fast
// exact solvers, at the measured values and at the slowest corners of the
// digit space. Compare the rows of one run.
#include "params/quantity.h"
#include "physics/classic/curves.h"
#include "tests/support/digit_sets.h"
#include "tests/support/stepping_reference.h"

#include <benchmark/benchmark.h>

namespace {

void traceFast(benchmark::State& state, BinaryParameters p)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(TraceAdvanceLine(p));
        benchmark::DoNotOptimize(TraceTimeDilationCurve(p));
        benchmark::DoNotOptimize(TracePeriodDecayCurve(p));
    }
}

void traceStepping(benchmark::State& state, BinaryParameters p)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(TraceAdvanceLine(p));
        benchmark::DoNotOptimize(stepping::TraceTimeDilationCurve(p));
        benchmark::DoNotOptimize(stepping::TracePeriodDecayCurve(p));
    }
}

const Digits measuredT{7, 7, 5, 2}, measuredE{6, 1, 7, 1}, measuredGamma{4, 2, 9, 9}, measuredDecay{2, 4, 2, 3};
const Digits smallest{0, 0, 0, 1}, largest{9, 9, 9, 9};

} // namespace

BENCHMARK_CAPTURE(traceStepping, measured_values, MeasuredParameters())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(traceFast, measured_values, MeasuredParameters())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(traceFast, e_0001_gamma_9999, ParametersWithDigits(measuredT, smallest, largest, measuredDecay))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(traceFast, e_0001_decay_9999, ParametersWithDigits(measuredT, smallest, measuredGamma, largest))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(traceFast, T_9999, ParametersWithDigits(largest, measuredE, measuredGamma, measuredDecay))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(traceFast, T_0001, ParametersWithDigits(smallest, measuredE, measuredGamma, measuredDecay))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(traceFast, T_0001_e_0001_all_9999, ParametersWithDigits(smallest, smallest, largest, largest))
    ->Unit(benchmark::kMillisecond);
