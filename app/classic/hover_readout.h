#pragma once

#include "render/chart_geometry.h"
#include "physics/classic/mass_readout.h"

#include <QPoint>
#include <QString>

#include <optional>

// What the pointer reads over the chart: the text of the plot surface's
// tooltip, decided here apart from the widget.

// How near, in pixels of the plot raster, the pointer must come to the
// crossing of the advance line and the time-dilation curve to read it.
inline constexpr double CrossingReachPixels = 3;

// What the readout needs to know of the window.
struct ReadoutState {
    // The info panel covers the chart.
    bool infoShown = false;
    // The numbers of the last redraw if it completed; empty before the first
    // redraw and after one that stopped at a fault, until the next completes.
    std::optional<MassReadout> chart;
};

// The masses the pixel (x, y) of the plot raster stands for, where the
// curves are drawn: the pen at a point covers that point's pixel and the
// next one to the right and below, so a pixel shows the points half a pixel
// up and to the left of it. Clamped to the chart's 0 to 3 solar masses, so
// the border reads its edge.
MassPoint MassesAtPixel(QPoint pixel);

// The tooltip text for the pointer on the pixel of the plot raster, in the
// installed translation (German without one), numbers with the given decimal
// separator. Empty, for no tooltip, while the info panel covers the chart,
// when there are no numbers of a completed redraw, or off the raster.
//
// Near the crossing of the advance line and the time-dilation curve it gives
// that crossing's masses (four decimals) and the ratio of the measured to the
// predicted decay (three), each with its sigma where it has one; elsewhere
// the masses under the pointer (three).
QString HoverText(QPoint pixel, const ReadoutState& state, const QString& separator);
