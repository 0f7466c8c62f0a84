#pragma once

#include "params/binary_parameters.h"
#include "params/quantity.h"
#include "physics/classic/curves.h"
#include "physics/mass_range.h"

#include <functional>
#include <vector>

// Reads one quantity's value (the window reads its digits and rewrites its
// value field; orbelin-chart looks it up in the values it was given).
using QuantityReader = std::function<long double(QuantityId)>;

// A chart as traced, in solar masses: what every painter (the raster, the
// vector charts) and the CSV work from.
struct TracedChart {
    // The quantities as the tracer read them.
    BinaryParameters values;
    // One curve per row of ChartCurves(), in its order.
    std::vector<MassCurve> curves;
    // The bands drawn beneath the curves, in the same order, for the curves
    // whose quantity has an uncertainty.
    std::vector<CurveBand> bands;
};

// Told of each band and curve the moment it is traced, in drawing order, so
// that a painter that draws as the tracer goes has drawn exactly what was
// traced before a fault. Either may be empty.
struct TraceWatcher {
    std::function<void(const CurveBand&)> bandTraced;
    std::function<void(const MassCurve&)> curveTraced;
};

// Walks ChartCurves(): for each curve it reads the quantities it uses that
// are not read yet and traces the curve across the range. Given bandSigmas,
// a 1-sigma uncertainty per quantity, it first traces the band of every curve
// whose own quantity has one (reading the quantities in the same order);
// without it, the chart is the classic one. For the chart's three curves that
// reads advance, T and e, then gamma, then the decay.
//
// A FloatingPointFault ends it at once, after the reads and the tracing done
// before it.
TracedChart TraceChart(const QuantityReader& read, const BinaryParameters* bandSigmas, const MassRange& range,
                       const TraceWatcher& watcher = {});
