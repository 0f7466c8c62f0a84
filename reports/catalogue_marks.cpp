#include "reports/catalogue_marks.h"

#include "physics/test_deviation.h"

CompanionKind CompanionKindOf(const CatalogueEntry& entry)
{
    const QString& kind = entry.kind.english;
    if (kind == QLatin1String("double neutron star"))
        return CompanionKind::NeutronStar;
    if (kind == QLatin1String("white-dwarf companion"))
        return CompanionKind::WhiteDwarf;
    if (kind == QLatin1String("main-sequence companion"))
        return CompanionKind::MainSequence;
    return CompanionKind::NeutronStarOrWhiteDwarf;
}

std::vector<CatalogueTestMark> CatalogueTestMarks(const std::vector<CatalogueRow>& rows)
{
    std::vector<CatalogueTestMark> marks;
    for (const CatalogueRow& row : rows)
        for (const EffectTest& test : row.solution.tests) {
            const std::optional<Verdict> verdict = VerdictOf(test);
            const Constraint* constraint = ConstraintWithKey(test.key.c_str());
            if (!constraint || !test.ratio || (verdict != Verdict::Agrees && verdict != Verdict::Disagrees))
                continue;
            marks.push_back({row.entry->name, constraint->id, double(test.ratio->value), double(test.ratio->sigma),
                             verdict == Verdict::Disagrees});
        }
    return marks;
}

std::vector<CatalogueMassMark> CatalogueMassMarks(const std::vector<CatalogueRow>& rows)
{
    std::vector<CatalogueMassMark> marks;
    for (const CatalogueRow& row : rows) {
        CatalogueMassMark mark;
        mark.system = row.entry->name;
        mark.companion = CompanionKindOf(*row.entry);
        if (const auto& m = row.solution.masses) {
            mark.pulsar = double(m->pulsarMass.value);
            mark.pulsarSigma = double(m->pulsarMass.sigma);
            mark.companionMass = double(m->companionMass.value);
            mark.companionSigma = double(m->companionMass.sigma);
        } else if (const auto& total = row.solution.advanceTotalMass) {
            mark.totalOnly = double(total->value);
            mark.totalSigma = double(total->sigma);
        } else {
            continue;
        }
        marks.push_back(mark);
    }
    return marks;
}
