#pragma once

#include "render/rich_text.h"

#include <QString>

// The symbols a plain text cannot set in the bundled face (ω̇, Ṗb, h3, and
// the Sun sign of M☉, which the face lacks), set
// as the chart's painter sets them: the dot over the letter, the index
// lowered.

// Whether a symbol has such a mark.
bool NeedsSetting(const RichLine& symbol);

// Plain text with those symbols as the chart's runs.
RichLine WithSymbolsSet(const QString& text);
