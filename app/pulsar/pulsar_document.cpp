#include "app/pulsar/pulsar_document.h"

#include "physics/constraints.h"

namespace {

bool Same(const std::optional<Measurement>& a, const std::optional<Measurement>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || (a->value == b->value && a->sigma == b->sigma);
}

} // namespace

PulsarDocument PulsarDocument::Of(const BinarySystem& system, const QString& source,
                                  const std::optional<Measurement>& massRatio)
{
    PulsarDocument document;
    document.source = source;
    document.opened = document.system = system;
    document.openedMassRatio = document.massRatio = massRatio;
    document.openedDistance = document.distance = FileDistance(system);
    return document;
}

std::optional<long double> PulsarDocument::FileSpanYears() const
{
    return ::FileSpanYears(system);
}

std::optional<TimingSpan> PulsarDocument::Projection() const
{
    const std::optional<long double> fileYears = FileSpanYears();
    if (!fileYears || !spanYears || *spanYears == *fileYears)
        return std::nullopt;
    return TimingSpan{*fileYears, *spanYears};
}

BinarySystem PulsarDocument::Shown() const
{
    const std::optional<TimingSpan> projection = Projection();
    return projection ? ProjectedToSpan(system, *projection) : system;
}

MassSolutionOptions PulsarDocument::FileOptions() const
{
    MassSolutionOptions options;
    options.massesFrom = massesFrom;
    options.massRatio = massRatio;
    options.kinematic.enabled = !compareAsObserved;
    options.relations = relations;
    if (momentOfInertia && momentOfInertia->value > 0)
        options.relations.momentOfInertia = momentOfInertia->value;
    if (!Same(distance, openedDistance))
        options.kinematic.distance = distance;
    return options;
}

MassSolutionOptions PulsarDocument::Options() const
{
    const std::optional<TimingSpan> projection = Projection();
    return projection ? ProjectedToSpan(FileOptions(), *projection) : FileOptions();
}

void PulsarDocument::Revert()
{
    system = opened;
    massRatio = openedMassRatio;
    distance = openedDistance;
}

bool PulsarDocument::Edited() const
{
    for (std::size_t i = 0; i < ParameterCount; ++i)
        if (!Same(system.parameters[i], opened.parameters[i]))
            return true;
    return !Same(massRatio, openedMassRatio) || !Same(distance, openedDistance);
}

std::vector<KeyPair> MeasuredPairs(const BinarySystem& system, const std::optional<Measurement>& massRatio)
{
    std::vector<std::string> keys;
    for (const MeasuredConstraint& c : MeasuredConstraints(system, massRatio))
        if (c.constraint->kind == ConstraintKind::Locus)
            keys.emplace_back(c.constraint->key);
    std::vector<KeyPair> pairs;
    for (std::size_t i = 0; i < keys.size(); ++i)
        for (std::size_t j = i + 1; j < keys.size(); ++j)
            pairs.push_back({keys[i], keys[j]});
    return pairs;
}
