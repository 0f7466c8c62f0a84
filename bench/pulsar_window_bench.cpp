// The pulsar window's two steps that must feel as quick as the classic
// window's redraw (windowRedrawWithCopy in app_bench.cpp, run beside them):
// one zoom or pan step of the Double Pulsar with its bands at 1000 x 1000
// device pixels, traced and painted; and an edited value through to the new
// readout. Compare their times with the classic redraw's in one run:
//   orbelin_bench --benchmark_filter='windowRedrawWithCopy|pulsar'
#include "app/pulsar/chart_zoom.h"
#include "app/pulsar/par_opening.h"
#include "app/pulsar/parameter_table_model.h"
#include "app/pulsar/pulsar_window.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

PulsarDocument DoublePulsar()
{
    return std::get<PulsarDocument>(OpenExample(PulsarExamples()[1]));
}

// Zooms in and out in turn about the crossing's neighbourhood, so every step
// traces a range it has not just traced.
void pulsarZoomStep(benchmark::State& state)
{
    const PulsarDocument document = DoublePulsar();
    PulsarChartView view;
    view.bands = true;
    view.range = DefaultPulsarRange(document.system, SolveMasses(document.system, document.Options()));
    const QSizeF area(1000, 1000);
    QImage image(area.toSize(), QImage::Format_ARGB32_Premultiplied);
    bool in = true;
    for (auto _ : state) {
        view.range = ZoomAbout(view.range, {1.338L, 1.249L}, in ? 1.25L : 0.8L);
        in = !in;
        const PulsarChart chart = TracePulsarChart(document.system, document.Options(), view);
        QPainter painter(&image);
        PaintPulsarChart(painter, chart, view, area);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void pulsarPanStep(benchmark::State& state)
{
    const PulsarDocument document = DoublePulsar();
    PulsarChartView view;
    view.bands = true;
    view.range = DefaultPulsarRange(document.system, SolveMasses(document.system, document.Options()));
    const QSizeF area(1000, 1000);
    QImage image(area.toSize(), QImage::Format_ARGB32_Premultiplied);
    long double shift = 0.01L;
    for (auto _ : state) {
        view.range = PanBy(view.range, shift, -shift);
        shift = -shift;
        const PulsarChart chart = TracePulsarChart(document.system, document.Options(), view);
        QPainter painter(&image);
        PaintPulsarChart(painter, chart, view, area);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// An edit as the table takes it (setData), through to the text the readout
// shows; with followChart also the loci traced for it, which the window does
// once the events waiting are handled.
void editSteps(benchmark::State& state, bool followChart)
{
    PulsarWindow window(DoublePulsar());
    window.show();
    auto* table = window.findChild<QTableView*>(QStringLiteral("parameters"));
    QAbstractItemModel* model = table->model();
    int omdotRow = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data().toString().endsWith(QLatin1String("(OMDOT)")))
            omdotRow = row;
    const QModelIndex value = model->index(omdotRow, ParameterTableModel::Value);
    const QString values[2] = {QStringLiteral("16.8993"), QStringLiteral("16.8994")};
    int turn = 0;
    for (auto _ : state) {
        model->setData(value, values[turn ^= 1]);
        benchmark::DoNotOptimize(window.ReadoutText().size());
        if (followChart)
            QCoreApplication::processEvents();
    }
}

void pulsarEditToReadout(benchmark::State& state) { editSteps(state, false); }
void pulsarEditToChart(benchmark::State& state) { editSteps(state, true); }

} // namespace

BENCHMARK(pulsarZoomStep)->Unit(benchmark::kMillisecond);
BENCHMARK(pulsarPanStep)->Unit(benchmark::kMillisecond);
BENCHMARK(pulsarEditToReadout)->Unit(benchmark::kMillisecond);
BENCHMARK(pulsarEditToChart)->Unit(benchmark::kMillisecond);

namespace {

// The zoom step's parts, to see where its time goes.
void pulsarStepSolveOnly(benchmark::State& state)
{
    const PulsarDocument document = DoublePulsar();
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveMasses(document.system, document.Options()).masses);
}

// The tracing part of one step, over the whole view or the crossing's frame,
// with or without the bands.
void pulsarStepTrace(benchmark::State& state, bool atCrossing, bool bands)
{
    const PulsarDocument document = DoublePulsar();
    const MassSolution solution = SolveMasses(document.system, document.Options());
    const MassRange range = atCrossing ? *CrossingFrame(solution) : DefaultPulsarRange(document.system, solution);
    const EffectCorrections corrections{document.massRatio, std::nullopt};
    for (auto _ : state)
        benchmark::DoNotOptimize(TracePulsarLoci(document.system, corrections, range, bands).size());
}

void pulsarStepPaintOnly(benchmark::State& state)
{
    const PulsarDocument document = DoublePulsar();
    PulsarChartView view;
    view.bands = true;
    view.range = DefaultPulsarRange(document.system, SolveMasses(document.system, document.Options()));
    const PulsarChart chart = TracePulsarChart(document.system, document.Options(), view);
    QImage image(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        PaintPulsarChart(painter, chart, view, QSizeF(1000, 1000));
    }
}

} // namespace

BENCHMARK(pulsarStepSolveOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pulsarStepTrace, Only, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pulsarStepTrace, NoBands, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pulsarStepTrace, AtCrossing, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK(pulsarStepPaintOnly)->Unit(benchmark::kMillisecond);
