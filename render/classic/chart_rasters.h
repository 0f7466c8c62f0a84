#pragma once

#include <QImage>

// The two off-screen rasters of the chart, created once with the window.
struct ChartRasters {
    QImage plotBitmap;   // 555 x 555, holds the chart as last drawn
    QImage exportBitmap; // 600 x 600, filled by the clipboard export
};

// The raster set-up done when the window is created: the plot raster holds
// the grid picture, the export raster is white. Draws nothing on screen.
ChartRasters CreateChartRasters();

// Puts the grid picture into the plot raster, replacing every pixel but
// keeping the raster itself (the window holds on to it between redraws).
void PaintGrid(QImage& plotBitmap);
