#include "render/redraw.h"

#include "render/chart_pictures.h"

#include <algorithm>
#include <cstring>

namespace {

// Top-left corner of the chart area in the frame picture.
constexpr int ChartLeft = 40;
constexpr int ChartTop = 5;

} // namespace

QImage ComposeChartPanel(const QImage& plotSurface)
{
    QImage panel = FramePicture().copy();
    if (plotSurface.isNull())
        return panel;

    // The surface covers exactly the chart area; anything larger is cut off
    // there, as the panel clips its child.
    const QImage surface = plotSurface.convertToFormat(QImage::Format_RGB32);
    const int width = std::min(surface.width(), PlotSize);
    const int height = std::min(surface.height(), PlotSize);
    for (int y = 0; y < height; ++y)
        std::memcpy(panel.scanLine(ChartTop + y) + ChartLeft * sizeof(QRgb), surface.constScanLine(y),
                    static_cast<std::size_t>(width) * sizeof(QRgb));
    return panel;
}
