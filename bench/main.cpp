// The benchmarks' entry: an application object for the window benchmarks,
// on Qt's offscreen platform, that outlives every Qt object they create.
#include "app/classic_look.h"
#include "app/orbelin_application.h"
#include "assets/fonts.h"
#include "bench_window.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    UseOffscreenPlatform();
    OrbelinApplication app(argv[0]);
    ClassicLook::ApplyClassicLook();
    benchmark::RunSpecifiedBenchmarks();
    DestroyBenchWindow();
    benchmark::Shutdown();
    return 0;
}
