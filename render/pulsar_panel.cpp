#include "render/pulsar_panel.h"

#include "assets/fonts.h"
#include "render/draw_curve.h"
#include "render/pulsar_metrics.h"
#include "render/pulsar_range.h"
#include "render/pulsar_texts.h"
#include "render/raster_fill.h"
#include "render/wide_polyline.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

using namespace pulsar_metrics;

// The grid darkens what lies beneath, so that it shows in the excluded
// region too: over white, grey 205 and 236.
const QColor MajorGrid(0, 0, 0, 50), FineGrid(0, 0, 0, 19);
// The excluded region: the mass function's grey, lightly, so that loci
// running through it stay legible; laid on the white ground as the colour
// that makes, beneath the grid, and opaque (a third of the plot blended
// pixel by pixel was a sixth of a window's redraw).
constexpr int ExcludedAlpha = 70;

QPolygonF devicePolygon(const PulsarChartLayout& layout, const std::vector<MassPoint>& masses)
{
    QPolygonF polygon;
    polygon.reserve(qsizetype(masses.size()));
    const MassesToDevice toDevice(layout);
    for (const MassPoint& m : masses)
        polygon << toDevice(m);
    return polygon;
}

void paintGrid(PixelLayers& painter, const PulsarChartLayout& layout, long double stepX, long double stepY)
{
    const MassRange& r = layout.range;
    const MassesToDevice toDevice(layout);
    // A fine line every fifth of a major step, as on the classic chart.
    for (const bool fine : {true, false}) {
        const long double fx = fine ? stepX / 5 : stepX, fy = fine ? stepY / 5 : stepY;
        QList<QLineF> lines;
        for (const long double m : TicksIn(r.pulsarMin, r.pulsarMax, fx).values) {
            const qreal x = toDevice({m, r.companionMin}).x();
            lines.append(QLineF(x, layout.plot.top(), x, layout.plot.bottom()));
        }
        for (const long double m : TicksIn(r.companionMin, r.companionMax, fy).values) {
            const qreal y = toDevice({r.pulsarMin, m}).y();
            lines.append(QLineF(layout.plot.left(), y, layout.plot.right(), y));
        }
        painter.DrawLevelLines(lines, fine ? FineGrid : MajorGrid, GridPen * layout.unit);
    }
}

QColor colourIn(const PanelStyle& style, const Constraint& c)
{
    if (style.colours)
        if (const auto found = style.colours->find(c.id); found != style.colours->end())
            return found->second;
    return ColourOf(c);
}

void paintExcluded(PixelLayers& painter, const PulsarChartLayout& layout, const PulsarLocus& locus)
{
    if (locus.fill.empty())
        return;
    const QColor grey = ColourOf(*locus.effect.constraint);
    const auto overWhite = [](int c) { return 255 - (255 - c) * ExcludedAlpha / 255; };
    const QColor tint(overWhite(grey.red()), overWhite(grey.green()), overWhite(grey.blue()));
    painter.FillPolygons({devicePolygon(layout, locus.fill.front())}, tint, Qt::OddEvenFill);
}

bool shows(const PulsarChartView& view, const PulsarLocus& locus, ConstraintKind kind)
{
    return locus.effect.constraint->kind == kind && !IsHiddenBy(view.hiddenKeys, *locus.effect.constraint);
}

// The tints in one pass, each band so light that all of them over one
// another darken a pixel no more than MostBandTint does.
void paintBands(PixelLayers& painter, const PulsarChartLayout& layout, const std::vector<const PulsarLocus*>& bands,
                const PanelStyle& style)
{
    if (bands.empty())
        return;
    const double most = MostBandTint / 255.0;
    const int alpha = std::max(1, int(std::round(255 * (1 - std::pow(1 - most, 1.0 / double(bands.size()))))));
    std::vector<PolygonFill> fills;
    for (const PulsarLocus* locus : bands) {
        PolygonFill& fill = fills.emplace_back();
        fill.colour = colourIn(style, *locus->effect.constraint);
        fill.colour.setAlpha(alpha);
        for (const std::vector<MassPoint>& outline : locus->fill)
            fill.outlines.push_back(devicePolygon(layout, outline));
    }
    painter.FillPolygonSets(fills);
}

// A tenth of a unit: no eye tells a thin edge that far off its trace, and a
// band's edges across a zoomed view, nearly straight, keep a few points of
// their hundreds, each of which costs its share of the fill.
constexpr double EdgeTolerance = 0.1;

void paintBandEdges(PolylinesInTurn& lines, const PulsarChartLayout& layout, const PulsarLocus& locus,
                    const QColor& colour)
{
    for (const std::vector<LocusBranch>* edge : {&locus.band.lower, &locus.band.upper})
        for (const LocusBranch& branch : *edge)
            lines.Add([&layout, &branch] {
                return SimplifiedPolyline(devicePolygon(layout, branch.points), EdgeTolerance * layout.unit);
            }, colour, BandEdgePen * layout.unit);
}

void paintLocus(PolylinesInTurn& lines, const PulsarChartLayout& layout, const PulsarLocus& locus, double pen,
                const QColor& colour)
{
    const bool edge = locus.effect.constraint->kind == ConstraintKind::ExcludedRegion;
    const qreal u = layout.unit;
    // Mapped when the lines are drawn, side by side.
    for (const LocusBranch& branch : locus.branches) {
        const auto points = [&layout, &branch] { return devicePolygon(layout, branch.points); };
        if (locus.verdict == Verdict::NotATestYet)
            lines.AddDashed(points, colour, pen * u, NotATestDash * u, NotATestGap * u);
        else
            lines.Add(points, colour, (edge ? pen / 2 : pen) * u);
    }
}

void paintCrossing(QPainter& painter, const PulsarChartLayout& layout, const SolvedMasses& masses, bool errorBars)
{
    const qreal u = layout.unit;
    const QPointF at = layout.toDevice({masses.pulsarMass.value, masses.companionMass.value});
    if (!layout.plot.contains(at))
        return;
    // The ring and the bars end at the frame, near it as in a view of three
    // sigma, rather than run over the tick labels.
    painter.save();
    painter.setClipRect(layout.plot);
    painter.setPen(QPen(Qt::black, CrossingPen * u));
    painter.setBrush(Qt::NoBrush);
    if (errorBars) {
        // The masses' 1-sigma, where the inset makes them long enough to see.
        const QPointF dx = layout.toDevice({masses.pulsarMass.value + masses.pulsarMass.sigma,
                                            masses.companionMass.value}) - at;
        const QPointF dy = layout.toDevice({masses.pulsarMass.value,
                                            masses.companionMass.value + masses.companionMass.sigma}) - at;
        // Bars longer than the panel end at its frame.
        const QRectF& p = layout.plot;
        const auto inside = [&p](QPointF q) {
            return QPointF(std::clamp(q.x(), p.left(), p.right()), std::clamp(q.y(), p.top(), p.bottom()));
        };
        if (dx.x() > CrossingRadius * u)
            painter.drawLine(inside(at - dx), inside(at + dx));
        if (-dy.y() > CrossingRadius * u)
            painter.drawLine(inside(at - dy), inside(at + dy));
    }
    painter.drawEllipse(at, CrossingRadius * u, CrossingRadius * u);
    painter.restore();
}

void paintTicks(QPainter& painter, const PulsarChartLayout& layout, const Ticks& x, const Ticks& y, const PulsarChartView& view,
                double pixels, double labelRoom)
{
    const qreal u = layout.unit;
    // Labels that a deep zoom makes long are set smaller, so that they keep
    // clear of the axis's title.
    const auto widestAt = [&](const QFont& font) {
        qreal widest = 0;
        for (const long double m : y.values)
            widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(NumberText(m, y.decimals, view.language)));
        return widest;
    };
    QFont font = ChartSans(pixels * u);
    const qreal widest = widestAt(font);
    if (widest > labelRoom * u) {
        // In whole pixels, rounded down: a size rounded up, in a small
        // chart, overran the room into the title.
        font.setPixelSize(std::max(1, int(font.pixelSize() * labelRoom * u / widest)));
        while (font.pixelSize() > 1 && widestAt(font) > labelRoom * u)
            font.setPixelSize(font.pixelSize() - 1);
    }
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, InsetFramePen * u));
    const QRectF& plot = layout.plot;
    for (const long double m : x.values) {
        const qreal px = layout.toDevice({m, layout.range.companionMin}).x();
        painter.drawLine(QPointF(px, plot.bottom()), QPointF(px, plot.bottom() - TickLength * u));
        const QString text = NumberText(m, x.decimals, view.language);
        painter.drawText(QPointF(px - metrics.horizontalAdvance(text) / 2, plot.bottom() + 3 * u + metrics.ascent()),
                         text);
    }
    for (const long double m : y.values) {
        const qreal py = layout.toDevice({layout.range.pulsarMin, m}).y();
        painter.drawLine(QPointF(plot.left(), py), QPointF(plot.left() + TickLength * u, py));
        const QString text = NumberText(m, y.decimals, view.language);
        painter.drawText(QPointF(plot.left() - 4 * u - metrics.horizontalAdvance(text),
                                 py + metrics.capHeight() / 2),
                         text);
    }
}

} // namespace

QColor ColourOf(const Constraint& constraint)
{
    return QColor::fromRgb(static_cast<QRgb>(constraint.colour));
}

bool BandTinted(const PulsarLocus& locus, const MassRange& r)
{
    if (locus.bandCoversRange || locus.fill.empty() || locus.verdict == Verdict::NotATestYet)
        return false;
    long double area = 0;
    for (const std::vector<MassPoint>& outline : locus.fill) {
        long double twice = 0;
        for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
            twice += outline[j].m1 * outline[i].m2 - outline[i].m1 * outline[j].m2;
        area += std::fabs(twice) / 2;
    }
    return area < (r.pulsarMax - r.pulsarMin) * (r.companionMax - r.companionMin) / 2;
}

void PaintPulsarPanel(QPainter& painter, const PulsarChartLayout& layout, const std::vector<PulsarLocus>& loci,
                      const PulsarChart& chart, const PulsarChartView& view, const PanelStyle& style)
{
    PixelLayers layers(painter);
    PaintPulsarPanel(layers, painter, layout, loci, chart, view, style);
}

void PaintPulsarPanel(PixelLayers& layers, QPainter& painter, const PulsarChartLayout& layout,
                      const std::vector<PulsarLocus>& loci, const PulsarChart& chart, const PulsarChartView& view,
                      const PanelStyle& style)
{
    const MassRange& r = layout.range;
    const long double stepX = TickStep((r.pulsarMax - r.pulsarMin) * 6 / style.ticks);
    const long double stepY = TickStep((r.companionMax - r.companionMin) * 6 / style.ticks);
    painter.save();
    // The fills, the grid and the lines below the crossing's mark, laid
    // together.
    if (!style.onWhite)
        layers.FillRect(layout.plot, Qt::white);
    for (const PulsarLocus& locus : loci)
        if (!IsHiddenBy(view.hiddenKeys, *locus.effect.constraint)
            && locus.effect.constraint->kind == ConstraintKind::ExcludedRegion)
            paintExcluded(layers, layout, locus);
    paintGrid(layers, layout, stepX, stepY);
    // The excluded region's edge first, the bands and loci above it: where a
    // locus runs along the edge (s near 1), the locus shows.
    PolylinesInTurn edges(painter);
    for (const PulsarLocus& locus : loci)
        if (shows(view, locus, ConstraintKind::ExcludedRegion))
            paintLocus(edges, layout, locus, style.locusPen, colourIn(style, *locus.effect.constraint));
    edges.Draw(layers);
    const bool bands = view.bands || style.alwaysBands;
    if (bands) {
        std::vector<const PulsarLocus*> tinted;
        for (const PulsarLocus& locus : loci)
            if (shows(view, locus, ConstraintKind::Locus) && BandTinted(locus, r))
                tinted.push_back(&locus);
        paintBands(layers, layout, tinted, style);
    }
    // The bands' edges, then the loci over them, as lines in turn.
    PolylinesInTurn lines(painter);
    if (bands)
        for (const PulsarLocus& locus : loci)
            if (shows(view, locus, ConstraintKind::Locus))
                paintBandEdges(lines, layout, locus, colourIn(style, *locus.effect.constraint));
    for (const PulsarLocus& locus : loci)
        if (shows(view, locus, ConstraintKind::Locus))
            paintLocus(lines, layout, locus, style.locusPen, colourIn(style, *locus.effect.constraint));
    lines.Draw(layers);
    layers.Lay();
    if (view.markCrossing && chart.solution.masses)
        paintCrossing(painter, layout, *chart.solution.masses, style.errorBars);
    painter.setPen(QPen(Qt::black, style.framePen * layout.unit));
    painter.setBrush(Qt::NoBrush);
    if (style.frame)
        style.frame->Draw(painter, layout.plot);
    else
        painter.drawRect(layout.plot);
    paintTicks(painter, layout, TicksIn(r.pulsarMin, r.pulsarMax, stepX), TicksIn(r.companionMin, r.companionMax, stepY),
               view, style.tickPixels, style.labelRoom);
    painter.restore();
}
