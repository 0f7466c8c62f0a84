#pragma once

#include "assets/language.h"
#include "params/binary_system.h"
#include "physics/mass_range.h"
#include "physics/mass_solution.h"
#include "physics/pulsar_diagram.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QPainter;

// The mass-mass diagram of any binary pulsar: the locus of every measured
// effect, the region the mass function excludes, the crossing that gives the
// masses, a legend, and on request bands and a magnified inset. One drawing
// serves the SVG, PDF and PNG files of orbelin-chart and the pulsar window.

// What a chart shows; the window changes it as the user zooms and hides loci.
struct PulsarChartView {
    MassRange range;                     // the main panel's masses
    bool bands = false;                  // the 1-sigma band beneath each locus
    bool inset = false;                  // a magnified panel around the crossing
    bool legend = true;                  // the effects, their values and the masses
    bool markCrossing = true;            // a mark at the masses
    std::vector<std::string> hiddenKeys; // loci not drawn, by row key ("OMDOT", "R", "mass-function")
    QString title;                       // above the plot; empty for none
    Language language = Language::German;
};

// Everything one chart needs, computed before anything is painted.
using PulsarChart = PulsarDiagram;

// The pulsar's name as the title shows it: "PSR J0737-3039A".
QString PulsarTitle(const BinarySystem& system);

// What a view asks the diagram to trace: every locus over view.range (and
// the crossing's range when view.inset), samples points across each range.
// On a screen a band thinner than its locus's line lies hidden under it
// and may be left out; a file keeps every band, for a viewer may magnify it.
enum class BandDetail { Every, Visible };
inline constexpr int PulsarChartSamples = 555;
// The samples a screen's trace takes across a plot of the given side in
// device pixels: cells about three pixels wide. The loci's points are
// solved on the cells' edges; the straight pieces between them stray from
// a curve of radius R pixels by 9/(8R) pixels, a tenth of one at R = 10.
int ScreenSamples(qreal plotPixels);
DiagramTracing TracingFor(const PulsarChartView& view, int samples = PulsarChartSamples,
                          BandDetail detail = BandDetail::Every);
// The diagram solved and traced for the view (on the workers, if any).
PulsarChart TracePulsarChart(const BinarySystem& system, const MassSolutionOptions& options,
                             const PulsarChartView& view, int samples = PulsarChartSamples,
                             BandDetail detail = BandDetail::Every, WorkerThreads* workers = nullptr);

// Where the main plot stands in an area of the given size (device units,
// the area's top-left corner at 0, 0), and the masses it maps to.
struct PulsarChartLayout {
    QRectF plot;
    MassRange range;
    // Text and pen sizes are given for a chart 600 units high; `unit` is one
    // of those units in the area's device units.
    qreal unit = 1;
    // Room right of the plot for the legend; empty when the area is too
    // narrow, and the legend stands in a corner of the plot instead.
    QRectF legendColumn;
    QPointF toDevice(MassPoint masses) const;
    MassPoint toMasses(QPointF device) const;
};

// toDevice for many points: the scale worked out once, not a division per
// point (the same arithmetic, so the same pixels).
class MassesToDevice {
public:
    explicit MassesToDevice(const PulsarChartLayout& layout);
    QPointF operator()(MassPoint masses) const;

private:
    qreal left_, bottom_;
    long double pulsarMin_, companionMin_, pulsarScale_, companionScale_;
};
PulsarChartLayout LayoutPulsarChart(const QSizeF& area, const PulsarChartView& view);

// Where the inset stands in the area, and the masses its plot maps to;
// nothing when the chart has no inset.
std::optional<PulsarChartLayout> LayoutPulsarInset(const PulsarChart& chart, const PulsarChartView& view,
                                                   const QSizeF& area);

// The size of a chart file's page (SVG and PDF user units, 96 to the
// inch): wide enough for the legend beside the plot.
inline constexpr QSizeF PulsarPageSize{900, 600};

// Paints the chart into the area (0, 0) to `area` of the painter's
// coordinates, anti-aliased; fonts scale with the area.
class LegendPicture;
class OutlinePicture;
// With a legend picture, a legend the same as last time is shown from it;
// with a frame picture, the plot's frame.
void PaintPulsarChart(QPainter& painter, const PulsarChart& chart, const PulsarChartView& view, const QSizeF& area,
                      LegendPicture* legendPicture = nullptr, OutlinePicture* framePicture = nullptr);
