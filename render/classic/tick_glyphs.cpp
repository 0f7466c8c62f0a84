// The tick labels are drawn from hand-made bitmaps instead of a font: their
// ink boxes are fixed to the pixel, and a rasterised font would put them
// wherever its hinting and version happen to.
#include "render/classic/tick_glyphs.h"

#include <array>
#include <string_view>

namespace {

constexpr int GlyphHeight = 13;

// Bold digits, 13 rows high, stems 3 pixels wide. '#' is ink.
using GlyphRows = std::array<std::string_view, GlyphHeight>;

constexpr GlyphRows Zero = {
    "..#####..",
    ".#######.",
    "###...###",
    "###...###",
    "###...###",
    "###...###",
    "###...###",
    "###...###",
    "###...###",
    "###...###",
    "###...###",
    ".#######.",
    "..#####..",
};

constexpr GlyphRows One = {
    "...###",
    "..####",
    ".#####",
    "##.###",
    "#..###",
    "...###",
    "...###",
    "...###",
    "...###",
    "...###",
    "...###",
    "...###",
    "...###",
};

constexpr GlyphRows Two = {
    "..#####..",
    ".#######.",
    "###...###",
    "......###",
    ".....####",
    "....####.",
    "...####..",
    "..####...",
    ".####....",
    "####.....",
    "###......",
    "#########",
    "#########",
};

constexpr GlyphRows Three = {
    "..#####..",
    ".#######.",
    "###...###",
    "......###",
    "......###",
    "...#####.",
    "...#####.",
    "......###",
    "......###",
    "......###",
    "###...###",
    ".#######.",
    "..#####..",
};

constexpr std::array<const GlyphRows*, 4> Digits = {&Zero, &One, &Two, &Three};

// Each label by the top-left corner of its ink box.
struct TickLabel {
    int digit;
    int left;
    int top;
};

constexpr std::array<TickLabel, 8> Labels = {{
    // Under the horizontal axis, centred on the columns of m1 = 0 … 3.
    {0, 37, 567},
    {1, 223, 567},
    {2, 408, 567},
    {3, 588, 567},
    // Left of the vertical axis, centred on the rows of m2 = 3 … 0.
    {3, 23, 4},
    {2, 23, 184},
    {1, 23, 369},
    {0, 23, 551},
}};

void paintGlyph(QImage& image, const GlyphRows& rows, int left, int top)
{
    for (int r = 0; r < GlyphHeight; ++r) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(top + r));
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c] == '#')
                line[left + static_cast<int>(c)] = qRgb(0, 0, 0);
        }
    }
}

} // namespace

std::array<TickLabelBox, 8> TickLabelBoxes()
{
    std::array<TickLabelBox, 8> boxes;
    for (std::size_t i = 0; i < Labels.size(); ++i) {
        const TickLabel& label = Labels[i];
        const int width = static_cast<int>((*Digits[label.digit])[0].size());
        boxes[i] = {static_cast<char>('0' + label.digit), QRect(label.left, label.top, width, GlyphHeight)};
    }
    return boxes;
}

void PaintTickLabels(QImage& frame)
{
    for (const TickLabel& label : Labels)
        paintGlyph(frame, *Digits[label.digit], label.left, label.top);
}
