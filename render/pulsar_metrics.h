#pragma once

// The pulsar chart's proportions, in units of a page 600 high: the file's
// page is 900 x 600 of them, the window's area any size, scaled to fit.
namespace pulsar_metrics {
inline constexpr double PageWidth = 900, PageHeight = 600;
// The legend stands beside the plot where the room right of it is at least
// this wide: narrower, no legend's words would fit.
inline constexpr double MinLegendColumn = 120;
// The square plot, with room for the title above and the tick labels and
// axis titles below and to the left.
inline constexpr double PlotLeft = 80, PlotTop = 40, PlotSide = 496;
inline constexpr double LegendGap = 24, PageMargin = 10;
// The vertical axis's title stands this far left of the plot (its
// baseline, reading upwards); its tick labels keep within the room right of
// it, set smaller where a deep zoom makes them long.
inline constexpr double AxisTitleOffset = 54, TickLabelRoom = 42;

inline constexpr double TitlePixels = 20, AxisTitlePixels = 16, TickPixels = 14, LegendPixels = 13;
inline constexpr double InsetTickPixels = 10.5;
inline constexpr double TickLength = 6;

inline constexpr double LocusPen = 2, InsetLocusPen = 1.6, FramePen = 1.2, InsetFramePen = 1, GridPen = 0.6;
inline constexpr double CrossingRadius = 5, CrossingPen = 1.4;
// A band's two edges: thin lines in its locus's colour, so that bands that
// overlap stay told apart by their edges rather than by mixed tints.
inline constexpr double BandEdgePen = 0.7;
// The locus of an effect that is not yet a test: dashed, its band left out.
inline constexpr double NotATestDash = 7, NotATestGap = 4.5;
// The most that the bands' tints darken any pixel together, as an alpha of
// 255: each of n tinted bands is laid on so lightly that all n over one
// another reach this and no more.
inline constexpr int MostBandTint = 64;

// The inset: a square plot with room for its labels, in a corner of the main plot.
inline constexpr double InsetPlotSide = 170, InsetLabelRoom = 50, InsetBottomRoom = 18, InsetEdge = 12,
                        InsetRightRoom = 24;
inline constexpr double InsetCornerGap = 10;
inline constexpr double InsetTickLabelRoom = InsetLabelRoom - 6;
} // namespace pulsar_metrics
