#pragma once

#include "render/outline_picture.h"
#include "render/pulsar_chart.h"
#include "render/pulsar_legend.h"

#include <QImage>

// A window's chart as its pixels, redrawn at every step of a zoom: the
// image, reused while its size stays, and the legend's picture, reused
// while the legend stays.
struct PulsarFrame {
    QImage image;
    LegendPicture legend;
    OutlinePicture plotFrame;
};

// Paints the chart into the frame's opaque image of area x pixelRatio
// pixels, at that device pixel ratio.
void PaintPulsarFrame(PulsarFrame& frame, const PulsarChart& chart, const PulsarChartView& view, const QSizeF& area,
                      qreal pixelRatio);
