#include "render/pulsar_inset.h"

#include "render/pulsar_corners.h"
#include "render/pulsar_metrics.h"
#include "render/pulsar_panel.h"

using namespace pulsar_metrics;

namespace {

// The main plot's mark of the magnified masses: at least a few units wide,
// so that it shows where the inset's square is smaller than a pen.
QRectF markOf(const PulsarChartLayout& main, const MassRange& magnified)
{
    const QPointF a = main.toDevice({magnified.pulsarMin, magnified.companionMax});
    const QPointF b = main.toDevice({magnified.pulsarMax, magnified.companionMin});
    QRectF mark = QRectF(a, b).normalized();
    const qreal least = 8 * main.unit;
    if (mark.width() < least)
        mark.adjust(-(least - mark.width()) / 2, 0, (least - mark.width()) / 2, 0);
    if (mark.height() < least)
        mark.adjust(0, -(least - mark.height()) / 2, 0, (least - mark.height()) / 2);
    return mark;
}

} // namespace

QRectF InsetBox(const PulsarChart& chart, const PulsarChartView& view, const PulsarChartLayout& main,
                const std::vector<QRectF>& taken)
{
    const qreal u = main.unit;
    const QSizeF size((InsetLabelRoom + InsetPlotSide + InsetRightRoom) * u, (InsetEdge + InsetPlotSide + InsetBottomRoom) * u);
    std::vector<QRectF> avoid = taken;
    if (chart.insetRange)
        avoid.push_back(markOf(main, *chart.insetRange).adjusted(-4 * u, -4 * u, 4 * u, 4 * u));
    return EmptiestCorner(size, InsetCornerGap * u, main, chart, view, avoid);
}

std::optional<PulsarChartLayout> LayoutPulsarInset(const PulsarChart& chart, const PulsarChartView& view,
                                                   const QSizeF& area)
{
    if (!view.inset || !chart.insetRange)
        return std::nullopt;
    const PulsarChartLayout main = LayoutPulsarChart(area, view);
    return InsetLayoutIn(InsetBox(chart, view, main), *chart.insetRange, main.unit);
}

PulsarChartLayout InsetLayoutIn(const QRectF& box, const MassRange& range, qreal u)
{
    PulsarChartLayout inset;
    inset.unit = u;
    inset.range = range;
    inset.plot = QRectF(box.left() + InsetLabelRoom * u, box.top() + InsetEdge * u, InsetPlotSide * u,
                        InsetPlotSide * u);
    return inset;
}

void PaintInset(QPainter& painter, const PulsarChart& chart, const PulsarChartView& view,
                const PulsarChartLayout& main, const PulsarChartLayout& inset, const ColourMap* colours)
{
    const qreal u = main.unit;
    const QRectF box(inset.plot.left() - InsetLabelRoom * u, inset.plot.top() - InsetEdge * u,
                     (InsetLabelRoom + InsetPlotSide + InsetRightRoom) * u, (InsetEdge + InsetPlotSide + InsetBottomRoom) * u);
    const QRectF mark = markOf(main, inset.range);
    painter.save();
    // Lines from the mark to the inset's plot, so the eye finds which masses it shows.
    painter.setPen(QPen(QColor(90, 90, 90), 0.8 * u, Qt::DashLine));
    const QPointF markCentre = mark.center(), plotCentre = inset.plot.center();
    const bool right = plotCentre.x() > markCentre.x(), below = plotCentre.y() > markCentre.y();
    painter.drawLine(QPointF(right ? mark.right() : mark.left(), below ? mark.bottom() : mark.top()),
                     QPointF(right ? inset.plot.left() : inset.plot.right(), below ? inset.plot.top() : inset.plot.bottom()));
    painter.setPen(QPen(Qt::black, InsetFramePen * u));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(mark);
    painter.setPen(QPen(QColor(150, 150, 150), 0.8 * u));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.restore();
    PaintPulsarPanel(painter, inset, chart.insetLoci, chart, view,
                     {InsetLocusPen, InsetFramePen, InsetTickPixels, true, 3, InsetTickLabelRoom, colours, true});
}
