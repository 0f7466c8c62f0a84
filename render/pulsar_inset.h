#pragma once

#include "render/pulsar_chart.h"

#include <QPainter>

// The inset's box (its frame, ticks and labels) in the main plot.
QRectF InsetBox(const PulsarChart& chart, const PulsarChartView& view, const PulsarChartLayout& main);

// The inset in its box, and in the main plot a frame round the masses it
// magnifies, with lines to the box's nearer corners.
void PaintInset(QPainter& painter, const PulsarChart& chart, const PulsarChartView& view,
                const PulsarChartLayout& main, const PulsarChartLayout& inset);
