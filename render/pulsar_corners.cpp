#include "render/pulsar_corners.h"

#include "render/pulsar_panel.h"

#include <iterator>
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
    // Counted in masses: one corner's box there is a range of masses, and
    // a point needs no mapping to pixels to be found in it.
    struct MassBox {
        long double pulsarMin, pulsarMax, companionMin, companionMax;
    };
    MassBox boxes[std::size(corners)];
    for (std::size_t k = 0; k < std::size(corners); ++k) {
        const MassPoint a = layout.toMasses(corners[k].bottomLeft()), b = layout.toMasses(corners[k].topRight());
        boxes[k] = {a.m1, b.m1, a.m2, b.m2};
    }
    double scores[std::size(corners)] = {};
    for (const PulsarLocus& locus : chart.loci) {
        if (IsHiddenBy(view.hiddenKeys, *locus.effect.constraint))
            continue;
        // Covering the edge of the excluded region matters less than a locus.
        const double weight = locus.effect.constraint->kind == ConstraintKind::ExcludedRegion ? 0.3 : 1;
        for (const LocusBranch& branch : locus.branches)
            for (const MassPoint& m : branch.points)
                for (std::size_t k = 0; k < std::size(corners); ++k)
                    if (m.m1 >= boxes[k].pulsarMin && m.m1 <= boxes[k].pulsarMax && m.m2 >= boxes[k].companionMin
                        && m.m2 <= boxes[k].companionMax)
                        scores[k] += weight;
    }
    QRectF best = corners[0];
    double bestScore = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < std::size(corners); ++k) {
        const QRectF& corner = corners[k];
        double score = scores[k];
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
