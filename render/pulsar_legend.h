#pragma once

#include "render/pulsar_chart.h"
#include "render/rich_text.h"

#include <QColor>
#include <QPainter>

// The legend: each locus drawn, by its symbol and effect, with its measured
// value; then which pair of loci gave the masses, and the masses.
struct LegendEntry {
    enum Swatch { None, Line, Region };
    Swatch swatch = None;
    QColor colour;
    RichLine text;
    bool indented = false; // a value under its effect's name
    bool gapBefore = false;
};
std::vector<LegendEntry> LegendEntries(const PulsarChart& chart, const PulsarChartView& view);

// The legend's size at the layout's scale.
QSizeF LegendSize(const std::vector<LegendEntry>& entries, qreal unit);

// Paints the entries in the box; framed on a white ground when it stands in the plot.
void PaintLegend(QPainter& painter, const std::vector<LegendEntry>& entries, const QRectF& box, qreal unit,
                 bool framed);
