#pragma once

#include "physics/classic/traced_chart.h"

#include <QImage>

#include <functional>

// Shows the finished plot raster (the window copies it onto the plot surface).
using ChartPresenter = std::function<void(const QImage& plotBitmap)>;

// Paints a traced chart onto the plot raster as the classic chart has it:
// the grid, then the bands, then the curves in their order, so a later curve
// lies over an earlier one.
void PaintPlot(QImage& plotBitmap, const TracedChart& chart);

// The window's redraw over the classic mass range: paints the grid, then
// traces the chart (TraceChart, which reads the quantities) and draws each
// band and curve the moment it is traced; then it shows the raster.
//
// A FloatingPointFault ends it at once: the raster keeps what was drawn
// before the fault and nothing is shown.
TracedChart RedrawDiagram(QImage& plotBitmap, const QuantityReader& read, const ChartPresenter& show,
                          const BinaryParameters* bandSigmas = nullptr);
