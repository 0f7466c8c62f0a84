#pragma once

#include "physics/diagram_curve.h"

#include <QImage>

// Draws one curve onto the plot raster in its colour: pen 2 pixels wide (at
// a point (x, y) it covers pixels x and x + 1 of rows y and y + 1), solid,
// no anti-aliasing, segments clipped to the raster however far out they end.
void DrawCurve(QImage& plotBitmap, const DiagramCurve& curve);
