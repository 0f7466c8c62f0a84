#pragma once

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QRgb>

#include <optional>
#include <vector>

// Anti-aliased fills written straight into an image's pixels. On a raster
// QPainter blends a translucent fill of more than a few dozen spans on
// worker threads, and waiting for them costs more than the blending itself
// (tens of microseconds a batch); and it rasterises a tall polygon band by
// band, walking every edge again for each. The pulsar chart fills a dozen
// long thin shapes at every zoom step, so it fills them here instead.
//
// Each pixel's coverage is the exact area of it inside the polygons (the
// winding number's integral over the pixel, clamped to 1, or for the
// odd-even rule folded into [0, 1]), so the edges match QPainter's to
// within a level or two of 255.

// Fills the outlines (closed implicitly, in device pixels) with a
// premultiplied colour over the image: source over destination, each pixel
// weighted by its coverage. The image must be Format_ARGB32_Premultiplied
// or Format_RGB32; nothing outside it is touched.
void FillPolygons(QImage& image, const std::vector<QPolygonF>& outlines, QRgb premultiplied, Qt::FillRule rule);

// Several fills at once, each its outlines in its colour, laid over the
// image in their order: what FillPolygons for each in turn would leave (to
// within a level of 255 where they overlap), in one pass over the rows
// they cover, each pixel blended once.
struct RasterFill {
    std::vector<QPolygonF> outlines; // device pixels
    QRgb premultiplied = 0;
    Qt::FillRule rule = Qt::WindingFill;
};
void FillPolygonSets(QImage& image, const std::vector<RasterFill>& fills);

// The same through a painter when it paints onto such an image with
// anti-aliasing, source-over, no clip and a transform that only scales and
// moves; through the painter itself otherwise (SVG, PDF, other devices),
// with its pen off. Outlines are in the painter's coordinates.
void FillPolygons(QPainter& painter, const std::vector<QPolygonF>& outlines, const QColor& colour,
                  Qt::FillRule rule = Qt::WindingFill);

// FillPolygonSets through a painter, as FillPolygons: in one pass onto such
// an image, one fill after another elsewhere.
struct PolygonFill {
    std::vector<QPolygonF> outlines; // painter coordinates
    QColor colour;
    Qt::FillRule rule = Qt::WindingFill;
};
void FillPolygonSets(QPainter& painter, const std::vector<PolygonFill>& fills);

// Fills laid one after another exactly as FillPolygons lays each (the same
// pixels to the last bit), but row by row: each row of the image is
// fetched once for all of them rather than once a fill. A chart's loci,
// each crossing most of the plot's rows, spent half their time waiting for
// rows that the fill before had pushed out of the cache.
void FillPolygonsInTurn(QImage& image, const std::vector<RasterFill>& fills);
// The same through a painter: onto such an image as above row by row, one
// FillPolygons after another elsewhere.
void FillPolygonsInTurn(QPainter& painter, const std::vector<PolygonFill>& fills);

// Fills rectangles (device pixels) the same way; pixels on their edges are
// covered in proportion to their area inside.
void FillRects(QImage& image, const std::vector<QRectF>& rects, QRgb premultiplied);

// Fills and rectangles laid over an image one layer after another, each
// layer as its call above lays it (Fills as FillPolygonSets, FillsInTurn
// as FillPolygonsInTurn, Rects as FillRects), to the same pixels: but all
// in one go, the image's rows shared out in bands among the thread pool's
// threads, each band taking every layer in turn. A chart's fills, its
// grid and its lines were laid one after another on one thread, their
// cells built by helpers woken three times a step.
class RasterLayers {
public:
    // Every pixel set to the colour, before any other layer.
    void Ground(QRgb colour);
    void Fills(std::vector<RasterFill> fills);
    void FillsInTurn(std::vector<RasterFill> fills);
    void Rects(std::vector<QRectF> rects, QRgb premultiplied);
    // Lays the layers gathered and forgets them.
    void Lay(QImage& image);

private:
    struct Layer {
        enum Kind { Sets, InTurn, Rects } kind;
        std::vector<RasterFill> fills;
        std::vector<QRectF> rects;
        QRgb premultiplied;
    };
    std::optional<QRgb> ground_;
    std::vector<Layer> layers_;
};

// The same through a painter: while it paints onto such an image as
// FillPolygons's, what is asked for is gathered (in device pixels) and
// laid as RasterLayers lays it when Lay is called, or at the latest when
// the gathering ends; otherwise each is painted through the painter as it
// comes, after what was gathered before. Paint nothing else through the
// painter before Lay.
class PixelLayers {
public:
    explicit PixelLayers(QPainter& painter) : painter_(painter) {}
    ~PixelLayers();
    PixelLayers(const PixelLayers&) = delete;
    PixelLayers& operator=(const PixelLayers&) = delete;

    // QPainter::fillRect; gathered when it covers the whole image in an
    // opaque colour, and painted through the painter otherwise.
    void FillRect(const QRectF& rect, const QColor& colour);
    void FillPolygons(const std::vector<QPolygonF>& outlines, const QColor& colour,
                      Qt::FillRule rule = Qt::WindingFill);
    void FillPolygonSets(const std::vector<PolygonFill>& fills);
    void FillPolygonsInTurn(const std::vector<PolygonFill>& fills);
    void DrawLevelLines(const QList<QLineF>& lines, const QColor& colour, qreal width);
    void Lay();

private:
    // The image the painter paints onto now, if its pixels may be written;
    // what was gathered for another is laid first.
    QImage* gathering();

    QPainter& painter_;
    QImage* image_ = nullptr;
    RasterLayers layers_;
};

// The image the painter paints onto, when it paints as the fills above need
// (an image of either format, anti-aliased, source-over, no clip, a
// transform that only scales and moves) so that its pixels may be written
// straight; null otherwise.
QImage* WritablePixels(QPainter& painter);

// Horizontal and vertical lines with flat ends, in a pen of the given width
// (painter coordinates): filled as rectangles onto such an image as above,
// drawn by the painter elsewhere.
void DrawLevelLines(QPainter& painter, const QList<QLineF>& lines, const QColor& colour, qreal width);
