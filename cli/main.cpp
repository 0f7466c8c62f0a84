// orbelin-chart: the chart of the window, without a window. Writes the curves
// as CSV and the chart as PNG for the digits given on the command line.
#include "assets/fonts.h"
#include "cli/chart_options.h"
#include "cli/points_csv.h"
#include "physics/floating_point_fault.h"
#include "render/redraw.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>

namespace {

int fail(int exitCode, const QString& message)
{
    std::fprintf(stderr, "orbelin-chart: %s\n", qPrintable(message));
    return exitCode;
}

// Writes to a temporary file beside the target and renames it on success, so
// a failed run never leaves a partial file behind.
bool writeFile(const QString& path, const QByteArray& contents, QString& error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit())
        return true;
    error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return false;
}

bool writeStdout(const QByteArray& contents)
{
    return std::fwrite(contents.constData(), 1, static_cast<std::size_t>(contents.size()), stdout)
               == static_cast<std::size_t>(contents.size())
           && std::fflush(stdout) == 0;
}

QByteArray pngOf(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return png;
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
        arguments << QString::fromLocal8Bit(argv[i]);
    const ParsedOptions options = ParseChartOptions(arguments);
    if (!options.request) {
        std::fprintf(options.exitCode == 0 ? stdout : stderr, "%s\n", qPrintable(options.message.trimmed()));
        return options.exitCode;
    }

    qInstallMessageHandler(quietMessages);
    PreferOffscreenPlatform();
    QGuiApplication app(argc, argv);
    const ChartRequest& request = *options.request;

    // Everything is computed before anything is written.
    QByteArray points, image;
    try {
        if (!request.pointsPath.isEmpty()) {
            const BinaryParameters p = ComposeParameters(request.digits);
            const DiagramCurve advance = TraceAdvanceLine(p);
            const DiagramCurve timeDilation = TraceTimeDilationCurve(p);
            const DiagramCurve periodDecay = TracePeriodDecayCurve(p);
            points = QByteArray::fromStdString(PointsCsv(advance, timeDilation, periodDecay));
        }
        if (!request.imagePath.isEmpty()) {
            ChartRasters rasters = CreateChartRasters();
            QImage shown;
            RedrawDiagram(
                rasters.plotBitmap,
                [&request](QuantityId q) { return ComposeQuantity(q, DigitsOf(request.digits, q)); },
                [&shown](const QImage& plot) { shown = plot.copy(); });
            image = pngOf(request.plotOnly ? shown : ComposeChartPanel(shown));
            if (image.isEmpty())
                return fail(1, QStringLiteral("cannot encode the chart as PNG"));
        }
    } catch (const FloatingPointFault& fault) {
        return fail(3, QStringLiteral("%1 (the orbital period and the eccentricity must not be 0)")
                           .arg(QString::fromUtf8(fault.what())));
    }

    QString error;
    if (!points.isEmpty()) {
        const bool written = request.pointsPath == QLatin1String("-") ? writeStdout(points)
                                                                     : writeFile(request.pointsPath, points, error);
        if (!written)
            return fail(1, error.isEmpty() ? QStringLiteral("cannot write to standard output") : error);
    }
    if (!image.isEmpty() && !writeFile(request.imagePath, image, error))
        return fail(1, error);
    return 0;
}
