#pragma once

#include "assets/language.h"

#include <QImage>

// The chart panel as it shows on screen: the frame picture (its axis titles in
// the given language), with the plot surface's content over the chart area
// (columns 40 to 594, rows 5 to 559). A null plotSurface means the surface
// shows nothing of its own.
QImage ComposeChartPanel(const QImage& plotSurface, Language language = Language::German);
