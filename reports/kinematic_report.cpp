#include "reports/kinematic_report.h"

#include "reports/report_numbers.h"

namespace {

std::string line(const std::string& label, const std::string& value)
{
    std::string text = "  " + label;
    text.append(text.size() < 26 ? 26 - text.size() : 1, ' ');
    return text + value + '\n';
}

std::string text(const Estimate& e) { return MeasurementText(e.value, e.sigma); }

std::string json(const Estimate& e) { return JsonValueSigma(e.value, e.sigma); }

std::string json(const std::optional<Estimate>& e) { return e ? json(*e) : "null"; }

} // namespace

std::string KinematicReportText(const KinematicCorrection& k)
{
    if (!k.terms && !k.kinematicDistance)
        return "";
    std::string out = "\nOrbital decay and the pulsar's motion (s/s):\n";
    if (const auto& t = k.terms) {
        out += line("observed", text(t->observed));
        out += line("Shklovskii", text(t->shklovskii));
        out += line("Galactic", text(t->galactic));
        if (k.massLoss)
            out += line("mass loss", text(*k.massLoss));
        out += line(k.given ? "correction given" : "total", text(t->total));
        out += line(k.subtracted ? "intrinsic" : "intrinsic (not used)", text(t->intrinsic));
        out += line("distance", text(t->distance) + " kpc, from " + t->distanceSource);
        out += line("direction", "l = " + FixedText(t->galacticLongitude.value, 3) + " deg, b = "
                                     + FixedText(t->galacticLatitude.value, 3) + " deg");
        out += line("proper motion", text(t->properMotion) + " mas/yr");
    }
    if (k.kinematicDistance)
        out += line("kinematic distance", text(*k.kinematicDistance) + " kpc (where the intrinsic decay is general "
                                                                          "relativity's)");
    for (std::size_t r = 1; r < k.kinematicDistances.size(); ++r)
        out += line("  another root", text(k.kinematicDistances[r]) + " kpc");
    out += "  model: " + k.model + "\n";
    return out;
}

std::string KinematicReportJson(const KinematicCorrection& k)
{
    if (!k.terms && !k.kinematicDistance)
        return "null";
    const auto& t = k.terms;
    const auto member = [&](const char* name, const std::optional<Estimate>& e) {
        return std::string("\"") + name + "\": " + json(e) + ", ";
    };
    const auto of = [&](Estimate KinematicTerms::*field) { return t ? std::optional(*t.*field) : std::nullopt; };
    std::string out = "{";
    out += member("distance", of(&KinematicTerms::distance));
    out += "\"distance_source\": " + (t ? JsonString(t->distanceSource) : std::string("null")) + ", ";
    out += member("galactic_longitude", of(&KinematicTerms::galacticLongitude));
    out += member("galactic_latitude", of(&KinematicTerms::galacticLatitude));
    out += member("proper_motion", of(&KinematicTerms::properMotion));
    out += member("shklovskii", of(&KinematicTerms::shklovskii));
    out += member("galactic", of(&KinematicTerms::galactic));
    if (k.massLoss)
        out += member("mass_loss", k.massLoss);
    out += member("total", of(&KinematicTerms::total));
    out += member("observed", of(&KinematicTerms::observed));
    out += member("intrinsic", of(&KinematicTerms::intrinsic));
    out += member("kinematic_distance", k.kinematicDistance);
    out += "\"kinematic_distances\": [";
    for (std::size_t r = 0; r < k.kinematicDistances.size(); ++r)
        out += (r ? ", " : "") + json(k.kinematicDistances[r]);
    out += "], ";
    out += "\"correction_given\": " + std::string(k.given ? "true" : "false") + ", ";
    out += "\"model\": " + JsonString(k.model) + "}";
    return out;
}
