#pragma once

#include "params/binary_system.h"
#include "physics/constraints.h"
#include "physics/mass_range.h"

#include <vector>

// Loci of the mass-mass diagram, traced in masses (no pixels): the points
// where a constraint's prediction equals a value, over a rectangle of masses.

// One connected piece of a locus. An open branch ends on the border of the
// range (or where the prediction stops being defined); a closed one returns
// to its first point, which it repeats at the end.
struct LocusBranch {
    std::vector<MassPoint> points;
    bool closed = false;
};

// How closely the points are solved onto the locus: for drawing, a small
// fraction of a cell (far below a pixel); for files, which print 21 digits,
// until the bracket along the cell edge is a few units in the last place;
// for guesses that only start Newton's method, a hundredth of a cell (these
// leave the floating-point flags for their caller to clear).
enum class LocusPrecision { Drawing, Full, Guess };

// Every branch of prediction(m_P, m_C) = level inside the range, by marching
// squares on a grid of samples x samples cells. The residual
// prediction - level is sampled at the corners of 64-cell tiles; from each
// change of sign found there the locus is followed cell by cell, sampling
// only the cells it passes through. Tiles whose corners agree are split
// where the residual bends towards the level, so loci that bulge into a tile
// or close within it are found down to the size of a cell. Each crossing of a
// cell edge is solved along the edge (linear interpolation, then regula falsi
// and Brent's method where needed) to within about 1e-3 of a cell of the
// locus and 1e-5 of the level: the points are for drawing, a small fraction
// of a pixel from the locus; with LocusPrecision::Full each is solved as
// closely as the arithmetic allows, for files. Saddle cells are resolved by the
// sign at their centre.
//
// Bounded in time for any input: a non-finite level or range, an empty range
// or a degenerate orbit yield no branch; samples is clamped to [2, 2048].
// Crossings where the prediction is not a number, or jumps over the level
// through an infinity, are dropped. Leaves no floating-point flag raised,
// except for LocusPrecision::Guess.
std::vector<LocusBranch> TraceLevelSet(Prediction prediction, const PredictionContext& context, long double level,
                                       const MassRange& range, int samples = 555,
                                       LocusPrecision precision = LocusPrecision::Drawing);

// The locus of a constraint at a measured value (or, for an excluded region,
// the region's boundary).
std::vector<LocusBranch> TraceLocus(const Constraint& constraint, const PredictionContext& context, long double measured,
                                    const MassRange& range, int samples = 555,
                                    LocusPrecision precision = LocusPrecision::Drawing);

// The loci at measured - sigma and measured + sigma, bounding the constraint's
// 1-sigma band; both empty when the measurement has no positive sigma.
struct LocusBand {
    std::vector<LocusBranch> lower;
    std::vector<LocusBranch> upper;
};
LocusBand TraceBand(const Constraint& constraint, const PredictionContext& context, const Measurement& measurement,
                    const MassRange& range, int samples = 555);

// One of the two, for tracing them apart.
enum class BandEdge { Lower, Upper };
std::vector<LocusBranch> TraceBandEdge(const Constraint& constraint, const PredictionContext& context,
                                       const Measurement& measurement, BandEdge edge, const MassRange& range,
                                       int samples = 555);
