#pragma once

#include "render/outline_picture.h"
#include "render/pulsar_chart.h"
#include "render/raster_fill.h"

#include <QColor>
#include <QPainter>

#include <map>
#include <string>

// Colours that replace the constraint table's, for the classic chart's
// blue, red and green.
using ColourMap = std::map<ConstraintId, QColor>;

// One panel of the pulsar chart, the main plot or the inset: its grid, the
// region the mass function excludes, the bands, the loci and the crossing,
// then its frame and tick labels. Everything is cut to the panel by the
// tracer (the loci lie within the range), not by a clip.
struct PanelStyle {
    double locusPen;
    double framePen;
    double tickPixels;
    bool errorBars; // the masses' sigmas as bars through the crossing
    int ticks;      // about as many labelled ticks along each axis
    double labelRoom; // left of the plot for the vertical axis's labels; wider ones are set smaller
    const ColourMap* colours = nullptr;
    bool alwaysBands = false; // the crossing view shows the bands whatever the view says
    bool onWhite = false;     // the ground beneath is white already, the plot not filled again
    OutlinePicture* frame = nullptr; // the plot's frame kept from one redraw to the next
};
void PaintPulsarPanel(QPainter& painter, const PulsarChartLayout& layout, const std::vector<PulsarLocus>& loci,
                      const PulsarChart& chart, const PulsarChartView& view, const PanelStyle& style);
// The same with the fills, grid and lines laid together with what the
// layers (onto the same painter) hold already: a chart's ground.
void PaintPulsarPanel(PixelLayers& layers, QPainter& painter, const PulsarChartLayout& layout,
                      const std::vector<PulsarLocus>& loci, const PulsarChart& chart, const PulsarChartView& view,
                      const PanelStyle& style);

QColor ColourOf(const Constraint& constraint);

// Whether a band drawn over the range gets a tint between its edges as well:
// only where it is narrower than the view, covering less than half of it. A
// wider band's tint would darken most of the plot and tell nothing that its
// edges do not; one over all of it the legend names instead; an effect that
// is not yet a test has no band.
bool BandTinted(const PulsarLocus& locus, const MassRange& range);
