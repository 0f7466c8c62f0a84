#pragma once

#include "render/pulsar_chart.h"

#include <QRectF>

#include <vector>

// The corner of the plot where a box of the given size covers the least of
// the loci drawn, never the crossing nor any of the boxes to avoid; the
// corner that covers least when every one covers something.
QRectF EmptiestCorner(const QSizeF& box, qreal gap, const PulsarChartLayout& layout, const PulsarChart& chart,
                      const PulsarChartView& view, const std::vector<QRectF>& avoid);
