// One digit click as the window runs it: the complete RedrawDiagram (grid,
// reading the five quantities into their value fields, tracing and drawing
// the three curves) including the copy onto the plot surface and its repaint,
// on Qt's offscreen platform. The copy alone is measured beside it.
#include "assets/fonts.h"
#include "app/classic_look.h"
#include "app/form1.h"
#include "app/orbelin_application.h"
#include "app/widgets/plot_surface.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The window, built once and shown with the info panel hidden.
TForm1& Window()
{
    static std::unique_ptr<OrbelinApplication> app;
    static std::unique_ptr<TForm1> form;
    if (!form) {
        PreferOffscreenPlatform();
        static int argc = 1;
        static char name[] = "orbelin_bench";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<OrbelinApplication>(argc, argv);
        ClassicLook::ApplyClassicLook();
        form = std::make_unique<TForm1>();
        form->show();
        form->Button5Click();
    }
    return *form;
}

void windowRedrawWithCopy(benchmark::State& state)
{
    TForm1& form = Window();
    for (auto _ : state) {
        form.RedrawDiagram();
        benchmark::DoNotOptimize(form.PlotBitmap().constBits());
    }
}

void plotSurfaceCopy(benchmark::State& state)
{
    TForm1& form = Window();
    form.RedrawDiagram();
    auto* surface = form.findChild<PlotSurface*>(QStringLiteral("PaintBox1"));
    for (auto _ : state)
        surface->Draw(form.PlotBitmap());
}

} // namespace

BENCHMARK(windowRedrawWithCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(plotSurfaceCopy)->Unit(benchmark::kMicrosecond);
