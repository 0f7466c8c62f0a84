// The chart redraw at the measured values: the full redraw (grid, traces and
// drawing into the plot raster) next to the traces alone and the drawing
// alone. The drawing should cost no more than the traces.
#include "params/quantity.h"
#include "physics/classic/curves.h"
#include "render/classic/chart_rasters.h"
#include "render/draw_curve.h"
#include "render/classic/redraw.h"

#include <benchmark/benchmark.h>

namespace {

long double measuredValue(QuantityId q)
{
    return ComposeQuantity(q, MeasuredDigits(q));
}

void redrawTraceOnly(benchmark::State& state)
{
    const BinaryParameters p = MeasuredParameters();
    for (auto _ : state) {
        benchmark::DoNotOptimize(TraceAdvanceLine(p));
        benchmark::DoNotOptimize(TraceTimeDilationCurve(p));
        benchmark::DoNotOptimize(TracePeriodDecayCurve(p));
    }
}

void redrawDrawOnly(benchmark::State& state)
{
    const BinaryParameters p = MeasuredParameters();
    const DiagramCurve curves[] = {DiagramCurveOf(TraceAdvanceLine(p)), DiagramCurveOf(TraceTimeDilationCurve(p)),
                                   DiagramCurveOf(TracePeriodDecayCurve(p))};
    QImage plotBitmap = CreateChartRasters().plotBitmap;
    const QImage grid = plotBitmap.copy();
    for (auto _ : state) {
        plotBitmap = grid;
        for (const DiagramCurve& curve : curves)
            DrawCurve(plotBitmap, curve);
        benchmark::DoNotOptimize(plotBitmap.constBits());
    }
}

// The classic redraw, or with the bands of all three curves beneath them
// (each band traces its curve twice more); the goal is at most 3x classic.
void redrawFull(benchmark::State& state, const BinaryParameters* bandSigmas)
{
    QImage plotBitmap = CreateChartRasters().plotBitmap;
    int shown = 0;
    for (auto _ : state) {
        RedrawDiagram(plotBitmap, measuredValue, [&shown](const QImage&) { ++shown; }, bandSigmas);
        benchmark::DoNotOptimize(plotBitmap.constBits());
    }
    benchmark::DoNotOptimize(shown);
}

// A tenth of a unit in the first digit of each curve's quantity.
const BinaryParameters bandSigmas{0, 0, 0.1L, 0.1L, 0.1L};

} // namespace

BENCHMARK(redrawTraceOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(redrawDrawOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(redrawFull, classic, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(redrawFull, all_three_bands, &bandSigmas)->Unit(benchmark::kMillisecond);
