#include "render/pulsar_corners.h"

#include "render/pulsar_panel.h"

#include <limits>

QRectF EmptiestCorner(const QSizeF& box, qreal gap, const PulsarChartLayout& layout, const PulsarChart& chart,
                      const PulsarChartView& view, const std::vector<QRectF>& avoid)
{
    const QRectF& plot = layout.plot;
    // Upper right first: there the loci of most systems have left the plot.
    const QRectF corners[] = {
        {QPointF(plot.right() - gap - box.width(), plot.top() + gap), box},
        {QPointF(plot.left() + gap, plot.top() + gap), box},
        {QPointF(plot.right() - gap - box.width(), plot.bottom() - gap - box.height()), box},
        {QPointF(plot.left() + gap, plot.bottom() - gap - box.height()), box},
    };
    std::optional<QPointF> crossing;
    if (chart.solution.masses)
        crossing = layout.toDevice({chart.solution.masses->pulsarMass.value, chart.solution.masses->companionMass.value});
    QRectF best = corners[0];
    double bestScore = std::numeric_limits<double>::infinity();
    for (const QRectF& corner : corners) {
        double score = 0;
        for (const PulsarLocus& locus : chart.loci) {
            if (IsHidden(view, *locus.effect.constraint))
                continue;
            // Covering the edge of the excluded region matters less than a locus.
            const double weight = locus.effect.constraint->kind == ConstraintKind::ExcludedRegion ? 0.3 : 1;
            for (const LocusBranch& branch : locus.branches)
                for (const MassPoint& m : branch.points)
                    if (corner.contains(layout.toDevice(m)))
                        score += weight;
        }
        const qreal margin = 4 * gap;
        if (crossing && corner.adjusted(-margin, -margin, margin, margin).contains(*crossing))
            score += 1e9;
        for (const QRectF& other : avoid)
            if (corner.intersects(other))
                score += 1e8;
        if (score < bestScore) {
            bestScore = score;
            best = corner;
        }
    }
    return best;
}
