#include "physics/level_grid.h"

#include "physics/bracketed_root.h"
#include "physics/interpolated_root.h"
#include "physics/segment_chains.h"

#include <algorithm>
#include <cmath>

namespace {

// The residual is first sampled at the corners of tiles this many cells wide.
// A tile whose corners differ in sign holds a locus, which is followed from
// cell to cell; one whose corners agree but come near the level is split in
// four, down to single cells, so that loci that bulge into a tile or close
// within it are found too.
constexpr int kTileCells = 64;
// "Near the level": the smallest |residual| at a corner is within this many
// times the residual's second difference over a tile. A residual that is
// close to a plane over the tile has no zero in it unless its corners differ
// in sign; only its bending can hide one.
constexpr double kNearLevel = 2;
// Crossings of cell edges are solved until the residual there is this
// fraction of its change along the edge: about that fraction of a cell from
// the locus, far below a pixel, which the first linear interpolation mostly
// reaches already.
constexpr double kEdgeFraction = 1e-3;
// ... and to this relative to the level, which bounds the residual where it
// changes steeply along the edge (near a pole of the prediction).
constexpr double kEdgeResidual = 1e-5;
constexpr int kMaxEdgeEvaluations = 100;
// An edge with an undefined end (a NaN or an infinity) is bisected towards
// it, then solved, in this many evaluations at most: enough to reach a
// crossing of the level a thousandth of the edge from where the prediction
// stops being defined, without chasing the undefined point itself (the
// origin, where the predictions are 0 / 0) for a hundred halvings.
constexpr int kMaxUndefinedEdgeEvaluations = 20;
// Steps of regula falsi tried first; where they do not reach the tolerance
// (the residual far from linear), Brent's method finishes the bracket left.
constexpr int kQuickEdgeEvaluations = 4;
// A solved crossing is kept when its residual is this small relative to the
// level (or to the residuals at the edge's ends, for a zero level); otherwise
// the sign changed through an infinity or a NaN, not through the level.
constexpr double kAcceptedResidual = 1e-4;
// Guesses, which only start Newton's method, are solved to this fraction of
// the residual's change along the edge, in at most this many steps of
// regula falsi before Brent's method. They keep the drawing's bound relative
// to the level: loci that meet at a shallow angle (s and h3 near sin i = 1)
// are told apart only by a residual that small.
constexpr double kGuessEdgeFraction = 1e-2;
constexpr int kQuickGuessEvaluations = 5;

} // namespace

LevelGrid::LevelGrid(Prediction prediction, PredictionInDouble inDouble, const PredictionContext& context, long double level,
                     const MassRange& range, int cells, LocusPrecision precision)
    : prediction_(prediction), inDouble_(inDouble), context_(context), level_(level),
      levelInDouble_(static_cast<double>(level)), range_(range), cells_(cells), precision_(precision),
      pulsarStep_((range.pulsarMax - range.pulsarMin) / cells),
      companionStep_((range.companionMax - range.companionMin) / cells),
      nodes_(std::size_t(cells)), bends_(std::size_t(cells)), points_(std::size_t(2) * cells)
{
    // A locus or two across the grid, without growing step by step.
    pointList_.reserve(std::size_t(2) * cells);
    degree_.reserve(std::size_t(2) * cells);
    segmentList_.reserve(std::size_t(2) * cells);
    if (inDouble_) {
        pulsarNodes_.resize(std::size_t(cells) + 1);
        companionNodes_.resize(std::size_t(cells) + 1);
        for (int k = 0; k <= cells; ++k) {
            pulsarNodes_[std::size_t(k)] = static_cast<double>(pulsarAt(k));
            companionNodes_[std::size_t(k)] = static_cast<double>(companionAt(k));
        }
    }
}

std::vector<LocusBranch> LevelGrid::trace()
{
    for (int j0 = 0; j0 < cells_; j0 += kTileCells)
        for (int i0 = 0; i0 < cells_; i0 += kTileCells)
            search(i0, j0, std::min(i0 + kTileCells, cells_), std::min(j0 + kTileCells, cells_));
    return branches();
}

long double LevelGrid::pulsarAt(int i) const
{
    return i == cells_ ? range_.pulsarMax : range_.pulsarMin + pulsarStep_ * i;
}

long double LevelGrid::companionAt(int j) const
{
    return j == cells_ ? range_.companionMax : range_.companionMin + companionStep_ * j;
}

double LevelGrid::residual(long double pulsar, long double companion) const
{
    if (inDouble_)
        return inDouble_(context_, static_cast<double>(pulsar), static_cast<double>(companion)) - levelInDouble_;
    return static_cast<double>(prediction_(context_, pulsar, companion) - level_);
}

double LevelGrid::nodeResidual(int i, int j) const
{
    if (inDouble_)
        return inDouble_(context_, pulsarNodes_[std::size_t(i)], companionNodes_[std::size_t(j)]) - levelInDouble_;
    return residual(pulsarAt(i), companionAt(j));
}

double LevelGrid::at(int i, int j)
{
    const std::uint64_t key = std::uint64_t(j) * (cells_ + 1) + i;
    if (const double* known = nodes_.find(key))
        return *known;
    return nodes_.insert(key, nodeResidual(i, j));
}

double LevelGrid::bendAt(int i, int j, int step)
{
    // Each node is a corner of up to four tiles of a size: its bend is worked
    // out once for them all.
    static_assert(kTileCells < 128, "the step must fit the key's lowest seven bits");
    const std::uint64_t key = (std::uint64_t(j) * (cells_ + 1) + i) * 128 + std::uint64_t(step);
    if (const double* known = bends_.find(key))
        return *known;
    double bend = 0;
    const double here = at(i, j);
    if (i - step >= 0 && i + step <= cells_) {
        const double d = std::fabs(at(i - step, j) - 2 * here + at(i + step, j));
        if (std::isfinite(d))
            bend = std::max(bend, d);
    }
    if (j - step >= 0 && j + step <= cells_) {
        const double d = std::fabs(at(i, j - step) - 2 * here + at(i, j + step));
        if (std::isfinite(d))
            bend = std::max(bend, d);
    }
    return bends_.insert(key, bend);
}

void LevelGrid::search(int i0, int j0, int i1, int j1)
{
    const int corners[4][2] = {{i0, j0}, {i1, j0}, {i1, j1}, {i0, j1}};
    double value[4];
    int positives = 0, undefined = 0;
    for (int k = 0; k < 4; ++k) {
        value[k] = at(corners[k][0], corners[k][1]);
        positives += isPositive(value[k]);
        undefined += std::isnan(value[k]);
    }
    if (undefined == 4)
        return; // the prediction is undefined throughout, as far as can be seen
    if (positives != 0 && positives != 4) {
        for (int side = 0; side < 4; ++side) {
            const auto& from = corners[side];
            const auto& to = corners[(side + 1) % 4];
            if (isPositive(value[side]) != isPositive(value[(side + 1) % 4]))
                followFrom(crossedEdgeBetween(from[0], from[1], to[0], to[1]));
        }
        return;
    }
    if (i1 - i0 == 1 && j1 - j0 == 1)
        return; // a cell whose corners agree holds no marching-squares segment
    const int step = std::max(i1 - i0, j1 - j0);
    bool nearLevel = undefined > 0;
    for (int k = 0; k < 4 && !nearLevel; ++k)
        nearLevel = std::fabs(value[k]) <= kNearLevel * bendAt(corners[k][0], corners[k][1], step);
    if (!nearLevel)
        return;
    const int im = i1 - i0 > 1 ? (i0 + i1) / 2 : i1, jm = j1 - j0 > 1 ? (j0 + j1) / 2 : j1;
    search(i0, j0, im, jm);
    if (im < i1)
        search(im, j0, i1, jm);
    if (jm < j1) {
        search(i0, jm, im, j1);
        if (im < i1)
            search(im, jm, i1, j1);
    }
}

std::pair<CellEdge, CellEdge> LevelGrid::crossedEdgeBetween(int ia, int ja, int ib, int jb)
{
    const bool along = ia == ib; // along the companion axis
    int lo = along ? ja : ia, hi = along ? jb : ib;
    const bool loPositive = along ? positiveAt(ia, lo) : positiveAt(lo, ja);
    while (std::abs(hi - lo) > 1) {
        const int mid = (lo + hi) / 2;
        (((along ? positiveAt(ia, mid) : positiveAt(mid, ja)) == loPositive) ? lo : hi) = mid;
    }
    const int first = std::min(lo, hi);
    // The two cells that share the edge, each with the edge's number in it.
    if (along)
        return {CellEdge{ia, first, 3}, CellEdge{ia - 1, first, 1}};
    return {CellEdge{first, ja, 0}, CellEdge{first, ja - 1, 2}};
}

void LevelGrid::followFrom(const std::pair<CellEdge, CellEdge>& sides)
{
    if (points_.find(edgeKey(sides.first)))
        return; // already on a traced locus
    follow(sides.first);
    follow(sides.second);
}

void LevelGrid::follow(CellEdge cell)
{
    // The residuals at the corners. The walk evaluates the two corners a cell
    // does not share with the one before directly, without the node cache:
    // they are mostly new, and the prediction gives a node the same value
    // whichever way it is reached.
    double value[4];
    bool carried = false; // the entry edge's corner values came from the cell before
    int entryPoint = -1;  // when carried: the point on the entry edge, the last cell's exit
    while (inGrid(cell)) {
        const int corner[4][2] = {{cell.i, cell.j}, {cell.i + 1, cell.j}, {cell.i + 1, cell.j + 1}, {cell.i, cell.j + 1}};
        for (int k = 0; k < 4; ++k)
            if (!carried || (k != cell.edge && k != (cell.edge + 1) % 4))
                value[k] = nodeResidual(corner[k][0], corner[k][1]);
        const bool positive[4] = {isPositive(value[0]), isPositive(value[1]), isPositive(value[2]),
                                  isPositive(value[3])};
        const int exit = exitEdge(cell, positive);
        if (exit < 0)
            return;
        // A point already joined twice was passed through: the way from here
        // is drawn. A point joined once ends a drawn piece, which this
        // segment meets: the locus is closed or joined, and the walk ends.
        const int a = carried ? entryPoint : crossing(cell, value[cell.edge], value[(cell.edge + 1) % 4]);
        if (a < 0 || degree_[std::size_t(a)] >= 2)
            return;
        const int b = crossing({cell.i, cell.j, exit}, value[exit], value[(exit + 1) % 4]);
        if (b < 0)
            return;
        const bool joins = degree_[std::size_t(b)] > 0;
        segmentList_.push_back({a, b});
        ++degree_[std::size_t(a)], ++degree_[std::size_t(b)];
        if (joins)
            return;
        // Across the exit edge, corners exit and exit + 1 become the next
        // cell's corners entry + 1 and entry.
        const int entry = (exit + 2) % 4;
        const double fromExit = value[exit], fromExitNext = value[(exit + 1) % 4];
        value[(entry + 1) % 4] = fromExit;
        value[entry] = fromExitNext;
        carried = true;
        entryPoint = b;
        static constexpr int di[4] = {0, 1, 0, -1}, dj[4] = {-1, 0, 1, 0};
        cell = {cell.i + di[exit], cell.j + dj[exit], entry};
    }
}

int LevelGrid::exitEdge(const CellEdge& cell, const bool positive[4])
{
    auto changes = [&](int edge) { return positive[edge] != positive[(edge + 1) % 4]; };
    if (!changes(cell.edge))
        return -1;
    int count = 0, other = -1;
    for (int edge = 0; edge < 4; ++edge)
        if (changes(edge)) {
            ++count;
            if (edge != cell.edge)
                other = edge;
        }
    if (count == 2)
        return other;
    const double centre = residual((pulsarAt(cell.i) + pulsarAt(cell.i + 1)) / 2,
                                        (companionAt(cell.j) + companionAt(cell.j + 1)) / 2);
    static constexpr int cutsOffOneAndThree[4] = {1, 0, 3, 2}, cutsOffZeroAndTwo[4] = {3, 2, 1, 0};
    return isPositive(centre) == positive[0] ? cutsOffOneAndThree[cell.edge] : cutsOffZeroAndTwo[cell.edge];
}

std::uint64_t LevelGrid::edgeKey(const CellEdge& c) const
{
    const int i = c.edge == 1 ? c.i + 1 : c.i, j = c.edge == 2 ? c.j + 1 : c.j;
    return (std::uint64_t(j) * (cells_ + 1) + i) * 2 + (c.edge % 2);
}

double LevelGrid::edgeTolerance(double f0, double f1) const
{
    if (precision_ == LocusPrecision::Full)
        return 0; // Brent's method runs until its bracket is a few units in the last place
    const double byLevel = kEdgeResidual * std::fabs(levelInDouble_);
    const double change = std::fabs(f1 - f0);
    const double fraction = precision_ == LocusPrecision::Guess ? kGuessEdgeFraction : kEdgeFraction;
    return std::isfinite(change) ? std::min(fraction * change, byLevel) : byLevel;
}

int LevelGrid::crossing(const CellEdge& c, double fromValue, double toValue)
{
    const auto [known, wasKnown] = points_.slot(edgeKey(c));
    if (wasKnown)
        return *known;
    const bool alongCompanion = c.edge % 2;
    const int i = c.edge == 1 ? c.i + 1 : c.i, j = c.edge == 2 ? c.j + 1 : c.j;
    const int i1 = alongCompanion ? i : i + 1, j1 = alongCompanion ? j + 1 : j;
    const long double fixed = alongCompanion ? pulsarAt(i) : companionAt(j);
    // Regula falsi works in double, Brent's method where it falls short in
    // extended precision.
    auto f = [&](auto u) { return alongCompanion ? residual(fixed, u) : residual(u, fixed); };
    // Edges 2 and 3 run round the cell against the axes.
    const bool reversed = c.edge >= 2;
    const double f0 = reversed ? toValue : fromValue, f1 = reversed ? fromValue : toValue;
    const long double u0 = alongCompanion ? companionAt(j) : pulsarAt(i);
    const long double u1 = alongCompanion ? companionAt(j1) : pulsarAt(i1);
    const double tolerance = edgeTolerance(f0, f1);
    InterpolatedRoot<double> quick{false, static_cast<double>(u0), f0, static_cast<double>(u1), f1};
    const bool full = precision_ == LocusPrecision::Full;
    if (std::isfinite(f0) && std::isfinite(f1) && !full)
        quick = RegulaFalsiRoot(f, quick.a, f0, quick.b, f1, tolerance,
                                precision_ == LocusPrecision::Guess ? kQuickGuessEvaluations : kQuickEdgeEvaluations);
    const RootPoint root = quick.found ? RootPoint{quick.a, quick.fa}
                         : std::isfinite(f0) && std::isfinite(f1)
                             ? BracketedRoot(f, quick.a, quick.fa, quick.b, quick.fb, tolerance, kMaxEdgeEvaluations)
                             : BracketedRoot(f, u0, f0, u1, f1, tolerance,
                                             full ? kMaxEdgeEvaluations : kMaxUndefinedEdgeEvaluations);
    const long double u = root.at;
    const double r = static_cast<double>(root.residual);
    const double accepted = kAcceptedResidual * (std::fabs(levelInDouble_) + std::fmin(std::fabs(f0), std::fabs(f1)));
    int index = -1;
    if (std::isfinite(r) && std::fabs(r) <= accepted) {
        index = static_cast<int>(pointList_.size());
        pointList_.push_back(alongCompanion ? MassPoint{fixed, u} : MassPoint{u, fixed});
        degree_.push_back(0);
    }
    return *known = index;
}

std::vector<LocusBranch> LevelGrid::branches() const
{
    std::vector<LocusBranch> result;
    for (const IndexChain& chain : ChainSegments(static_cast<int>(pointList_.size()), segmentList_)) {
        LocusBranch branch{{}, chain.closed};
        branch.points.reserve(chain.points.size());
        for (int p : chain.points) {
            const MassPoint& point = pointList_[std::size_t(p)];
            if (branch.points.empty() || !(branch.points.back() == point))
                branch.points.push_back(point);
        }
        if (branch.points.size() >= 2)
            result.push_back(std::move(branch));
    }
    return result;
}
