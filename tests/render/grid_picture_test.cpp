// The grid picture against its layout table: white field, grey fine lines
// every 37 pixels (not at 185 and 370), black border, black major lines at
// 185 and 370, and 3-pixel tick marks at their ends.
#include "render/classic/chart_pictures.h"

#include "tests/support/raster_probe.h"

#include <gtest/gtest.h>

namespace {

class GridProbe : public testing::TestWithParam<Probe> {};

TEST_P(GridProbe, HasItsColour)
{
    const QImage grid = GridPicture();
    const Probe& p = GetParam();
    EXPECT_EQ(pixelAt(grid, p.x, p.y), p.colour);
}

using namespace colour;

INSTANTIATE_TEST_SUITE_P(Field, GridProbe, testing::Values(
    Probe{"inside the border, top left", 1, 1, White},
    Probe{"inside the border, bottom right", 553, 553, White},
    Probe{"between fine lines", 18, 18, White},
    Probe{"mid chart", 300, 300, White},
    Probe{"beside a fine column", 36, 100, White},
    Probe{"other side of a fine column", 38, 100, White},
    Probe{"beside a major column", 184, 277, White},
    Probe{"other side of a major column", 186, 277, White},
    Probe{"above a major row", 277, 184, White},
    Probe{"below a major row", 277, 186, White}));

INSTANTIATE_TEST_SUITE_P(FineLines, GridProbe, testing::Values(
    Probe{"first fine column, first row", 37, 1, FineGrey},
    Probe{"first fine column, last row", 37, 553, FineGrey},
    Probe{"last fine column, first row", 518, 1, FineGrey},
    Probe{"last fine column, last row", 518, 553, FineGrey},
    Probe{"fine column 222 mid", 222, 100, FineGrey},
    Probe{"fine column 407 mid", 407, 450, FineGrey},
    Probe{"first fine row, first column", 1, 37, FineGrey},
    Probe{"first fine row, last column", 553, 37, FineGrey},
    Probe{"last fine row, first column", 1, 518, FineGrey},
    Probe{"last fine row, last column", 553, 518, FineGrey},
    Probe{"fine lines crossing", 74, 111, FineGrey},
    Probe{"right of the last fine column", 519, 300, White},
    Probe{"below the last fine row", 300, 519, White}));

INSTANTIATE_TEST_SUITE_P(Border, GridProbe, testing::Values(
    Probe{"top left corner", 0, 0, Black},
    Probe{"top right corner", 554, 0, Black},
    Probe{"bottom left corner", 0, 554, Black},
    Probe{"bottom right corner", 554, 554, Black},
    Probe{"top edge over a fine column", 37, 0, Black},
    Probe{"bottom edge over a fine column", 518, 554, Black},
    Probe{"left edge over a fine row", 0, 37, Black},
    Probe{"right edge over a fine row", 554, 518, Black}));

INSTANTIATE_TEST_SUITE_P(MajorLines, GridProbe, testing::Values(
    Probe{"column 185 mid", 185, 277, Black},
    Probe{"column 370 mid", 370, 100, Black},
    Probe{"row 185 mid", 277, 185, Black},
    Probe{"row 370 mid", 100, 370, Black},
    Probe{"major column over a fine row", 185, 37, Black},
    Probe{"major row over a fine column", 37, 370, Black},
    Probe{"major lines crossing", 370, 185, Black}));

INSTANTIATE_TEST_SUITE_P(TickMarks, GridProbe, testing::Values(
    // Top and bottom: columns p - 1 .. p + 1, rows 1..10 and 544..553.
    Probe{"top tick 185, first pixel", 184, 1, Black},
    Probe{"top tick 185, last pixel", 186, 10, Black},
    Probe{"below top tick 185", 184, 11, White},
    Probe{"left of top tick 185", 183, 5, White},
    Probe{"right of top tick 185", 187, 5, White},
    Probe{"top tick 370, last pixel", 371, 10, Black},
    Probe{"below top tick 370", 371, 11, White},
    Probe{"bottom tick 185, first pixel", 184, 544, Black},
    Probe{"bottom tick 185, last pixel", 186, 553, Black},
    Probe{"above bottom tick 185", 186, 543, White},
    Probe{"bottom tick 370, first pixel", 369, 544, Black},
    Probe{"above bottom tick 370", 369, 543, White},
    Probe{"right of bottom tick 370", 372, 550, White},
    // Left and right: rows q - 1 .. q + 1, columns 1..9 and 545..553.
    Probe{"left tick 185, first pixel", 1, 184, Black},
    Probe{"left tick 185, last pixel", 9, 186, Black},
    Probe{"right of left tick 185", 10, 184, White},
    Probe{"above left tick 185", 5, 183, White},
    Probe{"below left tick 185", 5, 187, White},
    Probe{"left tick 370, last pixel", 9, 371, Black},
    Probe{"right of left tick 370", 10, 371, White},
    Probe{"right tick 185, first pixel", 545, 184, Black},
    Probe{"right tick 185, last pixel", 553, 186, Black},
    Probe{"left of right tick 185", 544, 186, White},
    Probe{"right tick 370, first pixel", 545, 369, Black},
    Probe{"left of right tick 370", 544, 369, White},
    Probe{"below right tick 370", 550, 372, White}));

TEST(GridPicture, IsAnRgbRasterOfTheChartSize)
{
    const QImage grid = GridPicture();
    EXPECT_EQ(grid.size(), QSize(555, 555));
    EXPECT_EQ(grid.format(), QImage::Format_RGB32);
}

// Counted by hand from the table, so a stray or missing pixel anywhere shows:
// black: border 4 * 555 - 4 = 2216; major lines 4 * 553 inside the border,
// less their 4 crossings = 2208; tick marks 2 * (20 + 20) at the ends of the
// columns and 2 * (18 + 18) at the ends of the rows = 152; total 4576.
// grey: 12 fine columns and 12 fine rows of 553 pixels, less their 144
// crossings counted twice, less the 48 pixels where major lines cross them.
TEST(GridPicture, HasExactlyTheTablesPixelCounts)
{
    const QImage grid = GridPicture();
    const int black = CountColour(grid, colour::Black);
    const int grey = CountColour(grid, colour::FineGrey);
    const int white = CountColour(grid, colour::White);
    EXPECT_EQ(black, 4576);
    EXPECT_EQ(grey, 2 * 12 * 553 - 144 - 48);
    EXPECT_EQ(white, 555 * 555 - 4576 - (2 * 12 * 553 - 144 - 48));
    EXPECT_EQ(black + grey + white, 555 * 555) << "the grid holds a fourth colour";
}

} // namespace
