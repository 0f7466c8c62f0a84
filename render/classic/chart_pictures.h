#pragma once

#include "assets/language.h"

#include <QImage>
#include <QRect>

#include <vector>

// A rectangle of pixels, edges included, in one colour.
struct PixelBlock {
    QRect pixels;
    QRgb colour;
};

// The grid picture as the blocks it is painted from, in painting order (a
// later block covers an earlier one): the white field, the grey fine lines,
// the black border, major lines and tick marks. In plot-raster pixels; the
// vector charts fill the same rectangles.
const std::vector<PixelBlock>& GridBlocks();

// The one-pixel black outline around the plot area, in chart-panel pixels:
// with the grid's own border the chart has a frame two pixels thick.
const std::vector<PixelBlock>& PlotOutlineBlocks();

// The grid picture (555 x 555): white field, grey fine lines every 0.2 solar
// masses, black border, major lines and tick marks.
QImage GridPicture();

// The frame picture (600 x 600): the grid picture at (40, 5) inside a light
// grey frame with tick labels and the two axis titles, whose words are in the
// given language; everything else is the same in every language.
QImage FramePicture(Language language = Language::German);
