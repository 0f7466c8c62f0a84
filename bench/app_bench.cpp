// One digit click as the window runs it: the complete RedrawDiagram (grid,
// reading the five quantities into their value fields, tracing and drawing
// the three curves) including the copy onto the plot surface and its repaint,
// on Qt's offscreen platform. The copy alone is measured beside it.
#include "app/classic/form1.h"
#include "app/orbelin_application.h"
#include "app/classic/widgets/plot_surface.h"
#include "bench_window.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<TForm1>& heldWindow()
{
    static std::unique_ptr<TForm1> form;
    return form;
}

void windowRedrawWithCopy(benchmark::State& state)
{
    TForm1& form = BenchWindow();
    for (auto _ : state) {
        form.RedrawDiagram();
        benchmark::DoNotOptimize(form.PlotBitmap().constBits());
    }
}

void plotSurfaceCopy(benchmark::State& state)
{
    TForm1& form = BenchWindow();
    form.RedrawDiagram();
    auto* surface = form.findChild<PlotSurface*>(QStringLiteral("PaintBox1"));
    for (auto _ : state)
        surface->Draw(form.PlotBitmap());
}

} // namespace

TForm1& BenchWindow()
{
    if (!heldWindow()) {
        heldWindow() = std::make_unique<TForm1>(ApplicationLanguage());
        heldWindow()->show();
        heldWindow()->Button5Click();
    }
    return *heldWindow();
}

void DestroyBenchWindow()
{
    heldWindow().reset();
}

BENCHMARK(windowRedrawWithCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(plotSurfaceCopy)->Unit(benchmark::kMicrosecond);
