// The charts' PNG writer: whatever it writes decodes to the very pixels it
// was given, at the resolution it was given, in a file about as small as
// QImage's own; what it does not handle itself keeps QImage's writer.
#include "render/png_file.h"

#include "params/quantity.h"
#include "render/classic/chart_panel.h"
#include "render/classic/chart_rasters.h"
#include "render/classic/redraw.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>

#include <random>
#include <string>

namespace {

QImage decoded(const QByteArray& png) { return QImage::fromData(png, "PNG"); }

QByteArray qtPng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage classicPanel()
{
    QImage plot = CreateChartRasters().plotBitmap;
    RedrawDiagram(
        plot, [](QuantityId q) { return ComposeQuantity(q, MeasuredDigits(q)); }, [](const QImage&) {});
    return ComposeChartPanel(plot);
}

// Noise: every channel and every difference to the row above (wrapping below
// zero) occurs, and nothing repeats, so a band that lost its bytes or the
// rows before it shows. Tall ones are deflated in bands of rows.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(35);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(int(random() % 256), int(random() % 256), int(random() % 256)));
    return image;
}

QImage single(QRgb colour)
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, colour);
    return image;
}

struct Picture {
    const char* name;
    QImage image;
};

std::ostream& operator<<(std::ostream& os, const Picture& p) { return os << p.name; }

class LeanPngTest : public testing::TestWithParam<Picture> {};

TEST_P(LeanPngTest, DecodesToTheSamePixelsAndResolution)
{
    QImage image = GetParam().image;
    image.setDotsPerMeterX(5905); // 150 per inch, not the default, so that a dropped pHYs shows
    image.setDotsPerMeterY(2953);
    const QImage back = decoded(PngFile(image));
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.format(), QImage::Format_RGB32) << "written with an alpha channel or another colour type";
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image);
    EXPECT_EQ(back.dotsPerMeterX(), 5905);
    EXPECT_EQ(back.dotsPerMeterY(), 2953);
}

INSTANTIATE_TEST_SUITE_P(Pictures, LeanPngTest, testing::Values(
    Picture{"one_pixel", single(qRgb(1, 128, 254))},
    Picture{"odd_noise", noise(7, 5)},
    Picture{"noise_in_two_bands", noise(300, 300)},
    Picture{"noise_in_four_uneven_bands", noise(33, 517)},
    Picture{"classic_panel", classicPanel()}),
    [](const testing::TestParamInfo<Picture>& info) { return std::string(info.param.name); });

// The classic panel is the writer's worst chart (its grid repeats in ways
// that only zlib's slower levels find); a filter that misses the likeness of
// neighbouring rows, or no compression, shows as a much larger file.
TEST(LeanPng, ChartFileIsAboutAsSmallAsQImagesOwn)
{
    const QImage panel = classicPanel();
    const auto lean = double(PngFile(panel).size());
    const auto qt = double(qtPng(panel).size());
    EXPECT_LT(lean, qt * 1.4) << lean << " bytes against " << qt;
}

// An alpha channel and text keys are QImage's writer's to keep.
TEST(LeanPng, LeavesWhatItDoesNotWriteToQImage)
{
    QImage translucent(4, 3, QImage::Format_ARGB32);
    translucent.fill(qRgba(10, 20, 30, 40));
    const QImage backTranslucent = decoded(PngFile(translucent));
    ASSERT_TRUE(backTranslucent.hasAlphaChannel());
    EXPECT_EQ(backTranslucent.convertToFormat(QImage::Format_ARGB32), translucent);

    QImage described = single(qRgb(9, 9, 9));
    described.setText(QStringLiteral("Title"), QStringLiteral("Orbelin"));
    EXPECT_EQ(decoded(PngFile(described)).text(QStringLiteral("Title")), QStringLiteral("Orbelin"));

    EXPECT_TRUE(PngFile(QImage()).isEmpty());
}

} // namespace
