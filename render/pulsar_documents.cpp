#include "render/pulsar_documents.h"

#include "render/chart_page.h"

namespace {

ChartPage pulsarPage(const PulsarChart& chart, const PulsarChartView& view)
{
    const QString name = PulsarTitle(chart.system);
    return {PulsarPageSize, view.title.isEmpty() ? name : view.title,
            QStringLiteral("Mass-mass diagram of the binary pulsar %1, drawn by Orbelin").arg(name),
            [&chart, &view](QPainter& painter) { PaintPulsarChart(painter, chart, view, PulsarPageSize); }};
}

} // namespace

QByteArray PulsarChartSvg(const PulsarChart& chart, const PulsarChartView& view)
{
    return PageSvg(pulsarPage(chart, view));
}

QByteArray PulsarChartPdf(const PulsarChart& chart, const PulsarChartView& view)
{
    return PagePdf(pulsarPage(chart, view));
}

QImage PulsarChartImage(const PulsarChart& chart, const PulsarChartView& view, int width)
{
    return PageImage(pulsarPage(chart, view), width);
}
