#include "render/outline_picture.h"

#include "render/byte_mul.h"
#include "render/raster_fill.h"

#include <QImage>

#include <algorithm>
#include <cmath>

void OutlinePicture::capture(const Key& key)
{
    // Stroked in white onto nothing, at the same size, ratio and transform,
    // so that the rasteriser sees the same coordinates and clip: each
    // pixel's alpha is then its coverage.
    QImage mask(key.size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    mask.setDevicePixelRatio(key.ratio);
    {
        QPainter painter(&mask);
        painter.setRenderHints(key.hints);
        painter.setTransform(key.transform);
        QPen pen = key.pen;
        pen.setColor(Qt::white);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(key.rect);
    }
    runs_.clear();
    const auto scan = [&](int y, int from, int to) {
        const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = from; x < to;) {
            const int coverage = qAlpha(line[x]);
            int end = x + 1;
            while (end < to && qAlpha(line[end]) == coverage)
                ++end;
            if (coverage > 0)
                runs_.push_back({y, x, end - x, uint(coverage)});
            x = end;
        }
    };
    // Only round the outline, where the stroke can reach: more than half
    // the pen and a pixel either side of it lies nothing.
    const QTransform toPixels = key.transform * QTransform::fromScale(key.ratio, key.ratio);
    const QRectF outline = toPixels.mapRect(key.rect);
    const qreal reach = key.pen.widthF() * toPixels.m11() + 2;
    const auto clampX = [&](qreal x) { return int(std::clamp<qreal>(x, 0, mask.width())); };
    const auto clampY = [&](qreal y) { return int(std::clamp<qreal>(y, 0, mask.height())); };
    const int left = clampX(std::floor(outline.left() - reach)), right = clampX(std::ceil(outline.right() + reach));
    const int top = clampY(std::floor(outline.top() - reach)), bottom = clampY(std::ceil(outline.bottom() + reach));
    const int innerLeft = std::max(left, clampX(std::ceil(outline.left() + reach)));
    const int innerRight = std::min(right, std::max(innerLeft, clampX(std::floor(outline.right() - reach))));
    const int innerTop = clampY(std::ceil(outline.top() + reach));
    const int innerBottom = std::max(innerTop, clampY(std::floor(outline.bottom() - reach)));
    for (int y = top; y < bottom; ++y)
        if (y >= innerTop && y < innerBottom) {
            scan(y, left, innerLeft);
            scan(y, innerRight, right);
        } else {
            scan(y, left, right);
        }
    key_ = key;
    captured_ = true;
}

void OutlinePicture::Draw(QPainter& painter, const QRectF& rect)
{
    QImage* image = WritablePixels(painter);
    const QPen pen = painter.pen();
    const QTransform toPixels = painter.deviceTransform();
    // An opaque solid pen at least a pixel wide: QPainter then lays each
    // pixel once, the colour at its coverage over what lies beneath, which
    // the runs repeat. A thinner pen it draws side by side, the corners
    // twice, which the runs cannot.
    if (!image || painter.brush().style() != Qt::NoBrush || pen.brush().style() != Qt::SolidPattern
        || pen.color().alpha() != 255 || pen.isCosmetic() || toPixels.m11() != toPixels.m22()
        || !(pen.widthF() * toPixels.m11() >= 1.05)) {
        painter.drawRect(rect);
        return;
    }
    const Key key{rect, pen, painter.worldTransform(), image->size(), image->devicePixelRatio(), painter.renderHints()};
    if (!captured_ || !key.sameAs(key_))
        capture(key);
    const QRgb colour = qPremultiply(pen.color().rgba());
    uchar* const bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    for (const Run& run : runs_) {
        auto* pixel = reinterpret_cast<QRgb*>(bits + run.row * stride) + run.x;
        if (run.coverage == 255) {
            std::fill(pixel, pixel + run.count, colour);
            continue;
        }
        const QRgb source = ByteMul(colour, run.coverage);
        const uint keep = 255 - run.coverage;
        for (int i = 0; i < run.count; ++i)
            pixel[i] = source + ByteMul(pixel[i], keep);
    }
}
