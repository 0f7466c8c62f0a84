// The chart panel as the clipboard and the PNG export take it: the frame
// picture with the plot surface's content over the chart area.
#include "render/classic/chart_pictures.h"
#include "render/classic/chart_panel.h"
#include "render/classic/chart_rasters.h"
#include "render/classic/redraw.h"

#include "params/quantity.h"

#include "tests/support/raster_probe.h"

#include <gtest/gtest.h>

namespace {

using namespace colour;

QImage measuredPlot()
{
    QImage plot = CreateChartRasters().plotBitmap;
    RedrawDiagram(
        plot, [](QuantityId q) { return ComposeQuantity(q, MeasuredDigits(q)); },
        [](const QImage&) {});
    return plot;
}

TEST(ComposeChartPanel, EmptySurfaceGivesTheFramePicture)
{
    const QImage panel = ComposeChartPanel(QImage());
    EXPECT_EQ(panel.size(), QSize(600, 600));
    EXPECT_EQ(panel.format(), QImage::Format_RGB32);
    EXPECT_EQ(panel, FramePicture());
}

// Right after start-up the surface shows the grid: the panel is exactly the
// frame picture.
TEST(ComposeChartPanel, GridSurfaceGivesTheFramePicture)
{
    EXPECT_EQ(ComposeChartPanel(CreateChartRasters().plotBitmap), FramePicture());
}

TEST(ComposeChartPanel, PlotSitsInTheChartAreaAndTheFrameAroundIt)
{
    const QImage plot = measuredPlot();
    const QImage panel = ComposeChartPanel(plot);
    const QImage frame = FramePicture();
    const QRect chartArea(40, 5, 555, 555);
    int wrong = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 600; ++x) {
            const QRgb expected = chartArea.contains(x, y) ? pixelAt(plot, x - 40, y - 5) : pixelAt(frame, x, y);
            wrong += pixelAt(panel, x, y) != expected;
        }
    }
    EXPECT_EQ(wrong, 0);
    // The advance line starts at panel column 40, row 37.
    EXPECT_EQ(pixelAt(panel, 40, 37), Blue);
}

// A surface in another format (as a screen grab may be) is converted, and
// one larger than the chart area is cut off at its edge.
TEST(ComposeChartPanel, ConvertsAndCutsTheSurface)
{
    QImage surface(700, 700, QImage::Format_ARGB32);
    surface.fill(qRgb(10, 20, 30));
    const QImage panel = ComposeChartPanel(surface);
    EXPECT_EQ(panel.format(), QImage::Format_RGB32);
    EXPECT_EQ(CountColour(panel, qRgb(10, 20, 30)), 555 * 555);
    EXPECT_EQ(pixelAt(panel, 595, 300), Black);
    EXPECT_EQ(pixelAt(panel, 300, 560), Black);
}

} // namespace
