#pragma once

#include "render/raster_fill.h"

#include <QColor>
#include <QPainter>
#include <QPolygonF>

#include <functional>
#include <vector>

// A polyline in a solid pen of the given width with flat ends, as
// QPainter::drawPolyline draws it, but quick on a raster: there QPainter
// strokes a wide pen by building an outline with a join at every vertex
// and filling that, which for a traced locus (a thousand segments a pixel
// or two long) costs several times the filling itself. Here the outline is
// built directly, each vertex moved half the width either side along the
// normal to its neighbours' chord, and filled as one polygon. Where the
// line turns by an angle a, it is drawn cos(a/2) as wide: nothing on the
// gently bending loci this is for. Other devices (SVG, PDF) get the
// polyline itself, so that a file holds a line, not its outline.
void DrawWidePolyline(QPainter& painter, const QPolygonF& line, const QColor& colour, qreal width);

// The outline DrawWidePolyline fills on a raster: the points offset to the
// left in order, then those offset to the right in reverse.
QPolygonF WidePolylineOutline(const QPolygonF& line, qreal width);

// The same line in dashes of the given length with gaps between (painter
// coordinates), the pattern running on across the vertices: on a raster
// each dash filled as DrawWidePolyline fills the line, on other devices a
// dashed pen, so that a file holds one line.
void DrawDashedPolyline(QPainter& painter, const QPolygonF& line, const QColor& colour, qreal width, qreal dash,
                        qreal gap);

// The dashes DrawDashedPolyline fills: the stretches of the line that lie
// within a dash, in order along it.
std::vector<QPolygonF> DashesOf(const QPolygonF& line, qreal dash, qreal gap);

// Lines drawn one after another as DrawWidePolyline and DrawDashedPolyline
// draw them, to the same pixels; on a raster their outlines are gathered
// and filled together by FillPolygonsInTurn when Draw is called, elsewhere
// each is drawn as it is added. A line may be given as the work that makes
// its points: on a raster that work and the outline's are done when Draw
// is called, the lines side by side on the thread pool (a chart's dozen
// loci took a fifth of its redraw to map and outline one after another),
// so it must be safe to do on another thread and stay valid until then.
class PolylinesInTurn {
public:
    using Points = std::function<QPolygonF()>;
    explicit PolylinesInTurn(QPainter& painter);
    void Add(const QPolygonF& line, const QColor& colour, qreal width);
    void Add(Points line, const QColor& colour, qreal width);
    void AddDashed(const QPolygonF& line, const QColor& colour, qreal width, qreal dash, qreal gap);
    void AddDashed(Points line, const QColor& colour, qreal width, qreal dash, qreal gap);
    void Draw();
    // The same into layers, which lay the outlines with whatever else they
    // gather, after it.
    void Draw(PixelLayers& layers);

private:
    struct Line {
        Points points;
        QColor colour;
        qreal width;
        bool dashed;
        qreal dash, gap;
    };
    // Each line's outlines, in order.
    std::vector<PolygonFill> outlines();

    QPainter& painter_;
    bool raster_;
    std::vector<Line> lines_;
};

// The polyline with the points left out that lie within tolerance of the
// line through their neighbours kept (Douglas and Peucker): a traced locus
// that runs straight across a zoomed view keeps its two ends, and a line
// drawn from it strays from the traced one by no more than tolerance.
QPolygonF SimplifiedPolyline(const QPolygonF& line, qreal tolerance);
