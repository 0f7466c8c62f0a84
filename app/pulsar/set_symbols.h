#pragma once

#include "render/rich_text.h"

#include <QString>

#include <vector>

// The symbols a plain text cannot set in the bundled face (ω̇, Ṗb, h3, the
// Sun sign of M☉, which the face lacks, and the superscript minus of a
// power of ten such as 10⁻¹²), set as the chart's painter sets them: the dot
// over the letter, the index lowered, the exponent raised.

// Whether a symbol has such a mark.
bool NeedsSetting(const RichLine& symbol);

// A stretch of plain text: as it is, or a symbol set as the chart sets it.
struct SymbolPiece {
    QString text;  // the plain text, as it is copied and read aloud
    RichLine set;  // empty for a stretch that needs no setting
    QString name;  // for a set one: "symbol:OMDOT", "power:-12", "sun"
};

// The text cut into plain stretches and the symbols between them.
std::vector<SymbolPiece> SymbolPieces(const QString& text);

// Plain text with those symbols as the chart's runs.
RichLine WithSymbolsSet(const QString& text);
