#pragma once

#include "assets/language.h"
#include "physics/classic/traced_chart.h"
#include "render/classic/vector_chart.h"

#include <QByteArray>
#include <QImage>

// The vector chart (PaintVectorChart) as the files orbelin-chart writes.
// Each is empty (or null) when it cannot be made. All three have the
// classic chart's proportions; SVG and PDF keep its size
// at 96 pixels per inch (the panel is 6.25 inches square), so they print as
// large as the bitmap shows on screen, but sharp at any scale.

// An SVG document whose user units are the classic chart's pixels.
// overPlot, when given, paints over the plot (see PaintVectorChart).
using OverPlot = std::function<void(QPainter&)>;
QByteArray ChartSvg(const TracedChart& chart, ChartArea area, Language language, const OverPlot& overPlot = {});

// A one-page PDF exactly the chart's size, its text set in the embedded
// Liberation Sans.
QByteArray ChartPdf(const TracedChart& chart, ChartArea area, Language language, const OverPlot& overPlot = {});

// The chart rendered anti-aliased at side x side pixels.
QImage ChartImage(const TracedChart& chart, ChartArea area, Language language, int side,
                  const OverPlot& overPlot = {});
