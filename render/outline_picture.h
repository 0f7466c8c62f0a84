#pragma once

#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QSize>
#include <QTransform>

#include <vector>

// A rectangle's outline as QPainter strokes it in an opaque pen, kept as
// the coverage of each pixel the stroke touches and laid again from that:
// each pixel blended as QPainter blends it, without stroking again. A
// window's chart keeps its frame where it is while the user zooms, and
// stroking it anew was a tenth of every redraw.
class OutlinePicture {
public:
    // painter.drawRect(rect) in the painter's pen and no brush: from the
    // coverage kept while the painter paints the same outline onto such an
    // image as WritablePixels finds, through the painter otherwise.
    void Draw(QPainter& painter, const QRectF& rect);

private:
    struct Run {
        int row, x, count;
        uint coverage; // 1 to 255
    };
    // What the stroke's pixels depend on.
    struct Key {
        QRectF rect;
        QPen pen;
        QTransform transform;
        QSize size;
        qreal ratio = 0;
        QPainter::RenderHints hints;
        // Exactly: QRectF's == forgives a little, the rasteriser not.
        bool sameAs(const Key& o) const
        {
            return rect.x() == o.rect.x() && rect.y() == o.rect.y() && rect.width() == o.rect.width()
                   && rect.height() == o.rect.height() && pen == o.pen && transform == o.transform && size == o.size
                   && ratio == o.ratio && hints == o.hints;
        }
    };
    void capture(const Key& key);

    Key key_;
    bool captured_ = false;
    std::vector<Run> runs_;
};
