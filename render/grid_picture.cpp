// The chart's background, generated from its layout rather than stored: the
// same code that knows the scale draws the lines, so they cannot drift apart.
#include "render/chart_pictures.h"

#include "physics/chart_geometry.h"

namespace {

constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb FineGrey = qRgb(184, 184, 184);
constexpr QRgb Black = qRgb(0, 0, 0);

// One fine line every 0.2 solar masses (37 pixels); the whole masses carry
// the black major lines instead.
constexpr int FineSpacing = chart::PixelsPerSolarMass / 5;
constexpr int Last = chart::PlotSize - 1;

void fillBlock(QImage& image, int x0, int x1, int y0, int y1, QRgb colour)
{
    for (int y = y0; y <= y1; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = x0; x <= x1; ++x)
            row[x] = colour;
    }
}

QImage buildGridPicture()
{
    QImage grid(chart::PlotSize, chart::PlotSize, QImage::Format_RGB32);
    grid.fill(White);

    for (int p = FineSpacing; p < Last; p += FineSpacing) {
        if (p % chart::PixelsPerSolarMass == 0)
            continue;
        fillBlock(grid, p, p, 1, Last - 1, FineGrey);
        fillBlock(grid, 1, Last - 1, p, p, FineGrey);
    }

    fillBlock(grid, 0, Last, 0, 0, Black);
    fillBlock(grid, 0, Last, Last, Last, Black);
    fillBlock(grid, 0, 0, 0, Last, Black);
    fillBlock(grid, Last, Last, 0, Last, Black);

    for (int p = chart::PixelsPerSolarMass; p < Last; p += chart::PixelsPerSolarMass) {
        fillBlock(grid, p, p, 0, Last, Black);
        fillBlock(grid, 0, Last, p, p, Black);
        // Tick marks thicken the ends of each major line to three pixels:
        // 10 pixels long at the top and bottom, 9 at the left and right.
        fillBlock(grid, p - 1, p + 1, 1, 10, Black);
        fillBlock(grid, p - 1, p + 1, Last - 10, Last - 1, Black);
        fillBlock(grid, 1, 9, p - 1, p + 1, Black);
        fillBlock(grid, Last - 9, Last - 1, p - 1, p + 1, Black);
    }
    return grid;
}

} // namespace

QImage GridPicture()
{
    // Built once; every redraw copies it.
    static const QImage grid = buildGridPicture();
    return grid;
}
