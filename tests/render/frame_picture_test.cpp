// The frame picture against its layout table: the grid in the chart area, a
// black outline, eight bold tick-label digits filling their ink boxes, the
// two anti-aliased axis titles in theirs, and light grey everywhere else.
#include "render/chart_pictures.h"

#include "tests/support/raster_probe.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace colour;

QRect boxRect(const PixelBox& b)
{
    return QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom));
}

// Every pixel of the one-pixel ring just outside the box.
std::vector<QPoint> ringAround(const PixelBox& b)
{
    std::vector<QPoint> ring;
    for (int x = b.left - 1; x <= b.right + 1; ++x) {
        ring.emplace_back(x, b.top - 1);
        ring.emplace_back(x, b.bottom + 1);
    }
    for (int y = b.top; y <= b.bottom; ++y) {
        ring.emplace_back(b.left - 1, y);
        ring.emplace_back(b.right + 1, y);
    }
    return ring;
}

// The ink found within a few pixels of the box is exactly the box, and the
// pixels just outside it are the field colour.
void expectInkFillsExactly(const QImage& frame, const PixelBox& box, int search)
{
    const PixelBox around{box.left - search, box.top - search, box.right + search, box.bottom + search};
    EXPECT_EQ(InkBox(frame, boxRect(around), FieldGrey), box);
    for (const QPoint& p : ringAround(box))
        EXPECT_EQ(pixelAt(frame, p.x(), p.y()), FieldGrey) << "at (" << p.x() << ", " << p.y() << ")";
}

TEST(FramePicture, IsAnRgbRasterOfThePanelSize)
{
    const QImage frame = FramePicture();
    EXPECT_EQ(frame.size(), QSize(600, 600));
    EXPECT_EQ(frame.format(), QImage::Format_RGB32);
}

TEST(FramePicture, ChartAreaIsTheGridPixelForPixel)
{
    const QImage frame = FramePicture();
    const QImage grid = GridPicture();
    ASSERT_EQ(grid.size(), QSize(555, 555));
    int differing = 0;
    for (int y = 0; y < 555; ++y)
        for (int x = 0; x < 555; ++x)
            differing += pixelAt(frame, x + 40, y + 5) != pixelAt(grid, x, y);
    EXPECT_EQ(differing, 0);
}

class OutlineProbe : public testing::TestWithParam<Probe> {};

TEST_P(OutlineProbe, HasItsColour)
{
    const Probe& p = GetParam();
    EXPECT_EQ(pixelAt(FramePicture(), p.x, p.y), p.colour);
}

INSTANTIATE_TEST_SUITE_P(Outline, OutlineProbe, testing::Values(
    Probe{"top left corner", 39, 4, Black},
    Probe{"top right corner", 595, 4, Black},
    Probe{"bottom left corner", 39, 560, Black},
    Probe{"bottom right corner", 595, 560, Black},
    Probe{"left side", 39, 300, Black},
    Probe{"right side", 595, 300, Black},
    Probe{"top side", 300, 4, Black},
    Probe{"bottom side", 300, 560, Black},
    Probe{"left of the left side", 38, 300, FieldGrey},
    Probe{"right of the right side", 596, 300, FieldGrey},
    Probe{"above the top side", 300, 3, FieldGrey},
    Probe{"below the bottom side", 300, 561, FieldGrey},
    Probe{"outside the top left corner", 38, 3, FieldGrey},
    Probe{"outside the bottom right corner", 596, 561, FieldGrey},
    Probe{"panel corner", 0, 0, FieldGrey},
    Probe{"panel corner opposite", 599, 599, FieldGrey}));

// Tick labels: bold digits 13 pixels high with strokes 3 pixels wide, given
// by the box their ink fills.
struct TickLabel {
    char digit;
    PixelBox box;
};

std::ostream& operator<<(std::ostream& os, const TickLabel& l)
{
    return os << '"' << l.digit << "\" at " << l.box;
}

const TickLabel TickLabels[] = {
    {'0', {37, 567, 45, 579}},  {'1', {223, 567, 228, 579}}, {'2', {408, 567, 416, 579}},
    {'3', {588, 567, 596, 579}}, {'3', {23, 4, 31, 16}},      {'2', {23, 184, 31, 196}},
    {'1', {23, 369, 28, 381}},  {'0', {23, 551, 31, 563}},
};

class TickLabelBox : public testing::TestWithParam<TickLabel> {};

TEST_P(TickLabelBox, InkFillsExactlyTheBox)
{
    expectInkFillsExactly(FramePicture(), GetParam().box, 3);
}

TEST_P(TickLabelBox, IsBlackWithoutAntiAliasing)
{
    const QImage frame = FramePicture();
    const QRect area = boxRect(GetParam().box);
    const int black = CountColour(frame, Black, area);
    const int field = CountColour(frame, FieldGrey, area);
    EXPECT_EQ(black + field, area.width() * area.height()) << "grey levels in the digit";
    // A bold digit: a good share of its box is ink.
    EXPECT_GT(black, area.width() * area.height() / 3);
}

// The digits' upright strokes are three pixels wide: a row through the
// uprights (in the lower half, or for the "2" the top arc) crosses only
// three-pixel runs.
TEST_P(TickLabelBox, StemsAreThreePixelsWide)
{
    const QImage frame = FramePicture();
    const PixelBox& box = GetParam().box;
    const int row = GetParam().digit == '2' ? box.top + 2 : box.top + 8;
    const std::vector<InkRun> runs = InkRunsInRow(frame, row, box.left, box.right, FieldGrey);
    ASSERT_FALSE(runs.empty());
    for (const InkRun& run : runs)
        EXPECT_EQ(run.last - run.first + 1, 3) << "run " << run.first << ".." << run.last;
}

INSTANTIATE_TEST_SUITE_P(Frame, TickLabelBox, testing::ValuesIn(TickLabels));

// The same digit looks the same on both axes.
TEST(FramePicture, EqualDigitsAreEqualBitmaps)
{
    const QImage frame = FramePicture();
    for (const TickLabel& a : TickLabels) {
        for (const TickLabel& b : TickLabels) {
            if (a.digit == b.digit) {
                EXPECT_EQ(frame.copy(boxRect(a.box)), frame.copy(boxRect(b.box))) << a << " vs " << b;
            }
        }
    }
}

// Axis titles: anti-aliased, capitals 13 pixels high, a subscript S that
// reaches two rows below the baseline.
struct AxisTitle {
    const char* what;
    PixelBox box;
    PixelBox firstCapital; // area of the leading "P" that holds only it
    PixelBox firstCapitalInk;
    bool upright; // reads from bottom to top
    int subscriptLine;  // the line one past the baseline, crossed by "(", S and ")"
    PixelBox subscriptInk;
};

std::ostream& operator<<(std::ostream& os, const AxisTitle& t)
{
    return os << t.what;
}

const AxisTitle AxisTitles[] = {
    // Below the chart: ink on columns 245..390, rows 576..592; capitals on
    // rows 577..589, the subscript S on rows 583..591.
    {"Pulsar-Masse (M_S)", {245, 576, 390, 592}, {245, 576, 249, 592}, {245, 577, 249, 589},
     false, 591, {0, 583, 0, 591}},
    // Left of the chart, turned anticlockwise: ink on columns 6..21, rows
    // 205..361; capitals on columns 6..18, baseline at column 18.
    {"Partner-Masse (M_S)", {6, 205, 21, 361}, {6, 357, 21, 361}, {6, 357, 18, 361}, true, 20,
     {12, 0, 20, 0}},
};

class AxisTitleBox : public testing::TestWithParam<AxisTitle> {};

TEST_P(AxisTitleBox, InkFillsExactlyTheBox)
{
    expectInkFillsExactly(FramePicture(), GetParam().box, 4);
}

TEST_P(AxisTitleBox, IsAntiAliasedNeutralGrey)
{
    const QImage frame = FramePicture();
    const QRect area = boxRect(GetParam().box);
    int black = 0;
    int between = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = pixelAt(frame, x, y);
            ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << "tinted at " << x << ", " << y;
            ASSERT_LE(qRed(p), 212) << "lighter than the field at " << x << ", " << y;
            black += qRed(p) < 40;
            between += qRed(p) >= 40 && qRed(p) < 212;
        }
    }
    EXPECT_GT(black, 100);
    EXPECT_GT(between, 100) << "no anti-aliased edge";
}

TEST_P(AxisTitleBox, CapitalsStandOnTheBaseline)
{
    const AxisTitle& t = GetParam();
    EXPECT_EQ(InkBox(FramePicture(), boxRect(t.firstCapital), FieldGrey), t.firstCapitalInk);
}

// The line one past the baseline is crossed by exactly three glyphs: "(",
// the subscript S and ")". The middle one is the S.
TEST_P(AxisTitleBox, SubscriptSReachesBelowTheBaseline)
{
    const AxisTitle& t = GetParam();
    const QImage frame = FramePicture();
    const std::vector<InkRun> runs =
        t.upright ? InkRunsInColumn(frame, t.subscriptLine, t.box.top, t.box.bottom, FieldGrey)
                  : InkRunsInRow(frame, t.subscriptLine, t.box.left, t.box.right, FieldGrey);
    ASSERT_EQ(runs.size(), 3u);
    const InkRun& s = runs[1];
    const QPoint seed = t.upright ? QPoint(t.subscriptLine, s.first) : QPoint(s.first, t.subscriptLine);
    const PixelBox ink = PatchBox(frame, seed, FieldGrey);
    if (t.upright) {
        EXPECT_EQ(ink.left, t.subscriptInk.left);
        EXPECT_EQ(ink.right, t.subscriptInk.right);
    } else {
        EXPECT_EQ(ink.top, t.subscriptInk.top);
        EXPECT_EQ(ink.bottom, t.subscriptInk.bottom);
    }
}

INSTANTIATE_TEST_SUITE_P(Frame, AxisTitleBox, testing::ValuesIn(AxisTitles));

// Outside the chart area, the outline, the labels and the titles, the frame
// is light grey.
TEST(FramePicture, FieldIsLightGreyEverywhereElse)
{
    const QImage frame = FramePicture();
    QImage field = frame.copy();
    auto blank = [&field](const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                field.setPixel(x, y, FieldGrey);
    };
    blank(QRect(QPoint(39, 4), QPoint(595, 560)));
    for (const TickLabel& l : TickLabels)
        blank(boxRect(l.box));
    for (const AxisTitle& t : AxisTitles)
        blank(boxRect(t.box));
    EXPECT_EQ(CountColour(field, FieldGrey), 600 * 600);
    EXPECT_TRUE(InkBox(field, field.rect(), FieldGrey).empty()) << InkBox(field, field.rect(), FieldGrey);
}

} // namespace
