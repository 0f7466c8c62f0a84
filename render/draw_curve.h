#pragma once

#include "render/diagram_curve.h"

#include <QImage>

// Draws one curve onto the plot raster in its colour: pen 2 pixels wide (at
// a point (x, y) it covers pixels x and x + 1 of rows y and y + 1), solid,
// no anti-aliasing, segments clipped to the raster however far out they end.
void DrawCurve(QImage& plotBitmap, const DiagramCurve& curve);

// The tint of a band: its curve's colour at a quarter strength, so that
// where bands overlap the tints add up and the curves stay readable on top.
inline constexpr int BandAlpha = 64;

// Fills the area between a band's two loci (through MassToPixel) with the tint of
// the lower one's colour, without anti-aliasing, clipped to the raster however far
// out the loci run.
void DrawBand(QImage& plotBitmap, const MassCurve& lower, const MassCurve& upper);
