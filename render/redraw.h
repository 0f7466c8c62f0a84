#pragma once

#include "params/quantity.h"
#include "physics/curves.h"

#include <QImage>

#include <functional>

// Raster sizes: the plot surface, and the chart panel with its frame.
inline constexpr int PlotSize = 555;
inline constexpr int ExportSize = 600;

// The two off-screen rasters of the chart, created once with the window.
struct ChartRasters {
    QImage plotBitmap;   // 555 x 555, holds the chart as last drawn
    QImage exportBitmap; // 600 x 600, filled by the clipboard export
};

// The raster set-up done when the window is created: the plot raster holds
// the grid picture, the export raster is white. Draws nothing on screen.
ChartRasters CreateChartRasters();

// Reads one quantity from its four digits, rewrites its value field and
// returns the composed value.
using QuantityReader = std::function<long double(QuantityId)>;
// Shows the finished plot raster (the window copies it onto the plot surface).
using ChartPresenter = std::function<void(const QImage& plotBitmap)>;

// Draws one curve onto the plot raster: pen 2 pixels wide (at a point (x, y)
// it covers pixels x and x + 1 of rows y and y + 1), solid, pure colour, no
// anti-aliasing, segments clipped to the raster however far out they end.
void DrawCurve(QImage& plotBitmap, const DiagramCurve& curve);

// The one redraw of the chart: grid; read advance, T, e and draw the blue
// line; read gamma and draw the red curve; read the decay and draw the green
// curve; then show. A FloatingPointFault ends it at once (nothing shown).
void RedrawDiagram(QImage& plotBitmap, const QuantityReader& read, const ChartPresenter& show);

// The chart panel as it shows on screen: the frame picture, with the plot
// surface's content over the chart area (columns 40 to 594, rows 5 to 559).
// A null plotSurface means the surface shows nothing of its own.
QImage ComposeChartPanel(const QImage& plotSurface);
