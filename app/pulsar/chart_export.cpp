#include "app/pulsar/chart_export.h"

#include "render/pulsar_documents.h"
#include "render/pulsar_frame.h"

#include <QBuffer>
#include <QFileInfo>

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

QString ProposedChartName(const std::string& pulsarName)
{
    QString name = QString::fromStdString(pulsarName).trimmed();
    for (QChar& c : name)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('.')))
            c = QLatin1Char('_');
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name = QStringLiteral("pulsar") + name;
    return name + QStringLiteral(".png");
}

QImage ChartPicture(const PulsarChart& chart, const PulsarChartView& view, const QSizeF& area, qreal pixelRatio)
{
    PulsarFrame frame;
    PaintPulsarFrame(frame, chart, view, area, pixelRatio);
    return frame.image;
}

QByteArray ChartFile(ChartFormat format, const PulsarChart& chart, const PulsarChartView& view, const QSizeF& area,
                     qreal pixelRatio)
{
    switch (format) {
    case ChartFormat::Svg:
        return PulsarChartSvg(chart, view, area);
    case ChartFormat::Pdf:
        return PulsarChartPdf(chart, view, area);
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
