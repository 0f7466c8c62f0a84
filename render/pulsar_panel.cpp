#include "render/pulsar_panel.h"

#include "assets/fonts.h"
#include "render/boundary_polygon.h"
#include "render/draw_curve.h"
#include "render/pulsar_metrics.h"
#include "render/pulsar_range.h"
#include "render/pulsar_texts.h"
#include "render/raster_fill.h"
#include "render/wide_polyline.h"

#include <QFontMetricsF>

#include <algorithm>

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

QFont sans(qreal pixels)
{
    LoadBundledFonts();
    QFont font(SansFamily);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(std::max(1, qRound(pixels)));
    return font;
}

void paintGrid(QPainter& painter, const PulsarChartLayout& layout, long double stepX, long double stepY)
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
        DrawLevelLines(painter, lines, fine ? FineGrid : MajorGrid, GridPen * layout.unit);
    }
}

QColor colourIn(const PanelStyle& style, const Constraint& c)
{
    if (style.colours)
        if (const auto found = style.colours->find(c.id); found != style.colours->end())
            return found->second;
    return ColourOf(c);
}

bool inBand(const MeasuredConstraint& effect, const Orbit& orbit, MassPoint p)
{
    const Measurement& m = effect.measurement;
    const long double value = effect.constraint->predict(orbit, p.m1, p.m2);
    return value >= m.value - m.sigma && value <= m.value + m.sigma;
}

std::vector<MassPoint> wholeRange(const MassRange& r)
{
    return {{r.pulsarMin, r.companionMin}, {r.pulsarMax, r.companionMin}, {r.pulsarMax, r.companionMax},
            {r.pulsarMin, r.companionMax}};
}

void paintExcluded(QPainter& painter, const PulsarChartLayout& layout, const PulsarLocus& locus,
                   const PulsarChart& chart)
{
    const QColor grey = ColourOf(*locus.effect.constraint);
    const auto overWhite = [](int c) { return 255 - (255 - c) * ExcludedAlpha / 255; };
    const QColor tint(overWhite(grey.red()), overWhite(grey.green()), overWhite(grey.blue()));
    std::vector<MassPoint> region = RegionBelow(locus.branches, layout.range);
    if (region.empty()) {
        // No edge within the range: all of it lies on one side.
        const std::optional<Orbit> orbit = OrbitOf(chart.system);
        const MassRange& r = layout.range;
        const MassPoint centre{(r.pulsarMin + r.pulsarMax) / 2, (r.companionMin + r.companionMax) / 2};
        if (!orbit || !(locus.effect.constraint->predict(*orbit, centre.m1, centre.m2) < locus.effect.measurement.value))
            return;
        region = wholeRange(r);
    }
    FillPolygons(painter, {devicePolygon(layout, region)}, tint, Qt::OddEvenFill);
}

MassPoint centroidOf(const std::vector<MassPoint>& outline)
{
    long double area = 0, x = 0, y = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const MassPoint& a = outline[i];
        const MassPoint& b = outline[(i + 1) % outline.size()];
        const long double cross = a.m1 * b.m2 - b.m1 * a.m2;
        area += cross;
        x += (a.m1 + b.m1) * cross;
        y += (a.m2 + b.m2) * cross;
    }
    return area == 0 ? outline.front() : MassPoint{x / (3 * area), y / (3 * area)};
}

// The band's outlines in the range. Where one of its edges lies outside
// the range, as in an inset that magnifies a band's width, the band fills
// the side of the edge within it whose masses predict a value within sigma
// of the measured one. A band that covers all the range tints all of it:
// a test whose locus passes outside the crossing view may still agree
// within its sigma, and the tint is what shows that.
std::vector<std::vector<MassPoint>> bandRegions(const PulsarLocus& locus, const MassRange& range,
                                                const std::optional<Orbit>& orbit)
{
    std::vector<std::vector<MassPoint>> outlines = BandOutlines(locus.band, range);
    const LocusBand& band = locus.band;
    const Measurement& m = locus.effect.measurement;
    if (!orbit || !m.IsMeasured() || locus.effect.constraint->kind != ConstraintKind::Locus)
        return outlines;
    if (band.lower.empty() && band.upper.empty()) {
        if (BandCoversRange(locus.effect, range, orbit))
            outlines.push_back(wholeRange(range));
        return outlines;
    }
    if (band.lower.empty() == band.upper.empty())
        return outlines;
    for (const LocusBranch& edge : band.lower.empty() ? band.upper : band.lower) {
        if (edge.closed || edge.points.size() < 2)
            continue;
        for (const bool counterClockwise : {true, false}) {
            std::vector<MassPoint> side = edge.points;
            for (const MassPoint& c : EdgeWalk(range, edge.points.back(), edge.points.front(), counterClockwise))
                side.push_back(c);
            if (inBand(locus.effect, *orbit, centroidOf(side))) {
                outlines.push_back(std::move(side));
                break;
            }
        }
    }
    return outlines;
}

void paintBand(QPainter& painter, const PulsarChartLayout& layout, const PulsarLocus& locus,
               const std::optional<Orbit>& orbit, const QColor& colour)
{
    QColor tint = colour;
    tint.setAlpha(BandAlpha);
    std::vector<QPolygonF> outlines;
    for (const std::vector<MassPoint>& outline : bandRegions(locus, layout.range, orbit))
        outlines.push_back(devicePolygon(layout, outline));
    FillPolygons(painter, outlines, tint, Qt::WindingFill);
}

void paintLocus(QPainter& painter, const PulsarChartLayout& layout, const PulsarLocus& locus, double pen,
                const QColor& colour)
{
    const bool edge = locus.effect.constraint->kind == ConstraintKind::ExcludedRegion;
    for (const LocusBranch& branch : locus.branches)
        DrawWidePolyline(painter, devicePolygon(layout, branch.points), colour, (edge ? pen / 2 : pen) * layout.unit);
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
    QFont font = sans(pixels * u);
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

bool BandCoversRange(const MeasuredConstraint& effect, const MassRange& r, const std::optional<Orbit>& orbit)
{
    if (!orbit || !effect.measurement.IsMeasured() || effect.constraint->kind != ConstraintKind::Locus)
        return false;
    const MassPoint centre{(r.pulsarMin + r.pulsarMax) / 2, (r.companionMin + r.companionMax) / 2};
    for (const MassPoint& p : wholeRange(r))
        if (!inBand(effect, *orbit, p))
            return false;
    return inBand(effect, *orbit, centre);
}

QColor ColourOf(const Constraint& constraint)
{
    return QColor::fromRgb(static_cast<QRgb>(constraint.colour));
}

std::string HidingKey(const Constraint& constraint)
{
    return constraint.kind == ConstraintKind::ExcludedRegion ? "mass-function" : constraint.key;
}

bool IsHidden(const PulsarChartView& view, const Constraint& c)
{
    return std::find(view.hiddenKeys.begin(), view.hiddenKeys.end(), HidingKey(c)) != view.hiddenKeys.end();
}

void PaintPulsarPanel(QPainter& painter, const PulsarChartLayout& layout, const std::vector<PulsarLocus>& loci,
                      const PulsarChart& chart, const PulsarChartView& view, const PanelStyle& style)
{
    const MassRange& r = layout.range;
    const long double stepX = TickStep((r.pulsarMax - r.pulsarMin) * 6 / style.ticks);
    const long double stepY = TickStep((r.companionMax - r.companionMin) * 6 / style.ticks);
    painter.save();
    painter.fillRect(layout.plot, Qt::white);
    for (const PulsarLocus& locus : loci)
        if (!IsHidden(view, *locus.effect.constraint)
            && locus.effect.constraint->kind == ConstraintKind::ExcludedRegion)
            paintExcluded(painter, layout, locus, chart);
    paintGrid(painter, layout, stepX, stepY);
    // The excluded region's edge first, the bands and loci above it: where a
    // locus runs along the edge (s near 1), the locus shows.
    for (const PulsarLocus& locus : loci)
        if (!IsHidden(view, *locus.effect.constraint) && locus.effect.constraint->kind == ConstraintKind::ExcludedRegion)
            paintLocus(painter, layout, locus, style.locusPen, colourIn(style, *locus.effect.constraint));
    const std::optional<Orbit> orbit = OrbitOf(chart.system);
    for (const PulsarLocus& locus : loci)
        if ((view.bands || style.alwaysBands) && !IsHidden(view, *locus.effect.constraint)
            && locus.effect.constraint->kind == ConstraintKind::Locus)
            paintBand(painter, layout, locus, orbit, colourIn(style, *locus.effect.constraint));
    for (const PulsarLocus& locus : loci)
        if (!IsHidden(view, *locus.effect.constraint) && locus.effect.constraint->kind == ConstraintKind::Locus)
            paintLocus(painter, layout, locus, style.locusPen, colourIn(style, *locus.effect.constraint));
    if (view.markCrossing && chart.solution.masses)
        paintCrossing(painter, layout, *chart.solution.masses, style.errorBars);
    painter.setPen(QPen(Qt::black, style.framePen * layout.unit));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(layout.plot);
    paintTicks(painter, layout, TicksIn(r.pulsarMin, r.pulsarMax, stepX), TicksIn(r.companionMin, r.companionMax, stepY),
               view, style.tickPixels, style.labelRoom);
    painter.restore();
}
