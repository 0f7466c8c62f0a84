#include "cli/solve_report.h"

#include "cli/report_numbers.h"
#include "params/quantity.h"

namespace {

std::string withUncertainty(const Estimate& e)
{
    if (e.sigma == 0)
        return FixedText(e.value, 4);
    const int decimals = DecimalsFor(e.sigma);
    return FixedText(e.value, decimals) + " ± " + FixedText(e.sigma, decimals);
}

std::string line(const char* label, const std::string& value)
{
    std::string text = "  ";
    text += label;
    text.append(text.size() < 44 ? 44 - text.size() : 1, ' ');
    return text + value + '\n';
}

std::string jsonEstimate(const Estimate& e) { return JsonValueSigma(e.value, e.sigma); }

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
        object.append("\"").append(facts.optionName).append("\": ").append(JsonNumber(ValueOf(p, facts.id)));
    }
    return object + "}";
}

} // namespace

std::string SolveReportText(const BinaryParameters& v, const BinaryParameters& sigmas, const MassReadout& r)
{
    std::string text = "PSR 1913+16 with T = " + FixedText(v.periodHours, 3) + " h, e = " + FixedText(v.eccentricity, 4)
                       + ", advance = " + FixedText(v.advanceDegPerYear, 3) + " deg/yr, gamma = "
                       + FixedText(v.gammaMs, 3) + " ms, decay = " + FixedText(v.periodDecay, 3) + "e-12 s/s\n";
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
