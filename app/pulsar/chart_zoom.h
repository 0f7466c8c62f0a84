#pragma once

#include "physics/mass_curve.h"
#include "physics/mass_range.h"

// How the pulsar chart's masses change as the user zooms and pans: pure
// functions of the range, so the chart view and its tests share them.

// The narrowest and widest spans the view allows, solar masses: below the
// first a pixel holds fewer masses than a double can tell apart near 3; above
// the second no neutron star is left to see.
inline constexpr long double NarrowestSpan = 1e-9L;
inline constexpr long double WidestSpan = 100;

// The range magnified by factor (above 1 zooms in, below 1 out) about the
// masses at, which keep their place in the plot. The span stays within
// NarrowestSpan and WidestSpan.
MassRange ZoomAbout(const MassRange& range, MassPoint at, long double factor);

// The range the window shows for a range asked for: no mass below zero is
// shown, an axis that would reach below it is moved up to start at zero,
// keeping its span (ZoomAbout keeps that within WidestSpan). Zooming out about
// a point near the top of the plot, or dragging, would otherwise show
// negative masses.
MassRange ShownRange(const MassRange& asked);

// The range moved by the given masses.
MassRange PanBy(const MassRange& range, long double pulsarShift, long double companionShift);

// The zoom factor of a wheel turn: a notch (120 eighths of a degree)
// magnifies by 1.25, a turn back undoes it.
long double WheelZoomFactor(int angleDeltaEighths);
