// Placeholder until the chart raster lands: white rasters, no curves.
#include "render/redraw.h"

ChartRasters CreateChartRasters()
{
    ChartRasters r{QImage(PlotSize, PlotSize, QImage::Format_RGB32),
                   QImage(ExportSize, ExportSize, QImage::Format_RGB32)};
    r.plotBitmap.fill(Qt::white);
    r.exportBitmap.fill(Qt::white);
    return r;
}

void DrawCurve(QImage&, const DiagramCurve&) {}

void RedrawDiagram(QImage& plotBitmap, const QuantityReader& read, const ChartPresenter& show)
{
    BinaryParameters p;
    for (QuantityId q : AllQuantities)
        SetQuantity(p, q, read(q));
    (void)plotBitmap;
    show(plotBitmap);
}

QImage ComposeChartPanel(const QImage& plotSurface)
{
    QImage panel(ExportSize, ExportSize, QImage::Format_RGB32);
    panel.fill(QColor(212, 212, 212));
    (void)plotSurface;
    return panel;
}

#include "render/chart_pictures.h"

QImage GridPicture()
{
    QImage grid(PlotSize, PlotSize, QImage::Format_RGB32);
    grid.fill(Qt::white);
    return grid;
}

QImage FramePicture()
{
    return ComposeChartPanel(QImage());
}
