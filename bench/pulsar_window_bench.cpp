// The pulsar window's two steps that must feel as quick as the classic
// window's redraw (windowRedrawWithCopy in app_bench.cpp, run beside them):
// one zoom or pan step of the Double Pulsar with its bands at 1000 x 1000
// device pixels, traced, painted into the widget's frame and copied out;
// and an edited value through to the new readout. Compare their times with
// the classic redraw's in one run:
//   orbelin_bench --benchmark_filter='windowRedrawWithCopy|pulsar'
#include "app/pulsar/chart_zoom.h"
#include "app/pulsar/par_opening.h"
#include "app/pulsar/parameter_table_model.h"
#include "app/pulsar/pulsar_window.h"
#include "render/pulsar_frame.h"
#include "render/raster_fill.h"
#include "render/pulsar_range.h"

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

// One step as the window takes it: traced for the screen, painted into the
// widget's frame and the frame copied to the window's backing store.
struct WindowStep {
    PulsarDocument document = DoublePulsar();
    PulsarChartView view;
    PulsarFrame frame;
    QImage screen{1000, 1000, QImage::Format_RGB32};
    WorkerThreads workers; // as the window keeps them

    WindowStep()
    {
        view.bands = true;
        view.range = DefaultPulsarRange(document.system, SolveMasses(document.system, document.Options()));
    }
    static int Samples(const PulsarChartView& view)
    {
        return ScreenSamples(LayoutPulsarChart(QSizeF(1000, 1000), view).plot.width());
    }
    void Show()
    {
        const PulsarChart chart = TracePulsarChart(document.system, document.Options(), view, Samples(view),
                                                   BandDetail::Visible, &workers);
        PaintPulsarFrame(frame, chart, view, QSizeF(1000, 1000), 1);
        QPainter painter(&screen);
        painter.drawImage(QPointF(0, 0), frame.image);
        painter.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
};

// Zooms in and out in turn about the crossing's neighbourhood, so every step
// traces a range it has not just traced; from the whole view, or from the
// crossing's 3-sigma frame, where every band is wide.
void pulsarZoomStep(benchmark::State& state, bool atCrossing)
{
    WindowStep step;
    if (atCrossing)
        step.view.range = *CrossingRange(SolveMasses(step.document.system, step.document.Options()));
    bool in = true;
    for (auto _ : state) {
        step.view.range = ZoomAbout(step.view.range, {1.338L, 1.249L}, in ? 1.25L : 0.8L);
        in = !in;
        step.Show();
    }
}

void pulsarPanStep(benchmark::State& state)
{
    WindowStep step;
    long double shift = 0.01L;
    for (auto _ : state) {
        step.view.range = PanBy(step.view.range, shift, -shift);
        shift = -shift;
        step.Show();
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

BENCHMARK_CAPTURE(pulsarZoomStep, WholeView, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pulsarZoomStep, AtCrossing, true)->Unit(benchmark::kMillisecond);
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
// with every band, with those a screen shows, or with none.
void pulsarStepTrace(benchmark::State& state, bool atCrossing, bool bands, BandDetail detail)
{
    const PulsarDocument document = DoublePulsar();
    const MassSolution solution = SolveMasses(document.system, document.Options());
    PulsarChartView view;
    view.bands = bands;
    view.range = atCrossing ? *CrossingRange(solution) : DefaultPulsarRange(document.system, solution);
    WorkerThreads workers;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            TracePulsarChart(document.system, document.Options(), view, WindowStep::Samples(view), detail, &workers)
                .loci.size());
}

// The painting part of one step, into the widget's frame.
void pulsarStepPaint(benchmark::State& state, bool atCrossing)
{
    WindowStep step;
    if (atCrossing)
        step.view.range = *CrossingRange(SolveMasses(step.document.system, step.document.Options()));
    const PulsarChart chart = TracePulsarChart(step.document.system, step.document.Options(), step.view,
                                               WindowStep::Samples(step.view), BandDetail::Visible);
    for (auto _ : state)
        PaintPulsarFrame(step.frame, chart, step.view, QSizeF(1000, 1000), 1);
}

} // namespace

BENCHMARK(pulsarStepSolveOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pulsarStepTrace, EveryBand, false, true, BandDetail::Every)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pulsarStepTrace, VisibleBands, false, true, BandDetail::Visible)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pulsarStepTrace, NoBands, false, false, BandDetail::Every)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pulsarStepTrace, AtCrossing, true, true, BandDetail::Visible)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pulsarStepPaint, WholeView, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pulsarStepPaint, AtCrossing, true)->Unit(benchmark::kMillisecond);

namespace {

// Three translucent bands over most of a plot 826 pixels square, as the
// crossing view's widest were: laid in one pass, and one after another as
// they were before, on the same ground. Compare the two in one run:
//   orbelin_bench --benchmark_filter='bandFills'
std::vector<RasterFill> wideBands()
{
    const auto band = [](qreal from, qreal to, qreal slope, QRgb colour) {
        const QPolygonF outline{{0, from}, {826, from + slope}, {826, to + slope}, {0, to}};
        return RasterFill{{outline}, qPremultiply(colour), Qt::WindingFill};
    };
    return {band(-300, 700, 300, qRgba(230, 159, 0, 23)), band(100, 900, -200, qRgba(204, 121, 167, 23)),
            band(-100, 826, 0, qRgba(0, 158, 115, 23))};
}

void bandFills(benchmark::State& state, bool onePass)
{
    QImage ground(826, 826, QImage::Format_RGB32);
    ground.fill(Qt::white);
    const std::vector<RasterFill> bands = wideBands();
    for (auto _ : state) {
        QImage image = ground.copy();
        if (onePass)
            FillPolygonSets(image, bands);
        else
            for (const RasterFill& band : bands)
                FillPolygons(image, band.outlines, band.premultiplied, band.rule);
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK_CAPTURE(bandFills, OnePass, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bandFills, InTurn, false)->Unit(benchmark::kMillisecond);
