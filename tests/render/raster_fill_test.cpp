// Fills written into the pixels must look as QPainter's own: each case is
// drawn both ways onto the same background and compared pixel by pixel.
#include "render/raster_fill.h"
#include "render/wide_polyline.h"
#include "tests/support/raster_probe.h"

#include <QPainter>
#include <QPainterPath>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A background with something to blend over: a colour ramp.
QImage background(QImage::Format format)
{
    QImage image(64, 48, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(255 - 3 * x, 200 + y, 120 + 2 * x));
    return image;
}

QImage byQPainter(QImage image, const std::vector<QPolygonF>& outlines, QColor colour, Qt::FillRule rule)
{
    QPainterPath path;
    path.setFillRule(rule);
    for (const QPolygonF& outline : outlines)
        path.addPolygon(outline);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(path);
    return image;
}

QPolygonF thinStrip(qreal halfWidth)
{
    // A gently bending line's outline, as a locus is drawn.
    QPolygonF left, right;
    for (int i = 0; i <= 40; ++i) {
        const qreal x = 2 + i * 1.5, y = 40 - 0.012 * x * x - 6 * std::sin(x / 9);
        left << QPointF(x, y - halfWidth);
        right.prepend(QPointF(x, y + halfWidth));
    }
    return left + right;
}

struct FillCase {
    const char* name;
    std::vector<QPolygonF> outlines;
    QColor colour;
    Qt::FillRule rule;
};

std::vector<FillCase> fillCases()
{
    const QPolygonF triangle{{3.3, 4.1}, {50.7, 9.6}, {20.2, 40.8}};
    const QPolygonF square{{10.5, 10.5}, {30.25, 10.5}, {30.25, 30.75}, {10.5, 30.75}};
    const QPolygonF overlapping{{20, 5}, {40.5, 5}, {40.5, 25.5}, {20, 25.5}};
    // Twice round the same square: winding 2 inside, odd-even empty.
    const QPolygonF twice = square + square;
    return {
        {"opaque triangle", {triangle}, QColor(0, 114, 178), Qt::WindingFill},
        {"translucent triangle", {triangle}, QColor(213, 94, 0, 64), Qt::WindingFill},
        {"thin bending strip", {thinStrip(1.6)}, QColor(0, 158, 115), Qt::WindingFill},
        {"hairline strip", {thinStrip(0.2)}, QColor(204, 121, 167, 200), Qt::WindingFill},
        {"two outlines, winding", {square, overlapping}, QColor(86, 180, 233, 90), Qt::WindingFill},
        {"two outlines, odd-even", {square, overlapping}, QColor(86, 180, 233, 90), Qt::OddEvenFill},
        {"twice round, winding", {twice}, QColor(0, 0, 0, 120), Qt::WindingFill},
        {"twice round, odd-even", {twice}, QColor(0, 0, 0, 120), Qt::OddEvenFill},
        // Far beyond every side of the image: only what lies inside shows.
        {"reaching far outside", {{{-1e6, -30}, {2e6, 20.5}, {40.2, 3e5}, {-50, 60}}}, QColor(230, 159, 0, 150),
         Qt::WindingFill},
        {"a sliver thinner than a pixel", {{{5, 20.2}, {60, 20.2}, {60, 20.5}, {5, 20.5}}}, QColor(0, 0, 0),
         Qt::WindingFill},
    };
}

TEST(RasterFill, MatchesQPaintersAntialiasedFill)
{
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32})
        for (const FillCase& c : fillCases()) {
            SCOPED_TRACE(c.name);
            QImage ours = background(format);
            FillPolygons(ours, c.outlines, qPremultiply(c.colour.rgba()), c.rule);
            const QImage reference = byQPainter(background(format), c.outlines, c.colour, c.rule);
            EXPECT_LE(LargestChannelDifference(ours, reference), 3);
        }
}

TEST(RasterFill, EmptyOrNotANumberDrawsNothing)
{
    const QImage untouched = background(QImage::Format_ARGB32_Premultiplied);
    QImage image = untouched;
    FillPolygons(image, {{}, {{1, 1}}, {{NAN, 3}, {20, NAN}, {30, 30}}}, qRgb(0, 0, 0), Qt::WindingFill);
    FillPolygons(image, {{{1, 1}, {30, 1}, {30, 30}}}, qRgba(0, 0, 0, 0), Qt::WindingFill);
    EXPECT_EQ(image, untouched);
}

TEST(RasterFill, RectanglesMatchQPainter)
{
    for (const QRectF rect : {QRectF(10.5, 3.25, 0.6, 40), QRectF(2, 20.3, 55.5, 1.0), QRectF(30.2, 10.7, 0.3, 0.4),
                              QRectF(-5, -5, 200, 7.5)}) {
        QImage ours = background(QImage::Format_RGB32);
        FillRects(ours, {rect}, qPremultiply(qRgba(90, 90, 90, 200)));
        const QImage reference =
            byQPainter(background(QImage::Format_RGB32), {QPolygonF(rect)}, QColor(90, 90, 90, 200), Qt::WindingFill);
        EXPECT_LE(LargestChannelDifference(ours, reference), 3) << rect.x() << ", " << rect.y();
    }
}

// Through a painter: into the pixels where it can (scaled, as on a screen
// at twice the resolution), through QPainter where it cannot (a clip), and
// the same picture either way.
TEST(RasterFill, PainterTakesEitherWayToTheSamePicture)
{
    const std::vector<QPolygonF> outlines{thinStrip(1.2)};
    const QColor colour(213, 94, 0, 140);
    QImage white(128, 96, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    white.setDevicePixelRatio(2);
    QImage direct = white.copy(), viaQt = white.copy();
    {
        QPainter painter(&direct);
        painter.setRenderHint(QPainter::Antialiasing);
        FillPolygons(painter, outlines, colour);
    }
    {
        QPainter painter(&viaQt);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipRect(QRectF(0, 0, 64, 48)); // the whole image, but a clip all the same
        FillPolygons(painter, outlines, colour);
    }
    EXPECT_GT(LargestChannelDifference(direct, white), 100); // it drew
    EXPECT_LE(LargestChannelDifference(direct, viaQt), 3);
}

// A ground that repeats every eight pixels along a row and changes down it.
QImage stripedGround()
{
    QImage striped(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < striped.height(); ++y)
        for (int x = 0; x < striped.width(); ++x)
            striped.setPixel(x, y, x % 8 < 2 ? qRgb(205, 205, 205) : qRgb(255, 250 - y, 240));
    return striped;
}

} // namespace

// Several fills in one pass leave what QPainter leaves filling them one after
// another, where they overlap as where they do not. The background repeats
// every eight pixels along a row and changes down it, so that a blend that
// reuses the last four pixels' result is caught where the pixels beneath
// differ from those it last saw.
TEST(RasterFillSets, MatchQPainterFillingThemInTurn)
{
    const QImage striped = stripedGround();
    const QPolygonF wide{{-4, 6.5}, {70, 2.25}, {70, 30.5}, {-4, 40.75}};
    const QPolygonF square{{10.5, 10.5}, {40.25, 10.5}, {40.25, 44.75}, {10.5, 44.75}};
    const QPolygonF strip = thinStrip(3.1);
    const std::vector<std::pair<std::vector<QPolygonF>, QColor>> fills{
        {{wide}, QColor(0, 114, 178, 40)},
        {{square}, QColor(213, 94, 0, 40)},
        {{strip}, QColor(204, 121, 167, 200)},
        {{square}, QColor(0, 0, 0)}, // opaque, then translucent over it
        {{wide}, QColor(0, 158, 115, 90)},
    };
    for (std::size_t count = 2; count <= fills.size(); ++count) {
        SCOPED_TRACE(count);
        std::vector<RasterFill> sets;
        QImage reference = striped;
        for (std::size_t k = 0; k < count; ++k) {
            sets.push_back({fills[k].first, qPremultiply(fills[k].second.rgba()), Qt::WindingFill});
            reference = byQPainter(reference, fills[k].first, fills[k].second, Qt::WindingFill);
        }
        QImage ours = striped;
        FillPolygonSets(ours, sets);
        EXPECT_LE(LargestChannelDifference(ours, reference), 3);
    }
}

// Fills in turn row by row are FillPolygons one after another to the last
// bit: translucent over opaque over translucent, overlapping, running off
// the image, an odd-even fill, and a fill of nothing between them.
TEST(RasterFillsInTurn, LeaveExactlyWhatEachFillInTurnLeaves)
{
    const QImage striped = stripedGround();
    const QPolygonF wide{{-4, 6.5}, {70, 2.25}, {70, 30.5}, {-4, 40.75}};
    const QPolygonF square{{10.5, 10.5}, {40.25, 10.5}, {40.25, 44.75}, {10.5, 44.75}};
    const std::vector<RasterFill> fills{
        {{wide}, qPremultiply(qRgba(0, 114, 178, 40)), Qt::WindingFill},
        {{thinStrip(3.1)}, qPremultiply(qRgba(204, 121, 167, 200)), Qt::WindingFill},
        {{}, qPremultiply(qRgba(0, 0, 0, 255)), Qt::WindingFill},
        {{square}, qRgb(20, 20, 20), Qt::WindingFill},
        {{wide, square}, qPremultiply(qRgba(0, 158, 115, 90)), Qt::OddEvenFill},
        {{thinStrip(0.7)}, qPremultiply(qRgba(230, 159, 0, 255)), Qt::WindingFill},
    };
    QImage oneByOne = striped;
    for (const RasterFill& fill : fills)
        FillPolygons(oneByOne, fill.outlines, fill.premultiplied, fill.rule);
    QImage inTurn = striped;
    FillPolygonsInTurn(inTurn, fills);
    EXPECT_GT(LargestChannelDifference(inTurn, striped), 100); // they drew
    EXPECT_EQ(inTurn, oneByOne);
}

// Layers of thousands of edges, as a chart's fills, grid and loci are, are
// laid in bands of rows on several threads: exactly the pixels one thread
// leaves laying each layer after another, however many threads share the
// bands. The bands are a few rows high here, so that edges, a fill's odd-
// even turns and the grid's lines all run across their borders.
TEST(RasterLayers, OnSeveralThreadsLeaveExactlyWhatOneLeaves)
{
    const QImage striped = stripedGround();
    const auto wavyRing = [](qreal cx, qreal cy, qreal radius) {
        QPolygonF ring;
        for (int i = 0; i < 900; ++i) {
            const qreal a = i * 2 * M_PI / 900, r = radius + 2 * std::sin(17 * a);
            ring << QPointF(cx + r * std::cos(a), cy + r * std::sin(a));
        }
        return ring;
    };
    std::vector<RasterFill> rings;
    for (int k = 0; k < 7; ++k)
        rings.push_back({{wavyRing(8 + 8 * k, 20 + 2 * k, 9 + k)},
                         qPremultiply(qRgba(40 * k, 255 - 30 * k, 120, 60 + 25 * k)),
                         k % 2 ? Qt::OddEvenFill : Qt::WindingFill});
    const std::vector<RasterFill> ground{{{wavyRing(30, 30, 25)}, qRgb(230, 230, 230), Qt::OddEvenFill}};
    std::vector<QRectF> grid;
    for (int k = 0; k < 12; ++k) {
        grid.push_back(QRectF(2.3 + 5.1 * k, 0, 0.7, 48));
        grid.push_back(QRectF(0, 1.6 + 3.9 * k, 64, 0.7));
    }
    const std::vector<RasterFill> bands(rings.begin(), rings.begin() + 3);
    const auto layAll = [&](QImage image) {
        RasterLayers layers;
        layers.Fills(ground);
        layers.Rects(grid, qPremultiply(qRgba(0, 0, 0, 50)));
        layers.Fills(bands);
        layers.FillsInTurn(rings);
        layers.Lay(image);
        return image;
    };
    QThreadPool& pool = *QThreadPool::globalInstance();
    const struct Restore {
        QThreadPool& pool;
        int threads;
        ~Restore() { pool.setMaxThreadCount(threads); }
    } restore{pool, pool.maxThreadCount()};
    pool.setMaxThreadCount(1);
    QImage oneThread = striped;
    FillPolygonSets(oneThread, ground);
    FillRects(oneThread, grid, qPremultiply(qRgba(0, 0, 0, 50)));
    FillPolygonSets(oneThread, bands);
    FillPolygonsInTurn(oneThread, rings);
    const QImage oneThreadLayered = layAll(striped);
    for (const int many : {2, 3, 4, 16}) {
        pool.setMaxThreadCount(many);
        for (int run = 0; run < 3; ++run)
            ASSERT_EQ(layAll(striped), oneThread) << many << " threads, run " << run;
    }
    EXPECT_EQ(oneThreadLayered, oneThread);
    EXPECT_GT(LargestChannelDifference(oneThread, striped), 100);
}

// Gathered through a painter that scales to device pixels, fills, lines and
// the grid leave what the same calls leave one by one; through a painter
// that clips, each is painted as it comes, in the same order.
TEST(RasterLayers, PixelLayersLeaveWhatTheCallsLeaveOneByOne)
{
    QImage white(128, 96, QImage::Format_RGB32);
    white.fill(Qt::white);
    white.setDevicePixelRatio(2);
    const QPolygonF square{{10.5, 10.5}, {40.25, 10.5}, {40.25, 44.75}, {10.5, 44.75}};
    const QList<QLineF> grid{QLineF(20.2, 0, 20.2, 48), QLineF(0, 30.4, 64, 30.4)};
    const std::vector<PolygonFill> lines{{{thinStrip(1.1)}, QColor(0, 114, 178), Qt::WindingFill},
                                         {{}, QColor(0, 0, 0), Qt::WindingFill}};
    const auto oneByOne = [&](QPainter& painter) {
        FillPolygons(painter, {square}, QColor(213, 94, 0, 90), Qt::OddEvenFill);
        DrawLevelLines(painter, grid, QColor(0, 0, 0, 50), 0.8);
        FillPolygonSets(painter, {{{thinStrip(4)}, QColor(0, 158, 115, 60), Qt::WindingFill}});
        FillPolygonsInTurn(painter, lines);
    };
    const auto gathered = [&](QPainter& painter) {
        PixelLayers layers(painter);
        layers.FillPolygons({square}, QColor(213, 94, 0, 90), Qt::OddEvenFill);
        layers.DrawLevelLines(grid, QColor(0, 0, 0, 50), 0.8);
        layers.FillPolygonSets({{{thinStrip(4)}, QColor(0, 158, 115, 60), Qt::WindingFill}});
        layers.FillPolygonsInTurn(lines);
        layers.Lay();
    };
    for (const bool clipped : {false, true}) {
        SCOPED_TRACE(clipped);
        QImage alone = white.copy(), together = white.copy();
        {
            QPainter painter(&alone);
            painter.setRenderHint(QPainter::Antialiasing);
            if (clipped)
                painter.setClipRect(QRectF(0, 0, 64, 40));
            oneByOne(painter);
        }
        {
            QPainter painter(&together);
            painter.setRenderHint(QPainter::Antialiasing);
            if (clipped)
                painter.setClipRect(QRectF(0, 0, 64, 40));
            gathered(painter);
        }
        EXPECT_GT(LargestChannelDifference(alone, white), 100);
        EXPECT_EQ(together, alone);
    }
}

// Lines gathered for a raster are drawn as each alone draws them, through
// a painter that scales to device pixels: plain and dashed, crossing.
TEST(RasterFillsInTurn, PolylinesInTurnDrawAsEachDrawsAlone)
{
    QImage white(128, 96, QImage::Format_RGB32);
    white.fill(Qt::white);
    white.setDevicePixelRatio(2);
    const QPolygonF arc{{2, 40}, {20, 30}, {35, 18}, {50, 9}, {62, 4}};
    const QPolygonF across{{0, 5}, {30, 25}, {64, 44}};
    const QPolygonF tooShort{{10, 10}};
    QImage alone = white.copy(), inTurn = white.copy();
    {
        QPainter painter(&alone);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawWidePolyline(painter, arc, QColor(0, 114, 178), 2.5);
        DrawDashedPolyline(painter, across, QColor(213, 94, 0), 2, 6, 3);
        DrawWidePolyline(painter, tooShort, QColor(0, 0, 0), 2);
        DrawWidePolyline(painter, across, QColor(0, 158, 115, 120), 1.2);
    }
    {
        QPainter painter(&inTurn);
        painter.setRenderHint(QPainter::Antialiasing);
        PolylinesInTurn lines(painter);
        lines.Add(arc, QColor(0, 114, 178), 2.5);
        lines.AddDashed(across, QColor(213, 94, 0), 2, 6, 3);
        lines.Add(tooShort, QColor(0, 0, 0), 2);
        lines.Add(across, QColor(0, 158, 115, 120), 1.2);
        lines.Draw();
    }
    EXPECT_GT(LargestChannelDifference(alone, white), 100);
    EXPECT_EQ(inTurn, alone);
}

// Dashes along a line: their lengths and gaps as asked, the pattern running
// on round the corners, a last dash cut short where the line ends.
TEST(Dashes, RunOnAcrossTheVertices)
{
    const auto lengthOf = [](const QPolygonF& piece) {
        qreal length = 0;
        for (qsizetype i = 0; i + 1 < piece.size(); ++i)
            length += QLineF(piece[i], piece[i + 1]).length();
        return length;
    };
    // 30 long straight, and the same length round a right angle after 3,
    // inside the first dash.
    const QPolygonF bent{{0, 0}, {3, 0}, {3, 27}};
    for (const QPolygonF& line : {QPolygonF{{0, 0}, {30, 0}}, bent}) {
        const std::vector<QPolygonF> dashes = DashesOf(line, 7, 4.5);
        ASSERT_EQ(dashes.size(), 3u);
        EXPECT_NEAR(lengthOf(dashes[0]), 7, 1e-9);
        EXPECT_NEAR(lengthOf(dashes[1]), 7, 1e-9);
        EXPECT_NEAR(lengthOf(dashes[2]), 7, 1e-9); // 23 to 30
        EXPECT_EQ(dashes[0].front(), line.front());
        EXPECT_EQ(dashes[2].back(), line.back());
    }
    const std::vector<QPolygonF> dashes = DashesOf(bent, 7, 4.5);
    EXPECT_EQ(dashes[0], (QPolygonF{{0, 0}, {3, 0}, {3, 4}}));
    EXPECT_EQ(dashes[1].front(), QPointF(3, 11.5 - 3));
    // The line's last stretch cut short: 5 long, a dash of 2 at its end.
    const std::vector<QPolygonF> short_ = DashesOf(QPolygonF{{0, 0}, {25, 0}}, 7, 4.5);
    ASSERT_EQ(short_.size(), 3u);
    EXPECT_NEAR(lengthOf(short_[2]), 2, 1e-9);
}

// A simplified line keeps its ends and strays from every point of the traced
// one by no more than the tolerance; points along a straight stretch go.
TEST(SimplifiedPolyline, StaysWithinTheToleranceOfEveryPoint)
{
    const auto distanceTo = [](const QPolygonF& line, QPointF p) {
        qreal least = INFINITY;
        for (qsizetype i = 0; i + 1 < line.size(); ++i) {
            const QPointF a = line[i], d = line[i + 1] - a;
            const qreal t = std::clamp(QPointF::dotProduct(p - a, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
            least = std::min(least, QLineF(a + d * t, p).length());
        }
        return least;
    };
    QPolygonF straight, bent;
    for (int i = 0; i <= 400; ++i) {
        straight << QPointF(3 + i * 1.7, 5 + i * 0.9);
        const qreal x = i * 0.5;
        bent << QPointF(x, 40 - 0.012 * x * x - 6 * std::sin(x / 9));
    }
    EXPECT_EQ(SimplifiedPolyline(straight, 0.1), (QPolygonF{straight.front(), straight.back()}));
    for (const qreal tolerance : {0.05, 0.2, 1.0}) {
        const QPolygonF simple = SimplifiedPolyline(bent, tolerance);
        EXPECT_EQ(simple.front(), bent.front());
        EXPECT_EQ(simple.back(), bent.back());
        EXPECT_LT(simple.size(), bent.size() / 4);
        for (const QPointF& p : bent)
            ASSERT_LE(distanceTo(simple, p), tolerance + 1e-9) << tolerance;
    }
}
