#include "physics/locus_fills.h"

#include "physics/boundary_polygon.h"

namespace {

bool inBand(const MeasuredConstraint& effect, const PredictionContext& context, MassPoint p)
{
    const Measurement& m = effect.measurement;
    const long double value = effect.constraint->predict(context, p.m1, p.m2);
    return value >= m.value - m.sigma && value <= m.value + m.sigma;
}

std::vector<MassPoint> wholeRange(const MassRange& r)
{
    return {{r.pulsarMin, r.companionMin}, {r.pulsarMax, r.companionMin}, {r.pulsarMax, r.companionMax},
            {r.pulsarMin, r.companionMax}};
}

MassPoint centroidOf(const std::vector<MassPoint>& outline)
{
    long double area = 0, x = 0, y = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const MassPoint& a = outline[i];
        const MassPoint& b = outline[(i + 1) % outline.size()];
        const long double cross = a.m1 * b.m2 - b.m1 * a.m2;
        area += cross;
        x += (a.m1 + b.m1) * cross;
        y += (a.m2 + b.m2) * cross;
    }
    return area == 0 ? outline.front() : MassPoint{x / (3 * area), y / (3 * area)};
}

} // namespace

bool BandCoversRange(const MeasuredConstraint& effect, const MassRange& r, const std::optional<PredictionContext>& context)
{
    if (!context || !effect.measurement.IsMeasured() || effect.constraint->kind != ConstraintKind::Locus)
        return false;
    const MassPoint centre{(r.pulsarMin + r.pulsarMax) / 2, (r.companionMin + r.companionMax) / 2};
    for (const MassPoint& p : wholeRange(r))
        if (!inBand(effect, *context, p))
            return false;
    return inBand(effect, *context, centre);
}

std::vector<std::vector<MassPoint>> ExcludedFill(const MeasuredConstraint& effect,
                                                 const std::vector<LocusBranch>& edge, const MassRange& r,
                                                 const PredictionContext& context)
{
    std::vector<MassPoint> region = RegionBelow(edge, r);
    if (region.empty()) {
        // No edge within the range: all of it lies on one side.
        const MassPoint centre{(r.pulsarMin + r.pulsarMax) / 2, (r.companionMin + r.companionMax) / 2};
        if (!(effect.constraint->predict(context, centre.m1, centre.m2) < effect.measurement.value))
            return {};
        region = wholeRange(r);
    }
    return {std::move(region)};
}

std::vector<std::vector<MassPoint>> BandFill(const MeasuredConstraint& effect, const LocusBand& band,
                                             const MassRange& range, const PredictionContext& context)
{
    std::vector<std::vector<MassPoint>> outlines = BandOutlines(band, range);
    if (!effect.measurement.IsMeasured() || effect.constraint->kind != ConstraintKind::Locus)
        return outlines;
    if (band.lower.empty() && band.upper.empty()) {
        if (BandCoversRange(effect, range, context))
            outlines.push_back(wholeRange(range));
        return outlines;
    }
    if (band.lower.empty() == band.upper.empty())
        return outlines;
    for (const LocusBranch& edge : band.lower.empty() ? band.upper : band.lower) {
        if (edge.closed || edge.points.size() < 2)
            continue;
        for (const bool counterClockwise : {true, false}) {
            std::vector<MassPoint> side = edge.points;
            for (const MassPoint& c : EdgeWalk(range, edge.points.back(), edge.points.front(), counterClockwise))
                side.push_back(c);
            if (inBand(effect, context, centroidOf(side))) {
                outlines.push_back(std::move(side));
                break;
            }
        }
    }
    return outlines;
}

bool FillContains(const std::vector<std::vector<MassPoint>>& fill, MassPoint p)
{
    bool inside = false;
    for (const std::vector<MassPoint>& outline : fill)
        for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
            const MassPoint& a = outline[i];
            const MassPoint& b = outline[j];
            if ((a.m2 > p.m2) != (b.m2 > p.m2) && p.m1 < (b.m1 - a.m1) * (p.m2 - a.m2) / (b.m2 - a.m2) + a.m1)
                inside = !inside;
        }
    return inside;
}
