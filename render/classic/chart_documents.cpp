#include "render/classic/chart_documents.h"

#include "render/chart_page.h"

namespace {

ChartPage classicPage(const TracedChart& chart, ChartArea area, Language language, const OverPlot& overPlot)
{
    const int side = ChartAreaSide(area);
    return {QSizeF(side, side), QStringLiteral("PSR 1913+16"),
            QStringLiteral("Mass-mass diagram of the binary pulsar PSR 1913+16, drawn by Orbelin"),
            [&chart, area, language, &overPlot](QPainter& painter) {
                PaintVectorChart(painter, chart, area, language, overPlot);
            }};
}

} // namespace

QByteArray ChartSvg(const TracedChart& chart, ChartArea area, Language language, const OverPlot& overPlot)
{
    return PageSvg(classicPage(chart, area, language, overPlot));
}

QByteArray ChartPdf(const TracedChart& chart, ChartArea area, Language language, const OverPlot& overPlot)
{
    return PagePdf(classicPage(chart, area, language, overPlot));
}

QImage ChartImage(const TracedChart& chart, ChartArea area, Language language, int side, const OverPlot& overPlot)
{
    return PageImage(classicPage(chart, area, language, overPlot), side);
}
