#include "app/pulsar/chart_export.h"

#include "render/pulsar_frame.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

constexpr int UnitsPerInch = 96;

} // namespace

std::optional<ChartFormat> ChartFormatFor(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return ChartFormat::Png;
    if (suffix == QLatin1String("svg"))
        return ChartFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return ChartFormat::Pdf;
    return std::nullopt;
}

QImage ChartPicture(const PulsarChart& chart, const PulsarChartView& view, const QSizeF& area, qreal pixelRatio)
{
    PulsarFrame frame;
    PaintPulsarFrame(frame, chart, view, area, pixelRatio);
    return frame.image;
}

QByteArray ChartSvgFile(const PulsarChart& chart, const PulsarChartView& view, const QSizeF& area)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(area.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), area));
    svg.setResolution(UnitsPerInch);
    svg.setTitle(view.title);
    QPainter painter;
    if (!painter.begin(&svg))
        return {};
    PaintPulsarChart(painter, chart, view, area);
    painter.end();
    return buffer.data();
}

QByteArray ChartPdfFile(const PulsarChart& chart, const PulsarChartView& view, const QSizeF& area)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(UnitsPerInch);
        pdf.setPageSize(QPageSize(area / UnitsPerInch, QPageSize::Inch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(view.title);
        QPainter painter;
        if (!painter.begin(&pdf))
            return {};
        PaintPulsarChart(painter, chart, view, area);
        painter.end();
    }
    return buffer.data();
}

QByteArray ChartFile(ChartFormat format, const PulsarChart& chart, const PulsarChartView& view, const QSizeF& area,
                     qreal pixelRatio)
{
    switch (format) {
    case ChartFormat::Svg:
        return ChartSvgFile(chart, view, area);
    case ChartFormat::Pdf:
        return ChartPdfFile(chart, view, area);
    case ChartFormat::Png: {
        const QImage image = ChartPicture(chart, view, area, pixelRatio);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (image.isNull() || !image.save(&buffer, "PNG"))
            return {};
        return buffer.data();
    }
    }
    return {};
}
