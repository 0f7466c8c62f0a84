#pragma once

#include "physics/constraints.h"
#include "physics/locus_tracer.h"
#include "physics/mass_range.h"

#include <optional>
#include <vector>

// The areas a diagram tints, as closed outlines in masses over the range its
// loci were traced in: which side of an edge is meant is settled here, by the
// predictions, so that a picture only fills what it is given.

// Whether every mass of the range lies within the effect's 1-sigma band
// (judged at its corners and centre): the band then fills the plot, though
// its locus may pass outside.
bool BandCoversRange(const MeasuredConstraint& effect, const MassRange& range, const std::optional<PredictionContext>& context);

// The region the mass function excludes: below its edge, or, where no edge
// crosses the range, all of it when its centre is excluded; empty otherwise.
std::vector<std::vector<MassPoint>> ExcludedFill(const MeasuredConstraint& effect,
                                                 const std::vector<LocusBranch>& edge, const MassRange& range,
                                                 const PredictionContext& context);

// The band's outlines in the range. Where one of its edges lies outside
// the range, as in an inset that magnifies a band's width, the band fills
// the side of the edge within it whose masses predict a value within sigma
// of the measured one. A band that covers all the range tints all of it:
// a test whose locus passes outside the crossing view may still agree
// within its sigma, and the tint is what shows that.
std::vector<std::vector<MassPoint>> BandFill(const MeasuredConstraint& effect, const LocusBand& band,
                                             const MassRange& range, const PredictionContext& context);

// Whether the point lies inside the outlines (even-odd, as they are filled).
bool FillContains(const std::vector<std::vector<MassPoint>>& fill, MassPoint point);
