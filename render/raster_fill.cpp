#include "render/raster_fill.h"

#include "render/byte_mul.h"
#include "render/side_by_side.h"

#include <QPainterPath>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// What the edges leave in one pixel of a row: cover is the signed height of
// the edges crossing it (which every pixel to its right inherits), area the
// signed part of the pixel itself right of them.
struct Cell {
    int row, x;
    float cover, area;
};

class CoverageCells {
public:
    // Only the rows [rowFrom, rowTo) are kept: the same cells there as the
    // whole image's would have, in the same order.
    CoverageCells(int width, int rowFrom, int rowTo) : width_(width), rowFrom_(rowFrom), rowTo_(rowTo)
    {
    }

    void addEdge(QPointF from, QPointF to);
    void reserve(std::size_t cells) { cells_.reserve(cells); }
    // The cells bucketed by row and sorted by x within each.
    void sort();
    template <class Run>
    void sweep(Qt::FillRule rule, Run run) const;
    template <class Run>
    void sweepRow(int row, Qt::FillRule rule, Run run) const;
    bool empty() const { return cells_.empty(); }
    int firstRow() const { return firstRow_; }
    int lastRow() const { return lastRow_; }

private:
    void addRowSegment(int row, qreal x0, qreal x1, qreal dy);
    // Inline: a locus's outline leaves tens of thousands of pieces a step.
    void addPiece(int row, int x, qreal x0, qreal x1, qreal dy)
    {
        const qreal rightOfPiece = 1 - ((x0 + x1) / 2 - x);
        firstRow_ = std::min(firstRow_, row);
        lastRow_ = std::max(lastRow_, row);
        cells_.push_back({row, x, float(dy), float(dy * std::clamp<qreal>(rightOfPiece, 0, 1))});
    }

    int width_;
    int rowFrom_, rowTo_;
    int firstRow_ = INT_MAX, lastRow_ = -1; // the rows any cell lies in
    std::vector<Cell> cells_;
    std::vector<int> rowStart_;
};

void CoverageCells::addEdge(QPointF from, QPointF to)
{
    // Most edges of a band of rows' fill lie above or below it.
    if ((from.y() < rowFrom_ && to.y() < rowFrom_) || (from.y() >= rowTo_ && to.y() >= rowTo_))
        return;
    if (!(std::isfinite(from.x()) && std::isfinite(from.y()) && std::isfinite(to.x()) && std::isfinite(to.y())))
        return;
    if (from.y() == to.y())
        return;
    // Downward edges count +1, upward -1.
    const qreal sign = to.y() > from.y() ? 1 : -1;
    const QPointF top = sign > 0 ? from : to, bottom = sign > 0 ? to : from;
    const qreal dxdy = (bottom.x() - top.x()) / (bottom.y() - top.y());
    const qreal y0 = std::max<qreal>(top.y(), rowFrom_), y1 = std::min<qreal>(bottom.y(), rowTo_);
    if (!(y0 < y1))
        return;
    // y0 is not negative: truncation is its floor, and cheaper.
    for (int row = int(y0); row < rowTo_ && row < y1; ++row) {
        const qreal a = std::max<qreal>(y0, row), b = std::min<qreal>(y1, row + 1);
        if (!(a < b))
            continue;
        addRowSegment(row, top.x() + (a - top.y()) * dxdy, top.x() + (b - top.y()) * dxdy, (b - a) * sign);
    }
}

void CoverageCells::addRowSegment(int row, qreal x0, qreal x1, qreal dy)
{
    // Left of the image only the height counts, as if the segment ran down
    // its left edge; right of it nothing that shows.
    const auto heightWhere = [&](qreal from, qreal to) {
        const qreal lo = std::max(std::min(x0, x1), from), hi = std::min(std::max(x0, x1), to);
        if (x0 == x1)
            return (x0 >= from && x0 < to) ? dy : qreal(0);
        return hi > lo ? dy * (hi - lo) / std::abs(x1 - x0) : qreal(0);
    };
    if (std::min(x0, x1) < 0)
        if (const qreal left = heightWhere(-INFINITY, 0); left != 0)
            addPiece(row, 0, 0, 0, left);
    const qreal lo = std::clamp<qreal>(std::min(x0, x1), 0, width_), hi = std::clamp<qreal>(std::max(x0, x1), 0, width_);
    if (x0 == x1) {
        if (x0 >= 0 && x0 < width_)
            addPiece(row, int(x0), x0, x0, dy);
        return;
    }
    if (!(lo < hi))
        return;
    // Cell by cell, the height shared out in proportion to the width crossed.
    const qreal perX = dy / std::abs(x1 - x0);
    const int from = int(lo); // lo is not negative: its floor
    if (hi <= from + 1 && from < width_) {
        // Within one pixel, as most of a steep edge's pieces are: the loop's
        // one turn without its tests.
        addPiece(row, from, lo, hi, perX * (hi - lo));
        return;
    }
    for (int x = from; x < hi && x < width_; ++x) {
        const qreal a = std::max<qreal>(lo, x), b = std::min<qreal>(hi, x + 1);
        if (b > a)
            addPiece(row, x, a, b, perX * (b - a));
    }
}

void CoverageCells::sort()
{
    // By row first, counting (rows are few, cells many), then by x within
    // a row, where there are only a few unless an edge runs nearly level.
    if (cells_.empty())
        return;
    const std::size_t rows = std::size_t(lastRow_ - firstRow_ + 1);
    rowStart_.assign(rows + 1, 0);
    for (const Cell& c : cells_)
        ++rowStart_[std::size_t(c.row - firstRow_) + 1];
    for (std::size_t r = 0; r < rows; ++r)
        rowStart_[r + 1] += rowStart_[r];
    std::vector<Cell> sorted(cells_.size());
    std::vector<int> next(rowStart_.begin(), rowStart_.end() - 1);
    for (const Cell& c : cells_)
        sorted[std::size_t(next[std::size_t(c.row - firstRow_)]++)] = c;
    cells_ = std::move(sorted);
    for (std::size_t r = 0; r < rows; ++r)
        std::sort(cells_.begin() + rowStart_[r], cells_.begin() + rowStart_[r + 1],
                  [](const Cell& a, const Cell& b) { return a.x < b.x; });
}

float coverageOf(float winding, Qt::FillRule rule)
{
    float w = std::abs(winding);
    if (rule == Qt::OddEvenFill && w > 1) {
        w -= 2 * std::floor(w / 2);
        return w > 1 ? 2 - w : w;
    }
    return std::min(w, 1.0f);
}

// Calls run(row, x0, x1, coverage) for each run of pixels of equal
// non-zero coverage, in order along each row.
template <class Run>
void CoverageCells::sweep(Qt::FillRule rule, Run run) const
{
    if (cells_.empty())
        return;
    for (int row = firstRow_; row <= lastRow_; ++row)
        sweepRow(row, rule, run);
}

template <class Run>
void CoverageCells::sweepRow(int row, Qt::FillRule rule, Run run) const
{
    if (cells_.empty() || row < firstRow_ || row > lastRow_)
        return;
    const int end = rowStart_[std::size_t(row - firstRow_) + 1];
    float winding = 0;
    int x = 0;
    for (int i = rowStart_[std::size_t(row - firstRow_)]; i < end;) {
        const int cellX = cells_[std::size_t(i)].x;
        if (cellX > x && winding != 0)
            run(row, x, cellX, coverageOf(winding, rule));
        float cover = 0, area = 0;
        for (; i < end && cells_[std::size_t(i)].x == cellX; ++i) {
            cover += cells_[std::size_t(i)].cover;
            area += cells_[std::size_t(i)].area;
        }
        const float pixel = coverageOf(winding + area, rule);
        if (pixel > 0)
            run(row, cellX, cellX + 1, pixel);
        winding += cover;
        x = cellX + 1;
    }
    // Rounding leaves a closed outline's winding a hair from zero.
    if (std::abs(winding) > 1e-3f && x < width_)
        run(row, x, width_, coverageOf(winding, rule));
}

// (x * a + 127) / 255 for a byte, exactly, in sixteen bits (255 * 255 +
// 128 + 254 still fits), which the compiler vectorises with plain SSE2.
inline uchar mulDiv255(std::uint16_t x, std::uint16_t a)
{
    const std::uint16_t t = std::uint16_t(x * a + 128);
    return uchar((t + (t >> 8)) >> 8);
}

// Source over destination for count pixels, the colour weighted by the coverage (0 to 255).
inline void blendRun(QRgb* pixels, int count, QRgb colour, uint coverage)
{
    const QRgb source = coverage >= 255 ? colour : ByteMul(colour, coverage);
    const uint keep = 255 - qAlpha(source);
    if (count == 1) {
        *pixels = source + ByteMul(*pixels, keep);
        return;
    }
    if (keep == 0) {
        std::fill(pixels, pixels + count, source);
        return;
    }
    // Byte by byte, sixteen at a time: the bytes of four pixels in a row
    // repeat the source's four.
    uchar sourceBytes[16];
    for (int i = 0; i < 16; i += 4)
        std::memcpy(sourceBytes + i, &source, 4);
    // Beneath a tint lies mostly the plot's ground, the same four pixels
    // again and again between the grid's lines: where they repeat the last
    // four blended, so does the result, copied rather than worked out.
    auto* bytes = reinterpret_cast<uchar*>(pixels);
    const int total = 4 * count;
    int i = 0;
    uchar before[16], after[16];
    bool repeated = false;
    for (; i + 16 <= total; i += 16) {
        if (repeated && std::memcmp(bytes + i, before, 16) == 0) {
            std::memcpy(bytes + i, after, 16);
            continue;
        }
        std::memcpy(before, bytes + i, 16);
        for (int k = 0; k < 16; ++k)
            bytes[i + k] = uchar(sourceBytes[k] + mulDiv255(bytes[i + k], std::uint16_t(keep)));
        std::memcpy(after, bytes + i, 16);
        repeated = true;
    }
    for (; i < total; ++i)
        bytes[i] = uchar(sourceBytes[i % 4] + mulDiv255(bytes[i], std::uint16_t(keep)));
}

// A run of pixels with its coverage as a fill lays it.
inline void blendCovered(QRgb* pixels, int count, QRgb colour, float coverage)
{
    const uint level = uint(coverage * 255 + 0.5f);
    if (level > 0)
        blendRun(pixels, count, colour, level);
}

// The cells of a fill's outlines, sorted for the sweep; share is the part
// of the image's rows the cells keep.
void addOutlines(CoverageCells& cells, const std::vector<QPolygonF>& outlines, double share)
{
    // A few cells an edge, as a line's outline of short edges leaves:
    // room made once rather than the cells moved as they grow.
    std::size_t edges = 0;
    for (const QPolygonF& outline : outlines)
        edges += std::size_t(outline.size());
    cells.reserve(std::size_t(4 * double(edges) * share) + 16);
    // Each point to the next and the last back to the first, without a
    // division an edge: a band of rows passes over most of them.
    for (const QPolygonF& outline : outlines) {
        const QPointF* const points = outline.constData();
        const qsizetype n = outline.size();
        for (qsizetype i = 0; i + 1 < n; ++i)
            cells.addEdge(points[i], points[i + 1]);
        if (n > 0)
            cells.addEdge(points[n - 1], points[0]);
    }
    cells.sort();
}

// The cells of each fill that shows in the rows [rowFrom, rowTo), and the
// rows they span together.
struct FillCells {
    std::vector<CoverageCells> cells;
    std::vector<const RasterFill*> painted;
    int first = INT_MAX, last = -1;
};

// An image's pixels, taken once on the painting thread: QImage::bits()
// counts its calls, which threads may not do at once.
struct Pixels {
    uchar* bits;
    qsizetype stride;
    int width, height;
    QRgb* row(int y) const { return reinterpret_cast<QRgb*>(bits + y * stride); }
};

FillCells cellsOf(const Pixels& image, const std::vector<RasterFill>& fills, int rowFrom, int rowTo)
{
    FillCells result;
    for (const RasterFill& fill : fills) {
        if (qAlpha(fill.premultiplied) == 0)
            continue;
        CoverageCells& c = result.cells.emplace_back(image.width, rowFrom, rowTo);
        addOutlines(c, fill.outlines, double(rowTo - rowFrom) / std::max(1, image.height));
        result.painted.push_back(&fill);
        if (!c.empty()) {
            result.first = std::min(result.first, c.firstRow());
            result.last = std::max(result.last, c.lastRow());
        }
    }
    return result;
}

// FillPolygonSets in the rows [rowFrom, rowTo).
void laySets(const Pixels& image, const std::vector<RasterFill>& fills, int rowFrom, int rowTo)
{
    const auto [cells, painted, first, last] = cellsOf(image, fills, rowFrom, rowTo);
    // Row by row, each fill's runs of equal coverage; then, between every
    // place where one of them begins or ends, the fills' colours laid one
    // over the other in their order into one source, and that blended once:
    // the same as filling them one after another, but each pixel is
    // touched once however many fills cover it. Over an opaque pixel the
    // blend leaves alpha at 255, as Format_RGB32 needs.
    struct Span {
        int from, to;
        QRgb source; // the colour at the span's coverage
    };
    if (cells.size() == 1) {
        // Nothing to lay over anything: each run blended as it comes.
        const QRgb colour = painted[0]->premultiplied;
        cells[0].sweep(painted[0]->rule, [&](int row, int x0, int x1, float coverage) {
            blendCovered(image.row(row) + x0, x1 - x0, colour, coverage);
        });
        return;
    }
    std::vector<std::vector<Span>> spans(cells.size());
    std::vector<int> bounds;
    std::vector<std::size_t> next(cells.size());
    for (int row = first; row <= last; ++row) {
        bounds.clear();
        for (std::size_t k = 0; k < cells.size(); ++k) {
            spans[k].clear();
            const QRgb colour = painted[k]->premultiplied;
            cells[k].sweepRow(row, painted[k]->rule, [&](int, int x0, int x1, float coverage) {
                const uint level = uint(coverage * 255 + 0.5f);
                if (level == 0)
                    return;
                spans[k].push_back({x0, x1, level >= 255 ? colour : ByteMul(colour, level)});
                bounds.push_back(x0);
                bounds.push_back(x1);
            });
        }
        if (bounds.empty())
            continue;
        auto* line = image.row(row);
        std::sort(bounds.begin(), bounds.end());
        bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
        std::fill(next.begin(), next.end(), 0);
        for (std::size_t b = 0; b + 1 < bounds.size(); ++b) {
            const int from = bounds[b], to = bounds[b + 1];
            QRgb source = 0;
            for (std::size_t k = 0; k < cells.size(); ++k) {
                const std::vector<Span>& own = spans[k];
                while (next[k] < own.size() && own[next[k]].to <= from)
                    ++next[k];
                if (next[k] < own.size() && own[next[k]].from <= from) {
                    const QRgb over = own[next[k]].source;
                    source = over + ByteMul(source, 255 - qAlpha(over));
                }
            }
            if (qAlpha(source) > 0)
                blendRun(line + from, to - from, source, 255);
        }
    }
}

// FillPolygonsInTurn in the rows [rowFrom, rowTo).
void layInTurn(const Pixels& image, const std::vector<RasterFill>& fills, int rowFrom, int rowTo)
{
    const auto [cells, painted, first, last] = cellsOf(image, fills, rowFrom, rowTo);
    for (int row = first; row <= last; ++row)
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const QRgb colour = painted[k]->premultiplied;
            cells[k].sweepRow(row, painted[k]->rule, [&](int, int x0, int x1, float coverage) {
                blendCovered(image.row(row) + x0, x1 - x0, colour, coverage);
            });
        }
}

// FillRects in the rows [rowFrom, rowTo).
void layRects(const Pixels& image, const std::vector<QRectF>& rects, QRgb premultiplied, int rowFrom, int rowTo)
{
    if (qAlpha(premultiplied) == 0)
        return;
    // A rectangle's pixels: those on its edges covered in proportion to
    // their area inside it, per row and per column.
    struct Cover {
        int first, last; // pixels [first, last)
        qreal firstShare, lastShare;
    };
    const auto across = [](qreal from, qreal to) {
        Cover c{int(std::floor(from)), int(std::ceil(to)), 0, 0};
        c.firstShare = c.last - c.first == 1 ? to - from : c.first + 1 - from;
        c.lastShare = to - (c.last - 1);
        return c;
    };
    const auto level = [](qreal share) { return uint(std::clamp<qreal>(share, 0, 1) * 255 + 0.5); };
    const auto paintRow = [&](int row, const Cover& columns, qreal height) {
        if (row < rowFrom || row >= rowTo)
            return;
        auto* line = image.row(row);
        if (const uint edge = level(columns.firstShare * height))
            blendRun(line + columns.first, 1, premultiplied, edge);
        if (columns.last - columns.first > 2)
            blendRun(line + columns.first + 1, columns.last - columns.first - 2, premultiplied, level(height));
        if (columns.last - columns.first > 1)
            if (const uint edge = level(columns.lastShare * height))
                blendRun(line + columns.last - 1, 1, premultiplied, edge);
    };
    // Upright rectangles row by row all together, so that a grid's lines
    // share each row's trip through the cache; the rest one by one.
    std::vector<std::pair<Cover, Cover>> upright;
    for (const QRectF& rect : rects) {
        const QRectF r = rect.normalized().intersected(QRectF(0, 0, image.width, image.height));
        if (r.isEmpty())
            continue;
        const Cover rows = across(r.top(), r.bottom()), columns = across(r.left(), r.right());
        if (rows.last - rows.first > 2 * (columns.last - columns.first)) {
            upright.push_back({rows, columns});
            continue;
        }
        for (int row = std::max(rows.first, rowFrom); row < std::min(rows.last, rowTo); ++row)
            paintRow(row, columns, row == rows.first ? rows.firstShare : row == rows.last - 1 ? rows.lastShare : 1);
    }
    int top = image.height, bottom = 0;
    for (const auto& [rows, columns] : upright) {
        top = std::min(top, rows.first + 1);
        bottom = std::max(bottom, rows.last - 1);
        // Their first and last rows as they come, partly covered.
        paintRow(rows.first, columns, rows.firstShare);
        if (rows.last - rows.first > 1)
            paintRow(rows.last - 1, columns, rows.lastShare);
    }
    // The rows between: the same few pixels in each, weighted the same, so
    // each pixel's share of the colour is worked out once.
    // Beneath a grid's line lies mostly the same ground row after row, so
    // the last pixel blended and what it became are kept, and a pixel like
    // it takes the same result without the arithmetic.
    struct Weighted {
        QRgb source = 0; // the colour at the pixel's coverage
        uint keep = 255; // what stays of the pixel beneath
        QRgb before = 0, after = 0;
        void blend(QRgb* pixel)
        {
            if (*pixel != before) {
                before = *pixel;
                after = source + ByteMul(before, keep);
            }
            *pixel = after;
        }
    };
    const auto weighted = [premultiplied](uint coverage) {
        const QRgb source = coverage >= 255 ? premultiplied : ByteMul(premultiplied, coverage);
        Weighted w{source, 255 - uint(qAlpha(source))};
        w.after = source + ByteMul(w.before, w.keep);
        return w;
    };
    struct Column {
        int first, last, from, to; // pixels [first, last) of rows [from, to)
        Weighted left, middle, right;
    };
    std::vector<Column> middles;
    for (const auto& [rows, columns] : upright)
        middles.push_back({columns.first, columns.last, rows.first + 1, rows.last - 1,
                           weighted(level(columns.firstShare)), weighted(level(1)),
                           weighted(columns.last - columns.first > 1 ? level(columns.lastShare) : 0)});
    for (int row = std::max(top, rowFrom); row < std::min(bottom, rowTo); ++row) {
        auto* line = image.row(row);
        for (Column& c : middles) {
            if (row < c.from || row >= c.to)
                continue;
            c.left.blend(line + c.first);
            for (int x = c.first + 1; x < c.last - 1; ++x)
                c.middle.blend(line + x);
            if (c.last - c.first > 1)
                c.right.blend(line + c.last - 1);
        }
    }
}

// Below this many edges and rectangles in all, the layers are laid on this
// thread alone: handing work to another costs some microseconds before it
// starts.
constexpr std::size_t WorthSharing = 400;
// Bands of rows for each thread: the rows' work is uneven (the loci cross
// some, the excluded region fills others), and a thread that finishes its
// band early takes another.
constexpr int BandsPerThread = 2;

bool paintsOntoPixels(const QPainter& painter, QImage*& image)
{
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image)
        return false;
    image = static_cast<QImage*>(device);
    // A shared image would be copied by bits(), and the painter left on the old one.
    return (image->format() == QImage::Format_ARGB32_Premultiplied || image->format() == QImage::Format_RGB32)
           && image->isDetached() && !painter.hasClipping()
           && painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() == 1
           && painter.testRenderHint(QPainter::Antialiasing) && painter.deviceTransform().type() <= QTransform::TxScale;
}

} // namespace

void RasterLayers::Ground(QRgb colour)
{
    layers_.clear();
    ground_ = colour;
}

void RasterLayers::Fills(std::vector<RasterFill> fills)
{
    layers_.push_back({Layer::Sets, std::move(fills), {}, 0});
}

void RasterLayers::FillsInTurn(std::vector<RasterFill> fills)
{
    layers_.push_back({Layer::InTurn, std::move(fills), {}, 0});
}

void RasterLayers::Rects(std::vector<QRectF> rects, QRgb premultiplied)
{
    layers_.push_back({Layer::Rects, {}, std::move(rects), premultiplied});
}

void RasterLayers::Lay(QImage& image)
{
    const std::vector<Layer> layers = std::move(layers_);
    const std::optional<QRgb> ground = ground_;
    layers_.clear();
    ground_.reset();
    if (image.isNull() || (layers.empty() && !ground))
        return;
    // Each pixel takes the layers in their order, and what it becomes
    // depends on nothing outside its row: the rows are shared out in bands,
    // the same pixels whichever thread lays which band.
    // A row of ground weighs about as much as an edge.
    std::size_t work = ground ? std::size_t(image.height()) : 0;
    for (const Layer& layer : layers) {
        work += layer.rects.size();
        for (const RasterFill& fill : layer.fills)
            for (const QPolygonF& outline : fill.outlines)
                work += std::size_t(outline.size());
    }
    const int threads = work < WorthSharing ? 1 : SideBySideThreads();
    const int bands = std::max(1, std::min(threads * (threads > 1 ? BandsPerThread : 1), image.height()));
    const Pixels pixels{image.bits(), image.bytesPerLine(), image.width(), image.height()};
    SideBySide(std::size_t(bands), threads, [&](std::size_t band) {
        const int from = int(std::int64_t(pixels.height) * std::int64_t(band) / bands);
        const int to = int(std::int64_t(pixels.height) * std::int64_t(band + 1) / bands);
        if (ground)
            for (int row = from; row < to; ++row)
                std::fill(pixels.row(row), pixels.row(row) + pixels.width, *ground);
        for (const Layer& layer : layers)
            switch (layer.kind) {
            case Layer::Sets:
                laySets(pixels, layer.fills, from, to);
                break;
            case Layer::InTurn:
                layInTurn(pixels, layer.fills, from, to);
                break;
            case Layer::Rects:
                layRects(pixels, layer.rects, layer.premultiplied, from, to);
                break;
            }
    });
}

void FillPolygons(QImage& image, const std::vector<QPolygonF>& outlines, QRgb premultiplied, Qt::FillRule rule)
{
    FillPolygonSets(image, {{outlines, premultiplied, rule}});
}

void FillPolygonSets(QImage& image, const std::vector<RasterFill>& fills)
{
    RasterLayers layers;
    layers.Fills(fills);
    layers.Lay(image);
}

void FillPolygonsInTurn(QImage& image, const std::vector<RasterFill>& fills)
{
    RasterLayers layers;
    layers.FillsInTurn(fills);
    layers.Lay(image);
}

void FillRects(QImage& image, const std::vector<QRectF>& rects, QRgb premultiplied)
{
    RasterLayers layers;
    layers.Rects(rects, premultiplied);
    layers.Lay(image);
}

namespace {

std::vector<RasterFill> mappedFills(const QPainter& painter, const std::vector<PolygonFill>& fills)
{
    const QTransform toPixels = painter.deviceTransform();
    std::vector<RasterFill> mapped;
    mapped.reserve(fills.size());
    for (const PolygonFill& fill : fills) {
        RasterFill& m = mapped.emplace_back();
        m.premultiplied = qPremultiply(fill.colour.rgba());
        m.rule = fill.rule;
        for (const QPolygonF& outline : fill.outlines)
            m.outlines.push_back(toPixels.map(outline));
    }
    return mapped;
}

bool nothingToFill(const std::vector<QPolygonF>& outlines)
{
    return std::all_of(outlines.begin(), outlines.end(), [](const QPolygonF& o) { return o.size() < 3; });
}

} // namespace

QImage* WritablePixels(QPainter& painter)
{
    QImage* image = nullptr;
    return paintsOntoPixels(painter, image) ? image : nullptr;
}

PixelLayers::~PixelLayers()
{
    Lay();
}

QImage* PixelLayers::gathering()
{
    QImage* image = nullptr;
    if (!paintsOntoPixels(painter_, image))
        image = nullptr;
    if (image != image_)
        Lay();
    image_ = image;
    return image;
}

void PixelLayers::Lay()
{
    if (image_)
        layers_.Lay(*image_);
    image_ = nullptr;
}

void PixelLayers::FillRect(const QRectF& rect, const QColor& colour)
{
    // Only the whole image, exactly: there QPainter sets every pixel to the
    // colour, and so does a ground.
    const QRectF device = painter_.deviceTransform().mapRect(rect);
    if (QImage* image = gathering(); image && colour.alpha() == 255 && device.left() == 0 && device.top() == 0
                                     && device.right() == image->width() && device.bottom() == image->height()) {
        layers_.Ground(qPremultiply(colour.rgba()));
        return;
    }
    Lay();
    painter_.fillRect(rect, colour);
}

void PixelLayers::FillPolygons(const std::vector<QPolygonF>& outlines, const QColor& colour, Qt::FillRule rule)
{
    // Nothing to fill leaves nothing, not even an empty shape in a file.
    if (nothingToFill(outlines))
        return;
    if (gathering()) {
        layers_.Fills(mappedFills(painter_, {{outlines, colour, rule}}));
        return;
    }
    QPainterPath path;
    path.setFillRule(rule);
    for (const QPolygonF& outline : outlines)
        path.addPolygon(outline);
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(colour);
    painter_.drawPath(path);
    painter_.restore();
}

void PixelLayers::FillPolygonSets(const std::vector<PolygonFill>& fills)
{
    if (gathering()) {
        layers_.Fills(mappedFills(painter_, fills));
        return;
    }
    for (const PolygonFill& fill : fills)
        FillPolygons(fill.outlines, fill.colour, fill.rule);
}

void PixelLayers::FillPolygonsInTurn(const std::vector<PolygonFill>& fills)
{
    if (gathering()) {
        // Each fill as FillPolygons would take it: one with nothing to fill leaves nothing.
        std::vector<PolygonFill> filled;
        for (const PolygonFill& fill : fills)
            if (!nothingToFill(fill.outlines))
                filled.push_back(fill);
        layers_.FillsInTurn(mappedFills(painter_, filled));
        return;
    }
    for (const PolygonFill& fill : fills)
        FillPolygons(fill.outlines, fill.colour, fill.rule);
}

void PixelLayers::DrawLevelLines(const QList<QLineF>& lines, const QColor& colour, qreal width)
{
    if (gathering()) {
        const QTransform toPixels = painter_.deviceTransform();
        const qreal half = width / 2;
        std::vector<QRectF> rects;
        rects.reserve(std::size_t(lines.size()));
        for (const QLineF& line : lines) {
            const QRectF along = line.p1().x() == line.p2().x()
                                     ? QRectF(QPointF(line.p1().x() - half, std::min(line.p1().y(), line.p2().y())),
                                              QPointF(line.p1().x() + half, std::max(line.p1().y(), line.p2().y())))
                                     : QRectF(QPointF(std::min(line.p1().x(), line.p2().x()), line.p1().y() - half),
                                              QPointF(std::max(line.p1().x(), line.p2().x()), line.p1().y() + half));
            rects.push_back(toPixels.mapRect(along));
        }
        layers_.Rects(std::move(rects), qPremultiply(colour.rgba()));
        return;
    }
    painter_.save();
    painter_.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter_.drawLines(lines);
    painter_.restore();
}

void DrawLevelLines(QPainter& painter, const QList<QLineF>& lines, const QColor& colour, qreal width)
{
    PixelLayers layers(painter);
    layers.DrawLevelLines(lines, colour, width);
}

void FillPolygons(QPainter& painter, const std::vector<QPolygonF>& outlines, const QColor& colour, Qt::FillRule rule)
{
    PixelLayers layers(painter);
    layers.FillPolygons(outlines, colour, rule);
}

void FillPolygonsInTurn(QPainter& painter, const std::vector<PolygonFill>& fills)
{
    PixelLayers layers(painter);
    layers.FillPolygonsInTurn(fills);
}

void FillPolygonSets(QPainter& painter, const std::vector<PolygonFill>& fills)
{
    PixelLayers layers(painter);
    layers.FillPolygonSets(fills);
}
