#include "render/chart_documents.h"

#include "render/chart_page.h"

namespace {

ChartPage classicPage(const TracedChart& chart, ChartArea area, Language language)
{
    const int side = ChartAreaSide(area);
    return {QSizeF(side, side), QStringLiteral("PSR 1913+16"),
            QStringLiteral("Mass-mass diagram of the binary pulsar PSR 1913+16, drawn by Orbelin"),
            [&chart, area, language](QPainter& painter) { PaintVectorChart(painter, chart, area, language); }};
}

} // namespace

QByteArray ChartSvg(const TracedChart& chart, ChartArea area, Language language)
{
    return PageSvg(classicPage(chart, area, language));
}

QByteArray ChartPdf(const TracedChart& chart, ChartArea area, Language language)
{
    return PagePdf(classicPage(chart, area, language));
}

QImage ChartImage(const TracedChart& chart, ChartArea area, Language language, int side)
{
    return PageImage(classicPage(chart, area, language), side);
}
