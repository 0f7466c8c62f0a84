#pragma once

#include "assets/language.h"
#include "params/binary_parameters.h"

#include <QPainter>

// What the classic chart adds on request, drawn over its plot without
// moving anything else: a legend in the plot's upper right corner (where
// the three curves have left it for any values near the measured ones),
// a ring at the masses where the advance line meets the time-dilation
// curve, and (in the drawn charts only) an inset that magnifies them.
struct ClassicExtras {
    bool legend = false;
    bool markCrossing = false;
    bool inset = false;
    bool bands = false; // the inset's curves get their bands too
    Language language = Language::German;
    BinaryParameters values;
    BinaryParameters sigmas;

    bool any() const { return legend || markCrossing || inset; }
};

// The painter's coordinates are the plot raster's (555 x 555, as
// MassToPlotPosition gives them).
void PaintClassicExtras(QPainter& painter, const ClassicExtras& extras);
