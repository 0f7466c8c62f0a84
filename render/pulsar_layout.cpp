#include "render/pulsar_chart.h"

#include "render/pulsar_metrics.h"

#include <algorithm>
#include <cmath>

MassesToDevice::MassesToDevice(const PulsarChartLayout& layout)
    : left_(layout.plot.left()), bottom_(layout.plot.bottom()), pulsarMin_(layout.range.pulsarMin),
      companionMin_(layout.range.companionMin),
      pulsarScale_(layout.plot.width() / (layout.range.pulsarMax - layout.range.pulsarMin)),
      companionScale_(layout.plot.height() / (layout.range.companionMax - layout.range.companionMin))
{
}

QPointF MassesToDevice::operator()(MassPoint m) const
{
    // The offset from the range's corner in long double: deep in a zoom the
    // masses differ from it only in their last digits.
    return {left_ + double((m.m1 - pulsarMin_) * pulsarScale_), bottom_ - double((m.m2 - companionMin_) * companionScale_)};
}

QPointF PulsarChartLayout::toDevice(MassPoint m) const
{
    return MassesToDevice(*this)(m);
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
    // The plot as large as the shorter side allows; whatever the area has
    // to its right beyond that holds the legend. A page of 900 x 600 is
    // scaled by its height, so a file's plot fills it as a narrower area's.
    const qreal unit = std::min(area.width(), area.height()) / PageHeight;
    const qreal side = PlotSide * unit;
    PulsarChartLayout layout;
    layout.plot = QRectF(PlotLeft * unit, PlotTop * unit, side, side);
    layout.range = view.range;
    layout.unit = unit;
    const qreal left = layout.plot.right() + LegendGap * unit;
    const qreal column = area.width() - left - PageMargin * unit;
    if (column >= MinLegendColumn * unit)
        layout.legendColumn = QRectF(left, layout.plot.top(), column, side);
    return layout;
}

int ScreenSamples(qreal plotPixels)
{
    constexpr qreal CellPixels = 3;
    return int(std::clamp<qreal>(std::round(plotPixels / CellPixels), 64, PulsarChartSamples));
}
