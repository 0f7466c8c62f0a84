#include "physics/locus_tracer.h"

#include "physics/floating_point_fault.h"
#include "physics/segment_chains.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace {

constexpr int kMinSamples = 2;
constexpr int kMaxSamples = 2048;
// Cells per side of a coarse block: the residual is sampled at block corners
// first, and a block's cells are sampled only when a locus may pass through it.
constexpr int kBlockCells = 8;
// A block whose corners agree in sign is still refined when the residual at a
// corner is within this many times its change to a neighbouring corner:
// a locus may bulge into the block or close within it.
constexpr long double kNearLevel = 1.5L;
// Regula falsi (Illinois) converges in a handful of steps; the bound only
// matters for predictions that are not smooth.
constexpr int kMaxEdgeSteps = 100;
// A solved edge crossing is kept when its residual is this small relative to
// the level (or to the residuals at the edge's ends, for a zero level);
// otherwise the sign changed through an infinity or a NaN, not through the level.
constexpr long double kAcceptedResidual = 1e-9L;

bool isPositive(long double residual) { return !(residual < 0); } // NaN counts as positive

class LevelGrid {
public:
    LevelGrid(Prediction prediction, const Orbit& orbit, long double level, const MassRange& range, int cells)
        : prediction_(prediction), orbit_(orbit), level_(level), range_(range), cells_(cells),
          nodesPerRow_(cells + 1), values_(new long double[std::size_t(nodesPerRow_) * nodesPerRow_]),
          known_(std::size_t(nodesPerRow_) * nodesPerRow_, false),
          blocksPerRow_((cells + kBlockCells - 1) / kBlockCells),
          blockQueued_(std::size_t(blocksPerRow_) * blocksPerRow_, false)
    {
    }

    std::vector<LocusBranch> trace()
    {
        queueBlocksNearLevel();
        while (!queue_.empty()) {
            const int block = queue_.back();
            queue_.pop_back();
            marchBlock(block % blocksPerRow_, block / blocksPerRow_);
        }
        return branches();
    }

private:
    long double pulsarAt(int i) const
    {
        return i == cells_ ? range_.pulsarMax
                           : range_.pulsarMin + (range_.pulsarMax - range_.pulsarMin) * i / cells_;
    }
    long double companionAt(int j) const
    {
        return j == cells_ ? range_.companionMax
                           : range_.companionMin + (range_.companionMax - range_.companionMin) * j / cells_;
    }
    long double residual(long double pulsar, long double companion) const
    {
        return prediction_(orbit_, pulsar, companion) - level_;
    }
    long double at(int i, int j)
    {
        const std::size_t k = std::size_t(j) * nodesPerRow_ + i;
        if (!known_[k]) {
            values_[k] = residual(pulsarAt(i), companionAt(j));
            known_[k] = true;
        }
        return values_[k];
    }

    void queue(int bi, int bj)
    {
        if (bi < 0 || bj < 0 || bi >= blocksPerRow_ || bj >= blocksPerRow_)
            return;
        const std::size_t b = std::size_t(bj) * blocksPerRow_ + bi;
        if (!blockQueued_[b]) {
            blockQueued_[b] = true;
            queue_.push_back(bj * blocksPerRow_ + bi);
        }
    }

    // The largest change of the residual from a block corner to its neighbours.
    long double variationAt(int bi, int bj)
    {
        auto corner = [this](int ci, int cj) { return at(std::min(ci * kBlockCells, cells_), std::min(cj * kBlockCells, cells_)); };
        const long double here = corner(bi, bj);
        long double variation = 0;
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& s : steps) {
            const int ci = bi + s[0], cj = bj + s[1];
            if (ci < 0 || cj < 0 || ci > blocksPerRow_ || cj > blocksPerRow_)
                continue;
            const long double change = std::fabs(corner(ci, cj) - here);
            if (std::isfinite(change))
                variation = std::max(variation, change);
        }
        return variation;
    }

    void queueBlocksNearLevel()
    {
        const int corners = blocksPerRow_ + 1;
        std::vector<long double> variation(std::size_t(corners) * corners);
        for (int cj = 0; cj < corners; ++cj)
            for (int ci = 0; ci < corners; ++ci)
                variation[std::size_t(cj) * corners + ci] = variationAt(ci, cj);
        for (int bj = 0; bj < blocksPerRow_; ++bj) {
            for (int bi = 0; bi < blocksPerRow_; ++bi) {
                int positives = 0, undefined = 0;
                bool nearLevel = false;
                for (int c = 0; c < 4; ++c) {
                    const int ci = bi + (c & 1), cj = bj + (c >> 1);
                    const long double r = at(std::min(ci * kBlockCells, cells_), std::min(cj * kBlockCells, cells_));
                    positives += isPositive(r);
                    undefined += std::isnan(r);
                    nearLevel = nearLevel || std::fabs(r) <= kNearLevel * variation[std::size_t(cj) * corners + ci];
                }
                // Where the prediction is undefined at every corner there is
                // nothing to trace; where only at some, its edge may hide a locus.
                if (undefined == 4)
                    continue;
                if (undefined > 0 || nearLevel || (positives != 0 && positives != 4))
                    queue(bi, bj);
            }
        }
    }

    // Where the residual crosses zero on the edge from node (i, j) to the
    // next node along the axis; -1 when the crossing is not through the level.
    int crossing(int i, int j, bool alongCompanion)
    {
        const std::uint64_t key = (std::uint64_t(j) * nodesPerRow_ + i) * 2 + alongCompanion;
        if (const auto found = pointOfEdge_.find(key); found != pointOfEdge_.end())
            return found->second;
        const int i1 = alongCompanion ? i : i + 1, j1 = alongCompanion ? j + 1 : j;
        const long double fixed = alongCompanion ? pulsarAt(i) : companionAt(j);
        const long double u0 = alongCompanion ? companionAt(j) : pulsarAt(i);
        const long double u1 = alongCompanion ? companionAt(j1) : pulsarAt(i1);
        auto f = [&](long double u) { return alongCompanion ? residual(fixed, u) : residual(u, fixed); };
        const long double f0 = at(i, j), f1 = at(i1, j1);
        const long double u = solveOnEdge(f, u0, f0, u1, f1);
        const long double r = f(u);
        const long double tolerance = kAcceptedResidual * (std::fabs(level_) + std::fmin(std::fabs(f0), std::fabs(f1)));
        int index = -1;
        if (std::isfinite(r) && std::fabs(r) <= tolerance) {
            index = static_cast<int>(points_.size());
            points_.push_back(alongCompanion ? MassPoint{fixed, u} : MassPoint{u, fixed});
        }
        pointOfEdge_.emplace(key, index);
        return index;
    }

    // Illinois regula falsi on a bracket [a, b] with residuals of opposite
    // sign; bisection while an end is not finite.
    template <class F>
    long double solveOnEdge(F f, long double a, long double fa, long double b, long double fb) const
    {
        int keptSide = 0;
        for (int step = 0; step < kMaxEdgeSteps && fa != 0 && fb != 0; ++step) {
            long double u = (a + b) / 2;
            if (std::isfinite(fa) && std::isfinite(fb))
                u = (a * fb - b * fa) / (fb - fa);
            if (!(u > std::min(a, b) && u < std::max(a, b)))
                u = (a + b) / 2;
            if (u == a || u == b)
                break;
            const long double fu = f(u);
            if (fu == 0 || std::fabs(fu) <= 1e-17L * std::fabs(level_))
                return u;
            if (isPositive(fu) == isPositive(fa)) {
                a = u, fa = fu;
                if (keptSide == 1 && std::isfinite(fb))
                    fb /= 2;
                keptSide = 1;
            } else {
                b = u, fb = fu;
                if (keptSide == -1 && std::isfinite(fa))
                    fa /= 2;
                keptSide = -1;
            }
        }
        return fa == 0 || !(std::fabs(fa) >= std::fabs(fb)) ? a : b;
    }

    void marchBlock(int bi, int bj)
    {
        const int i0 = bi * kBlockCells, i1 = std::min(i0 + kBlockCells, cells_);
        const int j0 = bj * kBlockCells, j1 = std::min(j0 + kBlockCells, cells_);
        for (int j = j0; j < j1; ++j) {
            for (int i = i0; i < i1; ++i) {
                // Corners counter-clockwise from (i, j); edge k runs from corner k to k + 1.
                const bool positive[4] = {isPositive(at(i, j)), isPositive(at(i + 1, j)),
                                          isPositive(at(i + 1, j + 1)), isPositive(at(i, j + 1))};
                if (positive[0] == positive[1] && positive[1] == positive[2] && positive[2] == positive[3])
                    continue;
                marchCell(i, j, positive);
                if (i == i0 && positive[3] != positive[0])
                    queue(bi - 1, bj);
                if (i == i1 - 1 && positive[1] != positive[2])
                    queue(bi + 1, bj);
                if (j == j0 && positive[0] != positive[1])
                    queue(bi, bj - 1);
                if (j == j1 - 1 && positive[2] != positive[3])
                    queue(bi, bj + 1);
            }
        }
    }

    void marchCell(int i, int j, const bool positive[4])
    {
        auto edgePoint = [&](int edge) {
            switch (edge) {
            case 0: return crossing(i, j, false);
            case 1: return crossing(i + 1, j, true);
            case 2: return crossing(i, j + 1, false);
            default: return crossing(i, j, true);
            }
        };
        int changed[4], count = 0;
        for (int edge = 0; edge < 4; ++edge)
            if (positive[edge] != positive[(edge + 1) % 4])
                changed[count++] = edge;
        if (count == 2) {
            addSegment(edgePoint(changed[0]), edgePoint(changed[1]));
            return;
        }
        // A saddle: corners 0 and 2 share a sign, 1 and 3 the other. If the
        // centre has the sign of corners 0 and 2 they are joined across it, and
        // the locus cuts off corners 1 and 3; otherwise it cuts off 0 and 2.
        const long double centre = residual((pulsarAt(i) + pulsarAt(i + 1)) / 2, (companionAt(j) + companionAt(j + 1)) / 2);
        if (isPositive(centre) == positive[0]) {
            addSegment(edgePoint(0), edgePoint(1));
            addSegment(edgePoint(2), edgePoint(3));
        } else {
            addSegment(edgePoint(3), edgePoint(0));
            addSegment(edgePoint(1), edgePoint(2));
        }
    }

    void addSegment(int a, int b)
    {
        if (a >= 0 && b >= 0)
            segments_.push_back({a, b});
    }

    std::vector<LocusBranch> branches() const
    {
        std::vector<LocusBranch> result;
        for (const IndexChain& chain : ChainSegments(static_cast<int>(points_.size()), segments_)) {
            LocusBranch branch{{}, chain.closed};
            for (int p : chain.points) {
                const MassPoint& point = points_[std::size_t(p)];
                if (branch.points.empty() || branch.points.back().m1 != point.m1 ||
                    branch.points.back().m2 != point.m2)
                    branch.points.push_back(point);
            }
            if (branch.points.size() >= 2)
                result.push_back(std::move(branch));
        }
        return result;
    }

    Prediction prediction_;
    Orbit orbit_;
    long double level_;
    MassRange range_;
    int cells_, nodesPerRow_;
    std::unique_ptr<long double[]> values_; // residuals, valid where known_
    std::vector<bool> known_;
    int blocksPerRow_;
    std::vector<bool> blockQueued_;
    std::vector<int> queue_;
    std::unordered_map<std::uint64_t, int> pointOfEdge_;
    std::vector<MassPoint> points_;
    std::vector<std::array<int, 2>> segments_;
};

bool isUsable(const MassRange& r)
{
    const long double spanP = r.pulsarMax - r.pulsarMin, spanC = r.companionMax - r.companionMin;
    return std::isfinite(spanP) && std::isfinite(spanC) && spanP > 0 && spanC > 0;
}

} // namespace

std::vector<LocusBranch> TraceLevelSet(Prediction prediction, const Orbit& orbit, long double level,
                                       const MassRange& range, int samples)
{
    std::vector<LocusBranch> branches;
    if (prediction && std::isfinite(level) && isUsable(range))
        branches = LevelGrid(prediction, orbit, level, range, std::clamp(samples, kMinSamples, kMaxSamples)).trace();
    ClearFloatingPointFlags();
    return branches;
}

std::vector<LocusBranch> TraceLocus(const Constraint& constraint, const Orbit& orbit, long double measured,
                                    const MassRange& range, int samples)
{
    return TraceLevelSet(constraint.predict, orbit, measured, range, samples);
}

LocusBand TraceBand(const Constraint& constraint, const Orbit& orbit, const Measurement& measurement,
                    const MassRange& range, int samples)
{
    if (!measurement.IsMeasured())
        return {};
    return {TraceLocus(constraint, orbit, measurement.value - measurement.sigma, range, samples),
            TraceLocus(constraint, orbit, measurement.value + measurement.sigma, range, samples)};
}
