#include "render/pulsar_chart.h"

#include "assets/fonts.h"
#include "render/pulsar_corners.h"
#include "render/pulsar_inset.h"
#include "render/pulsar_legend.h"
#include "render/pulsar_metrics.h"
#include "render/pulsar_panel.h"
#include "render/pulsar_texts.h"
#include "render/side_by_side.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

using namespace pulsar_metrics;

namespace {

void paintAxisTitles(QPainter& painter, const PulsarChartLayout& layout, Language language)
{
    const qreal u = layout.unit;
    const QFont font = ChartSans(AxisTitlePixels * u);
    const RichLine below = PulsarAxisTitle(language), left = CompanionAxisTitle(language);
    painter.setPen(Qt::black);
    PaintRich(painter, font, below,
              QPointF(layout.plot.center().x() - RichWidth(font, below) / 2, layout.plot.bottom() + 46 * u));
    // Reading upwards, its baseline well left of the widest tick label.
    painter.save();
    painter.translate(layout.plot.left() - AxisTitleOffset * u, layout.plot.center().y() + RichWidth(font, left) / 2);
    painter.rotate(-90);
    PaintRich(painter, font, left, QPointF(0, 0));
    painter.restore();
}

// "sin i > 1" in an excluded region, towards its lower right corner where
// it is widest, wherever no line runs through the words: measured here,
// placed on any thread (see placeExcludedLabels), painted here.
struct ExcludedLabel {
    const PulsarLocus* locus;
    QFont font;
    QSizeF size;
    std::optional<QRectF> box;
};
const QString ExcludedText = QStringLiteral("sin i > 1");

std::vector<ExcludedLabel> excludedLabels(const PulsarChart& chart, const PulsarChartView& view,
                                          const PulsarChartLayout& layout)
{
    std::vector<ExcludedLabel> labels;
    for (const PulsarLocus& locus : chart.loci) {
        const Constraint& c = *locus.effect.constraint;
        if (c.kind != ConstraintKind::ExcludedRegion || IsHiddenBy(view.hiddenKeys, c))
            continue;
        const QFont font = ChartSans(LegendPixels * layout.unit, QFont::Bold);
        const QFontMetricsF metrics(font);
        labels.push_back({&locus, font, QSizeF(metrics.horizontalAdvance(ExcludedText), metrics.capHeight()), {}});
    }
    return labels;
}

// Geometry alone, no fonts: safe beside the painting.
void placeExcludedLabels(std::vector<ExcludedLabel>& labels, const PulsarChart& chart, const PulsarChartView& view,
                         const PulsarChartLayout& layout)
{
    const qreal u = layout.unit;
    for (ExcludedLabel& label : labels)
        label.box = FreeLabelBox(label.size, 4 * u, 10 * u, layout, chart.loci, view, label.locus->fill);
}

void paintExcludedLabels(QPainter& painter, const std::vector<ExcludedLabel>& labels)
{
    for (const ExcludedLabel& label : labels) {
        if (!label.box)
            continue;
        painter.setFont(label.font);
        painter.setPen(QColor(80, 80, 80));
        painter.drawText(label.box->bottomLeft(), ExcludedText);
    }
}

bool coversCrossing(const QRectF& box, const PulsarChartLayout& layout, const PulsarChart& chart)
{
    if (!chart.solution.masses)
        return false;
    const qreal margin = (CrossingRadius + 4) * layout.unit;
    return box.adjusted(-margin, -margin, margin, margin)
        .contains(layout.toDevice({chart.solution.masses->pulsarMass.value, chart.solution.masses->companionMass.value}));
}

} // namespace

QString PulsarTitle(const BinarySystem& system)
{
    return system.pulsarName.empty() ? QString() : QStringLiteral("PSR ") + QString::fromStdString(system.pulsarName);
}

DiagramTracing TracingFor(const PulsarChartView& view, int samples, BandDetail detail)
{
    // Half a line's width, as a fraction of its plot's side.
    const bool visibleOnly = detail == BandDetail::Visible;
    return {view.range,
            view.bands,
            view.inset,
            samples,
            visibleOnly ? LocusPen / 2 / PlotSide : 0,
            visibleOnly ? InsetLocusPen / 2 / InsetPlotSide : 0};
}

PulsarChart TracePulsarChart(const BinarySystem& system, const MassSolutionOptions& options,
                             const PulsarChartView& view, int samples, BandDetail detail, WorkerThreads* workers)
{
    DiagramTracing tracing = TracingFor(view, samples, detail);
    tracing.workers = workers;
    return BuildPulsarDiagram(system, options, tracing);
}

void PaintPulsarChart(QPainter& painter, const PulsarChart& chart, const PulsarChartView& view, const QSizeF& area,
                      LegendPicture* legendPicture, OutlinePicture* framePicture)
{
    const PulsarChartLayout layout = LayoutPulsarChart(area, view);
    const qreal u = layout.unit;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The white ground laid with the panel's fills, band by band.
    PixelLayers layers(painter);
    layers.FillRect(QRectF(QPointF(0, 0), area), Qt::white);

    // Where the labels and the legend go is worked out beside the panel's
    // painting: on a window's chart it took a sixth as long again.
    std::vector<ExcludedLabel> labels = excludedLabels(chart, view, layout);
    std::vector<LegendEntry> entries;
    QSizeF legendSize;
    std::vector<QRectF> taken;
    std::optional<QRectF> legendCorner;
    if (view.legend) {
        entries = LegendEntries(chart, view);
        legendSize = legendPicture ? legendPicture->Size(entries, u) : LegendSize(entries, u);
    }
    const auto inset = LayoutPulsarInset(chart, view, area);
    if (inset)
        taken.push_back(InsetBox(chart, view, layout));
    AtOnce(
        [&] {
            PaintPulsarPanel(layers, painter, layout, chart.loci, chart, view,
                             {LocusPen, FramePen, TickPixels, false, 6, TickLabelRoom, nullptr, false, true,
                              framePicture});
        },
        [&] {
            placeExcludedLabels(labels, chart, view, layout);
            if (view.legend && layout.legendColumn.isEmpty())
                legendCorner = EmptiestCorner(legendSize, 8 * u, layout, chart, view, taken);
        });
    paintExcludedLabels(painter, labels);
    paintAxisTitles(painter, layout, view.language);
    if (!view.title.isEmpty()) {
        const QFont font = ChartSans(TitlePixels * u, QFont::Bold);
        painter.setFont(font);
        painter.setPen(Qt::black);
        const qreal width = QFontMetricsF(font).horizontalAdvance(view.title);
        painter.drawText(QPointF(layout.plot.center().x() - width / 2, layout.plot.top() - 12 * u), view.title);
    }

    if (inset)
        PaintInset(painter, chart, view, layout, *inset);
    if (view.legend) {
        const auto sizeAt = [&](qreal unit) {
            return legendPicture ? legendPicture->Size(entries, unit) : LegendSize(entries, unit);
        };
        const QSizeF size = legendSize;
        const auto paint = [&](const QRectF& box, qreal unit, bool framed) {
            if (legendPicture)
                legendPicture->Paint(painter, entries, box, unit, framed);
            else
                PaintLegend(painter, entries, box, unit, framed);
        };
        if (!layout.legendColumn.isEmpty()) {
            // A legend longer than its column (long names, "1σ-Band füllt das
            // Bild", deviations) is set smaller, not cut off at the page's edge.
            qreal scale = 1;
            QSizeF fitted = size;
            while (scale > 0.5
                   && (fitted.width() > layout.legendColumn.width() || fitted.height() > layout.legendColumn.height())) {
                scale *= 0.95;
                fitted = sizeAt(u * scale);
            }
            paint(QRectF(layout.legendColumn.topLeft(), fitted), u * scale, false);
        } else {
            // In the plot: smaller, as far as it takes, than to cover the
            // crossing or the inset.
            qreal scale = 1;
            QRectF box;
            for (const qreal s : {1.0, 0.85, 0.72, 0.6, 0.5}) {
                scale = s;
                box = s == 1.0 ? *legendCorner : EmptiestCorner(sizeAt(u * s), 8 * u, layout, chart, view, taken);
                if (!coversCrossing(box, layout, chart) && std::none_of(taken.begin(), taken.end(), [&](const QRectF& r) {
                        return r.intersects(box);
                    }))
                    break;
            }
            paint(box, u * scale, true);
        }
    }
    painter.restore();
}
