#include "app/pulsar/parameter_rows.h"

#include <QtGlobal>

#include <array>
#include <string_view>

namespace {

// The parameters' names in German, indexed by ParameterId; the table
// translates them in its own context.
constexpr std::array<const char*, ParameterCount> Names{
    QT_TRANSLATE_NOOP("ParameterTableModel", "Umlaufdauer"),
    QT_TRANSLATE_NOOP("ParameterTableModel", "Projizierte große Halbachse"),
    QT_TRANSLATE_NOOP("ParameterTableModel", "Exzentrizität"),
    QT_TRANSLATE_NOOP("ParameterTableModel", "e sin ω"),
    QT_TRANSLATE_NOOP("ParameterTableModel", "e cos ω"),
    QT_TRANSLATE_NOOP("ParameterTableModel", "Periastrondrehung"),
    QT_TRANSLATE_NOOP("ParameterTableModel", "Zeitdilatation"),
    QT_TRANSLATE_NOOP("ParameterTableModel", "Bahnzerfall"),
    QT_TRANSLATE_NOOP("ParameterTableModel", "Änderung der Halbachse"),
    QT_TRANSLATE_NOOP("ParameterTableModel", "Begleitermasse (Shapiro-Reichweite)"),
    QT_TRANSLATE_NOOP("ParameterTableModel", "sin i (Shapiro-Form)"),
    QT_TRANSLATE_NOOP("ParameterTableModel", "Bahnneigung"),
    QT_TRANSLATE_NOOP("ParameterTableModel", "Shapiro-Form -ln(1 - sin i)"),
    QT_TRANSLATE_NOOP("ParameterTableModel", "Orthometrische Amplitude"),
    QT_TRANSLATE_NOOP("ParameterTableModel", "Vierte Harmonische"),
    QT_TRANSLATE_NOOP("ParameterTableModel", "Orthometrisches Verhältnis"),
    QT_TRANSLATE_NOOP("ParameterTableModel", "Gesamtmasse"),
    QT_TRANSLATE_NOOP("ParameterTableModel", "Drehfrequenz"),
    QT_TRANSLATE_NOOP("ParameterTableModel", "Abbremsung"),
    QT_TRANSLATE_NOOP("ParameterTableModel", "Drehperiode"),
    QT_TRANSLATE_NOOP("ParameterTableModel", "Radiale Bahnverformung"),
    QT_TRANSLATE_NOOP("ParameterTableModel", "Winkelbahnverformung"),
};

const char* const MassRatioName = QT_TRANSLATE_NOOP("ParameterTableModel", "Massenverhältnis");
const char* const DistanceName = QT_TRANSLATE_NOOP("ParameterTableModel", "Entfernung");
constexpr const char* DistanceKey = "DIST";
const char* const InertiaName = QT_TRANSLATE_NOOP("ParameterTableModel", "Trägheitsmoment in 10⁴⁵ g cm²");
constexpr const char* InertiaKey = "I";

} // namespace

std::vector<ParameterRow> ParameterRows(const PulsarDocument& document)
{
    std::vector<ParameterRow> rows;
    // The spin is the pulsar's, known to a dozen digits and not what a lecture
    // edits: its terms are changed through the moment of inertia below.
    const auto isSpin = [](ParameterId id) {
        return id == ParameterId::SpinFrequency || id == ParameterId::SpinFrequencyDerivative ||
               id == ParameterId::SpinPeriod;
    };
    for (const ParameterFacts& facts : Parameters)
        if ((document.opened[facts.id] || document.system[facts.id]) && !isSpin(facts.id))
            rows.push_back({facts.id, facts.key, facts.unit, Names[static_cast<std::size_t>(facts.id)]});
    // Always: a double pulsar's ratio comes from the two pulsars' orbits,
    // not from the one file.
    rows.push_back({std::nullopt, "R", "", MassRatioName});
    if (document.openedDistance || document.distance)
        rows.push_back({std::nullopt, DistanceKey, "kpc", DistanceName});
    // Where the file gives the spin that the terms beyond first order need.
    if (SpinOf(document.system, DefaultMomentOfInertia))
        rows.push_back({std::nullopt, InertiaKey, "", InertiaName});
    return rows;
}

std::optional<Measurement>& ValueOf(PulsarDocument& document, const ParameterRow& row)
{
    if (row.parameter)
        return document.system[*row.parameter];
    if (std::string_view(row.key) == InertiaKey)
        return document.momentOfInertia;
    return row.key == DistanceKey ? document.distance : document.massRatio;
}

const std::optional<Measurement>& ValueOf(const PulsarDocument& document, const ParameterRow& row)
{
    return ValueOf(const_cast<PulsarDocument&>(document), row);
}
