#pragma once

#include "physics/constraints.h"
#include "physics/flat_index_map.h"
#include "physics/locus_tracer.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// The marching-squares engine behind TraceLevelSet: the residual
// prediction - level is sampled at the corners of coarse tiles; each locus
// found is followed from cell to cell of a cells x cells grid, the residual
// sampled only at the corners of the cells it passes through, and its
// crossing of each cell edge solved along the edge.

// Cells are numbered by their lower-left node (i, j). Edge k of a cell runs
// from corner k to corner k + 1, corners counter-clockwise from (i, j):
// 0 bottom, 1 right, 2 top, 3 left.
struct CellEdge {
    int i, j, edge;
};

class LevelGrid {
public:
    // The residual is sampled with inDouble where there is one: it is only
    // compared with zero and interpolated, and double arithmetic is faster.
    LevelGrid(Prediction prediction, PredictionInDouble inDouble, const PredictionContext& context, long double level,
              const MassRange& range, int cells, LocusPrecision precision = LocusPrecision::Drawing);

    std::vector<LocusBranch> trace();

private:
    long double pulsarAt(int i) const;
    long double companionAt(int j) const;
    double residual(long double pulsar, long double companion) const;
    // The residual at node (i, j), the same value however it is reached.
    double nodeResidual(int i, int j) const;
    // The same, kept in nodes_.
    double at(int i, int j);
    static bool isPositive(double residual) { return !(residual < 0); } // NaN counts as positive
    bool positiveAt(int i, int j) { return isPositive(at(i, j)); }

    // The largest finite second difference of the residual at (i, j) over a
    // step along each axis: how far the residual bends away from a plane,
    // which is what lets a locus dip into a tile whose corners agree in sign.
    double bendAt(int i, int j, int step);

    // Looks for loci in the cells [i0, i1) x [j0, j1).
    void search(int i0, int j0, int i1, int j1);

    // Bisects the grid line from node (ia, ja) to node (ib, jb), whose signs
    // differ, down to one edge whose signs differ.
    std::pair<CellEdge, CellEdge> crossedEdgeBetween(int ia, int ja, int ib, int jb);

    bool inGrid(const CellEdge& c) const { return c.i >= 0 && c.j >= 0 && c.i < cells_ && c.j < cells_; }

    void followFrom(const std::pair<CellEdge, CellEdge>& sides);

    // Walks the locus from cell to cell, entering each through an edge,
    // until it leaves the grid, meets a point already drawn or a crossing
    // that is not through the level.
    void follow(CellEdge cell);

    // The edge through which the locus leaves a cell it entered through
    // cell.edge; -1 when the entry edge has no change of sign. A saddle (signs
    // alternating round the corners) is resolved by the sign at the centre:
    // if it is that of corners 0 and 2 they are joined across it, and the
    // locus cuts off corners 1 and 3 (edges 0-1 and 2-3); otherwise 0 and 2.
    int exitEdge(const CellEdge& cell, const bool positive[4]);

    // Horizontal edges from node (i, j) to (i + 1, j) have even keys, vertical
    // ones from (i, j) to (i, j + 1) odd keys.
    std::uint64_t edgeKey(const CellEdge& c) const;

    // The point where the locus crosses the cell's edge, solved along the
    // edge from the residuals at its corners c.edge and c.edge + 1; -1 when
    // the sign changes there through an infinity or a NaN.
    int crossing(const CellEdge& c, double fromValue, double toValue);
    // The residual a crossing of an edge whose ends have residuals f0 and f1
    // is solved to.
    double edgeTolerance(double f0, double f1) const;

    std::vector<LocusBranch> branches() const;

    Prediction prediction_;
    PredictionInDouble inDouble_;
    PredictionContext context_;
    long double level_;
    double levelInDouble_;
    MassRange range_;
    int cells_;
    LocusPrecision precision_;
    long double pulsarStep_, companionStep_; // the width and height of a cell
    // The nodes' masses in double, where the residual is sampled in double.
    std::vector<double> pulsarNodes_, companionNodes_;
    // Sized for a locus or two across the grid; they grow when more is sampled.
    FlatIndexMap<double> nodes_; // residuals at the nodes sampled
    FlatIndexMap<double> bends_; // bendAt, by node and step
    FlatIndexMap<int> points_;        // edge -> index in pointList_, or -1
    std::vector<MassPoint> pointList_;
    std::vector<unsigned char> degree_; // segments drawn at each point: 0, 1 or 2
    std::vector<std::array<int, 2>> segmentList_;
};
