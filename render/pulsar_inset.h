#pragma once

#include "render/pulsar_chart.h"

#include <QPainter>

#include "render/pulsar_panel.h"

// The inset's box (its frame, ticks and labels) in the main plot, in the
// corner the loci need least, clear of the boxes to avoid.
QRectF InsetBox(const PulsarChart& chart, const PulsarChartView& view, const PulsarChartLayout& main,
                const std::vector<QRectF>& avoid = {});

// The inset's plot in its box.
PulsarChartLayout InsetLayoutIn(const QRectF& box, const MassRange& range, qreal unit);

// The inset in its box, and in the main plot a frame round the masses it
// magnifies, with a line to the inset.
void PaintInset(QPainter& painter, const PulsarChart& chart, const PulsarChartView& view,
                const PulsarChartLayout& main, const PulsarChartLayout& inset, const ColourMap* colours = nullptr);
