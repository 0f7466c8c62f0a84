#include "render/classic/classic_extras.h"

#include "params/classic_system.h"
#include "params/quantity.h"
#include "physics/classic/classic_diagram.h"
#include "physics/classic/curves.h"
#include "physics/classic/mass_readout.h"
#include "render/chart_geometry.h"
#include "render/pulsar_chart.h"
#include "render/pulsar_corners.h"
#include "render/pulsar_inset.h"
#include "render/pulsar_legend.h"
#include "render/pulsar_metrics.h"
#include "render/pulsar_texts.h"

#include <cmath>

namespace {

// The classic curves' constraints, in the order of ChartCurves().
constexpr ConstraintId CurveConstraints[] = {ConstraintId::PeriastronAdvance, ConstraintId::TimeDilation,
                                             ConstraintId::OrbitalPeriodDecay};

// The plot raster as a pulsar chart's layout: MassToPlotPosition puts m1 at
// 185 m1 + 0.5 and m2 at 555.5 - 185 m2.
PulsarChartLayout plotLayout()
{
    PulsarChartLayout layout;
    layout.plot = QRectF(0.5, 0.5, chart::PlotSize, chart::PlotSize);
    layout.range = ClassicMassRange;
    layout.unit = 1;
    return layout;
}

ColourMap classicColours()
{
    ColourMap colours;
    for (std::size_t i = 0; i < ChartCurves().size(); ++i)
        colours[CurveConstraints[i]] = QColor::fromRgb(static_cast<QRgb>(ChartCurves()[i].colour));
    return colours;
}

std::vector<LegendEntry> legendOf(const ClassicExtras& extras, const std::optional<CrossingMasses>& crossing)
{
    const BinarySystem measured = ClassicSystem(extras.values, extras.sigmas);
    const ColourMap colours = classicColours();
    std::vector<LegendEntry> entries;
    for (const ConstraintId id : CurveConstraints) {
        const Constraint& c = ConstraintOf(id);
        LegendEntry name{LegendEntry::Line, colours.at(id), {}, false, false};
        name.text << SymbolOf(id) << QStringLiteral("  ") << EffectName(id, extras.language);
        entries.push_back(name);
        entries.push_back({LegendEntry::None, {}, MeasuredText({&c, measured[*c.parameter].value_or(Measurement{})},
                                                               extras.language),
                           true, false});
    }
    if (crossing) {
        LegendEntry from{LegendEntry::None, {}, {}, false, true};
        from.text = SymbolsText(ChartText(extras.language, MassesFromText), SymbolOf(ConstraintId::PeriastronAdvance),
                                SymbolOf(ConstraintId::TimeDilation));
        entries.push_back(from);
        entries.push_back({LegendEntry::None, {}, MassLine("P", crossing->pulsarMass, extras.language), true, false});
        entries.push_back({LegendEntry::None, {}, MassLine("C", crossing->companionMass, extras.language), true, false});
    }
    return entries;
}

// The view of the classic system's pulsar chart, for its inset.
PulsarChartView insetView(const ClassicExtras& extras)
{
    PulsarChartView view;
    view.range = ClassicMassRange;
    view.bands = extras.bands;
    view.inset = true;
    view.hiddenKeys = {ConstraintOf(ConstraintId::MassFunction).rowKey};
    view.language = extras.language;
    return view;
}

} // namespace

void PaintClassicExtras(QPainter& painter, const ClassicExtras& extras)
{
    if (!extras.any())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const PulsarChartLayout layout = plotLayout();
    const MassReadout readout = ReadMasses(extras.values, extras.sigmas);
    const auto& crossing = readout.advanceTimeDilation;
    std::vector<QRectF> taken;
    if (extras.legend) {
        const auto entries = legendOf(extras, crossing);
        const QSizeF size = LegendSize(entries, 1);
        const QRectF box(QPointF(layout.plot.right() - 8 - size.width(), layout.plot.top() + 8), size);
        PaintLegend(painter, entries, box, 1, true);
        taken.push_back(box);
    }
    if (extras.inset) {
        const PulsarChartView view = insetView(extras);
        const PulsarChart chart = ClassicPulsarDiagram(extras.values, extras.sigmas, extras.bands, 200);
        if (chart.insetRange) {
            const ColourMap colours = classicColours();
            const QRectF box = InsetBox(chart, view, layout, taken);
            PaintInset(painter, chart, view, layout, InsetLayoutIn(box, *chart.insetRange, 1), &colours);
        }
    }
    if (extras.markCrossing && crossing) {
        const PlotPosition at = MassToPlotPosition(crossing->pulsarMass.value, crossing->companionMass.value);
        painter.setPen(QPen(Qt::black, pulsar_metrics::CrossingPen));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(double(at.x), double(at.y)), pulsar_metrics::CrossingRadius,
                            pulsar_metrics::CrossingRadius);
    }
    painter.restore();
}
