#include "render/pulsar_frame.h"

#include <QPainter>

void PaintPulsarFrame(PulsarFrame& frame, const PulsarChart& chart, const PulsarChartView& view, const QSizeF& area,
                      qreal pixelRatio)
{
    const QSize pixels = (area * pixelRatio).toSize();
    if (frame.image.size() != pixels || frame.image.format() != QImage::Format_RGB32)
        frame.image = QImage(pixels, QImage::Format_RGB32);
    if (frame.image.isNull())
        return;
    frame.image.setDevicePixelRatio(pixelRatio);
    QPainter painter(&frame.image);
    PaintPulsarChart(painter, chart, view, area, &frame.legend, &frame.plotFrame);
}
