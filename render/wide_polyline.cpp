#include "render/wide_polyline.h"

#include "render/raster_fill.h"
#include "render/side_by_side.h"

#include <QPaintEngine>

#include <algorithm>
#include <cmath>

namespace {

bool drawsOutlines(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster;
}

} // namespace

QPolygonF WidePolylineOutline(const QPolygonF& line, qreal width)
{
    const qsizetype n = line.size();
    QPolygonF outline(2 * n);
    const qreal half = width / 2;
    // A closed line (last point = first) takes its ends' normals across the join.
    const bool closed = n > 2 && line.front() == line.back();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF before = i > 0 ? line[i - 1] : closed ? line[n - 2] : line[i];
        const QPointF after = i + 1 < n ? line[i + 1] : closed ? line[1] : line[i];
        const QPointF chord = after - before;
        const qreal length = std::hypot(chord.x(), chord.y());
        const QPointF normal = length > 0 ? QPointF(-chord.y(), chord.x()) * (half / length) : QPointF();
        outline[i] = line[i] + normal;
        outline[2 * n - 1 - i] = line[i] - normal;
    }
    return outline;
}

void DrawWidePolyline(QPainter& painter, const QPolygonF& line, const QColor& colour, qreal width)
{
    if (line.size() < 2)
        return;
    painter.save();
    if (drawsOutlines(painter)) {
        FillPolygons(painter, {WidePolylineOutline(line, width)}, colour, Qt::WindingFill);
    } else {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(line);
    }
    painter.restore();
}

PolylinesInTurn::PolylinesInTurn(QPainter& painter) : painter_(painter), raster_(drawsOutlines(painter)) {}

void PolylinesInTurn::Add(const QPolygonF& line, const QColor& colour, qreal width)
{
    Add([line] { return line; }, colour, width);
}

void PolylinesInTurn::Add(Points line, const QColor& colour, qreal width)
{
    if (raster_)
        lines_.push_back({std::move(line), colour, width, false, 0, 0});
    else
        DrawWidePolyline(painter_, line(), colour, width);
}

void PolylinesInTurn::AddDashed(const QPolygonF& line, const QColor& colour, qreal width, qreal dash, qreal gap)
{
    AddDashed([line] { return line; }, colour, width, dash, gap);
}

void PolylinesInTurn::AddDashed(Points line, const QColor& colour, qreal width, qreal dash, qreal gap)
{
    if (raster_)
        lines_.push_back({std::move(line), colour, width, true, dash, gap});
    else
        DrawDashedPolyline(painter_, line(), colour, width, dash, gap);
}

std::vector<PolygonFill> PolylinesInTurn::outlines()
{
    // A line or two is not worth waking another thread for.
    constexpr std::size_t LinesWorthSharing = 4;
    std::vector<PolygonFill> fills(lines_.size());
    SideBySide(lines_.size(), lines_.size() < LinesWorthSharing ? 1 : SideBySideThreads(), [this, &fills](std::size_t k) {
        const Line& line = lines_[k];
        PolygonFill& fill = fills[k];
        fill.colour = line.colour;
        const QPolygonF points = line.points();
        if (points.size() < 2)
            return;
        if (!line.dashed)
            fill.outlines.push_back(WidePolylineOutline(points, line.width));
        else if (line.width > 0)
            for (const QPolygonF& piece : DashesOf(points, line.dash, line.gap))
                fill.outlines.push_back(WidePolylineOutline(piece, line.width));
    });
    lines_.clear();
    return fills;
}

void PolylinesInTurn::Draw()
{
    FillPolygonsInTurn(painter_, outlines());
}

void PolylinesInTurn::Draw(PixelLayers& layers)
{
    layers.FillPolygonsInTurn(outlines());
}

std::vector<QPolygonF> DashesOf(const QPolygonF& line, qreal dash, qreal gap)
{
    std::vector<QPolygonF> dashes;
    if (line.size() < 2 || !(dash > 0) || !(gap >= 0))
        return dashes;
    const qreal period = dash + gap;
    qreal along = 0; // where the segment's start lies in the pattern, [0, period)
    QPolygonF current;
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        const QPointF a = line[i], b = line[i + 1];
        const qreal length = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (!(length > 0))
            continue;
        const auto at = [&](qreal s) { return a + (b - a) * (s / length); };
        qreal s = 0;
        while (s < length) {
            if (along < dash) {
                // In a dash: on to its end or the segment's.
                if (current.isEmpty())
                    current << at(s);
                const qreal step = std::min(dash - along, length - s);
                s += step;
                along += step;
                current << at(s);
                if (along >= dash && !current.isEmpty()) {
                    dashes.push_back(current);
                    current.clear();
                }
            } else {
                const qreal step = std::min(period - along, length - s);
                s += step;
                along += step;
            }
            if (along >= period)
                along = 0;
        }
    }
    if (current.size() > 1)
        dashes.push_back(current);
    return dashes;
}

void DrawDashedPolyline(QPainter& painter, const QPolygonF& line, const QColor& colour, qreal width, qreal dash,
                        qreal gap)
{
    if (line.size() < 2 || !(width > 0))
        return;
    if (drawsOutlines(painter)) {
        std::vector<QPolygonF> outlines;
        for (const QPolygonF& piece : DashesOf(line, dash, gap))
            outlines.push_back(WidePolylineOutline(piece, width));
        FillPolygons(painter, outlines, colour, Qt::WindingFill);
        return;
    }
    painter.save();
    QPen pen(colour, width, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
    pen.setDashPattern({dash / width, gap / width});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
    painter.restore();
}

QPolygonF SimplifiedPolyline(const QPolygonF& line, qreal tolerance)
{
    const qsizetype n = line.size();
    if (n < 3)
        return line;
    std::vector<bool> keep(std::size_t(n), false);
    keep.front() = keep.back() = true;
    std::vector<std::pair<qsizetype, qsizetype>> pending{{0, n - 1}};
    while (!pending.empty()) {
        const auto [first, last] = pending.back();
        pending.pop_back();
        const QPointF a = line[first], b = line[last];
        const QPointF chord = b - a;
        const qreal length = std::hypot(chord.x(), chord.y());
        qreal farthest = -1;
        qsizetype at = -1;
        for (qsizetype i = first + 1; i < last; ++i) {
            const QPointF d = line[i] - a;
            // The distance from the chord, or from its start where it has none.
            const qreal off = length > 0 ? std::abs(chord.x() * d.y() - chord.y() * d.x()) / length
                                         : std::hypot(d.x(), d.y());
            if (off > farthest) {
                farthest = off;
                at = i;
            }
        }
        if (at >= 0 && farthest > tolerance) {
            keep[std::size_t(at)] = true;
            pending.push_back({first, at});
            pending.push_back({at, last});
        }
    }
    QPolygonF kept;
    for (qsizetype i = 0; i < n; ++i)
        if (keep[std::size_t(i)])
            kept << line[i];
    return kept;
}
