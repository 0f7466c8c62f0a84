// orbelin-chart: the chart of the window, without a window. Writes the curves
// as CSV and the chart as PNG, SVG or PDF for the digits given on the command
// line, and reads the masses off the chart.
#include "assets/fonts.h"
#include "assets/pictures.h"
#include "cli/chart_image.h"
#include "reports/catalogue_marks.h"
#include "cli/chart_options.h"
#include "render/catalogue_documents.h"
#include "files/output_files.h"
#include "cli/points_csv.h"
#include "cli/pulsar_outputs.h"
#include "cli/history_chart.h"
#include "reports/raw_arguments.h"
#include "files/run_temporaries.h"
#include "cli/solve_report.h"
#include "params/visible_text.h"
#include "physics/floating_point_fault.h"
#include "physics/classic/mass_readout.h"
#include "physics/classic/traced_chart.h"
#include "render/diagram_curve.h"

#include <QGuiApplication>
#include <QHashFunctions>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// False if the stream could not take it all (a full disk, a closed pipe).
bool print(std::FILE* stream, const QString& message)
{
    // Paths in messages are the bytes the user gave, not a lossy decoding.
    const std::string bytes = EncodeArgument(message) + '\n';
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() && std::fflush(stream) == 0;
}

// Messages quote par files, paths and option values: their control
// characters are shown, not obeyed by the terminal.
void complain(const QString& message)
{
    const std::string bytes = VisibleText(EncodeArgument(message)) + '\n';
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
    std::fflush(stderr);
}

int fail(int exitCode, const QString& message)
{
    complain(QStringLiteral("orbelin-chart: ") + message);
    return exitCode;
}

// The offscreen platform has no session directory to offer; its complaint
// about that is noise for a command-line tool.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// An output that could not be written. A reader of standard output that has
// gone (`| head -1`) is no failure to report: the run ends quietly, as
// coreutils' tools end.
int failWriting(const OutputFailure& error)
{
    if (error.standardOutput && error.error == EPIPE)
        EndAsTheClosedPipeDoes();
    return fail(ExitCannotWrite, DecodeArgument(MessageOf(error)));
}

// --par or --example: any binary pulsar from its timing file.
int writePulsarOutputs(const ChartRequest& request, const ParFile& file)
{
    std::variant<std::vector<OutputFile>, RunFailure> outputs;
    try {
        outputs = PulsarOutputs(request, file);
    } catch (const MissingPicture& broken) {
        return fail(ExitCannotWrite, QString::fromStdString(broken.what()));
    }
    if (const auto* failure = std::get_if<RunFailure>(&outputs)) {
        // A script reading the JSON report gets it, with its error, all the same.
        if (!failure->report.empty())
            if (const auto error = WriteOutputs({{"-", failure->report}}))
                failWriting(*error);
        return fail(failure->exitCode, DecodeArgument(failure->message));
    }
    if (const auto error = WriteOutputs(std::get<std::vector<OutputFile>>(outputs)))
        return failWriting(*error);
    return ExitDone;
}

// --history: every epoch of the example side by side.
int writeHistoryChart(const ChartRequest& request)
{
    std::variant<std::string, RunFailure> chart = HistoryChartFile(request);
    if (const auto* failure = std::get_if<RunFailure>(&chart))
        return fail(failure->exitCode, DecodeArgument(failure->message));
    if (const auto error = WriteOutputs({{request.imagePath, std::get<std::string>(std::move(chart))}}))
        return failWriting(*error);
    return ExitDone;
}

// --catalogue-chart: the catalogue's tests or masses, every entry solved as
// --example solves it.
int writeCatalogueChart(const ChartRequest& request)
{
    const std::vector<CatalogueRow> rows = SolveCatalogue();
    const ChartPage page = request.catalogueChart == "tests"
                               ? CatalogueTestsPage(CatalogueTestMarks(rows), request.language)
                               : CatalogueMassesPage(CatalogueMassMarks(rows), request.language);
    const ImageRequest image{request.imageFormat, request.imageSide, false, request.language, {}};
    std::string contents = PageFile(image, page);
    if (contents.empty())
        return fail(ExitCannotWrite, QStringLiteral("cannot encode the chart as %1").arg(FormatLabel(image.format)));
    if (const auto error = WriteOutputs({{request.imagePath, std::move(contents)}}))
        return fail(ExitCannotWrite, DecodeArgument(MessageOf(*error)));
    return ExitDone;
}

// The runs that draw: a par file's chart, the catalogue's charts, the
// classic chart; the application exists.
int drawnOutputs(const ChartRequest& request, const std::optional<ParFile>& parFile)
{
    if (parFile)
        return request.history ? writeHistoryChart(request) : writePulsarOutputs(request, *parFile);
    if (!request.catalogueChart.empty())
        return writeCatalogueChart(request);

    // Everything is computed before anything is written.
    const BinaryParameters& values = request.values;
    std::vector<OutputFile> outputs;
    // The uncertainties of the crossing: each sigma given, else the digits'
    // rounding, and the decay's with the Galactic correction's.
    const BinaryParameters inputSigmas = SigmasOrRoundings(request);
    const BinaryParameters readoutSigmas = WithCorrectionSigma(inputSigmas);
    try {
        // The inset magnifies the crossing; without one it would be left out unsaid.
        if (request.inset && !ReadMasses(values, readoutSigmas).advanceTimeDilation)
            return fail(ExitNoCrossing, QStringLiteral("--inset magnifies the crossing, but the advance line and the "
                                                       "time-dilation curve do not cross at positive masses; nothing "
                                                       "written"));
        if (!request.pointsPath.empty() || !request.imagePath.empty()) {
            const TracedChart traced = TraceChart([&values](QuantityId q) { return ValueOf(values, q); },
                                                  request.bands ? &request.sigmas : nullptr, ClassicMassRange);
            if (!request.pointsPath.empty())
                outputs.push_back({request.pointsPath, PointsCsv(DiagramCurvesOf(traced.curves))});
            if (!request.imagePath.empty()) {
                ImageRequest image{request.imageFormat, request.imageSide, request.plotOnly, request.language, {}};
                // The inset spans the crossing's sigmas, so it needs them all.
                image.extras = {request.legend, request.markCrossing, request.inset, request.bands, request.language,
                                values, request.inset ? readoutSigmas : request.sigmas};
                outputs.push_back({request.imagePath, ChartImageFile(image, traced)});
                if (outputs.back().contents.empty())
                    return fail(ExitCannotWrite,
                                QStringLiteral("cannot encode the chart as %1").arg(FormatLabel(image.format)));
            }
        }
        if (request.solve) {
            RoundedSigmas rounded;
            for (std::size_t i = 0; i < rounded.size(); ++i)
                rounded[i] = !request.sigmaGiven[i];
            const MassReadout readout = ReadMasses(values, readoutSigmas);
            if (!readout.advanceTimeDilation)
                return fail(ExitNoCrossing,
                            QStringLiteral("the advance line and the time-dilation curve do not cross at "
                                           "positive masses (gamma is too large for the total mass that the "
                                           "advance gives, or the advance is 0); nothing written"));
            outputs.push_back({"-", request.json ? SolveReportJson(values, inputSigmas, readout, rounded)
                                                 : SolveReportText(values, inputSigmas, readout, rounded)});
        }
    } catch (const FloatingPointFault& fault) {
        return fail(ExitFloatingPointFault, QStringLiteral("%1 (the orbital period and the eccentricity must not be 0)")
                                                .arg(QString::fromUtf8(fault.what())));
    } catch (const MissingPicture& broken) {
        return fail(ExitCannotWrite, QString::fromStdString(broken.what()));
    }

    if (const auto error = WriteOutputs(outputs))
        return failWriting(*error);
    return ExitDone;
}

} // namespace

int main(int argc, char* argv[])
{
    HoldClosedStandardStreams();
    // Qt's hashes are seeded per process, and the PDF writer lists its fonts
    // in hash order: a fixed seed gives the same PDF for the same chart.
    QHashSeed::setDeterministicGlobalSeed();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << DecodeArgument(argv[i]);
    RemoveTemporariesWhenInterrupted();
    const ParsedOptions options = ParseChartOptions(arguments);
    if (!options.request) {
        if (options.exitCode == ExitDone && !print(stdout, options.message.trimmed())) {
            OutputFailure failed;
            failed.path = "-";
            failed.error = errno;
            failed.standardOutput = true;
            return failWriting(failed);
        }
        if (options.exitCode != ExitDone)
            complain(options.message.trimmed());
        return options.exitCode;
    }
    const ChartRequest& request = *options.request;
    std::optional<ParFile> parFile;
    if (ReadsPulsar(request)) {
        auto read = ReadRequestedParFile(request);
        if (const auto* failure = std::get_if<RunFailure>(&read))
            return fail(failure->exitCode, DecodeArgument(failure->message));
        parFile = std::get<ParFile>(std::move(read));
    }
    // Without a chart a par file needs no Qt.
    if (parFile && request.imagePath.empty())
        return writePulsarOutputs(request, *parFile);

    // Qt gets nothing of the command line but the program's name, and never
    // needs a display. Only a chart needs the application: the points and
    // the readout are numbers, and they are done long before an application
    // would have started (and, at its exit, read the whole font configuration).
    qInstallMessageHandler(quietMessages);
    UseOffscreenPlatform();
    // No event loop ever runs here: Qt's own dispatcher starts in a fraction
    // of the time GLib's takes.
    qputenv("QT_NO_GLIB", "1");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    std::optional<QGuiApplication> app;
    if (parFile || !request.imagePath.empty()) {
        // The words come last, after the solving and tracing.
        ReadFontConfigurationAhead();
        app.emplace(qtArgc, qtArgv);
    }
    const int code = drawnOutputs(request, parFile);
    // Everything is written: taking the application down again (its fonts,
    // its plugin, the font configuration) would only keep the user waiting
    // for nothing the run leaves behind.
    std::fflush(nullptr);
    std::_Exit(code);
}
