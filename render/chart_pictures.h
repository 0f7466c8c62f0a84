#pragma once

#include "assets/language.h"

#include <QImage>

// The grid picture (555 x 555): white field, grey fine lines every 0.2 solar
// masses, black border, major lines and tick marks.
QImage GridPicture();

// The frame picture (600 x 600): the grid picture at (40, 5) inside a light
// grey frame with tick labels and the two axis titles, whose words are in the
// given language; everything else is the same in every language.
QImage FramePicture(Language language = Language::German);
