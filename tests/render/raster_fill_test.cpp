// Fills written into the pixels must look as QPainter's own: each case is
// drawn both ways onto the same background and compared pixel by pixel.
#include "render/raster_fill.h"
#include "tests/support/raster_probe.h"

#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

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

} // namespace
