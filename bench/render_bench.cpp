// The chart redraw at the measured values: the full redraw (grid, traces and
// drawing into the plot raster) next to the traces alone and the drawing
// alone. The drawing should cost no more than the traces.
#include "params/quantity.h"
#include "physics/curves.h"
#include "render/chart_rasters.h"
#include "render/draw_curve.h"
#include "render/redraw.h"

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
    const DiagramCurve curves[] = {TraceAdvanceLine(p), TraceTimeDilationCurve(p),
                                   TracePeriodDecayCurve(p)};
    QImage plotBitmap = CreateChartRasters().plotBitmap;
    const QImage grid = plotBitmap.copy();
    for (auto _ : state) {
        plotBitmap = grid;
        for (const DiagramCurve& curve : curves)
            DrawCurve(plotBitmap, curve);
        benchmark::DoNotOptimize(plotBitmap.constBits());
    }
}

void redrawFull(benchmark::State& state)
{
    QImage plotBitmap = CreateChartRasters().plotBitmap;
    int shown = 0;
    for (auto _ : state) {
        RedrawDiagram(plotBitmap, measuredValue, [&shown](const QImage&) { ++shown; });
        benchmark::DoNotOptimize(plotBitmap.constBits());
    }
    benchmark::DoNotOptimize(shown);
}

} // namespace

BENCHMARK(redrawTraceOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(redrawDrawOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(redrawFull)->Unit(benchmark::kMillisecond);
