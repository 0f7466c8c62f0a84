#include "physics/locus_tracer.h"

#include "physics/floating_point_fault.h"
#include "physics/level_grid.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMinSamples = 2;
constexpr int kMaxSamples = 2048;

bool isUsable(const MassRange& r)
{
    const long double spanP = r.pulsarMax - r.pulsarMin, spanC = r.companionMax - r.companionMin;
    return std::isfinite(spanP) && std::isfinite(spanC) && spanP > 0 && spanC > 0;
}

} // namespace

namespace {

std::vector<LocusBranch> traceLevels(Prediction prediction, PredictionInDouble inDouble, const PredictionContext& context,
                                     long double level, const MassRange& range, int samples, LocusPrecision precision)
{
    std::vector<LocusBranch> branches;
    if (prediction && std::isfinite(level) && isUsable(range))
        branches = LevelGrid(prediction, inDouble, context, level, range, std::clamp(samples, kMinSamples, kMaxSamples),
                             precision)
                       .trace();
    // Guesses are traced inside the solver, which clears the flags once at
    // its end: clearing them takes longer than a small grid's arithmetic.
    if (precision != LocusPrecision::Guess)
        ClearFloatingPointFlags();
    return branches;
}

} // namespace

std::vector<LocusBranch> TraceLevelSet(Prediction prediction, const PredictionContext& context, long double level,
                                       const MassRange& range, int samples, LocusPrecision precision)
{
    return traceLevels(prediction, nullptr, context, level, range, samples, precision);
}

std::vector<LocusBranch> TraceLocus(const Constraint& constraint, const PredictionContext& context, long double measured,
                                    const MassRange& range, int samples, LocusPrecision precision)
{
    return traceLevels(constraint.predict, constraint.predictInDouble, context, measured, range, samples, precision);
}

LocusBand TraceBand(const Constraint& constraint, const PredictionContext& context, const Measurement& measurement,
                    const MassRange& range, int samples)
{
    return {TraceBandEdge(constraint, context, measurement, BandEdge::Lower, range, samples),
            TraceBandEdge(constraint, context, measurement, BandEdge::Upper, range, samples)};
}

std::vector<LocusBranch> TraceBandEdge(const Constraint& constraint, const PredictionContext& context,
                                       const Measurement& measurement, BandEdge edge, const MassRange& range,
                                       int samples)
{
    if (!measurement.IsMeasured())
        return {};
    const long double level = edge == BandEdge::Lower ? measurement.value - measurement.sigma
                                                      : measurement.value + measurement.sigma;
    return TraceLocus(constraint, context, level, range, samples);
}
