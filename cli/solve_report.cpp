#include "cli/solve_report.h"

#include "params/quantity.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Decimals that show an uncertainty to one significant digit, and at least
// four: 0.000194 is shown as 0.0002 beside a value to four decimals.
int decimalsFor(long double sigma)
{
    if (!(sigma > 0) || !std::isfinite(sigma))
        return 4;
    const int needed = -static_cast<int>(std::floor(std::log10(sigma)));
    return std::clamp(needed, 4, 12);
}

constexpr const char* Unbounded = "unbounded";

// Every number of the report goes through here. Locale-independent, unlike
// printf once Qt has set the user's locale. A number too large to show in
// fixed notation (an uncertainty propagated past any meaning, or infinite
// where the curves only touch) is a word, not digits.
std::string fixed(long double value, int decimals)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc() || !std::isfinite(value))
        return Unbounded;
    return std::string(buffer, end);
}

std::string withUncertainty(const Estimate& e)
{
    if (e.sigma == 0)
        return fixed(e.value, 4);
    const int decimals = decimalsFor(e.sigma);
    return fixed(e.value, decimals) + " ± " + fixed(e.sigma, decimals);
}

std::string line(const char* label, const std::string& value)
{
    std::string text = "  ";
    text += label;
    text.append(text.size() < 44 ? 44 - text.size() : 1, ' ');
    return text + value + '\n';
}

// 21 significant digits, or null ("unbounded") for what JSON cannot hold:
// readers take JSON numbers as doubles, and a larger one would read as
// infinity.
std::string jsonNumber(long double x)
{
    if (!std::isfinite(x) || std::fabs(x) > std::numeric_limits<double>::max())
        return "null";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 21);
    return std::string(buffer, result.ptr);
}

std::string jsonEstimate(const Estimate& e)
{
    return "{\"value\": " + jsonNumber(e.value) + ", \"sigma\": " + jsonNumber(e.sigma) + "}";
}

std::string jsonEstimate(const std::optional<Estimate>& e)
{
    return e ? jsonEstimate(*e) : "null";
}

std::string jsonMasses(const std::optional<CrossingMasses>& c)
{
    if (!c)
        return "null";
    return "{\"pulsar_mass\": " + jsonEstimate(c->pulsarMass) + ", \"companion_mass\": "
           + jsonEstimate(c->companionMass) + "}";
}

std::string jsonQuantities(const BinaryParameters& p)
{
    std::string object = "{";
    for (const QuantityFacts& facts : Quantities) {
        if (object.size() > 1)
            object += ", ";
        object.append("\"").append(facts.optionName).append("\": ").append(jsonNumber(ValueOf(p, facts.id)));
    }
    return object + "}";
}

} // namespace

std::string SolveReportText(const BinaryParameters& v, const BinaryParameters& sigmas, const MassReadout& r)
{
    std::string text = "PSR 1913+16 with T = " + fixed(v.periodHours, 3) + " h, e = " + fixed(v.eccentricity, 4)
                       + ", advance = " + fixed(v.advanceDegPerYear, 3) + " deg/yr, gamma = "
                       + fixed(v.gammaMs, 3) + " ms, decay = " + fixed(v.periodDecay, 3) + "e-12 s/s\n";
    bool anySigma = false;
    for (const QuantityFacts& facts : Quantities)
        anySigma = anySigma || ValueOf(sigmas, facts.id) != 0;
    if (anySigma)
        text += "(uncertainties are 1 sigma, propagated to first order)\n";

    text += "\nMasses where the advance line meets the time-dilation curve (solar masses):\n";
    if (r.advanceTimeDilation) {
        text += line("pulsar m_P", withUncertainty(r.advanceTimeDilation->pulsarMass));
        text += line("companion m_C", withUncertainty(r.advanceTimeDilation->companionMass));
    } else {
        text += "  they do not meet at positive masses\n";
    }
    text += line("total M = m_P + m_C", withUncertainty(r.totalMass));

    text += "\nSecond estimate, where the advance line meets the period-decay curve:\n";
    if (r.advancePeriodDecay) {
        text += line("pulsar m_P", withUncertainty(r.advancePeriodDecay->pulsarMass));
        text += line("companion m_C", withUncertainty(r.advancePeriodDecay->companionMass));
    } else {
        text += "  they do not meet at positive masses\n";
    }

    text += "\nOrbital period decay (1e-12 s/s):\n";
    if (r.predictedDecay)
        text += line("predicted by general relativity", withUncertainty(*r.predictedDecay));
    text += line("measured less the galactic correction", withUncertainty(r.correctedDecay));
    if (r.decayRatio)
        text += line("ratio measured / predicted", withUncertainty(*r.decayRatio));
    return text;
}

std::string SolveReportJson(const BinaryParameters& values, const BinaryParameters& sigmas, const MassReadout& r)
{
    return "{\"values\": " + jsonQuantities(values) + ", \"sigmas\": " + jsonQuantities(sigmas)
           + ", \"total_mass\": " + jsonEstimate(r.totalMass)
           + ", \"masses\": " + jsonMasses(r.advanceTimeDilation)
           + ", \"decay_curve_masses\": " + jsonMasses(r.advancePeriodDecay)
           + ", \"predicted_decay\": " + jsonEstimate(r.predictedDecay)
           + ", \"corrected_decay\": " + jsonEstimate(r.correctedDecay)
           + ", \"decay_ratio\": " + jsonEstimate(r.decayRatio) + "}\n";
}
