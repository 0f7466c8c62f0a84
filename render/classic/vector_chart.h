#pragma once

#include "assets/language.h"
#include "physics/classic/traced_chart.h"

#include <QPainter>

#include <functional>

// How much of the chart a picture shows: the 600 x 600 chart panel with its
// frame, tick labels and axis titles, or the 555 x 555 plot area alone.
enum class ChartArea { Panel, Plot };

// The side of the area in the classic chart's pixels: 600 or 555.
int ChartAreaSide(ChartArea area);

// The one drawing of the chart as vector graphics, for SVG, PDF and the
// scaled PNG alike. The painter's coordinates are the classic chart's pixels
// (scale it to draw larger); everything lies where the classic bitmap has
// it: the grid's lines and the frame on the same pixels, the tick labels in
// the same boxes, the same colours. The curves run through the traced masses
// themselves (MassToPlotPosition), not through their rounded pixels, with a
// pen 2 pixels wide, over the tinted bands; both are cut to the plot area in
// extended precision before the painter sees a coordinate. The frame's words
// and numbers are text in the bundled Liberation Sans, in the language given.
// overPlot, when given, paints over the plot (in the plot raster's
// coordinates) before the frame's outline: the classic chart's extras.
void PaintVectorChart(QPainter& painter, const TracedChart& chart, ChartArea area, Language language,
                      const std::function<void(QPainter&)>& overPlot = {});
