#pragma once

#include <QImage>

// Paints the eight tick-label digits of the frame picture (0 to 3 along both
// axes) in black, without anti-aliasing, onto a 600 x 600 frame.
void PaintTickLabels(QImage& frame);
