// orbelin-chart's SVG, PDF and large PNG charts, read by real readers: the
// SVG parsed by xmllint and Qt's XML reader and rendered by rsvg-convert, the
// PDF rasterised by pdftoppm and read by pdftotext and pdffonts. Rendered at
// 600 x 600, each must show the classic chart: the grid and frame on its
// pixels, every curve within two pixels of the classic one, the frame's words
// where the classic bitmap has them.
#include "tests/support/chart_likeness.h"

#include "process_run.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <ostream>

namespace {

QImage loaded(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// rsvg-convert finds the face the SVG names through fontconfig; this
// configuration adds the bundled faces to the machine's own, so the test
// renders the text in Liberation Sans whether or not the machine has it.
QProcessEnvironment withBundledFonts(const QTemporaryDir& dir)
{
    const QString config = dir.filePath(QStringLiteral("fonts.conf"));
    QFile file(config);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n"
                              "<dir>%1</dir>\n<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                              "<cachedir>%2</cachedir>\n</fontconfig>\n")
                   .arg(QStringLiteral(ORBELIN_FONTS_DIR), dir.filePath(QStringLiteral("fontcache")))
                   .toUtf8());
    file.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    return environment;
}

enum class Reader { RsvgConvert, Pdftoppm, LargePng };

std::ostream& operator<<(std::ostream& os, Reader reader)
{
    switch (reader) {
    case Reader::RsvgConvert: return os << "SVG by rsvg-convert";
    case Reader::Pdftoppm: return os << "PDF by pdftoppm";
    case Reader::LargePng: return os << "--size 2400 PNG";
    }
    return os;
}

// Writes the chart for the arguments in the reader's format and renders it
// at the classic chart's 600 x 600.
QImage renderAt600(Reader reader, const QStringList& arguments, const QTemporaryDir& dir)
{
    const QString png = dir.filePath(QStringLiteral("rendered.png"));
    switch (reader) {
    case Reader::RsvgConvert: {
        const QString svg = dir.filePath(QStringLiteral("chart.svg"));
        EXPECT_EQ(RunChart(arguments + QStringList{"-o", svg}).exitCode, 0);
        EXPECT_EQ(RunProgram(QStringLiteral("xmllint"), {"--noout", svg}).exitCode, 0) << "not well-formed XML";
        EXPECT_EQ(RunProgram(QStringLiteral("rsvg-convert"), {"-w", "600", "-h", "600", "-o", png, svg}, {},
                      withBundledFonts(dir))
                      .exitCode,
                  0);
        return loaded(png);
    }
    case Reader::Pdftoppm: {
        const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
        EXPECT_EQ(RunChart(arguments + QStringList{"-o", pdf}).exitCode, 0);
        // 96 dots per inch: the page is the chart's 600 pixels at screen size.
        EXPECT_EQ(RunProgram(QStringLiteral("pdftoppm"),
                      {"-r", "96", "-png", "-singlefile", pdf, dir.filePath(QStringLiteral("rendered"))})
                      .exitCode,
                  0);
        return loaded(png);
    }
    case Reader::LargePng: {
        const QString large = dir.filePath(QStringLiteral("large.png"));
        EXPECT_EQ(RunChart(arguments + QStringList{"--size", "2400", "-o", large}).exitCode, 0);
        const QImage image = loaded(large);
        EXPECT_EQ(image.size(), QSize(2400, 2400));
        return image.scaled(600, 600, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    }
    return {};
}

// The classic chart's curves as lines in the panel: each through the
// middle of its pen, which at point (x, y) of the plot covers pixels x and
// x + 1 of rows y and y + 1.
std::map<Hue, std::vector<QPointF>> classicCurveLines(const QStringList& arguments)
{
    const ProcessRun csv = RunChart(arguments + QStringList{"--points", "-"});
    EXPECT_EQ(csv.exitCode, 0);
    const std::map<QByteArray, Hue> hues{{"advance", Hue::Blue}, {"time-dilation", Hue::Red},
                                         {"period-decay", Hue::Green}};
    std::map<Hue, std::vector<QPointF>> lines;
    for (const QByteArray& line : csv.out.split('\n').mid(1)) {
        const QList<QByteArray> fields = line.split(',');
        if (fields.size() != 6)
            continue;
        lines[hues.at(fields[0])].emplace_back(40 + 1 + fields[4].toDouble(), 5 + 1 + fields[5].toDouble());
    }
    return lines;
}

QImage classicChart(const QStringList& arguments, const QTemporaryDir& dir)
{
    const QString png = dir.filePath(QStringLiteral("classic.png"));
    EXPECT_EQ(RunChart(arguments + QStringList{"-o", png}).exitCode, 0);
    return loaded(png);
}

struct ChartCase {
    const char* name;
    QStringList arguments;
};

std::ostream& operator<<(std::ostream& os, const ChartCase& c)
{
    return os << c.name;
}

const ChartCase Charts[] = {
    {"measured", {}},
    // The spinners' starting digits: three curves that miss each other.
    {"starting_digits", {"--advance", "5", "--gamma", "5", "--decay", "5"}},
    // e = 0.0001: the blue line comes in from row -519, the green curve
    // stays thousands of rows above the chart.
    {"nearly_circular", {"--eccentricity", "0.0001", "--gamma", "0.001"}},
    // The red curve a million solar masses up (rows near -2e8): nothing
    // of it may reach the chart.
    {"far_out", {"--eccentricity", "0.0001", "--gamma", "9.999"}},
};

std::string readerName(Reader reader)
{
    switch (reader) {
    case Reader::RsvgConvert: return "svg";
    case Reader::Pdftoppm: return "pdf";
    case Reader::LargePng: return "png2400";
    }
    return {};
}

class VectorFile : public testing::TestWithParam<std::tuple<Reader, ChartCase>> {};

// The chart area with its outline, and the strips of the frame that carry
// the tick labels and the axis titles.
const QRect ChartArea(39, 4, 557, 557);
const QRect LeftStrip(0, 0, 39, 600);
const QRect BottomStrip(0, 561, 600, 39);

TEST_P(VectorFile, RendersLikeTheClassicChart)
{
    const auto& [reader, chart] = GetParam();
    QTemporaryDir dir;
    const QImage classic = classicChart(chart.arguments, dir);
    const QImage rendering = renderAt600(reader, chart.arguments, dir);
    ASSERT_EQ(rendering.size(), QSize(600, 600));

    // Crisp at 600: rectangles on whole pixels come out in their colours;
    // scaled down from 2400, the edges blur a little.
    const int tolerance = reader == Reader::LargePng ? 24 : 2;
    const auto grid = GridDifferences(classic, rendering, ChartArea, tolerance);
    EXPECT_TRUE(grid.empty()) << grid.size() << " grid or frame pixels differ, first " << grid.front();
    // Every pixel the classic curve shows has the rendered curve within two
    // pixels, and the rendered curve lies within two and a half pixels of
    // the classic curve's line, also where the classic chart hides it
    // beneath a later curve.
    const auto lines = classicCurveLines(chart.arguments);
    for (const Hue hue : {Hue::Blue, Hue::Red, Hue::Green}) {
        const auto missing = HuePixelsFarFrom(classic, rendering, hue, 2);
        EXPECT_TRUE(missing.empty()) << missing.size() << " classic curve pixels have none within two pixels, first "
                                     << missing.front().x() << ", " << missing.front().y();
        const auto extra = HuePixelsFarFromLine(rendering, hue, lines.at(hue), 2.5);
        EXPECT_TRUE(extra.empty()) << extra.size() << " rendered curve pixels lie off the classic curve, first "
                                   << extra.front().x() << ", " << extra.front().y();
    }
    // The same words and digits in the same places, give or take the
    // difference between the stored bitmap glyphs and the face (whose bold
    // 1 stands on a foot four pixels wide).
    for (const QRect& strip : {LeftStrip, BottomStrip}) {
        const auto missing = InkFarFrom(classic, rendering, strip, 4);
        EXPECT_TRUE(missing.empty()) << missing.size() << " pixels of text the rendering lacks, first "
                                     << missing.front().x() << ", " << missing.front().y();
        const auto extra = InkFarFrom(rendering, classic, strip, 4);
        EXPECT_TRUE(extra.empty()) << extra.size() << " pixels of text the classic chart lacks, first "
                                   << extra.front().x() << ", " << extra.front().y();
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, VectorFile,
                         testing::Combine(testing::Values(Reader::RsvgConvert, Reader::Pdftoppm, Reader::LargePng),
                                          testing::ValuesIn(Charts)),
                         [](const auto& info) {
                             return readerName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

// The frame's words as the SVG holds them: the texts of its <text>
// elements, in document order, joined.
QString svgText(const QByteArray& svg)
{
    QXmlStreamReader xml(svg);
    QString text;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            text += xml.readElementText();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return text;
}

TEST(VectorText, SvgHoldsTheTitlesAndDigitsAsText)
{
    const ProcessRun svg = RunChart({"--format", "svg", "-o", "-"});
    ASSERT_EQ(svg.exitCode, 0) << svg.err.toStdString();
    const QString text = svgText(svg.out);
    EXPECT_TRUE(text.contains(QStringLiteral("Pulsar-Masse (MS)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Partner-Masse (MS)"))) << text.toStdString();
    for (const QChar digit : QStringLiteral("0123"))
        EXPECT_EQ(text.count(digit), 2) << "tick label " << digit.toLatin1();
}

TEST(VectorText, PdfHoldsTheTitlesInTheEmbeddedFace)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
    ASSERT_EQ(RunChart({"-o", pdf}).exitCode, 0);
    const ProcessRun text = RunProgram(QStringLiteral("pdftotext"), {pdf, "-"});
    ASSERT_EQ(text.exitCode, 0);
    EXPECT_TRUE(text.out.contains("Pulsar-Masse (MS)")) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains("Partner-Masse (MS)")) << text.out.toStdString();

    // pdffonts lists name, type, encoding, then "emb" yes or no.
    const ProcessRun fonts = RunProgram(QStringLiteral("pdffonts"), {pdf});
    ASSERT_EQ(fonts.exitCode, 0);
    const QStringList lines = QString::fromUtf8(fonts.out).split(QLatin1Char('\n')).mid(2);
    int liberation = 0;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        EXPECT_TRUE(line.contains(QStringLiteral("LiberationSans"))) << "another face: " << line.toStdString();
        EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral("\\s+yes\\s+\\S+\\s+\\S+\\s+\\d+\\s+\\d+\\s*$"))))
            << "not embedded: " << line.toStdString();
        ++liberation;
    }
    EXPECT_EQ(liberation, 2) << "the bold digits and the regular titles";
}

// The curves are cut to the plot before any coordinate is written: every
// number in the SVG's shapes lies on the page, however far out the curves
// run (here the red one at rows near -2e8).
TEST(VectorFileExtremes, SvgCoordinatesStayOnThePage)
{
    const ProcessRun svg = RunChart({"--eccentricity", "0.0001", "--gamma", "9.999", "--gamma-sigma", "5", "--bands",
                              "--format", "svg", "-o", "-"});
    ASSERT_EQ(svg.exitCode, 0) << svg.err.toStdString();
    QXmlStreamReader xml(svg.out);
    int numbers = 0;
    while (!xml.atEnd()) {
        // The root's width and height are the page's size in millimetres.
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() == QLatin1String("svg"))
            continue;
        for (const char* name : {"points", "x", "y", "width", "height"}) {
            const QString value = xml.attributes().value(QLatin1String(name)).toString();
            for (const QString& number : value.split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts)) {
                bool ok = false;
                const double v = number.toDouble(&ok);
                ASSERT_TRUE(ok) << name << "=\"" << value.left(80).toStdString() << "\"";
                EXPECT_TRUE(v >= -1 && v <= 601) << name << " " << v;
                ++numbers;
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(numbers, 100);
}

// The quarter-strength tint of red over white: 255 - 0.75 (255 - c).
constexpr QRgb RedTint = qRgb(255, 191, 191);

// gamma +- 0.1 ms: beside m1 = 1 the band lies around row 327 of the panel,
// between its loci some rows above and below the red curve.
TEST(VectorFileExtremes, BandsShowInEveryFormat)
{
    const QStringList arguments{"--gamma-sigma", "0.1", "--bands"};
    for (const Reader reader : {Reader::RsvgConvert, Reader::Pdftoppm, Reader::LargePng}) {
        QTemporaryDir dir;
        const QImage rendering = renderAt600(reader, arguments, dir);
        const QRgb tinted = rendering.pixel(40 + 186, 5 + 322);
        EXPECT_LE(std::abs(qRed(tinted) - qRed(RedTint)) + std::abs(qGreen(tinted) - qGreen(RedTint))
                      + std::abs(qBlue(tinted) - qBlue(RedTint)),
                  9)
            << reader << ": " << std::hex << tinted;
        EXPECT_EQ(rendering.pixel(40 + 186, 5 + 300) | 0xFF000000u, qRgb(255, 255, 255)) << reader;
        EXPECT_TRUE(HuePixelsFarFrom(classicChart(arguments, dir), rendering, Hue::Red, 2).empty()) << reader;
    }
}

// The format follows --format, else the file's extension in any case;
// standard output needs --format for anything but PNG.
TEST(VectorFileFormats, ChosenByExtensionOrFormat)
{
    QTemporaryDir dir;
    const QString upper = dir.filePath(QStringLiteral("CHART.SVG"));
    ASSERT_EQ(RunChart({"-o", upper}).exitCode, 0);
    QFile file(upper);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.startsWith("<?xml")) << svg.left(40).toStdString();
    EXPECT_EQ(RunChart({"--format", "svg", "-o", "-"}).out, svg) << "the same document on standard output";

    EXPECT_TRUE(RunChart({"--format", "pdf", "-o", "-"}).out.startsWith("%PDF-"));
    const QByteArray png = RunChart({"--format", "png", "-o", "-"}).out;
    EXPECT_EQ(RunChart({"-o", "-"}).out, png);
    EXPECT_EQ(RunChart({"--size", "600", "-o", "-"}).out, png) << "600 is the classic bitmap, byte for byte";
    const QString named = dir.filePath(QStringLiteral("chart.svg"));
    ASSERT_EQ(RunChart({"--format", "png", "-o", named}).exitCode, 0);
    EXPECT_EQ(QImage(named, "PNG").size(), QSize(600, 600)) << "--format wins over the name";
}

TEST(VectorFileFormats, PlotOnlyAtAnySize)
{
    const ProcessRun plot = RunChart({"--plot-only", "--size", "1110", "-o", "-"});
    ASSERT_EQ(plot.exitCode, 0) << plot.err.toStdString();
    const QImage image = QImage::fromData(plot.out, "PNG");
    ASSERT_EQ(image.size(), QSize(1110, 1110));
    // Twice the classic plot: its major line at m1 = 1 (column 185) covers
    // columns 370 and 371, the white field beside it stays white.
    EXPECT_EQ(image.pixel(370, 500) | 0xFF000000u, qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(371, 500) | 0xFF000000u, qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(380, 500) | 0xFF000000u, qRgb(255, 255, 255));
}

// Left to choose the size, the readers draw the SVG and the PDF (at 96
// dots per inch) as large as the classic bitmaps: 600 pixels for the
// panel, 555 for the plot alone.
TEST(VectorFileFormats, KeepTheClassicSize)
{
    for (const auto& [arguments, side] : {std::pair{QStringList{}, 600}, {QStringList{"--plot-only"}, 555}}) {
        QTemporaryDir dir;
        const QString svg = dir.filePath(QStringLiteral("chart.svg"));
        const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
        ASSERT_EQ(RunChart(arguments + QStringList{"-o", svg}).exitCode, 0);
        ASSERT_EQ(RunChart(arguments + QStringList{"-o", pdf}).exitCode, 0);
        ASSERT_EQ(RunProgram(QStringLiteral("rsvg-convert"), {"-o", dir.filePath(QStringLiteral("svg.png")), svg}).exitCode, 0);
        ASSERT_EQ(RunProgram(QStringLiteral("pdftoppm"), {"-r", "96", "-png", "-singlefile", pdf, dir.filePath(QStringLiteral("pdf"))})
                      .exitCode,
                  0);
        EXPECT_EQ(QImage(dir.filePath(QStringLiteral("svg.png"))).size(), QSize(side, side));
        EXPECT_EQ(QImage(dir.filePath(QStringLiteral("pdf.png"))).size(), QSize(side, side));
    }
}

} // namespace
