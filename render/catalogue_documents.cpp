#include "render/catalogue_documents.h"

ChartPage CatalogueTestsPage(const std::vector<CatalogueTestMark>& marks, Language language)
{
    const QSizeF size = CatalogueTestsPageSize(marks);
    return {size, CatalogueTestsTitle(language),
            QStringLiteral("Every test of general relativity in Orbelin's catalogue, measured over predicted"),
            [marks, language, size](QPainter& painter) { PaintCatalogueTests(painter, marks, language, size); }};
}

ChartPage CatalogueMassesPage(const std::vector<CatalogueMassMark>& marks, Language language)
{
    const QSizeF size = CatalogueMassesPageSize(marks);
    return {size, CatalogueMassesTitle(language),
            QStringLiteral("The masses of the binary pulsars in Orbelin's catalogue"),
            [marks, language, size](QPainter& painter) { PaintCatalogueMasses(painter, marks, language, size); }};
}
