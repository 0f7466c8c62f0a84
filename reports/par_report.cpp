#include "reports/par_report.h"

#include "reports/kinematic_report.h"
#include "reports/report_numbers.h"
#include "params/visible_text.h"
#include "physics/constraints.h"
#include "physics/pk_effects.h"
#include "physics/test_deviation.h"

#include <cmath>

namespace {

const Constraint* constraintOf(const std::string& key) { return ConstraintWithKey(key.c_str()); }

// The unit a key's values are given in, as the par file writes them.
std::string unitOf(const std::string& key)
{
    const Constraint* constraint = constraintOf(key);
    if (!constraint || !constraint->parameter)
        return "";
    return FactsOf(*constraint->parameter).unit;
}

std::string withUnit(const std::string& number, const std::string& unit)
{
    return unit.empty() ? number : number + " " + unit;
}

// "periastron advance (OMDOT)"
std::string effectName(const std::string& key)
{
    const Constraint* constraint = constraintOf(key);
    return constraint ? std::string(constraint->effect) + " (" + key + ")" : key;
}

std::string line(const std::string& label, const std::string& value)
{
    std::string text = "  " + label;
    text.append(text.size() < 26 ? 26 - text.size() : 1, ' ');
    return text + value + '\n';
}

std::string estimateText(const Estimate& e) { return MeasurementText(e.value, e.sigma); }

std::string massesText(const SolvedMasses& m)
{
    return "m_P = " + estimateText(m.pulsarMass) + ", m_C = " + estimateText(m.companionMass);
}

// "(1.5σ)", "(-117σ, more than chance explains)": how far the measurement
// lies from the prediction, in their combined sigma.
std::string deviationText(long double deviation)
{
    const bool far = std::fabs(deviation) > NotableDeviation;
    const std::string number = FixedText(deviation, DeviationDecimals(deviation));
    return "(" + number + "σ" + (far ? ", more than chance explains" : "") + ")";
}

// Years to two significant digits: a projection says no more.
std::string yearsText(long double years)
{
    if (years < 10)
        return FixedText(years, 1);
    const long double unit = std::pow(10.0L, std::floor(std::log10(years)) - 1);
    return FixedText(std::round(years / unit) * unit, 0);
}

// "; a test after about 40 years of timing"
std::string onsetText(const TestOnset& onset)
{
    if (onset.fromYears)
        return "; a test after about " + yearsText(*onset.fromYears) + " years of timing";
    if (onset.fromSpanFactor)
        return "; a test after about " + yearsText(*onset.fromSpanFactor)
               + " times the timing span so far (the file gives no START and FINISH)";
    return "; never a test by timing alone: " + onset.floor + " sets the floor";
}

// Why an effect is not yet a test: its prediction and the sigma it would
// have to stand out of, two digits each, "-4.2e-16".
std::string notATestText(const EffectTest& test, const std::string& unit)
{
    const std::string measuredSigma = RoughText(test.measured ? test.measured->sigma : 0);
    const std::string combinedSigma = RoughText(CombinedSigma(test).value_or(0));
    std::string text = "not yet a test: general relativity predicts " + withUnit(RoughText(test.predicted.value), unit)
                       + ", too little to tell from no effect with the measurement's σ of " + withUnit(measuredSigma, unit);
    // The prediction's own sigma is named only where it changes the figure.
    if (combinedSigma != measuredSigma)
        text += " (" + combinedSigma + " with the prediction's)";
    return text;
}

// One effect a line: measured, predicted at the masses, their ratio and
// how far apart they lie, or why that says nothing yet.
std::string testLine(const EffectTest& test, const SpanReport& span)
{
    const std::string unit = unitOf(test.key);
    std::string text = "  " + effectName(test.key);
    text.append(text.size() < 34 ? 34 - text.size() : 1, ' ');
    text += test.measured ? "measured " + withUnit(estimateText(*test.measured), unit) : std::string("not measured");
    text += ", predicted " + withUnit(estimateText(test.predicted), unit);
    if (test.ratio)
        text += ", ratio " + estimateText(*test.ratio);
    if (VerdictOf(test) == Verdict::NotATestYet) {
        text += "; " + notATestText(test, unit);
    } else if (const std::optional<long double> deviation = Deviation(test)) {
        text += ' ';
        text += deviationText(*deviation);
    }
    if (test.usedForMasses)
        text += " (gives the masses)";
    if (const TestOnset* onset = span.onsetOf(test.key))
        text += onsetText(*onset);
    return text + '\n';
}

std::string jsonEstimate(const Estimate& e) { return JsonValueSigma(e.value, e.sigma); }

std::string jsonOptional(const std::optional<Estimate>& e) { return e ? jsonEstimate(*e) : "null"; }

std::string jsonVerdict(const EffectTest& test)
{
    const std::optional<Verdict> verdict = VerdictOf(test);
    return verdict ? JsonString(std::string(VerdictKey(*verdict))) : std::string("null");
}

std::string jsonMasses(const SolvedMasses& m)
{
    return "{\"pulsar_mass\": " + jsonEstimate(m.pulsarMass) + ", \"companion_mass\": " + jsonEstimate(m.companionMass)
           + ", \"total_mass\": " + jsonEstimate(m.totalMass)
           + ", \"first_order_sigma_holds\": " + (m.holdsWithinSigma ? "true" : "false") + "}";
}

std::string jsonStrings(const std::vector<std::string>& texts)
{
    std::string out = "[";
    for (const std::string& text : texts)
        out += (out.size() > 1 ? ", " : "") + JsonString(text);
    return out + "]";
}

std::vector<std::string> allNotes(const ParFile& file, const MassSolution& solution)
{
    std::vector<std::string> notes = file.notes;
    notes.insert(notes.end(), solution.notes.begin(), solution.notes.end());
    return notes;
}

// The mass function with the sigma PB and A1 give it.
std::optional<Estimate> massFunction(const BinarySystem& system)
{
    for (const MeasuredConstraint& c : MeasuredConstraints(system))
        if (c.constraint->id == ConstraintId::MassFunction)
            return Estimate{c.measurement.value, c.measurement.sigma};
    return std::nullopt;
}

// The relations beyond first order, said where they were used; first-order
// reports stay as they were before there was a choice.
std::string relationsText(const Relations& relations)
{
    if (relations.order == RelationOrder::First)
        return "";
    return "(relations: second order: the periastron advance at second order with the pulsar's spin-orbit term, "
           "its spin along the orbit and its moment of inertia " + FixedText(relations.momentOfInertia, 2) +
           "e45 g cm^2; the Shapiro shape from the relativistic semi-major axis; the decay with its next order, "
           "less the pulsar's spin-down mass loss; --first-order for the first-order relations)\n";
}

std::string relationsJson(const Relations& relations)
{
    if (relations.order == RelationOrder::First)
        return "";
    return ", \"relations\": \"second-order\", \"moment_of_inertia\": " + JsonNumber(relations.momentOfInertia);
}

} // namespace

std::string ParReportText(const ParFile& file, const MassSolution& solution, const std::string& source,
                          const SpanReport& span)
{
    const BinarySystem& system = file.system;
    std::string text = "PSR " + (system.pulsarName.empty() ? std::string("(unnamed)") : system.pulsarName);
    if (!system.binaryModel.empty())
        text += ", binary model " + system.binaryModel;
    if (!source.empty())
        text += "\nvalues from " + source;
    text += "\n(uncertainties are 1 sigma, propagated to first order)\n";
    text += relationsText(solution.relations);
    if (span.projection)
        text += "(projected to " + yearsText(span.projection->years) + " years of timing from the file's "
                + yearsText(span.projection->fileYears)
                + ": each uncertainty scaled as timing at the same cadence shrinks it, the values kept)\n";
    text += '\n';

    if (solution.masses) {
        // A DDGR fit assumes general relativity and states the masses itself.
        const bool stated = !solution.pair || (*solution.pair)[0] == FactsOf(ParameterId::TotalMass).key;
        text += stated ? "Masses as the " + system.binaryModel + " timing model states them (solar masses):\n"
                       : "Masses where the loci of " + effectName((*solution.pair)[0]) + " and "
                             + effectName((*solution.pair)[1]) + " cross (solar masses):\n";
        text += line("pulsar m_P", estimateText(solution.masses->pulsarMass));
        text += line("companion m_C", estimateText(solution.masses->companionMass));
        text += line("total M", estimateText(solution.masses->totalMass));
        if (!solution.masses->holdsWithinSigma)
            text += "  (the loci stop crossing within 1 sigma: the first-order uncertainties do not hold here)\n";
        for (const SolvedMasses& other : solution.alternatives)
            text += "  The same loci cross again at " + massesText(other)
                    + "; not used, it agrees less with the other effects.\n";
    } else {
        text += "No masses: " + solution.error + "\n";
        if (solution.advanceTotalMass)
            text += "The periastron advance alone gives the total mass (general relativity's advance depends on it "
                    "only):\n"
                    + line("total M", estimateText(*solution.advanceTotalMass));
    }

    if (!solution.tests.empty()) {
        text += "\nEffects at these masses (measured and predicted by general relativity; (1.5σ): measured minus\n"
                "predicted in their combined uncertainty, above 0 where the ratio is above 1; beyond 3σ more\n"
                "than chance explains; not yet a test where the prediction lies within 3σ of no effect):\n";
        for (const EffectTest& test : solution.tests)
            if (!test.usedForMasses)
                text += testLine(test, span);
        for (const EffectTest& test : solution.tests)
            if (test.usedForMasses)
                text += testLine(test, span);
    }

    text += KinematicReportText(solution.kinematic);

    if (const std::optional<Estimate> f = massFunction(system))
        text += "\nExcluded: masses with m_C^3 < f (m_P + m_C)^2, where sin i would exceed 1;\n"
                "  mass function f = " + estimateText(*f) + " solar masses\n";

    const std::vector<std::string> notes = allNotes(file, solution);
    if (!notes.empty()) {
        text += "\nNotes:\n";
        for (const std::string& note : notes)
            text += "  - " + note + '\n';
    }
    // The name, the model and the notes come from the par file; a terminal
    // shows their control characters instead of obeying them.
    return VisibleText(text);
}

std::string ParReportJson(const ParFile& file, const MassSolution& solution, const std::string& source,
                          const SpanReport& span)
{
    const BinarySystem& system = file.system;
    std::string json = "{\"pulsar\": " + JsonString(system.pulsarName)
                       + ", \"source\": " + (source.empty() ? std::string("null") : JsonString(source))
                       + ", \"binary_model\": " + JsonString(system.binaryModel)
                       + ", \"time_scale\": " + (system.timeScale.empty() ? "null" : JsonString(system.timeScale));
    json += relationsJson(solution.relations);
    json += ", \"projection\": "
            + (span.projection ? "{\"file_span_years\": " + JsonNumber(span.projection->fileYears)
                                     + ", \"span_years\": " + JsonNumber(span.projection->years) + "}"
                               : std::string("null"));
    json += ", \"masses_from\": "
            + (solution.pair ? jsonStrings({(*solution.pair)[0], (*solution.pair)[1]}) : std::string("null"));
    json += ", \"masses\": " + (solution.masses ? jsonMasses(*solution.masses) : std::string("null"));
    json += ", \"total_mass_from_advance\": " + jsonOptional(solution.advanceTotalMass);
    json += ", \"other_crossings\": [";
    for (std::size_t i = 0; i < solution.alternatives.size(); ++i)
        json += (i ? ", " : "") + jsonMasses(solution.alternatives[i]);
    json += "], \"constraints\": [";
    for (std::size_t i = 0; i < solution.tests.size(); ++i) {
        const EffectTest& test = solution.tests[i];
        json += (i ? ", " : "");
        json += "{\"parameter\": " + JsonString(test.key) + ", \"measured\": " + jsonOptional(test.measured)
                + ", \"predicted\": " + jsonEstimate(test.predicted) + ", \"ratio\": " + jsonOptional(test.ratio)
                + ", \"deviation\": " + (Deviation(test) ? JsonNumber(*Deviation(test)) : std::string("null"))
                + ", \"verdict\": " + jsonVerdict(test)
                + ", \"used_for_masses\": " + (test.usedForMasses ? "true" : "false");
        const TestOnset* onset = span.onsetOf(test.key);
        json += ", \"test_from_span_years\": "
                + (onset && onset->fromYears ? JsonNumber(*onset->fromYears) : std::string("null"))
                + ", \"test_from_span_factor\": "
                + (onset && onset->fromSpanFactor ? JsonNumber(*onset->fromSpanFactor) : std::string("null"))
                + ", \"test_floor\": " + (onset && onset->floorKind ? JsonString(onset->floor) : std::string("null"))
                + "}";
    }
    json += "], \"pbdot_corrected\": ";
    json += solution.periodDecayCorrected ? "true" : "false";
    json += ", \"kinematic\": " + KinematicReportJson(solution.kinematic);
    const std::optional<Estimate> f = massFunction(system);
    json += ", \"mass_function\": " + jsonOptional(f);
    json += ", \"error\": " + (solution.error.empty() ? std::string("null") : JsonString(solution.error));
    json += ", \"notes\": " + jsonStrings(allNotes(file, solution)) + "}\n";
    return json;
}
