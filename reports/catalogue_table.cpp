#include "reports/catalogue_table.h"

#include "reports/par_report.h"
#include "reports/report_numbers.h"
#include "physics/constraints.h"
#include "physics/pulsar_diagram.h"
#include "physics/test_deviation.h"

#include <algorithm>

namespace {

// As --example NAME --solve solves it: the entry's mass ratio, the pair
// the solver chooses, the PBDOT terms from the file's astrometry, the
// relations beyond first order.
MassSolutionOptions optionsFor(const CatalogueEntry& entry)
{
    MassSolutionOptions options;
    options.relations.order = RelationOrder::Second;
    if (entry.massRatio)
        options.massRatio = entry.massRatio->measurement;
    return options;
}

std::string sourceOf(const CatalogueRow& row) { return row.entry->source.toStdString(); }

std::string estimateText(const Estimate& e) { return MeasurementText(e.value, e.sigma); }

std::string verdictText(const EffectTest& test)
{
    const std::optional<Verdict> verdict = VerdictOf(test);
    return verdict ? std::string(VerdictKey(*verdict)) : std::string("-");
}

// The effects that test general relativity: measured, not one of the pair.
std::vector<const EffectTest*> testsOf(const MassSolution& solution)
{
    std::vector<const EffectTest*> tests;
    for (const EffectTest& test : solution.tests)
        if (test.measured && !test.usedForMasses)
            tests.push_back(&test);
    return tests;
}

// A CSV field: quoted where it holds a comma, a quote or a line break.
std::string csvField(const std::string& text)
{
    if (text.find_first_of(",\"\n\r") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

// Full precision; empty where a spreadsheet could not hold the number.
std::string csvNumber(long double x)
{
    const std::string number = JsonNumber(x);
    return number == "null" ? std::string() : number;
}

// The keys of the loci, in the constraint table's order: a column each.
std::vector<std::string> effectKeys()
{
    std::vector<std::string> keys;
    for (const Constraint& c : Constraints)
        if (c.kind == ConstraintKind::Locus)
            keys.emplace_back(c.key);
    return keys;
}

} // namespace

std::vector<CatalogueRow> SolveCatalogue()
{
    std::vector<CatalogueRow> rows;
    for (const CatalogueEntry& entry : Catalogue()) {
        std::variant<ParFile, ParFileError> read = ReadCatalogueEntry(entry);
        if (!std::holds_alternative<ParFile>(read))
            continue;
        CatalogueRow row{&entry, std::get<ParFile>(std::move(read)), {}, {}};
        const MassSolutionOptions options = optionsFor(entry);
        row.solution = SolvePulsarDiagram(row.file.system, options).solution;
        row.span = SpanReportOf(row.file.system, options, row.solution, std::nullopt);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string CatalogueTableText(const std::vector<CatalogueRow>& rows)
{
    std::string text;
    for (const CatalogueRow& row : rows) {
        std::string line = row.entry->name.toStdString();
        line += std::string(line.size() < 13 ? 13 - line.size() : 1, ' ');
        const MassSolution& s = row.solution;
        if (s.masses && s.pair) {
            line += "m_P " + estimateText(s.masses->pulsarMass) + ", m_C " + estimateText(s.masses->companionMass)
                    + ", M " + estimateText(s.masses->totalMass) + " from " + (*s.pair)[0] + "," + (*s.pair)[1];
        } else if (s.advanceTotalMass) {
            line += "no masses; M " + estimateText(*s.advanceTotalMass) + " from OMDOT alone";
        } else {
            line += "no masses";
        }
        for (const EffectTest* test : testsOf(s))
            line += "; " + test->key + " " + (test->ratio ? estimateText(*test->ratio) : std::string("-")) + " "
                    + verdictText(*test);
        text += line + '\n';
    }
    return text;
}

std::string CatalogueTableJson(const std::vector<CatalogueRow>& rows)
{
    std::string json = "{\"entries\": [";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string report = ParReportJson(rows[i].file, rows[i].solution, sourceOf(rows[i]), rows[i].span);
        while (!report.empty() && report.back() == '\n')
            report.pop_back();
        json += (i ? ",\n" : "\n") + report;
    }
    return json + "\n]}\n";
}

std::string CatalogueTableCsv(const std::vector<CatalogueRow>& rows)
{
    const std::vector<std::string> keys = effectKeys();
    std::string csv = "name,kind,source,pulsar_mass,pulsar_mass_sigma,companion_mass,companion_mass_sigma,total_mass,"
                      "total_mass_sigma,masses_from";
    for (const std::string& key : keys)
        csv.append(",").append(key).append("_ratio,").append(key).append("_ratio_sigma,").append(key).append("_verdict");
    csv += '\n';
    // ",value,sigma", empty fields where there is no estimate.
    const auto estimate = [](std::string& line, const Estimate* e) {
        line.append(",").append(e ? csvNumber(e->value) : std::string());
        line.append(",").append(e ? csvNumber(e->sigma) : std::string());
    };
    for (const CatalogueRow& row : rows) {
        const MassSolution& s = row.solution;
        std::string line = csvField(row.entry->name.toStdString());
        line.append(",").append(csvField(row.entry->kind.english.toStdString()));
        line.append(",").append(csvField(sourceOf(row)));
        estimate(line, s.masses ? &s.masses->pulsarMass : nullptr);
        estimate(line, s.masses ? &s.masses->companionMass : nullptr);
        estimate(line, s.masses ? &s.masses->totalMass : s.advanceTotalMass ? &*s.advanceTotalMass : nullptr);
        line.append(",");
        if (s.pair)
            line.append((*s.pair)[0]).append(" ").append((*s.pair)[1]);
        for (const std::string& key : keys) {
            const auto test = std::find_if(s.tests.begin(), s.tests.end(),
                                           [&](const EffectTest& t) { return t.key == key && t.measured; });
            if (test == s.tests.end()) {
                line.append(",,,");
                continue;
            }
            estimate(line, test->ratio ? &*test->ratio : nullptr);
            line.append(",").append(verdictText(*test));
        }
        csv.append(line).append("\n");
    }
    return csv;
}
