// Reading the masses off the relations at the measured values: the two
// crossings, the predicted decay and the ratio, with and without first-order
// uncertainties. Compare with the traces of one redraw in the same run
// (traceFast/measured_values, redrawTraceOnly, redrawFull/classic): the readout should
// cost well under 1 % of a redraw.
#include "params/quantity.h"
#include "physics/classic/mass_readout.h"

#include <benchmark/benchmark.h>

namespace {

void readMasses(benchmark::State& state, BinaryParameters sigmas)
{
    const BinaryParameters values = MeasuredParameters();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadMasses(values, sigmas));
}

// One unit in the last digit of each quantity.
const BinaryParameters lastDigit{0.001L, 0.0001L, 0.001L, 0.001L, 0.001L};

} // namespace

BENCHMARK_CAPTURE(readMasses, with_uncertainties, lastDigit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(readMasses, values_only, BinaryParameters{})->Unit(benchmark::kMicrosecond);
