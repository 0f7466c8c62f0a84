#pragma once

#include "catalogue/catalogue.h"
#include "params/par_file.h"
#include "physics/mass_solution.h"
#include "physics/timing_span.h"

#include <string>
#include <vector>

// orbelin-chart --catalogue-table: every entry of the built-in catalogue
// side by side, each solved as --example NAME --solve solves it.

struct CatalogueRow {
    const CatalogueEntry* entry = nullptr;
    ParFile file;
    MassSolution solution;
    SpanReport span; // when its effects that are not yet tests become tests, as --solve reports it
};

// In the catalogue's order; an entry whose file does not read (a fault of
// the build) is left out.
std::vector<CatalogueRow> SolveCatalogue();

// A line for each entry: its name, the masses with their sigmas and the
// pair they come from (or the total mass the advance alone gives), and each
// other test's ratio with its sigma and verdict.
std::string CatalogueTableText(const std::vector<CatalogueRow>& rows);

// {"entries": [...]}: each entry's own --solve --json report.
std::string CatalogueTableJson(const std::vector<CatalogueRow>& rows);

// For spreadsheets: a header and a row for each entry, full-precision
// numbers, each effect's ratio, sigma and verdict in columns of their own.
std::string CatalogueTableCsv(const std::vector<CatalogueRow>& rows);
