#pragma once

#include <QImage>
#include <QRect>

#include <array>

// Paints the eight tick-label digits of the frame picture (0 to 3 along both
// axes) in black, without anti-aliasing, onto a 600 x 600 frame.
void PaintTickLabels(QImage& frame);

// Each tick label's digit and the box its ink fills in the frame, the place
// the vector charts set the digit in.
struct TickLabelBox {
    char digit;
    QRect ink;
};
std::array<TickLabelBox, 8> TickLabelBoxes();
