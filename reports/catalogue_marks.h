#pragma once

#include "reports/catalogue_table.h"
#include "render/catalogue_charts.h"

#include <vector>

// The catalogue's solved rows as the marks of its two charts.

// Each real test of each entry, in the catalogue's order: the effects that
// agree or disagree with general relativity. Those that give the masses, and
// those whose prediction cannot yet be told from zero, test nothing.
std::vector<CatalogueTestMark> CatalogueTestMarks(const std::vector<CatalogueRow>& rows);

// The masses of each entry, or its total mass where the advance is alone.
std::vector<CatalogueMassMark> CatalogueMassMarks(const std::vector<CatalogueRow>& rows);

// The companion's kind from the entry's ("white-dwarf companion", ...).
CompanionKind CompanionKindOf(const CatalogueEntry& entry);
