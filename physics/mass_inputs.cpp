#include "physics/mass_inputs.h"

#include "params/derived_parameters.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

std::optional<std::size_t> indexOf(const std::vector<MeasuredConstraint>& effects, ConstraintId id)
{
    for (std::size_t k = 0; k < effects.size(); ++k)
        if (effects[k].constraint->id == id)
            return k;
    return std::nullopt;
}

Orbit scaled(const Orbit& o, long double by)
{
    return {o.periodSeconds * by, o.eccentricity * by, o.projectedAxisSeconds * by};
}

Orbit plus(const Orbit& a, const Orbit& b)
{
    return {a.periodSeconds + b.periodSeconds, a.eccentricity + b.eccentricity,
            a.projectedAxisSeconds + b.projectedAxisSeconds};
}

bool isZero(const Orbit& o) { return o.periodSeconds == 0 && o.eccentricity == 0 && o.projectedAxisSeconds == 0; }

// d prediction / d input through the orbit alone, the masses held: a central
// difference over a millionth of the orbital element the input moves.
long double orbitDerivative(const Constraint& c, const Orbit& orbit, const MassInput& input, MassPoint m)
{
    if (isZero(input.orbitPerUnit))
        return 0;
    const Orbit& d = input.orbitPerUnit;
    const long double element = d.periodSeconds != 0 ? orbit.periodSeconds
                              : d.eccentricity != 0  ? orbit.eccentricity
                                                     : orbit.projectedAxisSeconds;
    const long double perUnit = std::fabs(d.periodSeconds + d.eccentricity + d.projectedAxisSeconds);
    const long double h = 1e-6L * std::max(std::fabs(element), 1e-9L) / perUnit;
    const long double up = c.predict(plus(orbit, scaled(d, h)), m.m1, m.m2);
    const long double down = c.predict(plus(orbit, scaled(d, -h)), m.m1, m.m2);
    return (up - down) / (2 * h);
}

// The eccentricity's measurement: ECC, or that of the ELL1 pair.
std::optional<Measurement> eccentricityOf(const BinarySystem& system)
{
    if (const auto& e = system[ParameterId::Eccentricity])
        return e;
    const auto &eps1 = system[ParameterId::Eps1], &eps2 = system[ParameterId::Eps2];
    if (eps1 && eps2)
        return EccentricityFromLaplaceLagrange(*eps1, *eps2);
    return std::nullopt;
}

void addOrbitInput(std::vector<MassInput>& inputs, const std::optional<Measurement>& m, Orbit perUnit,
                   std::size_t effects)
{
    if (m && m->IsMeasured() && std::isfinite(m->sigma))
        inputs.push_back({m->sigma, perUnit, std::vector<long double>(effects, 0)});
}

} // namespace

std::vector<MassInput> MassInputsOf(const BinarySystem& system, const std::vector<MeasuredConstraint>& effects)
{
    const std::size_t n = effects.size();
    std::vector<MassInput> inputs;
    addOrbitInput(inputs, system[ParameterId::OrbitalPeriod], {constants::SecondsPerDay, 0, 0}, n);
    addOrbitInput(inputs, eccentricityOf(system), {0, 1, 0}, n);
    addOrbitInput(inputs, system[ParameterId::ProjectedSemiMajorAxis], {0, 0, 1}, n);

    // A ratio worked out as H4 / H3 moves with H3 and H4, not on its own.
    const auto ratio = indexOf(effects, ConstraintId::OrthometricRatio);
    const auto amplitude = indexOf(effects, ConstraintId::OrthometricAmplitude);
    const auto &h3 = system[ParameterId::OrthometricAmplitude], &h4 = system[ParameterId::OrthometricH4];
    const bool ratioFromH4 = ratio && h3 && h4 && h3->value != 0 &&
                             effects[*ratio].measurement.value == StigFromH3H4(*h3, *h4).value;
    for (std::size_t k = 0; k < n; ++k) {
        if (ratioFromH4 && k == *ratio)
            continue;
        MassInput own{effects[k].measurement.sigma, {}, std::vector<long double>(n, 0)};
        own.effectPerUnit[k] = 1;
        if (ratioFromH4 && k == amplitude)
            own.effectPerUnit[*ratio] = -h4->value / (h3->value * h3->value);
        inputs.push_back(std::move(own));
    }
    if (ratioFromH4) {
        MassInput fourth{h4->sigma, {}, std::vector<long double>(n, 0)};
        fourth.effectPerUnit[*ratio] = 1 / h3->value;
        inputs.push_back(std::move(fourth));
    }
    inputs.erase(std::remove_if(inputs.begin(), inputs.end(),
                                [](const MassInput& i) { return !(i.sigma > 0) || !std::isfinite(i.sigma); }),
                 inputs.end());
    return inputs;
}

MassSpread CrossingSpread(const std::vector<MeasuredConstraint>& effects, std::size_t a, std::size_t b,
                          const std::vector<MassInput>& inputs, const Orbit& orbit, MassPoint m)
{
    const Constraint &ca = *effects[a].constraint, &cb = *effects[b].constraint;
    const auto ga = PredictionGradient(ca.predict, orbit, m), gb = PredictionGradient(cb.predict, orbit, m);
    const long double det = ga[0] * gb[1] - ga[1] * gb[0];
    MassSpread spread{m, {}};
    for (const MassInput& input : inputs) {
        // The move of each measured value that the predictions must follow.
        const long double da = input.effectPerUnit[a] - orbitDerivative(ca, orbit, input, m);
        const long double db = input.effectPerUnit[b] - orbitDerivative(cb, orbit, input, m);
        // J^-1 = (gb[1], -ga[1]; -gb[0], ga[0]) / det.
        spread.massPerUnit.push_back({(gb[1] * da - ga[1] * db) / det, (ga[0] * db - gb[0] * da) / det});
    }
    return spread;
}

MassCovariance CovarianceOf(const MassSpread& spread, const std::vector<MassInput>& inputs)
{
    MassCovariance cov;
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        const long double v = inputs[k].sigma * inputs[k].sigma;
        const auto& d = spread.massPerUnit[k];
        cov.pulsarVariance += v * d[0] * d[0];
        cov.companionVariance += v * d[1] * d[1];
        cov.covariance += v * d[0] * d[1];
    }
    return cov;
}

namespace {

// d prediction / d input for every input: through the masses and the orbit.
std::vector<long double> predictionPerUnit(const Constraint& c, const MassSpread& spread,
                                           const std::vector<MassInput>& inputs, const Orbit& orbit)
{
    const auto g = PredictionGradient(c.predict, orbit, spread.masses);
    std::vector<long double> perUnit;
    for (std::size_t k = 0; k < inputs.size(); ++k)
        perUnit.push_back(g[0] * spread.massPerUnit[k][0] + g[1] * spread.massPerUnit[k][1] +
                          orbitDerivative(c, orbit, inputs[k], spread.masses));
    return perUnit;
}

} // namespace

Estimate PredictionWithSigma(const Constraint& c, const MassSpread& spread, const std::vector<MassInput>& inputs,
                             const Orbit& orbit)
{
    const std::vector<long double> perUnit = predictionPerUnit(c, spread, inputs, orbit);
    long double variance = 0;
    for (std::size_t k = 0; k < inputs.size(); ++k)
        variance += inputs[k].sigma * inputs[k].sigma * perUnit[k] * perUnit[k];
    return {c.predict(orbit, spread.masses.m1, spread.masses.m2), std::sqrt(variance)};
}

Estimate RatioWithSigma(const std::vector<MeasuredConstraint>& effects, std::size_t k, const MassSpread& spread,
                        const std::vector<MassInput>& inputs, const Orbit& orbit)
{
    const Constraint& c = *effects[k].constraint;
    const long double measured = effects[k].measurement.value;
    const long double predicted = c.predict(orbit, spread.masses.m1, spread.masses.m2);
    const std::vector<long double> perUnit = predictionPerUnit(c, spread, inputs, orbit);
    long double variance = 0;
    for (std::size_t j = 0; j < inputs.size(); ++j) {
        // d(v / p) = (dv p - v dp) / p^2
        const long double d = (inputs[j].effectPerUnit[k] * predicted - measured * perUnit[j]) / (predicted * predicted);
        variance += inputs[j].sigma * inputs[j].sigma * d * d;
    }
    return {measured / predicted, std::sqrt(variance)};
}
