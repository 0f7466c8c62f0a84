#include "physics/classic/mass_readout.h"

#include "physics/floating_point_fault.h"
#include "physics/classic/relations.h"

#include <array>
#include <cfenv>
#include <cmath>
#include <limits>

namespace {

constexpr long double kMinusOneThird = -1.0L / 3.0L;
constexpr long double kMinusTwoThirds = -2.0L / 3.0L;
constexpr long double kMinusFiveThirds = -5.0L / 3.0L;

// Partial derivatives of one quantity with respect to the five inputs.
enum Input { Period, Eccentricity, Advance, Gamma, Decay, InputCount };
using Gradient = std::array<long double, InputCount>;

Gradient asGradient(const BinaryParameters& p)
{
    return {p.periodHours, p.eccentricity, p.advanceDegPerYear, p.gammaMs, p.periodDecay};
}

Gradient unit(Input input)
{
    Gradient d{};
    d[input] = 1;
    return d;
}

Gradient scaled(long double a, const Gradient& d)
{
    Gradient product;
    for (int i = 0; i < InputCount; ++i)
        product[i] = a * d[i];
    return product;
}

// a da + b db
Gradient combine(long double a, const Gradient& da, long double b, const Gradient& db)
{
    Gradient sum;
    for (int i = 0; i < InputCount; ++i)
        sum[i] = a * da[i] + b * db[i];
    return sum;
}

// First-order propagation for independent inputs:
//   sigma^2 = sum over i of (df/dx_i sigma_i)^2.
// An uncertainty too large for extended precision is unbounded (infinity),
// not a fault of the relations: the status flags are left as they were.
long double propagate(const Gradient& derivatives, const Gradient& sigmas)
{
    std::fexcept_t flags;
    std::fegetexceptflag(&flags, FE_ALL_EXCEPT);
    long double variance = 0;
    for (int i = 0; i < InputCount; ++i) {
        if (sigmas[i] != 0) {
            const long double term = derivatives[i] * sigmas[i];
            variance += term * term;
        }
    }
    const long double sigma = std::sqrt(variance);
    std::fesetexceptflag(&flags, FE_ALL_EXCEPT);
    return sigma;
}

// The derivatives of the relations' intermediates follow from their power
// laws. They are needed only where M > 0, which rules out T = 0 and e = 0
// (both fault first), e^2 >= 1 (M = 0, or a fault in the decay relation) and a
// zero advance, so no denominator below vanishes.
struct Intermediates {
    long double totalMass;        // M, solar masses
    long double gammaThreshold;   // g = gamma / kgamma, solar masses^(2/3)
    long double decayCoefficient; // k, 1e-12 s per s
    long double decayThreshold;   // t = corrected decay / k, solar masses^(5/3)
    Gradient dTotalMass, dGammaThreshold, dDecayCoefficient, dDecayThreshold;
};

// M ~ T^(5/2) (1 - e^2)^(3/2) advance^(3/2): the advance relation solved for M.
Gradient totalMassGradient(const BinaryParameters& v, long double totalMass)
{
    Gradient d{};
    d[Period] = 2.5L * totalMass / v.periodHours;
    d[Eccentricity] = -3 * v.eccentricity * totalMass / (1 - v.eccentricity * v.eccentricity);
    d[Advance] = 1.5L * totalMass / v.advanceDegPerYear;
    return d;
}

// g = gamma / kgamma with kgamma ~ T^(1/3) e.
Gradient thresholdGradient(const BinaryParameters& v, long double g, long double kGamma)
{
    Gradient d{};
    d[Period] = -g / (3 * v.periodHours);
    d[Eccentricity] = -g / v.eccentricity;
    d[Gamma] = 1 / kGamma;
    return d;
}

// k ~ T^(-5/3) p(e) (1 - e^2)^(-7/2), p(e) = 1 + 73/24 e^2 + 37/96 e^4:
//   d ln k / dT = -5 / (3 T),
//   d ln k / de = p'(e) / p(e) + 7 e / (1 - e^2),  p'(e) = 73/12 e + 37/24 e^3.
Gradient logDecayCoefficientGradient(const BinaryParameters& v)
{
    const long double e = v.eccentricity, s = e * e;
    const long double p = 1 + 73 * s / 24 + 37 * s * s / 96;
    const long double dp = e * (73.0L / 12 + 37 * s / 24);
    Gradient d{};
    d[Period] = -5 / (3 * v.periodHours);
    d[Eccentricity] = dp / p + 7 * e / (1 - s);
    return d;
}

// The advance line m1 + m2 = M meets the time-dilation curve
//   M^(-4/3) m2 (M + m2) = g.
// With x = m2 / M this is x^2 + x - u = 0, u = g M^(-2/3), whose non-negative
// root, in the form that cancels nothing, is x = 2u / (1 + sqrt(1 + 4u)).
// The pulsar mass M (1 - x) is non-negative for u <= 2. Derivatives:
//   du = M^(-2/3) dg - 2/3 (u / M) dM,  dx = du / (1 + 2x),  dm2 = x dM + M dx.
struct CrossingWithGradients {
    long double pulsar, companion;
    Gradient dPulsar, dCompanion;
};

std::optional<CrossingWithGradients> crossTimeDilation(const Intermediates& r)
{
    const long double m = r.totalMass;
    if (!(m > 0 && r.gammaThreshold >= 0))
        return std::nullopt;
    const long double scale = Power(m, kMinusTwoThirds);
    const long double u = r.gammaThreshold * scale;
    const long double x = 2 * u / (1 + std::sqrt(1 + 4 * u));
    CrossingWithGradients pair;
    pair.companion = m * x;
    pair.pulsar = m - pair.companion;
    if (!(pair.pulsar >= 0))
        return std::nullopt;
    const Gradient du = combine(scale, r.dGammaThreshold, -2 * u / (3 * m), r.dTotalMass);
    pair.dCompanion = combine(x, r.dTotalMass, m / (1 + 2 * x), du);
    pair.dPulsar = combine(1, r.dTotalMass, -1, pair.dCompanion);
    return pair;
}

Estimate estimate(long double value, const Gradient& derivatives, const Gradient& sigmas)
{
    return {value, propagate(derivatives, sigmas)};
}

// The advance line meets the period-decay curve m1 m2 M^(-1/3) = t. With
// x = m / M for either mass this is x^2 - x + v = 0, v = t M^(-5/3): real roots
// for v <= 1/4, both non-negative for v >= 0. They are the two masses, x and
// 1 - x; the smaller, x = 2v / (1 + w) with w = sqrt(1 - 4v), cancels nothing.
//   dv = M^(-5/3) dt - 5/3 (v / M) dM,  dx = dv / w,  dm = x dM + M dx.
// Where the line touches the curve (w = 0) the masses move without bound.
struct MirrorPair {
    Estimate lighter, heavier;
};

std::optional<MirrorPair> crossPeriodDecay(const Intermediates& r, const Gradient& sigmas)
{
    const long double m = r.totalMass;
    if (!(m > 0 && r.decayThreshold >= 0))
        return std::nullopt;
    const long double scale = Power(m, kMinusFiveThirds);
    const long double v = r.decayThreshold * scale;
    const long double discriminant = 1 - 4 * v;
    if (!(discriminant >= 0))
        return std::nullopt;
    const long double w = std::sqrt(discriminant);
    const long double x = 2 * v / (1 + w);
    MirrorPair pair;
    pair.lighter.value = m * x;
    pair.heavier.value = m - pair.lighter.value;
    const Gradient dv = combine(scale, r.dDecayThreshold, -5 * v / (3 * m), r.dTotalMass);
    if (w == 0) {
        const bool moves = propagate(dv, sigmas) > 0;
        pair.lighter.sigma = pair.heavier.sigma = moves ? std::numeric_limits<long double>::infinity() : 0;
        return pair;
    }
    const Gradient dLighter = combine(x, r.dTotalMass, m / w, dv);
    pair.lighter.sigma = propagate(dLighter, sigmas);
    pair.heavier.sigma = propagate(combine(1, r.dTotalMass, -1, dLighter), sigmas);
    return pair;
}

} // namespace

MassReadout ReadMasses(const BinaryParameters& values, const BinaryParameters& sigmas,
                       long double galacticCorrection)
{
    const Gradient sigma = asGradient(sigmas);
    const long double periodHours = values.periodHours, eccentricity = values.eccentricity;

    // In the order of a redraw, so that T = 0 and e = 0 fault where and as the
    // curves do. Each relation leaves the flags clear behind it.
    Intermediates r{};
    r.totalMass = TotalMassFromAdvance(periodHours, eccentricity, values.advanceDegPerYear);
    r.gammaThreshold = TimeDilationThreshold(values.gammaMs, periodHours, eccentricity);
    const long double correctedDecay = values.periodDecay - galacticCorrection;
    r.decayThreshold = PeriodDecayThreshold(correctedDecay, periodHours, eccentricity);
    r.decayCoefficient = PeriodDecayCoefficient(periodHours, eccentricity);
    const long double kGamma = TimeDilationCoefficient(periodHours, eccentricity);

    MassReadout readout;
    readout.correctedDecay = estimate(correctedDecay, unit(Decay), sigma);
    readout.totalMass.value = r.totalMass;
    // At M = 0 (no advance) nothing crosses, and every first-order derivative
    // of M vanishes: M goes as the 3/2 power of the advance and of 1 - e^2.
    if (!(r.totalMass > 0)) {
        ThrowIfFloatingPointFault();
        return readout;
    }
    r.dTotalMass = totalMassGradient(values, r.totalMass);
    r.dGammaThreshold = thresholdGradient(values, r.gammaThreshold, kGamma);
    const Gradient dLogK = logDecayCoefficientGradient(values);
    r.dDecayCoefficient = scaled(r.decayCoefficient, dLogK);
    // t = (decay - correction) / k:  dt = d decay / k - t d ln k.
    r.dDecayThreshold = combine(1 / r.decayCoefficient, unit(Decay), -r.decayThreshold, dLogK);
    readout.totalMass.sigma = propagate(r.dTotalMass, sigma);

    const std::optional<CrossingWithGradients> gammaCrossing = crossTimeDilation(r);
    if (gammaCrossing) {
        const CrossingWithGradients& c = *gammaCrossing;
        readout.advanceTimeDilation = CrossingMasses{estimate(c.pulsar, c.dPulsar, sigma),
                                                     estimate(c.companion, c.dCompanion, sigma)};
        // predicted = k F, F = m1 m2 M^(-1/3):
        //   dF/dm1 = M^(-1/3) m2 - F / (3M),  dF/dm2 = M^(-1/3) m1 - F / (3M).
        const long double f = PeriodDecayFunction(c.pulsar, c.companion);
        const long double predicted = f * r.decayCoefficient;
        const long double cubeRoot = Power(r.totalMass, kMinusOneThird);
        const long double fOverThreeM = f / (3 * r.totalMass);
        const Gradient dF = combine(cubeRoot * c.companion - fOverThreeM, c.dPulsar,
                                    cubeRoot * c.pulsar - fOverThreeM, c.dCompanion);
        const Gradient dPredicted = combine(r.decayCoefficient, dF, f, r.dDecayCoefficient);
        readout.predictedDecay = estimate(predicted, dPredicted, sigma);
        // ratio = corrected / predicted:  d ratio = (d corrected - ratio d predicted) / predicted.
        if (predicted > 0) {
            const long double ratio = correctedDecay / predicted;
            const Gradient dRatio = combine(1 / predicted, unit(Decay), -ratio / predicted, dPredicted);
            readout.decayRatio = estimate(ratio, dRatio, sigma);
        }
    }

    if (const std::optional<MirrorPair> decayCrossing = crossPeriodDecay(r, sigma)) {
        const MirrorPair& c = *decayCrossing;
        // The decay relation is symmetric in the two masses: the line meets its
        // curve at (heavier, lighter) and at the mirror point (lighter, heavier),
        // and nothing in the decay says which star is the pulsar. The time
        // dilation does (it weighs the companion twice, m2 (m1 + 2 m2)), so the
        // second estimate is the mirror point nearest the time-dilation crossing:
        // the one that calls the same star the pulsar. Without that crossing the
        // pulsar is taken to be the heavier star.
        const bool pulsarIsHeavier
            = !gammaCrossing
              || std::fabs(c.heavier.value - gammaCrossing->pulsar)
                     <= std::fabs(c.lighter.value - gammaCrossing->pulsar);
        readout.advancePeriodDecay = pulsarIsHeavier ? CrossingMasses{c.heavier, c.lighter}
                                                     : CrossingMasses{c.lighter, c.heavier};
    }

    // Anything that overflowed or went invalid above is a fault like any other.
    ThrowIfFloatingPointFault();
    return readout;
}
