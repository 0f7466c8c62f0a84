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

ChartPage PanelsPage(std::span<const ChartPanel> panels, const QString& title)
{
    const QSizeF size(qreal(panels.size()) * PulsarPageSize.width(), PulsarPageSize.height());
    return {size, title, QStringLiteral("Mass-mass diagrams of %1 side by side, drawn by Orbelin").arg(title),
            [panels](QPainter& painter) {
                for (std::size_t i = 0; i < panels.size(); ++i) {
                    painter.save();
                    painter.translate(qreal(i) * PulsarPageSize.width(), 0);
                    PaintPulsarChart(painter, *panels[i].chart, panels[i].view, PulsarPageSize);
                    painter.restore();
                }
            }};
}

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
