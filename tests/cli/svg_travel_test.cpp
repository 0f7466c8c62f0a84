// An SVG chart shown on a machine without the chart's faces: librsvg under a
// fontconfig that knows only DejaVu, as many Linux desktops do, must show
// the words where the PNG of the same page has them, and each word must
// still be in the file as text to search for.
#include "process_run.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace {

QString example(const char* name) { return QStringLiteral(ORBELIN_EXAMPLES_DIR "/") + QLatin1String(name); }

QProcessEnvironment withOnlyDejaVu(const QTemporaryDir& dir)
{
    const QString config = dir.filePath(QStringLiteral("fonts.conf"));
    QFile file(config);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                              "<cachedir>%1</cachedir>\n</fontconfig>\n")
                   .arg(dir.filePath(QStringLiteral("fontcache")))
                   .toUtf8());
    file.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    return environment;
}

// Every word of the file's <text> elements, joined.
QString textOf(const QString& svgPath)
{
    QFile file(svgPath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString text;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            text += xml.readElementText() + QLatin1Char(' ');
    return text;
}

// Grey to black: the words, the frame and the ticks, but not the coloured
// curves. Below `level` in every channel, and about as much in each.
bool isInk(QRgb pixel, int level)
{
    const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return high < level && high - low < 48;
}

// Solid ink in `from` (the core of a stroke) with not even faint ink (its
// anti-aliased edge) within `radius` pixels in `to`. Two rasterisers shade
// the edges of one outline differently, never its core.
std::vector<QPoint> inkFarFrom(const QImage& from, const QImage& to, int radius)
{
    constexpr int Solid = 96, Faint = 224;
    std::vector<QPoint> far;
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x) {
            if (!isInk(from.pixel(x, y), Solid))
                continue;
            bool near = false;
            for (int dy = -radius; dy <= radius && !near; ++dy)
                for (int dx = -radius; dx <= radius && !near; ++dx)
                    near = to.valid(x + dx, y + dy) && isInk(to.pixel(x + dx, y + dy), Faint);
            if (!near)
                far.emplace_back(x, y);
        }
    return far;
}

struct TravelCase {
    const char* name;
    QStringList arguments;
    int width;                // of the page, in pixels
    const char* words;        // that the SVG must hold as text
};

std::ostream& operator<<(std::ostream& os, const TravelCase& c) { return os << c.name; }

const TravelCase Cases[] = {
    {"classic", {}, 600, "Pulsar-Masse"},
    {"classic_legend_english", {"--legend", "--language", "en"}, 600, "Pulsar mass"},
    {"hulse_taylor", {"--par", example("B1913+16.par")}, 900, "Bahnzerfall"},
    {"double_pulsar_english",
     {"--par", example("J0737-3039A.par"), "--mass-ratio", "1.0714", "--mass-ratio-sigma", "0.0011", "--bands",
      "--inset", "--language", "en"},
     900, "Shapiro range"},
};

class SvgWithoutTheFaces : public testing::TestWithParam<TravelCase> {};

// Set in DejaVu, which is wider than the chart's face, a word reaches
// several pixels past its place and into its neighbours (hundreds of pixels
// of solid ink off for the legend of a pulsar's chart); drawn as the chart
// draws it, each stroke of one picture has ink within two pixels in the
// other, the difference of two rasterisers. (The classic frame's words are
// outlines of their own; its legend is not.)
TEST_P(SvgWithoutTheFaces, ShowsTheWordsWhereThePngHasThem)
{
    const TravelCase& c = GetParam();
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("chart.svg"));
    const QString png = dir.filePath(QStringLiteral("chart.png"));
    const QString rendered = dir.filePath(QStringLiteral("rendered.png"));
    ASSERT_EQ(RunChart(c.arguments + QStringList{"-o", svg}).exitCode, 0);
    ASSERT_EQ(RunChart(c.arguments + QStringList{"--size", QString::number(c.width), "-o", png}).exitCode, 0);
    EXPECT_EQ(RunProgram(QStringLiteral("xmllint"), {"--noout", svg}).exitCode, 0) << "not well-formed XML";
    ASSERT_EQ(RunProgram(QStringLiteral("rsvg-convert"), {"-w", QString::number(c.width), "-o", rendered, svg}, {},
                         withOnlyDejaVu(dir))
                  .exitCode,
              0);
    const QImage expected = QImage(png).convertToFormat(QImage::Format_RGB32);
    const QImage shown = QImage(rendered).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), expected.size());

    const auto missing = inkFarFrom(expected, shown, 2);
    EXPECT_TRUE(missing.empty()) << missing.size() << " pixels of ink the SVG does not show, first "
                                 << missing.front().x() << ", " << missing.front().y();
    const auto extra = inkFarFrom(shown, expected, 2);
    EXPECT_TRUE(extra.empty()) << extra.size() << " pixels of ink the PNG does not have, first " << extra.front().x()
                               << ", " << extra.front().y();
    EXPECT_TRUE(textOf(svg).contains(QLatin1String(c.words))) << textOf(svg).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Charts, SvgWithoutTheFaces, testing::ValuesIn(Cases),
                         [](const auto& info) { return info.param.name; });

} // namespace
