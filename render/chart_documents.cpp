#include "render/chart_documents.h"

#include "assets/fonts.h"

#include <QBuffer>
#include <QDateTime>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>


namespace {

// The classic chart's pixels are screen pixels: 96 to the inch.
constexpr int PixelsPerInch = 96;
constexpr int PointsPerInch = 72;
constexpr double MillimetresPerInch = 25.4;

// False when the device cannot be painted on (a raster too large to
// allocate, say); the caller then has no chart to give.
bool paintChart(QPaintDevice& device, const TracedChart& chart, ChartArea area, Language language, qreal scale = 1)
{
    QPainter painter(&device);
    if (!painter.isActive())
        return false;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.scale(scale, scale);
    PaintVectorChart(painter, chart, area, language);
    return painter.end();
}

// The PDF writer stamps the moment of writing into the document. A chart
// file is made from its inputs alone, so that a build or a script gets the
// same bytes every time: SOURCE_DATE_EPOCH where it is set (the convention of
// reproducible builds), else the epoch. The stamp keeps its length, so the
// byte offsets the PDF's cross-reference table holds stay right.
void stampReproducibleDate(QByteArray& pdf)
{
    static const QByteArray Key = "/CreationDate (D:";
    const qsizetype at = pdf.indexOf(Key);
    if (at < 0)
        return;
    bool valid = false;
    const qlonglong epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&valid);
    const QDateTime when = QDateTime::fromSecsSinceEpoch(valid && epoch >= 0 ? epoch : 0, Qt::UTC);
    const QByteArray digits = when.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    const qsizetype start = at + Key.size();
    if (digits.size() == 14 && start + digits.size() <= pdf.size())
        pdf.replace(start, digits.size(), digits);
}

} // namespace

QByteArray ChartSvg(const TracedChart& chart, ChartArea area, Language language)
{
    const int side = ChartAreaSide(area);
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(PixelsPerInch);
    generator.setSize(QSize(side, side));
    generator.setViewBox(QRect(0, 0, side, side));
    generator.setTitle(QStringLiteral("PSR 1913+16"));
    generator.setDescription(QStringLiteral("Mass-mass diagram of the binary pulsar PSR 1913+16, drawn by Orbelin"));
    if (!paintChart(generator, chart, area, language))
        return {};
    // The generator gives the size in millimetres to six digits, which
    // readers round up to a pixel more for the 555-pixel plot; in CSS
    // pixels (96 to the inch, the same size) it is exact.
    const QByteArray millimetres = QByteArray::number(side * MillimetresPerInch / PixelsPerInch) + "mm\"";
    svg.replace("width=\"" + millimetres, "width=\"" + QByteArray::number(side) + "\"");
    svg.replace("height=\"" + millimetres, "height=\"" + QByteArray::number(side) + "\"");
    // Where Liberation Sans is not installed, its metric twins set the text
    // in the same widths, so the index of M still follows the M.
    const QByteArray named = "font-family=\"" + SansFamily.toUtf8() + "\"";
    return svg.replace(named, "font-family=\"" + SansFamily.toUtf8() + ", Arial, Helvetica, sans-serif\"");
}

QByteArray ChartPdf(const TracedChart& chart, ChartArea area, Language language)
{
    const int side = ChartAreaSide(area);
    const qreal sidePoints = qreal(side) * PointsPerInch / PixelsPerInch;
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(PixelsPerInch);
    writer.setPageSize(QPageSize(QSizeF(sidePoints, sidePoints), QPageSize::Point, QString(),
                                 QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QStringLiteral("PSR 1913+16"));
    writer.setCreator(QStringLiteral("Orbelin"));
    if (!paintChart(writer, chart, area, language))
        return {};
    stampReproducibleDate(pdf);
    return pdf;
}

QImage ChartImage(const TracedChart& chart, ChartArea area, Language language, int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (image.isNull() || !paintChart(image, chart, area, language, qreal(side) / ChartAreaSide(area)))
        return {};
    return image;
}
