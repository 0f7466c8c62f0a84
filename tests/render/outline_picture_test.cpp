// A kept outline must leave exactly what QPainter's own stroke leaves, on
// whatever lies beneath it this time.
#include "render/outline_picture.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A ground different in every pixel and from one call to the next.
QImage ground(int seed, qreal ratio)
{
    QImage image(160, 130, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11 + seed) % 256, (x * 5 + y * 23 + 3 * seed) % 256, (x * y) % 256));
    image.setDevicePixelRatio(ratio);
    return image;
}

struct OutlineCase {
    const char* name;
    QRectF rect;
    qreal width; // in the painter's units
    qreal ratio;
    QColor colour;
};

} // namespace

// Pens a pixel wide or more are laid from the kept coverage; thinner and
// translucent ones, which QPainter lays otherwise, are stroked by it. Each
// case is drawn three times over a different ground by the same picture.
TEST(OutlinePicture, LeavesWhatQPainterLeavesOverAnyGround)
{
    const OutlineCase cases[] = {
        {"a frame on thirds of a pixel", {57.333333, 28.666667, 90.466667, 80.466667}, 2, 1, Qt::black},
        {"at twice the pixels", {12.25, 9.75, 51.3, 44.1}, 1.2, 2, Qt::black},
        {"at one and a half", {7.1, 5.9, 80.2, 60.7}, 1.7, 1.5, QColor(20, 60, 200)},
        {"just over a pixel", {10.4, 10.6, 120.3, 100.2}, 1.06, 1, Qt::black},
        {"thinner than a pixel", {10.4, 10.6, 120.3, 100.2}, 0.86, 1, Qt::black},
        {"translucent", {10.4, 10.6, 120.3, 100.2}, 2.5, 1, QColor(0, 0, 0, 120)},
        {"past the image's edges", {-5.3, 100.2, 190, 60}, 2.2, 1, Qt::black},
        {"a box of a few pixels", {40.5, 40.25, 3.1, 2.2}, 1.4, 1, Qt::black},
    };
    for (const OutlineCase& c : cases) {
        SCOPED_TRACE(c.name);
        OutlinePicture picture;
        for (int seed = 0; seed < 3; ++seed) {
            QImage byQt = ground(seed, c.ratio), kept = ground(seed, c.ratio);
            for (QImage* image : {&byQt, &kept}) {
                QPainter painter(image);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(QPen(c.colour, c.width));
                painter.setBrush(Qt::NoBrush);
                if (image == &kept)
                    picture.Draw(painter, c.rect);
                else
                    painter.drawRect(c.rect);
            }
            ASSERT_NE(byQt, ground(seed, c.ratio));
            ASSERT_EQ(kept, byQt) << "ground " << seed;
        }
    }
}

// A picture asked for another outline, pen or size strokes that one: what it
// kept for the last does not stand in for it.
TEST(OutlinePicture, StrokesAnewWhenTheOutlineChanges)
{
    OutlinePicture picture;
    const QRectF first(10.5, 10.5, 100, 80), moved(10.75, 10.5, 100, 80);
    for (const auto& [rect, width] : {std::pair{first, 2.0}, std::pair{moved, 2.0}, std::pair{moved, 3.0}}) {
        QImage byQt = ground(1, 1), kept = ground(1, 1);
        for (QImage* image : {&byQt, &kept}) {
            QPainter painter(image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Qt::black, width));
            if (image == &kept)
                picture.Draw(painter, rect);
            else
                painter.drawRect(rect);
        }
        EXPECT_EQ(kept, byQt) << rect.x() << " " << width;
    }
}
