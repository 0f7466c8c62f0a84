#pragma once

#include "render/pulsar_chart.h"

#include <QRectF>

#include <optional>

#include <vector>

// The corner of the plot where a box of the given size covers the least of
// the loci drawn, never the crossing nor any of the boxes to avoid; the
// corner that covers least when every one covers something.
QRectF EmptiestCorner(const QSizeF& box, qreal gap, const PulsarChartLayout& layout, const PulsarChart& chart,
                      const PulsarChartView& view, const std::vector<QRectF>& avoid);

// Where a label of the given size stands inside a region of the plot (closed
// outlines in masses, as a locus's fill) with no line drawn running through
// it: no locus, no edge of the region, no band's edge where the view shows
// bands, within pad of it. Tried from margin inside the plot's lower right
// corner leftwards, then a row higher, as far as the plot's middle; nothing
// where no place is free.
std::optional<QRectF> FreeLabelBox(const QSizeF& size, qreal pad, qreal margin, const PulsarChartLayout& layout,
                                   const std::vector<PulsarLocus>& loci, const PulsarChartView& view,
                                   const std::vector<std::vector<MassPoint>>& region);
