#include "cli/solve_report.h"

#include "reports/report_numbers.h"
#include "params/quantity.h"
#include "physics/classic/curves.h"

#include <cmath>
#include <vector>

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

// The units of the header's values, indexed by QuantityId.
constexpr std::array<const char*, Quantities.size()> Units = {" h", "", " deg/yr", " ms", "e-12 s/s"};

// "0.0005", "0.5": a rounding has one significant digit.
std::string roundingText(long double rounding)
{
    const int decimals = rounding > 0 && rounding < 1 ? static_cast<int>(std::ceil(-std::log10(rounding) - 1e-9L)) : 0;
    return FixedText(rounding, decimals);
}

// "period, eccentricity and decay have no sigma given: each is taken as
// uncertain by half a unit of its last digit (± 0.0005 h, ...)".
std::string roundingNote(const BinaryParameters& sigmas, const RoundedSigmas& rounded)
{
    std::vector<const QuantityFacts*> named;
    for (const QuantityFacts& facts : Quantities)
        if (rounded[static_cast<std::size_t>(facts.id)])
            named.push_back(&facts);
    if (named.empty())
        return "";
    std::string names, amounts;
    for (std::size_t i = 0; i < named.size(); ++i) {
        const char* joint = i == 0 ? "" : i + 1 == named.size() ? " and " : ", ";
        names += std::string(joint) + named[i]->optionName;
        amounts += std::string(i == 0 ? "" : ", ") + "± " + roundingText(ValueOf(sigmas, named[i]->id))
                   + Units[static_cast<std::size_t>(named[i]->id)];
    }
    return "(" + names + (named.size() == 1 ? " has" : " have")
           + " no sigma given: taken as uncertain by half a unit of the last digit, " + amounts + ")\n";
}

std::string jsonRounded(const RoundedSigmas& rounded)
{
    std::string list = "[";
    for (const QuantityFacts& facts : Quantities)
        if (rounded[static_cast<std::size_t>(facts.id)])
            list += std::string(list.size() > 1 ? ", " : "") + "\"" + facts.optionName + "\"";
    return list + "]";
}

} // namespace

std::string SolveReportText(const BinaryParameters& v, const BinaryParameters& sigmas, const MassReadout& r,
                            const RoundedSigmas& rounded)
{
    std::string text = "PSR 1913+16 with T = " + FixedText(v.periodHours, 3) + " h, e = " + FixedText(v.eccentricity, 4)
                       + ", advance = " + FixedText(v.advanceDegPerYear, 3) + " deg/yr, gamma = "
                       + FixedText(v.gammaMs, 3) + " ms, decay = " + FixedText(v.periodDecay, 3) + "e-12 s/s\n";
    bool anySigma = false;
    for (const QuantityFacts& facts : Quantities)
        anySigma = anySigma || ValueOf(sigmas, facts.id) != 0;
    if (anySigma)
        text += "(uncertainties are 1 sigma, propagated to first order)\n";
    text += roundingNote(sigmas, rounded);
    text += "(the galactic correction, " + FixedText(GalacticCorrection, 3) + " ± " + FixedText(GalacticCorrectionSigma, 3)
            + "e-12 s/s after Weisberg, Nice & Taylor 2010, is subtracted from the decay, its sigma joined to the "
              "decay's)\n";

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

std::string SolveReportJson(const BinaryParameters& values, const BinaryParameters& sigmas, const MassReadout& r,
                            const RoundedSigmas& rounded)
{
    return "{\"values\": " + jsonQuantities(values) + ", \"sigmas\": " + jsonQuantities(sigmas)
           + ", \"sigmas_from_rounding\": " + jsonRounded(rounded)
           + ", \"galactic_correction\": " + JsonValueSigma(GalacticCorrection, GalacticCorrectionSigma)
           + ", \"total_mass\": " + jsonEstimate(r.totalMass)
           + ", \"masses\": " + jsonMasses(r.advanceTimeDilation)
           + ", \"decay_curve_masses\": " + jsonMasses(r.advancePeriodDecay)
           + ", \"predicted_decay\": " + jsonEstimate(r.predictedDecay)
           + ", \"corrected_decay\": " + jsonEstimate(r.correctedDecay)
           + ", \"decay_ratio\": " + jsonEstimate(r.decayRatio) + "}\n";
}
