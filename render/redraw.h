#pragma once

#include "params/quantity.h"
#include "physics/curves.h"

#include <QImage>

#include <functional>
#include <vector>

// Reads one quantity from its four digits, rewrites its value field and
// returns the composed value.
using QuantityReader = std::function<long double(QuantityId)>;
// Shows the finished plot raster (the window copies it onto the plot surface).
using ChartPresenter = std::function<void(const QImage& plotBitmap)>;

// What one redraw traced.
struct TracedChart {
    // The quantities as the redraw read them.
    BinaryParameters values;
    // One curve per row of ChartCurves(), in its order, in solar masses.
    std::vector<MassCurve> curves;
    // The bands drawn beneath the curves, in the same order, for the curves
    // whose quantity has an uncertainty.
    std::vector<CurveBand> bands;
};

// The one redraw of the chart. It paints the grid, then walks ChartCurves():
// for each curve it reads the quantities it uses that are not read yet,
// traces the curve and draws it, so a later curve lies over an earlier one;
// then it shows the raster. For the chart's three curves that reads advance,
// T and e, draws blue; reads gamma, draws red; reads the decay, draws green.
//
// Given bandSigmas, a 1-sigma uncertainty per quantity, it first draws the
// band of every curve whose own quantity has one, all beneath the curves
// (reading the quantities in the same order); without it, the chart is the
// classic one.
//
// A FloatingPointFault ends it at once: the raster keeps what was drawn
// before the fault and nothing is shown.
TracedChart RedrawDiagram(QImage& plotBitmap, const QuantityReader& read, const ChartPresenter& show,
                          const BinaryParameters* bandSigmas = nullptr);
