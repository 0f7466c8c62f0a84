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

// Whether the input moves only elements of the orbit that the prediction
// does not read (those outside its row's needs).
bool movesNothingRead(const Constraint& c, const MassInput& input)
{
    const Orbit& d = input.orbitPerUnit;
    const auto reads = [&](ParameterId id) { return std::find(c.needs.begin(), c.needs.end(), id) != c.needs.end(); };
    return !(d.periodSeconds != 0 && reads(ParameterId::OrbitalPeriod)) &&
           !(d.eccentricity != 0 && reads(ParameterId::Eccentricity)) &&
           !(d.projectedAxisSeconds != 0 && reads(ParameterId::ProjectedSemiMajorAxis));
}

// The prediction in double at the masses themselves, worked out the first
// time it is asked for.
class PredictionHere {
public:
    PredictionHere(const Constraint& c, const PredictionContext& context, double mP, double mC)
        : c_(c), context_(context), mP_(mP), mC_(mC)
    {
    }
    double operator()()
    {
        if (!value_)
            value_ = c_.predictInDouble(context_, mP_, mC_);
        return *value_;
    }

private:
    const Constraint& c_;
    const PredictionContext& context_;
    double mP_, mC_;
    std::optional<double> value_;
};

// d prediction / d input through the orbit alone, the masses held: a central
// difference over a millionth of the orbital element the input moves (a
// shorter one beside the edge of a prediction's domain). Across an element
// the prediction does not read, both sides of the difference are the
// prediction at the masses: the quotient is 0 where that is finite and NaN
// where it is not, which is given so without the two evaluations.
double orbitDerivative(const Constraint& c, const PredictionContext& context, const MassInput& input, double mP,
                       double mC, PredictionHere& here)
{
    if (isZero(input.orbitPerUnit))
        return 0;
    if (movesNothingRead(c, input)) {
        const double v = here();
        return std::isfinite(v) ? 0 : v - v;
    }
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
    const PredictionInDouble predict = c.predictInDouble;
    return DifferenceQuotient(
        [&](double t) {
            moved.orbit = plus(orbit, scaled(d, static_cast<long double>(t)));
            return predict(moved, mP, mC);
        },
        0.0, static_cast<double>(h));
}

// The slopes of effects[k]'s prediction at the masses.
EffectSlopes slopesOf(const std::vector<MeasuredConstraint>& effects, std::size_t k, const std::vector<MassInput>& inputs,
                      const PredictionContext& context, double mP, double mC)
{
    const Constraint& c = *effects[k].constraint;
    EffectSlopes slopes{k, GradientOf(c.predictInDouble, context, mP, mC), {}};
    PredictionHere here(c, context, mP, mC);
    slopes.orbit.reserve(inputs.size());
    for (const MassInput& input : inputs)
        slopes.orbit.push_back(orbitDerivative(c, context, input, mP, mC, here));
    return slopes;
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
    const double mP = static_cast<double>(m.m1), mC = static_cast<double>(m.m2);
    MassSpread spread{m, {}, {slopesOf(effects, a, inputs, context, mP, mC), slopesOf(effects, b, inputs, context, mP, mC)}};
    const auto& ga = spread.slopes[0].masses;
    const auto& gb = spread.slopes[1].masses;
    const double det = ga[0] * gb[1] - ga[1] * gb[0];
    spread.massPerUnit.reserve(inputs.size());
    for (std::size_t j = 0; j < inputs.size(); ++j) {
        // dm = J^-1 (dv - dp/dorbit), J^-1 = (gb[1], -ga[1]; -gb[0], ga[0]) / det,
        // with the move of each measured value that the predictions must follow.
        const double da = static_cast<double>(inputs[j].effectPerUnit[a]) - spread.slopes[0].orbit[j];
        const double db = static_cast<double>(inputs[j].effectPerUnit[b]) - spread.slopes[1].orbit[j];
        spread.massPerUnit.push_back({(gb[1] * da - ga[1] * db) / det, (ga[0] * db - gb[0] * da) / det});
    }
    return spread;
}

double GuessedPulsarSigma(const std::vector<MassInput>& inputs, std::size_t a, std::size_t b,
                          const std::array<double, 2>& ga, const std::array<double, 2>& gb)
{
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
    // d prediction / d input: through the masses and, directly, the orbit;
    // an effect that gives the masses has its slopes in the spread already.
    const double mP = static_cast<double>(m.m1), mC = static_cast<double>(m.m2);
    const auto given = std::find_if(spread.slopes.begin(), spread.slopes.end(),
                                    [&](const EffectSlopes& s) { return k && s.effect == *k; });
    const bool hasSlopes = given != spread.slopes.end();
    const std::array<double, 2> g = hasSlopes ? given->masses : GradientOf(c.predictInDouble, context, mP, mC);
    PredictionHere here(c, context, mP, mC);
    long double predictedVariance = 0, ratioVariance = 0;
    for (std::size_t j = 0; j < inputs.size(); ++j) {
        const long double v = inputs[j].sigma * inputs[j].sigma;
        const double orbit = hasSlopes ? given->orbit[j] : orbitDerivative(c, context, inputs[j], mP, mC, here);
        const long double dp = g[0] * spread.massPerUnit[j][0] + g[1] * spread.massPerUnit[j][1] + orbit;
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
