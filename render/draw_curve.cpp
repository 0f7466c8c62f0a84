#include "render/draw_curve.h"

#include "render/segment_clip.h"

#include <QPainter>
#include <QPen>

#include <vector>

namespace {

// Qt's raster engine rasterises in fixed point: depending on the road a
// stroke takes through it, segments whose ends lie tens of thousands of
// pixels away come out misplaced or not at all (a polyline from row -185000
// does), and the traced curves reach rows of -185000 and far beyond. So every
// segment is cut to the raster, with a margin wider than the pen and its
// square cap, before Qt sees it; the cut ends then lie where no pixel is drawn.
constexpr long double ClipMargin = 8;
constexpr ClipRect PlotClip{-ClipMargin, -ClipMargin, chart::PlotSize - 1 + ClipMargin,
                            chart::PlotSize - 1 + ClipMargin};

// Qt centres a stroke on its line and counts integer coordinates as pixel
// corners; shifting the line by half the pen's width puts the pen where the
// chart's footprint has it, to the right of and below its point.
constexpr qreal PenOffset = chart::PenWidth / 2.0;

} // namespace

void DrawCurve(QImage& plotBitmap, const DiagramCurve& curve)
{
    std::vector<QLineF> visible;
    visible.reserve(curve.points.size());
    for (std::size_t i = 1; i < curve.points.size(); ++i) {
        const PixelPoint& from = curve.points[i - 1];
        const PixelPoint& to = curve.points[i];
        // A line to the pen's own position draws nothing.
        if (from == to)
            continue;
        if (const auto line = ClipSegment(from, to, PlotClip))
            visible.push_back(line->translated(PenOffset, PenOffset));
    }
    if (visible.empty())
        return;

    QPainter painter(&plotBitmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Square caps close the joints between the separately drawn segments.
    painter.setPen(QPen(QColor::fromRgb(static_cast<QRgb>(curve.colour)), chart::PenWidth, Qt::SolidLine,
                        Qt::SquareCap, Qt::MiterJoin));
    painter.drawLines(visible.data(), static_cast<int>(visible.size()));
}

void DrawBand(QImage& plotBitmap, const MassCurve& lower, const MassCurve& upper)
{
    // The area runs out along the lower locus and back along the upper one;
    // its edges follow the middle of the curves' strokes.
    std::vector<PixelPoint> outline = DiagramCurveOf(lower).points;
    const std::vector<PixelPoint> back = DiagramCurveOf(upper).points;
    outline.insert(outline.end(), back.rbegin(), back.rend());
    const QPolygonF visible = ClipPolygon(outline, PlotClip).translated(PenOffset, PenOffset);
    if (visible.size() < 3)
        return;

    QPainter painter(&plotBitmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    QColor tint = QColor::fromRgb(static_cast<QRgb>(lower.colour));
    tint.setAlpha(BandAlpha);
    painter.setBrush(tint);
    painter.drawPolygon(visible, Qt::WindingFill);
}
