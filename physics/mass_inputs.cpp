#include "physics/mass_inputs.h"

#include "params/derived_parameters.h"
#include "physics/difference_quotient.h"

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
// difference over a millionth of the orbital element the input moves (a
// shorter one beside the edge of a prediction's domain).
template <class Real, class Prediction>
Real orbitDerivative(Prediction predict, const PredictionContext& context, const MassInput& input, Real mP, Real mC)
{
    if (isZero(input.orbitPerUnit))
        return 0;
    const Orbit& d = input.orbitPerUnit;
    const Orbit& orbit = context.orbit;
    const long double element = d.periodSeconds != 0 ? orbit.periodSeconds
                              : d.eccentricity != 0  ? orbit.eccentricity
                                                     : orbit.projectedAxisSeconds;
    const long double perUnit = std::fabs(d.periodSeconds + d.eccentricity + d.projectedAxisSeconds);
    const long double h = 1e-6L * std::max(std::fabs(element), 1e-9L) / perUnit;
    // Only the orbit moves; whatever else the predictions read stays. Close
    // to edge-on a whole step of the axis can reach beyond sin i = 1.
    PredictionContext moved = context;
    return DifferenceQuotient(
        [&](Real t) {
            moved.orbit = plus(orbit, scaled(d, static_cast<long double>(t)));
            return Real(predict(moved, mP, mC));
        },
        Real(0), Real(h));
}

// d(m_P, m_C) / d input for every input, at the crossing of the loci of a
// and b: J^-1 (dv - dp/dorbit).
template <class Real, class Prediction>
std::vector<std::array<Real, 2>> massPerUnit(Prediction pa, Prediction pb, std::size_t a, std::size_t b,
                                             const std::vector<MassInput>& inputs, const PredictionContext& context, Real mP,
                                             Real mC)
{
    const auto ga = GradientOf(pa, context, mP, mC), gb = GradientOf(pb, context, mP, mC);
    const Real det = ga[0] * gb[1] - ga[1] * gb[0];
    std::vector<std::array<Real, 2>> perUnit;
    perUnit.reserve(inputs.size());
    for (const MassInput& input : inputs) {
        // The move of each measured value that the predictions must follow.
        const Real da = Real(input.effectPerUnit[a]) - orbitDerivative(pa, context, input, mP, mC);
        const Real db = Real(input.effectPerUnit[b]) - orbitDerivative(pb, context, input, mP, mC);
        // J^-1 = (gb[1], -ga[1]; -gb[0], ga[0]) / det.
        perUnit.push_back({(gb[1] * da - ga[1] * db) / det, (ga[0] * db - gb[0] * da) / det});
    }
    return perUnit;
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

// The derivatives behind the sigmas are taken in double precision: a sigma
// needs a few digits, and double arithmetic is several times faster.
MassSpread CrossingSpread(const std::vector<MeasuredConstraint>& effects, std::size_t a, std::size_t b,
                          const std::vector<MassInput>& inputs, const PredictionContext& context, MassPoint m)
{
    MassSpread spread{m, {}};
    for (const auto& d : massPerUnit(effects[a].constraint->predictInDouble, effects[b].constraint->predictInDouble, a,
                                     b, inputs, context, static_cast<double>(m.m1), static_cast<double>(m.m2)))
        spread.massPerUnit.push_back({d[0], d[1]});
    return spread;
}

double GuessedPulsarSigma(const std::vector<MeasuredConstraint>& effects, std::size_t a, std::size_t b,
                          const std::vector<MassInput>& inputs, const PredictionContext& context, MassPoint guess)
{
    const double mP = static_cast<double>(guess.m1), mC = static_cast<double>(guess.m2);
    const auto ga = GradientOf(effects[a].constraint->predictInDouble, context, mP, mC);
    const auto gb = GradientOf(effects[b].constraint->predictInDouble, context, mP, mC);
    const double det = ga[0] * gb[1] - ga[1] * gb[0];
    double variance = 0;
    for (const MassInput& input : inputs) {
        const double da = static_cast<double>(input.effectPerUnit[a]), db = static_cast<double>(input.effectPerUnit[b]);
        if (da != 0 || db != 0)
            variance += std::pow(static_cast<double>(input.sigma) * (gb[1] * da - ga[1] * db) / det, 2);
    }
    return std::sqrt(variance);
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

PredictedEffect PredictEffect(const Constraint& c, const std::vector<MeasuredConstraint>& effects,
                              const MassSpread& spread, const std::vector<MassInput>& inputs, const PredictionContext& context)
{
    const MassPoint m = spread.masses;
    const long double predicted = c.predict(context, m.m1, m.m2);
    std::optional<std::size_t> k;
    for (std::size_t i = 0; i < effects.size() && !k; ++i)
        if (effects[i].constraint == &c)
            k = i;
    const long double measured = k ? effects[*k].measurement.value : 0;
    // d prediction / d input: through the masses and, directly, the orbit.
    const double mP = static_cast<double>(m.m1), mC = static_cast<double>(m.m2);
    const auto g = GradientOf(c.predictInDouble, context, mP, mC);
    long double predictedVariance = 0, ratioVariance = 0;
    for (std::size_t j = 0; j < inputs.size(); ++j) {
        const long double v = inputs[j].sigma * inputs[j].sigma;
        const long double dp = g[0] * spread.massPerUnit[j][0] + g[1] * spread.massPerUnit[j][1] +
                               orbitDerivative(c.predictInDouble, context, inputs[j], mP, mC);
        predictedVariance += v * dp * dp;
        if (k) { // d(v / p) = (dv p - v dp) / p^2
            const long double dr = (inputs[j].effectPerUnit[*k] * predicted - measured * dp) / (predicted * predicted);
            ratioVariance += v * dr * dr;
        }
    }
    PredictedEffect effect{{predicted, std::sqrt(predictedVariance)}, std::nullopt};
    if (k)
        effect.ratio = Estimate{measured / predicted, std::sqrt(ratioVariance)};
    return effect;
}
