#pragma once

#include "physics/mass_solution.h"

#include <cmath>
#include <optional>
#include <string_view>

// How far a test of general relativity lies from its prediction, in units of
// the combined uncertainty: (measured - predicted) / sqrt(sigma_measured^2 +
// sigma_predicted^2), signed as the ratio measured / predicted less 1 is, so
// that a ratio below 1 always goes with a deviation below 0 (for a negative
// prediction, such as the orbital decay, measured - predicted alone would
// have the opposite sign). Below about 1 the two agree; beyond 3 they
// disagree by more than chance allows for any but one measurement in a few
// hundred.
inline constexpr long double NotableDeviation = 3;

// The decimals a deviation is shown with: one below 10 sigma, none above.
inline int DeviationDecimals(long double deviation)
{
    return std::fabs(deviation) < 10 ? 1 : 0;
}

// The combined uncertainty of a measured test; nothing where it is not
// positive and finite.
inline std::optional<long double> CombinedSigma(const EffectTest& test)
{
    if (!test.measured)
        return std::nullopt;
    const long double combined = std::hypot(test.measured->sigma, test.predicted.sigma);
    if (!(combined > 0) || !std::isfinite(combined))
        return std::nullopt;
    return combined;
}

// Nothing for an effect that gives the masses (it agrees by construction),
// that was not measured, or whose uncertainties are both zero.
inline std::optional<long double> Deviation(const EffectTest& test)
{
    if (test.usedForMasses)
        return std::nullopt;
    const std::optional<long double> combined = CombinedSigma(test);
    if (!combined)
        return std::nullopt;
    const long double sign = std::signbit(test.predicted.value) ? -1.0L : 1.0L;
    const long double deviation = sign * (test.measured->value - test.predicted.value) / *combined;
    return std::isfinite(deviation) ? std::optional<long double>(deviation) : std::nullopt;
}

// What a measured effect says of general relativity.
enum class Verdict {
    GivesMasses, // one of the pair the masses come from
    Agrees,      // within NotableDeviation combined sigma of the prediction
    Disagrees,   // beyond it
    NotATestYet, // the prediction lies within NotableDeviation combined sigma
                 // of zero: the measurement cannot yet tell the effect from
                 // no effect at all, so agreeing with it proves nothing
};

// Nothing where there is nothing to judge: an effect not measured, or one
// whose uncertainties are both zero.
inline std::optional<Verdict> VerdictOf(const EffectTest& test)
{
    if (test.usedForMasses)
        return Verdict::GivesMasses;
    const std::optional<long double> combined = CombinedSigma(test);
    if (!combined)
        return std::nullopt;
    if (!(std::fabs(test.predicted.value) > NotableDeviation * *combined))
        return Verdict::NotATestYet;
    const std::optional<long double> deviation = Deviation(test);
    if (!deviation)
        return std::nullopt;
    return std::fabs(*deviation) > NotableDeviation ? Verdict::Disagrees : Verdict::Agrees;
}

// The verdict's name in JSON and wherever a machine reads it.
constexpr std::string_view VerdictKey(Verdict verdict)
{
    switch (verdict) {
    case Verdict::GivesMasses: return "gives-masses";
    case Verdict::Agrees: return "agrees";
    case Verdict::Disagrees: return "disagrees";
    case Verdict::NotATestYet: return "not-a-test-yet";
    }
    return "";
}
