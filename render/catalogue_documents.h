#pragma once

#include "render/catalogue_charts.h"
#include "render/chart_page.h"

// The catalogue's charts as pages for the chart files (SVG, PDF, PNG).
ChartPage CatalogueTestsPage(const std::vector<CatalogueTestMark>& marks, Language language);
ChartPage CatalogueMassesPage(const std::vector<CatalogueMassMark>& marks, Language language);
