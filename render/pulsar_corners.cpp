#include "render/pulsar_corners.h"

#include "render/pulsar_panel.h"

#include <algorithm>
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
    // The corners stand two by two in a column and in a row, so a point is
    // placed by its column and its row, the same tests as box by box but
    // each made once: most points lie in neither column.
    const MassBox &rightColumn = boxes[0], &leftColumn = boxes[1], &topRow = boxes[0], &bottomRow = boxes[2];
    const auto within = [](long double m, long double from, long double to) { return m >= from && m <= to; };
    for (const PulsarLocus& locus : chart.loci) {
        if (IsHiddenBy(view.hiddenKeys, *locus.effect.constraint))
            continue;
        // Covering the edge of the excluded region matters less than a locus.
        const double weight = locus.effect.constraint->kind == ConstraintKind::ExcludedRegion ? 0.3 : 1;
        for (const LocusBranch& branch : locus.branches)
            for (const MassPoint& m : branch.points) {
                const bool right = within(m.m1, rightColumn.pulsarMin, rightColumn.pulsarMax);
                const bool left = within(m.m1, leftColumn.pulsarMin, leftColumn.pulsarMax);
                if (!right && !left)
                    continue;
                const bool top = within(m.m2, topRow.companionMin, topRow.companionMax);
                const bool bottom = within(m.m2, bottomRow.companionMin, bottomRow.companionMax);
                scores[0] += right && top ? weight : 0;
                scores[1] += left && top ? weight : 0;
                scores[2] += right && bottom ? weight : 0;
                scores[3] += left && bottom ? weight : 0;
            }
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

namespace {

// Whether the segment a-b meets the rectangle: Liang and Barsky's clip,
// which finds the stretch of the segment's parameter inside each slab.
bool meets(QPointF a, QPointF b, const QRectF& r)
{
    qreal t0 = 0, t1 = 1;
    const qreal dx = b.x() - a.x(), dy = b.y() - a.y();
    const qreal p[] = {-dx, dx, -dy, dy};
    const qreal q[] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const qreal t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

} // namespace

std::optional<QRectF> FreeLabelBox(const QSizeF& size, qreal pad, qreal margin, const PulsarChartLayout& layout,
                                   const std::vector<PulsarLocus>& loci, const PulsarChartView& view,
                                   const std::vector<std::vector<MassPoint>>& region)
{
    if (region.empty())
        return std::nullopt;
    // Every line drawn, as segments in device units, each with its bounds so
    // that most are passed over without a clip.
    struct Segment {
        QPointF a, b;
        QRectF bounds;
    };
    std::vector<Segment> segments;
    const MassesToDevice toDevice(layout);
    // Only the lines through the lower half of the plot, where the label
    // may stand: a segment with both ends above it, or both to one side,
    // passes it by (the masses' axes run as the pixels' do, upwards).
    const MassPoint lowerLeft = layout.toMasses(layout.plot.bottomLeft());
    const MassPoint middleRight = layout.toMasses(QPointF(layout.plot.right(), layout.plot.center().y()));
    const auto beside = [&](const MassPoint& a, const MassPoint& b) {
        return (a.m2 > middleRight.m2 && b.m2 > middleRight.m2) || (a.m1 < lowerLeft.m1 && b.m1 < lowerLeft.m1)
               || (a.m1 > middleRight.m1 && b.m1 > middleRight.m1);
    };
    const auto addLine = [&](const std::vector<MassPoint>& points) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            if (beside(points[i], points[i + 1]))
                continue;
            const QPointF a = toDevice(points[i]), b = toDevice(points[i + 1]);
            segments.push_back({a, b, QRectF(a, b).normalized()});
        }
    };
    for (const PulsarLocus& locus : loci) {
        if (IsHiddenBy(view.hiddenKeys, *locus.effect.constraint))
            continue;
        for (const LocusBranch& branch : locus.branches)
            addLine(branch.points);
        if (view.bands)
            for (const std::vector<LocusBranch>* edge : {&locus.band.lower, &locus.band.upper})
                for (const LocusBranch& branch : *edge)
                    addLine(branch.points);
    }
    const QRectF& plot = layout.plot;
    const qreal stepX = std::max<qreal>(size.width() / 4, 1), stepY = std::max<qreal>(size.height(), 1);
    std::vector<const Segment*> inRow;
    for (qreal bottom = plot.bottom() - margin; bottom - size.height() >= plot.center().y(); bottom -= stepY) {
        // The segments whose bounds reach into this row of boxes, and those
        // of no width or height, which are always clipped: the rest meet
        // none of its boxes, and are passed over once rather than at each.
        // A pixel more either way than the boxes reach, for their rounding.
        const qreal rowTop = bottom - size.height() - pad - 1, rowBottom = bottom + pad + 1;
        inRow.clear();
        for (const Segment& s : segments)
            if (s.bounds.width() == 0 || s.bounds.height() == 0
                || (s.bounds.top() <= rowBottom && s.bounds.bottom() >= rowTop))
                inRow.push_back(&s);
        for (qreal right = plot.right() - margin; right - size.width() >= plot.left() + margin; right -= stepX) {
            const QRectF box(QPointF(right - size.width(), bottom - size.height()), size);
            const QRectF clear = box.adjusted(-pad, -pad, pad, pad);
            const bool crossed = std::any_of(inRow.begin(), inRow.end(), [&](const Segment* segment) {
                const Segment& s = *segment;
                return (s.bounds.intersects(clear) || s.bounds.width() == 0 || s.bounds.height() == 0)
                       && meets(s.a, s.b, clear);
            });
            // The region's outline is its edge, a locus among the lines, and
            // the plot's frame: a box that no line crosses lies wholly on one
            // side of it, which its middle tells.
            if (!crossed && FillContains(region, layout.toMasses(clear.center())))
                return box;
        }
    }
    return std::nullopt;
}
