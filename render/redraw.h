#pragma once

#include "params/quantity.h"
#include "physics/diagram_curve.h"

#include <QImage>

#include <functional>
#include <vector>

// Reads one quantity from its four digits, rewrites its value field and
// returns the composed value.
using QuantityReader = std::function<long double(QuantityId)>;
// Shows the finished plot raster (the window copies it onto the plot surface).
using ChartPresenter = std::function<void(const QImage& plotBitmap)>;

// The one redraw of the chart. It paints the grid, then walks ChartCurves():
// for each curve it reads the quantities it uses that are not read yet,
// traces the curve and draws it, so a later curve lies over an earlier one;
// then it shows the raster. For the chart's three curves that reads advance,
// T and e, draws blue; reads gamma, draws red; reads the decay, draws green.
//
// Returns the traced curves, one per row of ChartCurves() and in its order.
// A FloatingPointFault ends it at once: the raster keeps what was drawn
// before the fault and nothing is shown.
std::vector<DiagramCurve> RedrawDiagram(QImage& plotBitmap, const QuantityReader& read,
                                        const ChartPresenter& show);
