// The vector chart drawn by Qt into a bitmap, against the classic bitmap of
// the same chart: the grid and frame on the same pixels, each curve within
// two pixels of the classic one, the bands beneath them. (The SVG and PDF
// files, rendered by their own readers, are compared in tests/cli.)
#include "render/classic/chart_documents.h"
#include "render/classic/chart_panel.h"
#include "render/classic/chart_rasters.h"
#include "render/classic/redraw.h"

#include "params/quantity.h"
#include "render/chart_geometry.h"
#include "tests/support/chart_likeness.h"
#include "tests/support/raster_probe.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include <algorithm>
#include <cstdlib>

namespace {

struct Charts {
    QImage classicPlot;
    TracedChart traced;
};

Charts drawClassic(const BinaryParameters& values, const BinaryParameters* sigmas = nullptr)
{
    Charts charts{CreateChartRasters().plotBitmap, {}};
    charts.traced = RedrawDiagram(
        charts.classicPlot, [&values](QuantityId q) { return ValueOf(values, q); }, [](const QImage&) {}, sigmas);
    return charts;
}

BinaryParameters withDigits(QuantityId q, Digits digits, BinaryParameters values = MeasuredParameters())
{
    ValueOf(values, q) = ComposeQuantity(q, digits);
    return values;
}

struct RenderingCase {
    const char* name;
    BinaryParameters values;
    ChartArea area;
    int side; // rendered at, then scaled down to the classic size
};

std::ostream& operator<<(std::ostream& os, const RenderingCase& c)
{
    return os << c.name;
}

class VectorBitmap : public testing::TestWithParam<RenderingCase> {};

// Everything but the frame's text: the chart area with its outline, or the
// plot alone.
QRect comparedArea(ChartArea area)
{
    return area == ChartArea::Panel ? QRect(39, 4, 557, 557) : QRect(0, 0, 555, 555);
}

TEST_P(VectorBitmap, ShowsTheClassicChartsGridAndCurves)
{
    const RenderingCase& c = GetParam();
    const Charts charts = drawClassic(c.values);
    const QImage classic = c.area == ChartArea::Panel ? ComposeChartPanel(charts.classicPlot) : charts.classicPlot;
    QImage rendering = ChartImage(charts.traced, c.area, Language::German, c.side);
    ASSERT_EQ(rendering.size(), QSize(c.side, c.side));
    rendering = rendering.scaled(classic.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const auto grid = GridDifferences(classic, rendering, comparedArea(c.area), c.side == classic.width() ? 0 : 24);
    EXPECT_TRUE(grid.empty()) << grid.size() << " grid pixels differ, first " << grid.front();
    for (const Hue hue : {Hue::Blue, Hue::Red, Hue::Green}) {
        EXPECT_EQ(HuePixelsFarFrom(classic, rendering, hue, 2).size(), 0u) << "classic curve pixels the rendering lacks";
        EXPECT_EQ(HuePixelsFarFrom(rendering, classic, hue, 2).size(), 0u) << "rendered curve pixels the classic lacks";
    }
}

INSTANTIATE_TEST_SUITE_P(VectorChart, VectorBitmap, testing::Values(
    RenderingCase{"MeasuredPanel", MeasuredParameters(), ChartArea::Panel, 600},
    RenderingCase{"MeasuredPlot", MeasuredParameters(), ChartArea::Plot, 555},
    RenderingCase{"MeasuredPanelAt2400", MeasuredParameters(), ChartArea::Panel, 2400},
    // The spinners' starting digits: curves that miss each other.
    RenderingCase{"StartingDigits", withDigits(QuantityId::TimeDilation, {5, 0, 0, 0},
                                               withDigits(QuantityId::PeriodDecay, {5, 0, 0, 0},
                                                          withDigits(QuantityId::PeriastronAdvance, {5, 0, 0, 0}))),
                  ChartArea::Panel, 600},
    // e = 0.0001 and gamma = 0.001 ms: the blue line comes in from row
    // -519 and leaves through the right edge, the green curve stays
    // thousands of rows above the chart.
    RenderingCase{"NearlyCircularOrbit", withDigits(QuantityId::TimeDilation, {0, 0, 0, 1},
                                                    withDigits(QuantityId::Eccentricity, {0, 0, 0, 1})),
                  ChartArea::Panel, 600}),
    [](const auto& info) { return std::string(info.param.name); });

// The curve colour at a quarter strength over white, as the classic band
// tests work it out: 255 - 0.75 (255 - c).
constexpr QRgb RedTint = qRgb(255, 191, 191);

bool nearColour(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The area of the band with its curve, in pixels: red on an even grey,
// each pixel counted by how much of it is tinted, so that the anti-aliased
// edges of the band count as the part of a pixel they cover.
double redOverTintArea(const QImage& image)
{
    double area = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) >= 253 && std::abs(qGreen(p) - qBlue(p)) <= 2)
                area += std::min(1.0, (255 - qGreen(p)) / double(255 - qGreen(RedTint)));
        }
    return area;
}

// gamma +- 0.1 ms: the band and its curve cover about as many pixels of the
// plot as in the classic chart (their edges may differ by a pixel), the
// band in the same tint, and the red curve still shows on top of it.
TEST(VectorChartBands, TintTheSameAreaBeneathTheCurves)
{
    BinaryParameters sigmas{};
    sigmas.gammaMs = 0.1L;
    const Charts charts = drawClassic(MeasuredParameters(), &sigmas);
    ASSERT_EQ(charts.traced.bands.size(), 1u);
    const QImage rendering = ChartImage(charts.traced, ChartArea::Plot, Language::German, chart::PlotSize);
    const double classicBand = redOverTintArea(charts.classicPlot);
    EXPECT_GT(classicBand, 5000);
    EXPECT_NEAR(redOverTintArea(rendering), classicBand, classicBand / 50);
    EXPECT_TRUE(nearColour(rendering.pixel(186, 322), RedTint, 2)) << std::hex << rendering.pixel(186, 322);
    EXPECT_TRUE(HuePixelsFarFrom(charts.classicPlot, rendering, Hue::Red, 2).empty());
}

// e = 0.0001 and gamma = 5 +- 5: the lower locus runs just below the plot,
// the upper one about a million solar masses up. Cut in extended precision,
// the band still covers the whole plot.
TEST(VectorChartBands, FarOutLociStillCoverThePlot)
{
    BinaryParameters values = withDigits(QuantityId::Eccentricity, {0, 0, 0, 1});
    values.gammaMs = 5;
    BinaryParameters sigmas{};
    sigmas.gammaMs = 5;
    const Charts charts = drawClassic(values, &sigmas);
    const QImage rendering = ChartImage(charts.traced, ChartArea::Plot, Language::German, chart::PlotSize);
    for (const QPoint p : {QPoint(20, 20), QPoint(100, 100), QPoint(450, 450), QPoint(540, 300), QPoint(20, 540)})
        EXPECT_TRUE(nearColour(rendering.pixel(p), RedTint, 2)) << p.x() << ", " << p.y() << ": " << std::hex
                                                                << rendering.pixel(p);
}

// The frame's words in each language, as the SVG's text elements hold
// them in document order. English indexes M with the Sun's sign, which the
// face lacks: it is drawn as a ring with a dot, one more shape per title.
struct TitlesCase {
    Language language;
    const char* below;
    const char* left;
    int sunSigns;
};

std::ostream& operator<<(std::ostream& os, const TitlesCase& c)
{
    return os << c.below;
}

class VectorChartTitles : public testing::TestWithParam<TitlesCase> {};

TEST_P(VectorChartTitles, AreTextInTheirLanguage)
{
    const TitlesCase& c = GetParam();
    const QByteArray svg = ChartSvg(drawClassic(MeasuredParameters()).traced, ChartArea::Panel, c.language);
    QXmlStreamReader xml(svg);
    QString text;
    int rounds = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("text"))
            text += xml.readElementText();
        rounds += xml.name() == QLatin1String("circle") || xml.name() == QLatin1String("ellipse");
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.below))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.left))) << text.toStdString();
    // A ring and its dot for each of the two titles.
    EXPECT_EQ(rounds, 2 * 2 * c.sunSigns);
}

INSTANTIATE_TEST_SUITE_P(Languages, VectorChartTitles, testing::Values(
    TitlesCase{Language::German, "Pulsar-Masse (MS)", "Partner-Masse (MS)", 0},
    TitlesCase{Language::English, "Pulsar mass (M)", "Companion mass (M)", 1}));

} // namespace
