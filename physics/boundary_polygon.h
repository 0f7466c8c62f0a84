#pragma once

#include "physics/locus_tracer.h"
#include "physics/mass_range.h"

#include <vector>

// Closes regions bounded by loci along the edge of the mass range: from one
// point on the edge to another, the corners passed when walking the edge
// the given way round (counter-clockwise: left edge downwards, bottom edge
// rightwards, ...). Points off the edge are taken to lie on its nearest side.
std::vector<MassPoint> EdgeWalk(const MassRange& range, MassPoint from, MassPoint to, bool counterClockwise);

// The region between the loci at measured - sigma and + sigma, as closed
// outlines in masses: each lower branch with the upper branch whose ends lie
// nearest, joined along the range's edge.
std::vector<std::vector<MassPoint>> BandOutlines(const LocusBand& band, const MassRange& range);

// The region below an edge that rises with the pulsar mass (the mass
// function's: m_C^3 < f M^2 lies under it), as one closed outline; empty
// when no branch crosses the range.
std::vector<MassPoint> RegionBelow(const std::vector<LocusBranch>& edge, const MassRange& range);
