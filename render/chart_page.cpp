#include "render/chart_page.h"

#include "assets/fonts.h"
#include "params/visible_text.h"
#include "render/outlined_text.h"

#include <QBuffer>
#include <QDateTime>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

namespace {

// The charts' pixels are screen pixels: 96 to the inch.
constexpr int PixelsPerInch = 96;
constexpr int PointsPerInch = 72;
constexpr double MillimetresPerInch = 25.4;

enum class Words { AsText, AsOutlines };

// False when the device cannot be painted on (a raster too large to
// allocate, say); the caller then has no chart to give.
bool paintPage(QPaintDevice& device, const ChartPage& page, qreal scale = 1, Words words = Words::AsText)
{
    QPainter painter(&device);
    if (!painter.isActive())
        return false;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.scale(scale, scale);
    if (words == Words::AsOutlines)
        PaintWithOutlinedText(painter, page.paint);
    else
        page.paint(painter);
    return painter.end();
}

// The PDF writer stamps the moment of writing into the file. A chart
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

// The generator gives the size in millimetres to six digits, which readers
// round up to a pixel more for odd sizes; in CSS pixels (96 to the inch,
// the same size) it is exact.
void sizeInPixels(QByteArray& svg, const char* attribute, int pixels)
{
    const QByteArray millimetres = QByteArray::number(pixels * MillimetresPerInch / PixelsPerInch) + "mm\"";
    svg.replace(QByteArray(attribute) + "=\"" + millimetres,
                QByteArray(attribute) + "=\"" + QByteArray::number(pixels) + "\"");
}

} // namespace

QString XmlEscaped(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': escaped += QLatin1String("&amp;"); break;
        case '<': escaped += QLatin1String("&lt;"); break;
        case '>': escaped += QLatin1String("&gt;"); break;
        case '"': escaped += QLatin1String("&quot;"); break;
        case '\'': escaped += QLatin1String("&apos;"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

QByteArray PageSvg(const ChartPage& page)
{
    const QSize size = page.size.toSize();
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(PixelsPerInch);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // The generator writes the title and description as they are; they may
    // hold anything a par file or the command line gives.
    generator.setTitle(XmlEscaped(page.title));
    generator.setDescription(XmlEscaped(page.description));
    // An SVG names its faces and leaves the setting of its words to the
    // reader, which sets them in whatever face it has, wider or narrower
    // than ours, so that they run into each other. A face embedded as a web
    // font is ignored by many readers (librsvg, for one). The glyphs'
    // outlines look the same in every reader; the words over them, fully
    // transparent, can still be searched for and selected.
    if (!paintPage(generator, page, 1, Words::AsOutlines))
        return {};
    sizeInPixels(svg, "width", size.width());
    sizeInPixels(svg, "height", size.height());
    // Where Liberation Sans is not installed, its metric twins set the
    // invisible words in the same widths, so a selection covers the glyphs.
    const QByteArray named = "font-family=\"" + SansFamily.toUtf8() + "\"";
    svg.replace(named, "font-family=\"" + SansFamily.toUtf8() + ", Arial, Helvetica, sans-serif\"");
    // XML forbids control characters even as references: every text drawn
    // shows them as their visible escapes instead.
    return QByteArray::fromStdString(VisibleText(svg.toStdString()));
}

QByteArray PagePdf(const ChartPage& page)
{
    const QSizeF points = page.size * PointsPerInch / PixelsPerInch;
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(PixelsPerInch);
    writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(page.title);
    writer.setCreator(QStringLiteral("Orbelin"));
    if (!paintPage(writer, page))
        return {};
    stampReproducibleDate(pdf);
    return pdf;
}

QImage PageImage(const ChartPage& page, int width)
{
    const qreal scale = qreal(width) / page.size.width();
    const int height = int(std::lround(page.size.height() * scale));
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    if (!paintPage(image, page, scale))
        return {};
    return image;
}
