#include "cli/chart_image.h"

#include "render/classic/chart_documents.h"
#include "render/classic/chart_panel.h"
#include "render/pulsar_documents.h"
#include "render/classic/redraw.h"
#include "render/classic/vector_chart.h"
#include "render/png_file.h"

#include <QByteArray>
#include <QPainter>

namespace {

std::string pngOf(const QImage& image) { return PngFile(image).toStdString(); }

} // namespace

ChartFormat ImageFormatOfPath(const std::string& path) { return ChartFormatOfPath(path).value_or(ChartFormat::Png); }

QString FormatLabel(ChartFormat format)
{
    const std::string_view label = LabelOf(format);
    return QString::fromLatin1(label.data(), qsizetype(label.size()));
}

std::string ChartImageFile(const ImageRequest& request, const TracedChart& traced)
{
    const ChartArea area = request.plotOnly ? ChartArea::Plot : ChartArea::Panel;
    // Without extras, no painter callback: the files stay as they always were.
    OverPlot extras;
    if (request.extras.any())
        extras = [&request](QPainter& painter) { PaintClassicExtras(painter, request.extras); };
    switch (request.format) {
    case ChartFormat::Svg:
        return ChartSvg(traced, area, request.language, extras).toStdString();
    case ChartFormat::Pdf:
        return ChartPdf(traced, area, request.language, extras).toStdString();
    case ChartFormat::Png:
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

std::string PageFile(const ImageRequest& request, const ChartPage& page)
{
    switch (request.format) {
    case ChartFormat::Svg:
        return PageSvg(page).toStdString();
    case ChartFormat::Pdf:
        return PagePdf(page).toStdString();
    case ChartFormat::Png:
        break;
    }
    return pngOf(PageImage(page, request.side > 0 ? request.side : int(page.size.width())));
}

std::string PulsarChartFile(const ImageRequest& request, const PulsarChart& chart, const PulsarChartView& view)
{
    switch (request.format) {
    case ChartFormat::Svg:
        return PulsarChartSvg(chart, view).toStdString();
    case ChartFormat::Pdf:
        return PulsarChartPdf(chart, view).toStdString();
    case ChartFormat::Png:
        break;
    }
    return pngOf(PulsarChartImage(chart, view, request.side > 0 ? request.side : int(PulsarPageSize.width())));
}
