// The chart files orbelin-chart writes, from the curves of one redraw at the
// measured values: the classic panel encoded as PNG next to the vector chart
// as SVG, as PDF and as a 2400-pixel PNG. Compare with redrawFull in the
// same run, which traces the curves that every format needs first.
#include "params/quantity.h"
#include "render/classic/chart_documents.h"
#include "render/classic/chart_panel.h"
#include "render/classic/chart_rasters.h"
#include "render/classic/redraw.h"

#include <QBuffer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct Redrawn {
    QImage plot;
    TracedChart traced;
};

const Redrawn& measuredChart()
{
    static const Redrawn chart = [] {
        Redrawn r{CreateChartRasters().plotBitmap, {}};
        r.traced = RedrawDiagram(
            r.plot, [](QuantityId q) { return ComposeQuantity(q, MeasuredDigits(q)); }, [](const QImage&) {});
        return r;
    }();
    return chart;
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void classicPng(benchmark::State& state)
{
    const Redrawn& chart = measuredChart();
    for (auto _ : state)
        benchmark::DoNotOptimize(png(ComposeChartPanel(chart.plot)));
}

void vectorSvg(benchmark::State& state)
{
    const Redrawn& chart = measuredChart();
    for (auto _ : state)
        benchmark::DoNotOptimize(ChartSvg(chart.traced, ChartArea::Panel, Language::German));
}

void vectorPdf(benchmark::State& state)
{
    const Redrawn& chart = measuredChart();
    for (auto _ : state)
        benchmark::DoNotOptimize(ChartPdf(chart.traced, ChartArea::Panel, Language::German));
}

void vectorPng(benchmark::State& state)
{
    const Redrawn& chart = measuredChart();
    const int side = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(png(ChartImage(chart.traced, ChartArea::Panel, Language::German, side)));
}

// Whole runs of orbelin-chart, as a user waits for them: start-up, reading,
// tracing, drawing, encoding and writing. The Double Pulsar's chart with
// bands and an inset traces its six loci twice (main plot and inset) with
// both edges of each band; compare it with the classic PNG in the same run.
void wholeRun(benchmark::State& state, const QStringList& arguments)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        QProcess run;
        const QString file = dir.filePath(arguments.isEmpty() ? QStringLiteral("c.png") : QStringLiteral("c.svg"));
        run.start(QStringLiteral(ORBELIN_CHART), arguments + QStringList{"-o", file});
        run.waitForFinished(60000);
        if (run.exitCode() != 0)
            state.SkipWithError("orbelin-chart failed");
    }
}

void wholeClassicPng(benchmark::State& state)
{
    wholeRun(state, {});
}

void wholeDoublePulsarSvg(benchmark::State& state)
{
    wholeRun(state, {"--par", QStringLiteral(ORBELIN_EXAMPLES_DIR "/J0737-3039A.par"), "--mass-ratio", "1.0714",
                     "--mass-ratio-sigma", "0.0011", "--bands", "--inset"});
}

} // namespace

BENCHMARK(wholeClassicPng)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(wholeDoublePulsarSvg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(classicPng)->Unit(benchmark::kMillisecond);
BENCHMARK(vectorSvg)->Unit(benchmark::kMillisecond);
BENCHMARK(vectorPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(vectorPng)->Arg(2400)->Unit(benchmark::kMillisecond);
