#include "render/outlined_text.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>

namespace {

// Forwards each drawing and each change of state to the target painter. The
// base class turns a text item into its glyphs' path, filled with the pen's
// brush through drawPath, which is what a raster would show.
class OutlinedTextEngine : public QPaintEngine {
public:
    explicit OutlinedTextEngine(QPainter& target) : QPaintEngine(AllFeatures), target_(target) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // In the order in which the painter's own engines take them: the
    // transform before the clip that was set under it.
    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen)
            target_.setPen(state.pen());
        if (dirty & DirtyBrush)
            target_.setBrush(state.brush());
        if (dirty & DirtyBrushOrigin)
            target_.setBrushOrigin(state.brushOrigin());
        if (dirty & DirtyBackground)
            target_.setBackground(state.backgroundBrush());
        if (dirty & DirtyBackgroundMode)
            target_.setBackgroundMode(state.backgroundMode());
        if (dirty & DirtyFont)
            target_.setFont(state.font());
        if (dirty & DirtyTransform)
            target_.setTransform(state.transform());
        if (dirty & DirtyClipRegion)
            target_.setClipRegion(state.clipRegion(), state.clipOperation());
        if (dirty & DirtyClipPath)
            target_.setClipPath(state.clipPath(), state.clipOperation());
        if (dirty & DirtyClipEnabled)
            target_.setClipping(state.isClipEnabled());
        if (dirty & DirtyHints)
            target_.setRenderHints(state.renderHints(), true);
        if (dirty & DirtyCompositionMode)
            target_.setCompositionMode(state.compositionMode());
        if (dirty & DirtyOpacity)
            target_.setOpacity(state.opacity());
    }

    void drawRects(const QRectF* rects, int count) override { target_.drawRects(rects, count); }
    void drawLines(const QLineF* lines, int count) override { target_.drawLines(lines, count); }
    void drawEllipse(const QRectF& rect) override { target_.drawEllipse(rect); }
    void drawPath(const QPainterPath& path) override { target_.drawPath(path); }
    void drawPoints(const QPointF* points, int count) override { target_.drawPoints(points, count); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (mode == PolylineMode)
            target_.drawPolyline(points, count);
        else
            target_.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override
    {
        target_.drawPixmap(rect, pixmap, source);
    }
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override
    {
        target_.drawImage(rect, image, source, flags);
    }
    void drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) override
    {
        target_.drawTiledPixmap(rect, pixmap, offset);
    }

    void drawTextItem(const QPointF& origin, const QTextItem& item) override
    {
        QPaintEngine::drawTextItem(origin, item);
        target_.save();
        target_.setPen(QColor(0, 0, 0, 0));
        target_.setFont(item.font());
        target_.drawText(origin, item.text());
        target_.restore();
    }

private:
    QPainter& target_;
};

// A device of the target's size and resolution, so that fonts and
// measurements come out as they would on the target itself.
class OutlinedTextDevice : public QPaintDevice {
public:
    explicit OutlinedTextDevice(QPainter& target) : target_(*target.device()), engine_(target) {}
    ~OutlinedTextDevice() override = default;

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return target_.width();
        case PdmHeight: return target_.height();
        case PdmWidthMM: return target_.widthMM();
        case PdmHeightMM: return target_.heightMM();
        case PdmNumColors: return target_.colorCount();
        case PdmDepth: return target_.depth();
        case PdmDpiX: return target_.logicalDpiX();
        case PdmDpiY: return target_.logicalDpiY();
        case PdmPhysicalDpiX: return target_.physicalDpiX();
        case PdmPhysicalDpiY: return target_.physicalDpiY();
        case PdmDevicePixelRatio: return target_.devicePixelRatio();
        case PdmDevicePixelRatioScaled: return int(target_.devicePixelRatioF() * devicePixelRatioFScale());
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    QPaintDevice& target_;
    mutable OutlinedTextEngine engine_;
};

} // namespace

void PaintWithOutlinedText(QPainter& target, const std::function<void(QPainter&)>& paint)
{
    OutlinedTextDevice device(target);
    QPainter painter(&device);
    painter.setRenderHints(target.renderHints());
    paint(painter);
}
