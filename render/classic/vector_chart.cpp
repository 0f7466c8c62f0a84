#include "render/classic/vector_chart.h"

#include "render/chart_geometry.h"
#include "render/classic/chart_pictures.h"
#include "render/draw_curve.h"
#include "render/classic/frame_text.h"
#include "render/segment_clip.h"

#include <vector>

namespace {

const QColor FieldGrey(212, 212, 212);

// The plot area, pixel edges included. The curves' pen reaches one pixel
// beyond a cut, into the outline that the panel paints last.
constexpr ClipRect PlotArea{0, 0, chart::PlotSize, chart::PlotSize};

QColor colourOf(std::uint32_t rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

std::vector<PlotPosition> positionsOf(const MassCurve& curve)
{
    std::vector<PlotPosition> positions;
    positions.reserve(curve.masses.size());
    for (const MassPoint& m : curve.masses)
        positions.push_back(MassToPlotPosition(m.m1, m.m2));
    return positions;
}

void paintGrid(QPainter& painter)
{
    for (const PixelBlock& block : GridBlocks())
        painter.fillRect(QRectF(block.pixels), QColor::fromRgb(block.colour));
}

void paintBand(QPainter& painter, const CurveBand& band)
{
    // Out along the lower locus and back along the upper one.
    std::vector<PlotPosition> outline = positionsOf(band.lower);
    const std::vector<PlotPosition> upper = positionsOf(band.upper);
    outline.insert(outline.end(), upper.rbegin(), upper.rend());
    const QPolygonF visible = ClipPolygon(outline, PlotArea);
    if (visible.size() < 3)
        return;
    QColor tint = colourOf(band.lower.colour);
    tint.setAlpha(BandAlpha);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawPolygon(visible, Qt::WindingFill);
}

void paintCurve(QPainter& painter, const MassCurve& curve)
{
    // Flat caps end a cut curve on the plot's edge; round joins keep every
    // corner within the pen's half width of the line.
    painter.setPen(QPen(colourOf(curve.colour), chart::PenWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (const QPolygonF& run : ClipPolyline(positionsOf(curve), PlotArea))
        painter.drawPolyline(run);
}

void paintPlot(QPainter& painter, const TracedChart& chart)
{
    paintGrid(painter);
    for (const CurveBand& band : chart.bands)
        paintBand(painter, band);
    for (const MassCurve& curve : chart.curves)
        paintCurve(painter, curve);
}

// The frame's outline, painted after the curves so that it covers the
// corners of their pens where they are cut at the edge.
void paintOutline(QPainter& painter)
{
    for (const PixelBlock& block : PlotOutlineBlocks())
        painter.fillRect(QRectF(block.pixels), QColor::fromRgb(block.colour));
}

} // namespace

int ChartAreaSide(ChartArea area)
{
    return area == ChartArea::Panel ? chart::PanelSize : chart::PlotSize;
}

void PaintVectorChart(QPainter& painter, const TracedChart& chart, ChartArea area, Language language,
                      const std::function<void(QPainter&)>& overPlot)
{
    painter.save();
    const bool panel = area == ChartArea::Panel;
    if (panel) {
        painter.fillRect(QRectF(0, 0, chart::PanelSize, chart::PanelSize), FieldGrey);
        PaintFrameText(painter, language);
        painter.translate(chart::PlotLeft, chart::PlotTop);
    }
    paintPlot(painter, chart);
    if (overPlot)
        overPlot(painter);
    if (panel) {
        painter.translate(-chart::PlotLeft, -chart::PlotTop);
        paintOutline(painter);
    }
    painter.restore();
}
