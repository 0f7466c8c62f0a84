#include "app/pulsar/chart_export.h"

#include "app/pulsar/save_paths.h"
#include "render/png_file.h"
#include "render/pulsar_documents.h"
#include "render/pulsar_frame.h"
#include "render/pulsar_legend.h"

std::optional<ChartFormat> ChartFormatFor(const QString& fileName)
{
    return ChartFormatOfPath(fileName.toStdString());
}

QString ProposedChartName(const std::string& pulsarName)
{
    const std::string_view png = ExtensionOf(ChartFormat::Png);
    return ProposedFileName(pulsarName, QString::fromLatin1(png.data(), qsizetype(png.size())));
}

QImage ChartPicture(const PulsarChart& chart, const PulsarChartView& view, const QSizeF& area, qreal pixelRatio)
{
    PulsarFrame frame;
    PaintPulsarFrame(frame, chart, view, AreaWithLegendBeside(chart, view, area, pixelRatio), pixelRatio);
    return frame.image;
}

QByteArray ChartFile(ChartFormat format, const PulsarChart& chart, const PulsarChartView& view, const QSizeF& area,
                     qreal pixelRatio)
{
    switch (format) {
    // A page of whole units, as a vector file measures its page.
    case ChartFormat::Svg:
        return PulsarChartSvg(chart, view, AreaWithLegendBeside(chart, view, area, 1));
    case ChartFormat::Pdf:
        return PulsarChartPdf(chart, view, AreaWithLegendBeside(chart, view, area, 1));
    case ChartFormat::Png:
        return PngFile(ChartPicture(chart, view, area, pixelRatio));
    }
    return {};
}

QString ExportPathFor(const QString& chosen, const QString& filter)
{
    return ChartFormatFor(chosen) ? chosen : WithFilterExtension(chosen, filter);
}
