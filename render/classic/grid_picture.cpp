// The chart's background, generated from its layout rather than stored: the
// same code that knows the scale draws the lines, so they cannot drift apart.
#include "render/classic/chart_pictures.h"

#include "render/chart_geometry.h"

namespace {

constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb FineGrey = qRgb(184, 184, 184);
constexpr QRgb Black = qRgb(0, 0, 0);

// One fine line every 0.2 solar masses (37 pixels); the whole masses carry
// the black major lines instead.
constexpr int FineSpacing = chart::PixelsPerSolarMass / 5;
constexpr int Last = chart::PlotSize - 1;

// Columns x0 to x1 on rows y0 to y1, edges included.
PixelBlock block(int x0, int x1, int y0, int y1, QRgb colour)
{
    return {QRect(QPoint(x0, y0), QPoint(x1, y1)), colour};
}

std::vector<PixelBlock> buildGridBlocks()
{
    std::vector<PixelBlock> blocks{block(0, Last, 0, Last, White)};

    for (int p = FineSpacing; p < Last; p += FineSpacing) {
        if (p % chart::PixelsPerSolarMass == 0)
            continue;
        blocks.push_back(block(p, p, 1, Last - 1, FineGrey));
        blocks.push_back(block(1, Last - 1, p, p, FineGrey));
    }

    blocks.push_back(block(0, Last, 0, 0, Black));
    blocks.push_back(block(0, Last, Last, Last, Black));
    blocks.push_back(block(0, 0, 0, Last, Black));
    blocks.push_back(block(Last, Last, 0, Last, Black));

    for (int p = chart::PixelsPerSolarMass; p < Last; p += chart::PixelsPerSolarMass) {
        blocks.push_back(block(p, p, 0, Last, Black));
        blocks.push_back(block(0, Last, p, p, Black));
        // Tick marks thicken the ends of each major line to three pixels:
        // 10 pixels long at the top and bottom, 9 at the left and right.
        blocks.push_back(block(p - 1, p + 1, 1, 10, Black));
        blocks.push_back(block(p - 1, p + 1, Last - 10, Last - 1, Black));
        blocks.push_back(block(1, 9, p - 1, p + 1, Black));
        blocks.push_back(block(Last - 9, Last - 1, p - 1, p + 1, Black));
    }
    return blocks;
}

QImage buildGridPicture()
{
    QImage grid(chart::PlotSize, chart::PlotSize, QImage::Format_RGB32);
    for (const PixelBlock& b : GridBlocks()) {
        for (int y = b.pixels.top(); y <= b.pixels.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(grid.scanLine(y));
            for (int x = b.pixels.left(); x <= b.pixels.right(); ++x)
                row[x] = b.colour;
        }
    }
    return grid;
}

} // namespace

const std::vector<PixelBlock>& GridBlocks()
{
    static const std::vector<PixelBlock> blocks = buildGridBlocks();
    return blocks;
}

QImage GridPicture()
{
    // Built once; every redraw copies it.
    static const QImage grid = buildGridPicture();
    return grid;
}
