#include "render/redraw.h"

#include "physics/curves.h"
#include "render/chart_rasters.h"
#include "render/draw_curve.h"

#include <bitset>

std::vector<DiagramCurve> RedrawDiagram(QImage& plotBitmap, const QuantityReader& read,
                                        const ChartPresenter& show)
{
    PaintGrid(plotBitmap);

    // Each quantity is read once, just before the first curve that needs it;
    // T and e serve all three curves.
    BinaryParameters params;
    std::bitset<Quantities.size()> alreadyRead;
    std::vector<DiagramCurve> traced;
    for (const ChartCurve& curve : ChartCurves()) {
        for (QuantityId q : curve.reads) {
            const auto index = static_cast<std::size_t>(q);
            if (alreadyRead[index])
                continue;
            ValueOf(params, q) = read(q);
            alreadyRead[index] = true;
        }
        traced.push_back(TraceChartCurve(curve, params));
        DrawCurve(plotBitmap, traced.back());
    }
    show(plotBitmap);
    return traced;
}
