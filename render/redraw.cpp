#include "render/redraw.h"

#include "render/chart_pictures.h"

#include <cstring>

namespace {

// Puts the grid picture into the raster, replacing every pixel but keeping
// the raster itself (the window holds on to it between redraws).
void paintGrid(QImage& plotBitmap)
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

} // namespace

ChartRasters CreateChartRasters()
{
    ChartRasters rasters{GridPicture().copy(), QImage(ExportSize, ExportSize, QImage::Format_RGB32)};
    rasters.exportBitmap.fill(Qt::white);
    return rasters;
}

void RedrawDiagram(QImage& plotBitmap, const QuantityReader& read, const ChartPresenter& show)
{
    paintGrid(plotBitmap);

    // Each quantity is read once, just before the first curve that needs it;
    // T and e serve all three curves. A fault in a trace leaves the raster
    // with the curves drawn so far and skips the rest, the showing included.
    BinaryParameters params;
    for (QuantityId q : {QuantityId::PeriastronAdvance, QuantityId::OrbitalPeriod,
                         QuantityId::Eccentricity})
        SetQuantity(params, q, read(q));
    DrawCurve(plotBitmap, TraceAdvanceLine(params));

    SetQuantity(params, QuantityId::TimeDilation, read(QuantityId::TimeDilation));
    DrawCurve(plotBitmap, TraceTimeDilationCurve(params));

    SetQuantity(params, QuantityId::PeriodDecay, read(QuantityId::PeriodDecay));
    DrawCurve(plotBitmap, TracePeriodDecayCurve(params));

    show(plotBitmap);
}
