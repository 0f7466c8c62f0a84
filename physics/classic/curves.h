#pragma once

#include "params/quantity.h"
#include "physics/mass_curve.h"
#include "physics/mass_range.h"

#include <array>
#include <cmath>
#include <span>

// The part of the measured decay not due to gravitational radiation.
inline constexpr long double GalacticCorrection = 0.023L;
// How well that part is known: the Galaxy's pull on PSR 1913+16 and the Sun
// is uncertain by about 0.005 (Weisberg, Nice & Taylor 2010 find -0.027 ±
// 0.005), ten times the rounding of the decay's digits. The curve is drawn
// for the correction alone; a readout with uncertainties needs this one.
inline constexpr long double GalacticCorrectionSigma = 0.005L;

// The sigmas with the correction's joined to the decay's, as the corrected
// decay carries them both.
inline BinaryParameters WithCorrectionSigma(BinaryParameters sigmas)
{
    sigmas.periodDecay = std::hypot(sigmas.periodDecay, GalacticCorrectionSigma);
    return sigmas;
}

// One curve of the chart: the locus of one quantity's measured value.
struct ChartCurve {
    const char* name;       // as orbelin-chart's CSV names it
    QuantityId quantity;    // whose locus it is: its legend swatch, its band
    // Every quantity the tracer uses, in the order a redraw reads them; a
    // redraw reads each quantity once, before the first curve that uses it.
    std::span<const QuantityId> reads;
    std::uint32_t colour;   // 0xRRGGBB
    // The locus across the range, in solar masses; throws FloatingPointFault
    // before producing any point when the relations fault.
    MassCurve (*traceLocus)(const BinaryParameters& params, const MassRange& range);
};

// The chart's curves in drawing order: the blue advance line, the red
// time-dilation curve, the green decay curve. A later curve lies on top of
// an earlier one where they cross. Adding a curve is one row and its tracer.
const std::array<ChartCurve, 3>& ChartCurves();

// The chart curve that is the locus of q.
const ChartCurve& CurveOf(QuantityId q);

// The curve's locus across the range, in the curve's colour.
MassCurve TraceChartCurve(const ChartCurve& curve, const BinaryParameters& params, const MassRange& range);

// The uncertainty band of a curve: its loci with its quantity set to the
// value less and plus a 1-sigma uncertainty, in the curve's colour. The lower
// value stops at 0, since the quantities are magnitudes.
struct CurveBand {
    MassCurve lower;
    MassCurve upper;
};
CurveBand TraceCurveBand(const ChartCurve& curve, const BinaryParameters& params, long double sigma,
                         const MassRange& range);

// The three loci across the classic range, each in its colour. T = 0 faults
// in the advance line and e = 0 in the time-dilation curve (FloatingPointFault).
MassCurve TraceAdvanceLine(const BinaryParameters& params);
MassCurve TraceTimeDilationCurve(const BinaryParameters& params);
MassCurve TracePeriodDecayCurve(const BinaryParameters& params);
