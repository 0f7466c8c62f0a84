// The frame picture against its layout table: the grid in the chart area, a
// black outline, eight bold tick-label digits filling their ink boxes, the
// two anti-aliased axis titles in theirs, and light grey everywhere else; and
// the English frame, whose axis titles are the only difference.
#include "render/classic/chart_pictures.h"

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

// Axis titles: anti-aliased, capitals 13 pixels high, and an index of M (the
// German S, the English Sun's sign) on nine rows that end two below the
// baseline. The German titles' ink boxes are given by the frame's layout. The
// English titles' length is their text's, so what is given is their rows
// (columns, when turned) and the chart's middle they are centred on.

// Below the chart: ink on columns 245..390, rows 576..592; capitals on rows
// 577..589, the subscript S on rows 583..591. Left of the chart, turned
// anticlockwise: ink on columns 6..21, rows 205..361; capitals on columns
// 6..18, baseline at column 18.
const PixelBox GermanTitleBelow{245, 576, 390, 592};
const PixelBox GermanTitleLeft{6, 205, 21, 361};

// Where an English title's ink is sought: below the chart between the tick
// labels "1" (to column 228) and "2" (from column 408); left of the chart
// before the tick labels' column 23.
const QRect EnglishBelow(QPoint(230, 565), QPoint(405, 599));
const QRect EnglishLeft(QPoint(0, 0), QPoint(22, 564));

QRect around(const PixelBox& b, int margin)
{
    return QRect(QPoint(b.left - margin, b.top - margin), QPoint(b.right + margin, b.bottom + margin));
}

struct Span {
    int first;
    int last;
};

struct AxisTitle {
    const char* what;
    Language language;
    bool upright;     // turned anticlockwise: reads from bottom to top
    QRect search;     // holds the title's ink and no other
    PixelBox box;     // the ink's box where the layout gives it, else empty
    int centre;       // the column (row, when upright) the ink is centred on
    int acrossFirst;  // the first row (column) of ink: the parentheses or the capitals
    int acrossLimit;  // the last row (column) ink may reach
    Span capitals;    // rows (columns) of the capitals, the last on the baseline
    int indexLine;    // the line one past the baseline, crossed by "(", the index and ")"
    Span index;       // rows (columns) of the index's ink

    QImage picture() const { return FramePicture(language); }
};

std::ostream& operator<<(std::ostream& os, const AxisTitle& t)
{
    return os << t.what;
}

const AxisTitle AxisTitles[] = {
    {"Pulsar-Masse (M_S)", Language::German, false, around(GermanTitleBelow, 4), GermanTitleBelow, 317, 576, 592,
     {577, 589}, 591, {583, 591}},
    {"Partner-Masse (M_S)", Language::German, true, around(GermanTitleLeft, 4), GermanTitleLeft, 283, 6, 21,
     {6, 18}, 20, {12, 20}},
    // The "p" of "Companion" may descend one column further than the
    // parentheses, not into the tick labels at column 23.
    {"Pulsar mass (M_sun)", Language::English, false, EnglishBelow, {}, 317, 576, 592, {577, 589}, 591,
     {583, 591}},
    {"Companion mass (M_sun)", Language::English, true, EnglishLeft, {}, 283, 6, 22, {6, 18}, 20, {12, 20}},
};

// The ink's extent across the title's lines and along them.
Span across(const AxisTitle& t, const PixelBox& b)
{
    return t.upright ? Span{b.left, b.right} : Span{b.top, b.bottom};
}

Span along(const AxisTitle& t, const PixelBox& b)
{
    return t.upright ? Span{b.top, b.bottom} : Span{b.left, b.right};
}

class AxisTitleBox : public testing::TestWithParam<AxisTitle> {
protected:
    PixelBox ink() const { return InkBox(GetParam().picture(), GetParam().search, FieldGrey); }
};

TEST_P(AxisTitleBox, InkIsCentredOnItsLines)
{
    const AxisTitle& t = GetParam();
    const QImage picture = t.picture();
    const PixelBox box = ink();
    ASSERT_FALSE(box.empty());
    if (!t.box.empty()) {
        EXPECT_EQ(box, t.box);
    }
    EXPECT_EQ(across(t, box).first, t.acrossFirst) << box;
    EXPECT_LE(across(t, box).last, t.acrossLimit) << box;
    EXPECT_NEAR(along(t, box).first + along(t, box).last, 2 * t.centre, 1) << box;
    // Around the title only the field, except where a tick label stands
    // right beside it (the English title on the left reaches column 22).
    auto inTickLabel = [](const QPoint& p) {
        for (const TickLabel& l : TickLabels)
            if (boxRect(l.box).contains(p))
                return true;
        return false;
    };
    for (const QPoint& p : ringAround(box)) {
        if (!inTickLabel(p)) {
            EXPECT_EQ(pixelAt(picture, p.x(), p.y()), FieldGrey) << "at (" << p.x() << ", " << p.y() << ")";
        }
    }
}

TEST_P(AxisTitleBox, IsAntiAliasedNeutralGrey)
{
    const QImage picture = GetParam().picture();
    const QRect area = boxRect(ink());
    int black = 0;
    int between = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = pixelAt(picture, x, y);
            ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << "tinted at " << x << ", " << y;
            ASSERT_LE(qRed(p), 212) << "lighter than the field at " << x << ", " << y;
            black += qRed(p) < 40;
            between += qRed(p) >= 40 && qRed(p) < 212;
        }
    }
    EXPECT_GT(black, 100);
    EXPECT_GT(between, 100) << "no anti-aliased edge";
}

// The capital that begins the title: its first five pixels along the title
// fill exactly the capitals' rows (columns).
TEST_P(AxisTitleBox, CapitalsStandOnTheBaseline)
{
    const AxisTitle& t = GetParam();
    const PixelBox box = ink();
    const PixelBox start = t.upright ? PixelBox{box.left, box.bottom - 4, box.right, box.bottom}
                                     : PixelBox{box.left, box.top, box.left + 4, box.bottom};
    const PixelBox capital = t.upright ? PixelBox{t.capitals.first, start.top, t.capitals.last, start.bottom}
                                       : PixelBox{start.left, t.capitals.first, start.right, t.capitals.last};
    EXPECT_EQ(InkBox(t.picture(), boxRect(start), FieldGrey), capital);
}

// The line one past the baseline is crossed by "(", the index and ")", and in
// the English left title also by the descender of "p". The index is the run
// before ")" in reading order.
TEST_P(AxisTitleBox, IndexReachesBelowTheBaseline)
{
    const AxisTitle& t = GetParam();
    const QImage picture = t.picture();
    const PixelBox box = ink();
    const std::vector<InkRun> runs =
        t.upright ? InkRunsInColumn(picture, t.indexLine, box.top, box.bottom, FieldGrey)
                  : InkRunsInRow(picture, t.indexLine, box.left, box.right, FieldGrey);
    ASSERT_GE(runs.size(), 3u);
    // Rows run top to bottom, against the upright title's reading direction.
    const InkRun& index = t.upright ? runs[1] : runs[runs.size() - 2];
    const QPoint seed = t.upright ? QPoint(t.indexLine, index.first) : QPoint(index.first, t.indexLine);
    const Span indexInk = across(t, PatchBox(picture, seed, FieldGrey));
    EXPECT_EQ(indexInk.first, t.index.first);
    EXPECT_EQ(indexInk.last, t.index.last);
}

INSTANTIATE_TEST_SUITE_P(Titles, AxisTitleBox, testing::ValuesIn(AxisTitles));

// The frame with its title boxes painted over in the field colour.
QImage withoutTitles(Language language)
{
    QImage frame = FramePicture(language).copy();
    for (const AxisTitle& t : AxisTitles) {
        if (t.language != language)
            continue;
        const PixelBox box = InkBox(frame, t.search, FieldGrey);
        for (int y = box.top; y <= box.bottom; ++y)
            for (int x = box.left; x <= box.right; ++x)
                frame.setPixel(x, y, FieldGrey);
    }
    return frame;
}

class FrameLanguage : public testing::TestWithParam<Language> {};

// Outside the chart area, the outline, the labels and the titles, the frame
// is light grey.
TEST_P(FrameLanguage, FieldIsLightGreyEverywhereElse)
{
    QImage field = withoutTitles(GetParam());
    auto blank = [&field](const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                field.setPixel(x, y, FieldGrey);
    };
    blank(QRect(QPoint(39, 4), QPoint(595, 560)));
    for (const TickLabel& l : TickLabels)
        blank(boxRect(l.box));
    EXPECT_EQ(CountColour(field, FieldGrey), 600 * 600);
    EXPECT_TRUE(InkBox(field, field.rect(), FieldGrey).empty()) << InkBox(field, field.rect(), FieldGrey);
}

// A title left of the chart that runs up to a tick label's rows reads as
// if the label belonged to it: "(M)" with the "2" beside its end reads as a
// square. Both titles keep at least two blank rows to every label's ink.
TEST_P(FrameLanguage, LeftTitleStaysClearOfTheTickLabels)
{
    const QImage frame = FramePicture(GetParam());
    const PixelBox title = InkBox(frame, QRect(QPoint(0, 0), QPoint(22, 564)), FieldGrey);
    ASSERT_FALSE(title.empty());
    for (const TickLabel& label : TickLabels) {
        if (label.box.left > 40)
            continue; // a label of the horizontal axis
        const bool clear = title.bottom + 2 < label.box.top || title.top > label.box.bottom + 2;
        EXPECT_TRUE(clear) << "title rows " << title.top << " to " << title.bottom << " beside " << label;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FrameLanguage, testing::Values(Language::German, Language::English),
                         [](const auto& info) { return info.param == Language::English ? "English" : "German"; });

// Only the words differ: the grid, the outline and the tick digits are the
// same pixels in every language, and the German frame is the default.
TEST(FramePicture, LanguagesDifferOnlyInTheTitles)
{
    EXPECT_EQ(FramePicture(), FramePicture(Language::German));
    EXPECT_NE(FramePicture(Language::English), FramePicture(Language::German));
    EXPECT_EQ(withoutTitles(Language::English), withoutTitles(Language::German));
}

} // namespace
