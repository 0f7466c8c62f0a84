#include "render/pulsar_chart.h"

#include "render/pulsar_metrics.h"

#include <algorithm>

QPointF PulsarChartLayout::toDevice(MassPoint m) const
{
    const qreal x = plot.left()
                    + plot.width() * double((m.m1 - range.pulsarMin) / (range.pulsarMax - range.pulsarMin));
    const qreal y = plot.bottom()
                    - plot.height() * double((m.m2 - range.companionMin) / (range.companionMax - range.companionMin));
    return {x, y};
}

MassPoint PulsarChartLayout::toMasses(QPointF p) const
{
    const long double fx = (p.x() - plot.left()) / plot.width();
    const long double fy = (plot.bottom() - p.y()) / plot.height();
    return {range.pulsarMin + fx * (range.pulsarMax - range.pulsarMin),
            range.companionMin + fy * (range.companionMax - range.companionMin)};
}

PulsarChartLayout LayoutPulsarChart(const QSizeF& area, const PulsarChartView& view)
{
    using namespace pulsar_metrics;
    const qreal width = area.width(), height = area.height();
    // Wide enough for the legend beside the plot: the page's proportions.
    const bool wide = width >= WideAspect * height;
    const qreal unit = wide ? std::min(height / PageHeight, width / PageWidth)
                            : std::min(width, height) / PageHeight;
    const qreal side = PlotSide * unit;
    PulsarChartLayout layout;
    layout.plot = QRectF(PlotLeft * unit, PlotTop * unit, side, side);
    layout.range = view.range;
    layout.unit = unit;
    if (wide) {
        const qreal left = layout.plot.right() + LegendGap * unit;
        layout.legendColumn = QRectF(left, layout.plot.top(), width - left - PageMargin * unit, side);
    }
    return layout;
}
