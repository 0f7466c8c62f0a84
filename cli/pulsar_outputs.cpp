#include "cli/pulsar_outputs.h"

#include "reports/catalogue_database.h"
#include "reports/par_report.h"
#include "cli/points_csv.h"
#include "physics/pulsar_diagram.h"
#include "physics/timing_span.h"
#include "render/pulsar_chart.h"

namespace {

// The range the loci are written over: the classic chart's, which holds
// double neutron stars and pulsars with white-dwarf companions alike.
constexpr MassRange PointsRange = ClassicMassRange;

} // namespace

std::variant<ParFile, RunFailure> ReadRequestedParFile(const ChartRequest& request)
{
    auto read = request.example                   ? ReadCatalogueEntry(*request.example)
                : !request.cataloguePulsar.empty() ? ReadCataloguePulsar(request.catalogueDatabase, request.cataloguePulsar)
                                                   : ReadNamedParFile(request.parPath);
    if (const auto* error = std::get_if<ParFileError>(&read))
        return RunFailure{ExitInvalidOptions, Describe(*error) + "; nothing written"};
    return std::get<ParFile>(std::move(read));
}

MassSolutionOptions SolveOptionsFor(const ChartRequest& request)
{
    // An example brings the mass ratio its paper took from other observations,
    // unless the command line gives one of its own.
    std::optional<Measurement> massRatio = request.massRatio;
    if (!massRatio && request.example && request.example->massRatio)
        massRatio = request.example->massRatio->measurement;

    MassSolutionOptions options;
    options.massesFrom = request.massesFrom;
    options.massRatio = massRatio;
    options.pbdotCorrection = request.pbdotCorrection;
    options.kinematic = request.kinematic;
    options.relations = request.relations;
    return options;
}

std::string ReportSourceFor(const ChartRequest& request, const ParFile& file)
{
    return request.example ? request.example->source.toStdString() : file.catalogue ? file.catalogue->papers : std::string();
}

std::variant<std::vector<OutputFile>, RunFailure> PulsarOutputs(const ChartRequest& request, const ParFile& file)
{
    const MassSolutionOptions fileOptions = SolveOptionsFor(request);
    // A projection replaces the file's sigmas by those of a longer (or
    // shorter) span everywhere: loci, bands, tests and report.
    std::optional<TimingSpan> projection;
    ParFile projected = file;
    if (request.projectSpanYears) {
        const std::optional<long double> fileYears = FileSpanYears(file.system);
        if (!fileYears)
            return RunFailure{ExitInvalidOptions,
                              "--project-span: the file gives no timing span; add its START and FINISH lines (the MJD "
                              "of the first and last arrival time its values come from). Nothing written."};
        projection = TimingSpan{*fileYears, *request.projectSpanYears};
        projected.system = ProjectedToSpan(file.system, *projection);
    }
    const MassSolutionOptions options = projection ? ProjectedToSpan(fileOptions, *projection) : fileOptions;
    // Solved once: the points, the chart and the report read the same diagram.
    PulsarDiagram diagram = SolvePulsarDiagram(projected.system, options);
    const MassSolution& solution = diagram.solution;

    std::vector<OutputFile> outputs;
    if (!request.pointsPath.empty())
        outputs.push_back({request.pointsPath, LociCsv(TracePulsarLoci(projected.system, diagram.corrections, PointsRange,
                                                                       false, 555, 0, LocusPrecision::Full))});
    if (!request.imagePath.empty()) {
        PulsarChartView view;
        const std::optional<MassRange> crossing = request.crossingView ? diagram.crossingRange : std::nullopt;
        if (request.crossingView && !crossing)
            return RunFailure{ExitNoCrossing, "--view crossing: " + solution.error + " Nothing written."};
        view.range = crossing ? *crossing : request.range ? *request.range : diagram.defaultRange;
        // The crossing view is for the bands: they show which tests agree.
        view.bands = request.bands || request.crossingView;
        view.inset = request.inset;
        view.title = request.title ? *request.title : PulsarTitle(projected.system);
        view.language = request.language;
        view.hiddenKeys = request.hiddenKeys;
        TracePulsarDiagram(diagram, TracingFor(view));
        const ImageRequest image{request.imageFormat, request.imageSide, false, request.language, {}};
        outputs.push_back({request.imagePath, PulsarChartFile(image, diagram, view)});
        if (outputs.back().contents.empty())
            return RunFailure{ExitCannotWrite, "cannot encode the chart as " + std::string(LabelOf(image.format)), {}};
    }
    if (request.solve) {
        const std::string source = ReportSourceFor(request, file);
        const SpanReport span = SpanReportOf(file.system, fileOptions, solution, projection);
        std::string report = request.json ? ParReportJson(projected, solution, source, span)
                                          : ParReportText(projected, solution, source, span);
        // The kinematic terms need no masses: the report goes out without them.
        if (!solution.masses)
            return RunFailure{ExitNoCrossing, solution.error + " No file written.", std::move(report)};
        outputs.push_back({"-", std::move(report)});
    }
    return outputs;
}
