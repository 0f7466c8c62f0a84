// orbelin-chart: the chart of the window, without a window. Writes the curves
// as CSV and the chart as PNG for the digits given on the command line.
#include "assets/fonts.h"
#include "assets/pictures.h"
#include "cli/chart_options.h"
#include "cli/output_files.h"
#include "cli/points_csv.h"
#include "cli/raw_arguments.h"
#include "physics/floating_point_fault.h"
#include "render/chart_panel.h"
#include "render/chart_rasters.h"
#include "render/redraw.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>

#include <cstdio>

namespace {

void print(std::FILE* stream, const QString& message)
{
    // Paths in messages are the bytes the user gave, not a lossy decoding.
    const std::string bytes = EncodeArgument(message) + '\n';
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
}

int fail(int exitCode, const QString& message)
{
    print(stderr, QStringLiteral("orbelin-chart: ") + message);
    return exitCode;
}

std::string pngOf(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return png.toStdString();
}

// The offscreen platform has no session directory to offer; its complaint
// about that is noise for a command-line tool.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << DecodeArgument(argv[i]);
    const ParsedOptions options = ParseChartOptions(arguments);
    if (!options.request) {
        print(options.exitCode == 0 ? stdout : stderr, options.message.trimmed());
        return options.exitCode;
    }
    const ChartRequest& request = *options.request;

    // Qt gets nothing of the command line but the program's name, and never
    // needs a display.
    qInstallMessageHandler(quietMessages);
    UseOffscreenPlatform();
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication app(qtArgc, qtArgv);

    // Everything is computed before anything is written.
    std::vector<OutputFile> outputs;
    try {
        ChartRasters rasters = CreateChartRasters();
        QImage shown;
        const TracedChart traced = RedrawDiagram(
            rasters.plotBitmap,
            [&request](QuantityId q) { return ComposeQuantity(q, DigitsOf(request.digits, q)); },
            [&shown](const QImage& plot) { shown = plot.copy(); });
        if (!request.pointsPath.empty())
            outputs.push_back({request.pointsPath, PointsCsv(traced.curves)});
        if (!request.imagePath.empty()) {
            outputs.push_back({request.imagePath, pngOf(request.plotOnly ? shown : ComposeChartPanel(shown))});
            if (outputs.back().contents.empty())
                return fail(1, QStringLiteral("cannot encode the chart as PNG"));
        }
    } catch (const FloatingPointFault& fault) {
        return fail(3, QStringLiteral("%1 (the orbital period and the eccentricity must not be 0)")
                           .arg(QString::fromUtf8(fault.what())));
    } catch (const MissingPicture& broken) {
        return fail(1, QString::fromStdString(broken.what()));
    }

    if (const auto error = WriteOutputs(outputs))
        return fail(1, DecodeArgument(*error));
    return 0;
}
