#pragma once

#include "assets/language.h"
#include "physics/constraints.h"

#include <QPainter>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

// The catalogue's two charts, painted from finished values: every test of
// general relativity as measured over predicted with its sigma, system by
// system, as the review articles draw them; and the masses of all systems.

// One test of one system.
struct CatalogueTestMark {
    QString system;
    ConstraintId effect;
    double ratio = 1, sigma = 0;
    bool disagrees = false; // beyond 3 combined sigma of the prediction
};

enum class CompanionKind { NeutronStar, WhiteDwarf, MainSequence, NeutronStarOrWhiteDwarf };

// The masses of one system, or its total mass alone where only the
// periastron advance is measured.
struct CatalogueMassMark {
    QString system;
    CompanionKind companion = CompanionKind::NeutronStar;
    std::optional<double> pulsar, pulsarSigma, companionMass, companionSigma;
    std::optional<double> totalOnly, totalSigma;
};

// The page each chart needs: 900 pixels wide, a row for each mark.
QSizeF CatalogueTestsPageSize(const std::vector<CatalogueTestMark>& marks);
QSizeF CatalogueMassesPageSize(const std::vector<CatalogueMassMark>& marks);

void PaintCatalogueTests(QPainter& painter, const std::vector<CatalogueTestMark>& marks, Language language,
                         const QSizeF& page);
void PaintCatalogueMasses(QPainter& painter, const std::vector<CatalogueMassMark>& marks, Language language,
                          const QSizeF& page);

// The charts' titles, for the page and the file's metadata.
QString CatalogueTestsTitle(Language language);
QString CatalogueMassesTitle(Language language);
