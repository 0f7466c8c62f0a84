#include "cli/chart_image.h"

#include "render/classic/chart_documents.h"
#include "render/classic/chart_panel.h"
#include "render/pulsar_documents.h"
#include "render/classic/redraw.h"
#include "render/classic/vector_chart.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>

namespace {

struct FormatName {
    ImageFormat format;
    const char* name;
};
constexpr FormatName FormatNames[] = {{ImageFormat::Png, "png"}, {ImageFormat::Svg, "svg"}, {ImageFormat::Pdf, "pdf"}};

std::string pngOf(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return png.toStdString();
}

} // namespace

std::optional<ImageFormat> ImageFormatNamed(const QString& name)
{
    for (const FormatName& f : FormatNames)
        if (name == QLatin1String(f.name))
            return f.format;
    return std::nullopt;
}

QString NameOf(ImageFormat format)
{
    for (const FormatName& f : FormatNames)
        if (f.format == format)
            return QString::fromLatin1(f.name);
    return {};
}

ImageFormat ImageFormatOfPath(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return ImageFormat::Png;
    const auto named = ImageFormatNamed(QString::fromLatin1(path.substr(dot + 1)).toLower());
    return named.value_or(ImageFormat::Png);
}

std::string ChartImageFile(const ImageRequest& request, const TracedChart& traced)
{
    const ChartArea area = request.plotOnly ? ChartArea::Plot : ChartArea::Panel;
    // Without extras, no painter callback: the files stay as they always were.
    OverPlot extras;
    if (request.extras.any())
        extras = [&request](QPainter& painter) { PaintClassicExtras(painter, request.extras); };
    switch (request.format) {
    case ImageFormat::Svg:
        return ChartSvg(traced, area, request.language, extras).toStdString();
    case ImageFormat::Pdf:
        return ChartPdf(traced, area, request.language, extras).toStdString();
    case ImageFormat::Png:
        break;
    }
    if (request.side == 0 || request.side == ChartAreaSide(area)) {
        QImage plotBitmap;
        PaintPlot(plotBitmap, traced);
        if (request.extras.any()) {
            QPainter painter(&plotBitmap);
            PaintClassicExtras(painter, request.extras);
        }
        return pngOf(request.plotOnly ? plotBitmap : ComposeChartPanel(plotBitmap, request.language));
    }
    return pngOf(ChartImage(traced, area, request.language, request.side, extras));
}

std::string PulsarChartFile(const ImageRequest& request, const PulsarChart& chart, const PulsarChartView& view)
{
    switch (request.format) {
    case ImageFormat::Svg:
        return PulsarChartSvg(chart, view).toStdString();
    case ImageFormat::Pdf:
        return PulsarChartPdf(chart, view).toStdString();
    case ImageFormat::Png:
        break;
    }
    return pngOf(PulsarChartImage(chart, view, request.side > 0 ? request.side : int(PulsarPageSize.width())));
}
