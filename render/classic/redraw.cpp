#include "render/classic/redraw.h"

#include "render/classic/chart_rasters.h"
#include "render/diagram_curve.h"
#include "render/draw_curve.h"

void PaintPlot(QImage& plotBitmap, const TracedChart& chart)
{
    PaintGrid(plotBitmap);
    for (const CurveBand& band : chart.bands)
        DrawBand(plotBitmap, band.lower, band.upper);
    for (const MassCurve& curve : chart.curves)
        DrawCurve(plotBitmap, DiagramCurveOf(curve));
}

TracedChart RedrawDiagram(QImage& plotBitmap, const QuantityReader& read, const ChartPresenter& show,
                          const BinaryParameters* bandSigmas)
{
    PaintGrid(plotBitmap);
    const TraceWatcher drawAsTraced{
        [&plotBitmap](const CurveBand& band) { DrawBand(plotBitmap, band.lower, band.upper); },
        [&plotBitmap](const MassCurve& curve) { DrawCurve(plotBitmap, DiagramCurveOf(curve)); },
    };
    TracedChart traced = TraceChart(read, bandSigmas, ClassicMassRange, drawAsTraced);
    show(plotBitmap);
    return traced;
}
