#include "render/classic/chart_panel.h"

#include "render/chart_geometry.h"
#include "render/classic/chart_pictures.h"

#include <algorithm>
#include <cstring>

QImage ComposeChartPanel(const QImage& plotSurface, Language language)
{
    QImage panel = FramePicture(language).copy();
    if (plotSurface.isNull())
        return panel;

    // The surface covers exactly the chart area; anything larger is cut off
    // there, as the panel clips its child.
    const QImage surface = plotSurface.convertToFormat(QImage::Format_RGB32);
    const int width = std::min(surface.width(), chart::PlotSize);
    const int height = std::min(surface.height(), chart::PlotSize);
    for (int y = 0; y < height; ++y)
        std::memcpy(panel.scanLine(chart::PlotTop + y) + chart::PlotLeft * sizeof(QRgb),
                    surface.constScanLine(y), static_cast<std::size_t>(width) * sizeof(QRgb));
    return panel;
}
