#include "render/classic/chart_rasters.h"

#include "render/chart_geometry.h"
#include "render/classic/chart_pictures.h"

#include <cstring>

ChartRasters CreateChartRasters()
{
    ChartRasters rasters{GridPicture().copy(),
                         QImage(chart::PanelSize, chart::PanelSize, QImage::Format_RGB32)};
    rasters.exportBitmap.fill(Qt::white);
    return rasters;
}

void PaintGrid(QImage& plotBitmap)
{
    const QImage grid = GridPicture();
    if (plotBitmap.size() != grid.size() || plotBitmap.format() != grid.format()) {
        plotBitmap = grid.copy();
        return;
    }
    for (int y = 0; y < grid.height(); ++y)
        std::memcpy(plotBitmap.scanLine(y), grid.constScanLine(y),
                    static_cast<std::size_t>(grid.bytesPerLine()));
}
