// The chart files orbelin-chart writes, from the curves of one redraw at the
// measured values: the classic panel encoded as PNG (by QImage's writer and
// by the charts' own) next to the vector chart as SVG, as PDF and as a
// 2400-pixel PNG. Compare with redrawFull in the same run, which traces the
// curves that every format needs first. Then the Double Pulsar's PNG, whole
// and its encoding alone.
#include "cli/pulsar_outputs.h"
#include "params/quantity.h"
#include "render/classic/chart_documents.h"
#include "render/classic/chart_panel.h"
#include "render/classic/chart_rasters.h"
#include "render/classic/redraw.h"
#include "render/png_file.h"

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

// The same panel through the charts' own writer, which orbelin-chart uses.
void classicPngLean(benchmark::State& state)
{
    const Redrawn& chart = measuredChart();
    for (auto _ : state)
        benchmark::DoNotOptimize(PngFile(ComposeChartPanel(chart.plot)));
}

// What `orbelin-chart --example J0737-3039A --bands -o x.png` asks for and
// reads before it builds the chart.
struct DoublePulsarRequest {
    ChartRequest request;
    ParFile file;
};

const DoublePulsarRequest& doublePulsarRequest()
{
    static const DoublePulsarRequest asked = [] {
        const ParsedOptions options
            = ParseChartOptions({"orbelin-chart", "--example", "J0737-3039A", "--bands", "-o", "x.png"});
        return DoublePulsarRequest{*options.request, std::get<ParFile>(ReadRequestedParFile(*options.request))};
    }();
    return asked;
}

// The Double Pulsar's chart as that run builds and encodes it, in this
// process: solving, tracing the loci and their bands, painting and the PNG,
// everything but start-up, reading and the write.
void doublePulsarPng(benchmark::State& state)
{
    const DoublePulsarRequest& asked = doublePulsarRequest();
    for (auto _ : state)
        benchmark::DoNotOptimize(PulsarOutputs(asked.request, asked.file));
}

// The encoding of that chart alone: QImage's writer against the charts' own.
const QImage& doublePulsarImage()
{
    static const QImage image = [] {
        const DoublePulsarRequest& asked = doublePulsarRequest();
        const auto outputs = PulsarOutputs(asked.request, asked.file);
        const std::string& bytes = std::get<std::vector<OutputFile>>(outputs).front().contents;
        return QImage::fromData(QByteArray::fromStdString(bytes), "PNG").convertToFormat(QImage::Format_RGB32);
    }();
    return image;
}

void doublePulsarPngEncoding(benchmark::State& state, bool lean)
{
    const QImage& image = doublePulsarImage();
    for (auto _ : state)
        benchmark::DoNotOptimize(lean ? PngFile(image) : png(image));
    state.counters["bytes"] = double(lean ? PngFile(image).size() : png(image).size());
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
void wholeRun(benchmark::State& state, const QStringList& arguments, const QString& fileName)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        QProcess run;
        const QString file = dir.filePath(fileName);
        run.start(QStringLiteral(ORBELIN_CHART), arguments + QStringList{"-o", file});
        run.waitForFinished(60000);
        if (run.exitCode() != 0)
            state.SkipWithError("orbelin-chart failed");
    }
}

void wholeClassicPng(benchmark::State& state)
{
    wholeRun(state, {}, QStringLiteral("c.png"));
}

void wholeDoublePulsarPng(benchmark::State& state)
{
    wholeRun(state, {"--par", QStringLiteral(ORBELIN_EXAMPLES_DIR "/J0737-3039A.par"), "--bands"},
             QStringLiteral("c.png"));
}

void wholeDoublePulsarSvg(benchmark::State& state)
{
    wholeRun(state, {"--par", QStringLiteral(ORBELIN_EXAMPLES_DIR "/J0737-3039A.par"), "--mass-ratio", "1.0714",
                     "--mass-ratio-sigma", "0.0011", "--bands", "--inset"},
             QStringLiteral("c.svg"));
}

} // namespace

BENCHMARK(wholeClassicPng)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(wholeDoublePulsarPng)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(wholeDoublePulsarSvg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(classicPng)->Unit(benchmark::kMillisecond);
BENCHMARK(classicPngLean)->Unit(benchmark::kMillisecond);
BENCHMARK(doublePulsarPng)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(doublePulsarPngEncoding, qimage, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(doublePulsarPngEncoding, lean, true)->Unit(benchmark::kMillisecond);
BENCHMARK(vectorSvg)->Unit(benchmark::kMillisecond);
BENCHMARK(vectorPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(vectorPng)->Arg(2400)->Unit(benchmark::kMillisecond);
