#include "render/pulsar_documents.h"

#include "render/chart_page.h"

namespace {

ChartPage pulsarPage(const PulsarChart& chart, const PulsarChartView& view, const QSizeF& size = PulsarPageSize)
{
    const QString name = PulsarTitle(chart.system);
    return {size, view.title.isEmpty() ? name : view.title,
            QStringLiteral("Mass-mass diagram of the binary pulsar %1, drawn by Orbelin").arg(name),
            [&chart, &view, size](QPainter& painter) { PaintPulsarChart(painter, chart, view, size); }};
}

} // namespace

QByteArray PulsarChartSvg(const PulsarChart& chart, const PulsarChartView& view, const QSizeF& page)
{
    return PageSvg(pulsarPage(chart, view, page));
}

QByteArray PulsarChartPdf(const PulsarChart& chart, const PulsarChartView& view, const QSizeF& page)
{
    return PagePdf(pulsarPage(chart, view, page));
}

QImage PulsarChartImage(const PulsarChart& chart, const PulsarChartView& view, int width)
{
    return PageImage(pulsarPage(chart, view), width);
}
