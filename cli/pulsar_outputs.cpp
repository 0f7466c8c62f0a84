#include "cli/pulsar_outputs.h"

#include "cli/par_report.h"
#include "cli/points_csv.h"
#include "physics/pulsar_loci.h"
#include "render/pulsar_chart.h"

namespace {

// The range the loci are written over: the classic chart's, which holds
// double neutron stars and pulsars with white-dwarf companions alike.
constexpr MassRange PointsRange = ClassicMassRange;

} // namespace

std::variant<std::vector<OutputFile>, RunFailure> PulsarOutputs(const ChartRequest& request)
{
    const bool fromStandardInput = request.parPath == "-";
    const auto read = ReadParFile(fromStandardInput ? "/dev/stdin" : request.parPath);
    if (const auto* error = std::get_if<ParFileError>(&read)) {
        ParFileError named = *error;
        if (fromStandardInput)
            named.file = "standard input";
        return RunFailure{ExitInvalidOptions, Describe(named) + "; nothing written", {}};
    }
    const ParFile& file = std::get<ParFile>(read);
    const EffectCorrections corrections{request.massRatio, request.pbdotCorrection};

    MassSolutionOptions options;
    options.massesFrom = request.massesFrom;
    options.massRatio = request.massRatio;
    options.pbdotCorrection = request.pbdotCorrection;

    std::vector<OutputFile> outputs;
    if (!request.pointsPath.empty())
        outputs.push_back(
            {request.pointsPath, LociCsv(TracePulsarLoci(file.system, corrections, PointsRange, false))});
    if (!request.imagePath.empty()) {
        PulsarChartView view;
        view.range = request.range ? *request.range : DefaultPulsarRange(file.system, SolveMasses(file.system, options));
        view.bands = request.bands;
        view.inset = request.inset;
        view.title = request.title ? *request.title : PulsarTitle(file.system);
        view.language = request.language;
        const PulsarChart chart = TracePulsarChart(file.system, options, view);
        const ImageRequest image{request.imageFormat, request.imageSide, false, request.language, {}};
        outputs.push_back({request.imagePath, PulsarChartFile(image, chart, view)});
        if (outputs.back().contents.empty())
            return RunFailure{ExitCannotWrite, "cannot encode the chart as " + NameOf(image.format).toUpper().toStdString(), {}};
    }
    if (request.solve) {
        const MassSolution solution = SolveMasses(file.system, options);
        if (!solution.masses)
            return RunFailure{ExitNoCrossing, solution.error + (request.json ? " No file written." : " Nothing written."),
                              request.json ? ParReportJson(file, solution) : std::string()};
        outputs.push_back({"-", request.json ? ParReportJson(file, solution) : ParReportText(file, solution)});
    }
    return outputs;
}
