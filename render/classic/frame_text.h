#pragma once

#include "assets/language.h"

#include <QPainter>

// The words and numbers of the chart's frame as real text in the bundled
// Liberation Sans, for the vector charts: the eight bold tick-label digits,
// each centred on the ink box the frame picture gives it, and the two axis
// titles, "Pulsar-Masse (M_S)" below the chart and "Partner-Masse (M_S)"
// left of it reading upwards (in English "Pulsar mass (M☉)" and "Companion
// mass (M☉)"). The painter's coordinates are those of the 600 x 600 panel.
// Throws MissingPicture when the bundled face cannot be found, rather than
// setting the frame in whatever face the machine has.
void PaintFrameText(QPainter& painter, Language language);
