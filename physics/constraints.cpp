#include "physics/constraints.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

bool isPresent(const BinarySystem& system, ParameterId id)
{
    if (system[id])
        return true;
    // ELL1 models state the eccentricity as its two Laplace-Lagrange components.
    return id == ParameterId::Eccentricity && system[ParameterId::Eps1] && system[ParameterId::Eps2];
}

bool hasEverythingItNeeds(const BinarySystem& system, const Constraint& constraint)
{
    for (ParameterId id : constraint.needs)
        if (!isPresent(system, id))
            return false;
    return true;
}

// f = n^2 x^3 / Tsun, so sigma_f / f = sqrt((2 sigma_P / P)^2 + (3 sigma_x / x)^2).
Measurement massFunctionOf(const BinarySystem& system, const Orbit& orbit)
{
    const Measurement period = *system[ParameterId::OrbitalPeriod];
    const Measurement axis = *system[ParameterId::ProjectedSemiMajorAxis];
    const long double f = MassFunctionMsun(orbit);
    const long double relative = std::hypot(2 * period.sigma / period.value, 3 * axis.sigma / axis.value);
    return {f, std::isfinite(relative) ? f * relative : 0};
}

} // namespace

std::optional<PredictionContext> PredictionContextOf(const BinarySystem& system, const Relations& relations)
{
    const std::optional<Orbit> orbit = OrbitOf(system);
    if (!orbit)
        return std::nullopt;
    PredictionContext context(*orbit);
    context.order = relations.order;
    if (relations.order != RelationOrder::First)
        context.spin = SpinOf(system, relations.momentOfInertia);
    return context;
}

std::optional<PulsarSpin> SpinOf(const BinarySystem& system, long double momentOfInertia)
{
    long double frequency = 0;
    if (const auto& f0 = system[ParameterId::SpinFrequency])
        frequency = f0->value;
    else if (const auto& p0 = system[ParameterId::SpinPeriod]; p0 && p0->value > 0)
        frequency = 1 / p0->value;
    if (!(frequency > 0) || !std::isfinite(frequency))
        return std::nullopt;
    const auto& f1 = system[ParameterId::SpinFrequencyDerivative];
    return PulsarSpin{frequency, f1 ? f1->value : 0, momentOfInertia * MomentOfInertiaUnitKgM2};
}

std::vector<MeasuredConstraint> MeasuredConstraints(const BinarySystem& system,
                                                    const std::optional<Measurement>& massRatio, RelationOrder order)
{
    std::vector<MeasuredConstraint> measured;
    const std::optional<Orbit> orbit = OrbitOf(system);
    for (const Constraint& constraint : Constraints) {
        if ((constraint.beyondFirstOrder && order == RelationOrder::First) || !hasEverythingItNeeds(system, constraint) || (!constraint.needs.empty() && !orbit))
            continue;
        if (constraint.id == ConstraintId::MassRatio) {
            // One given wins over the file's MASS_Q.
            const std::optional<Measurement>& ratio = massRatio ? massRatio : system.massRatio;
            if (ratio && ratio->IsMeasured())
                measured.push_back({&constraint, *ratio});
        } else if (constraint.id == ConstraintId::MassFunction) {
            if (orbit->projectedAxisSeconds > 0)
                measured.push_back({&constraint, massFunctionOf(system, *orbit)});
        } else if (const auto& m = system[*constraint.parameter]; m && m->IsMeasured()) {
            measured.push_back({&constraint, *m});
        }
    }
    return measured;
}

const Constraint* ConstraintWithKey(const char* key)
{
    for (const Constraint& constraint : Constraints)
        if (*constraint.key != '\0' && std::strcmp(constraint.key, key) == 0)
            return &constraint;
    return nullptr;
}

const Constraint* ConstraintWithRowKey(std::string_view rowKey)
{
    for (const Constraint& constraint : Constraints)
        if (rowKey == constraint.rowKey)
            return &constraint;
    return nullptr;
}

bool IsHiddenBy(const std::vector<std::string>& hiddenKeys, const Constraint& constraint)
{
    return std::find(hiddenKeys.begin(), hiddenKeys.end(), constraint.rowKey) != hiddenKeys.end();
}

std::vector<MeasuredConstraint> MeasuredEffects(const BinarySystem& system, const EffectCorrections& corrections)
{
    std::vector<MeasuredConstraint> effects =
        MeasuredConstraints(system, corrections.massRatio, corrections.relations.order);
    if (corrections.pbdotCorrection)
        for (MeasuredConstraint& effect : effects)
            if (effect.constraint->id == ConstraintId::OrbitalPeriodDecay) {
                effect.measurement.value -= corrections.pbdotCorrection->value;
                effect.measurement.sigma = std::hypot(effect.measurement.sigma, corrections.pbdotCorrection->sigma);
            }
    return effects;
}
