#pragma once

#include "render/pulsar_chart.h"

#include <QByteArray>
#include <QImage>

// The pulsar chart as the files orbelin-chart writes, on a page of
// PulsarPageSize (900 x 600 pixels at 96 to the inch) or, for the window's
// exports, of the chart's size on the screen: SVG, PDF, and PNG scaled to a
// width. Empty (or null) when it cannot be made.
QByteArray PulsarChartSvg(const PulsarChart& chart, const PulsarChartView& view, const QSizeF& page = PulsarPageSize);
QByteArray PulsarChartPdf(const PulsarChart& chart, const PulsarChartView& view, const QSizeF& page = PulsarPageSize);
QImage PulsarChartImage(const PulsarChart& chart, const PulsarChartView& view, int width);
