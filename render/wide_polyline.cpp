#include "render/wide_polyline.h"

#include "render/raster_fill.h"

#include <QPaintEngine>

#include <algorithm>
#include <cmath>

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
    const QPaintEngine* engine = painter.paintEngine();
    if (engine && engine->type() == QPaintEngine::Raster) {
        FillPolygons(painter, {WidePolylineOutline(line, width)}, colour, Qt::WindingFill);
    } else {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(line);
    }
    painter.restore();
}
