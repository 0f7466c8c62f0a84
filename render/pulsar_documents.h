#pragma once

#include "render/pulsar_chart.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <span>

// The pulsar chart as the files orbelin-chart writes, on a page of
// PulsarPageSize (900 x 600 pixels at 96 to the inch) or, for the window's
// exports, of the chart's size on the screen: SVG, PDF, and PNG scaled to a
// width. Empty (or null) when it cannot be made.
QByteArray PulsarChartSvg(const PulsarChart& chart, const PulsarChartView& view, const QSizeF& page = PulsarPageSize);
QByteArray PulsarChartPdf(const PulsarChart& chart, const PulsarChartView& view, const QSizeF& page = PulsarPageSize);
QImage PulsarChartImage(const PulsarChart& chart, const PulsarChartView& view, int width);

// Several charts of one pulsar side by side on one page, each on a page of
// PulsarPageSize with its own view (its title names its epoch): the same
// pulsar as successive papers timed it, drawn over one range so that the
// bands are seen to narrow. title names the whole page.
struct ChartPanel {
    const PulsarChart* chart = nullptr;
    PulsarChartView view;
};
struct ChartPage;
ChartPage PanelsPage(std::span<const ChartPanel> panels, const QString& title);
