// The info picture in both languages and the program icon, checked against the
// page layout and the icon design they must carry (rows and columns as the
// layout gives them).

#include "assets/pictures.h"

#include <QGuiApplication>
#include <QSet>

#include <map>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

namespace {

// QIcon needs an application object; one for the whole binary.
void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "assets_test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

bool IsWhite(QRgb p)
{
    return qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255;
}

// Formula blue (#0000FF) and its anti-aliased fringe on white: blue clearly
// stronger than red and green. Black and grey text never qualifies.
bool IsBlueInk(QRgb p)
{
    return qBlue(p) > qRed(p) + 60 && qBlue(p) > qGreen(p) + 60;
}

struct Band {
    int top, bottom;  // inclusive rows
};

// Rows of blue ink in the columns x0..x1, as (first, last) runs of rows.
std::vector<Band> BlueRuns(const QImage& image, int x0, int x1)
{
    std::vector<Band> runs;
    for (int y = 0; y < image.height(); ++y) {
        bool blue = false;
        for (int x = x0; x <= x1 && !blue; ++x)
            blue = IsBlueInk(image.pixel(x, y));
        if (!blue)
            continue;
        if (!runs.empty() && runs.back().bottom == y - 1)
            runs.back().bottom = y;
        else
            runs.push_back({y, y});
    }
    return runs;
}

// The info picture in each language the program carries. Both are set on the
// same page layout, so every check below holds for both.
struct InfoPage {
    const char* name;
    Language language;
};

void PrintTo(const InfoPage& page, std::ostream* os)
{
    *os << page.name;
}

const InfoPage InfoPages[] = {{"German", Language::German}, {"English", Language::English}};

// Each page is decoded once for the whole binary.
const QImage& Picture(const InfoPage& page)
{
    static std::map<std::string, QImage> pictures;
    EnsureApplication();
    auto [it, added] = pictures.try_emplace(page.name);
    if (added)
        it->second = InfoPicture(page.language);
    return it->second;
}

std::string LanguageName(const ::testing::TestParamInfo<InfoPage>& info)
{
    return info.param.name;
}

class InfoPictureTest : public ::testing::TestWithParam<InfoPage> {
protected:
    const QImage& picture() const { return Picture(GetParam()); }
};

TEST_P(InfoPictureTest, MeasuresThousandBySixHundredTwentyFive)
{
    EXPECT_EQ(picture().size(), QSize(1000, 625));
}

TEST(InfoPictures, EachLanguageHasItsOwnPage)
{
    EXPECT_NE(Picture(InfoPages[0]), Picture(InfoPages[1]));
}

// Each column's display formulas are blue and take the rows the page layout
// gives them (a few pixels of anti-aliasing allowed); no other blue ink exists
// in that column. The right column's f(e) line and the T-sun definition are
// black, so they add no blue runs.
struct FormulaRows {
    const char* column;
    int x0, x1;
    std::vector<Band> formulas;
};

void PrintTo(const FormulaRows& rows, std::ostream* os)
{
    *os << rows.column << " column";
}

class FormulaRowsTest : public ::testing::TestWithParam<std::tuple<InfoPage, FormulaRows>> {};

TEST_P(FormulaRowsTest, BlueInkOnlyInTheFormulaRows)
{
    const auto& [page, c] = GetParam();
    constexpr int Fringe = 3;
    const std::vector<Band> runs = BlueRuns(Picture(page), c.x0, c.x1);
    ASSERT_FALSE(runs.empty()) << c.column << ": no blue formula";
    for (const Band& run : runs) {
        bool inside = false;
        for (const Band& f : c.formulas)
            inside = inside || (run.top >= f.top - Fringe && run.bottom <= f.bottom + Fringe);
        EXPECT_TRUE(inside) << c.column << ": blue ink in rows " << run.top << ".." << run.bottom;
    }
    // Every formula is there and fills most of its rows.
    for (const Band& f : c.formulas) {
        int top = 10000, bottom = -1;
        for (const Band& run : runs)
            if (run.top >= f.top - Fringe && run.bottom <= f.bottom + Fringe) {
                top = std::min(top, run.top);
                bottom = std::max(bottom, run.bottom);
            }
        ASSERT_GE(bottom, 0) << c.column << ": no formula in rows " << f.top << ".." << f.bottom;
        EXPECT_GE(bottom - top + 1, (f.bottom - f.top + 1) * 2 / 3)
            << c.column << ": formula in rows " << f.top << ".." << f.bottom << " only spans " << top << ".." << bottom;
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, FormulaRowsTest,
                         ::testing::Combine(::testing::ValuesIn(InfoPages),
                                            ::testing::Values(FormulaRows{"left", 13, 474, {{394, 438}, {471, 528}}},
                                                              FormulaRows{"right", 524, 985, {{366, 423}}})),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).column;
                         });

TEST_P(InfoPictureTest, NoBlueInkOutsideTheColumns)
{
    for (const auto& [x0, x1] : {std::pair{0, 12}, std::pair{475, 523}, std::pair{986, 999}})
        EXPECT_TRUE(BlueRuns(picture(), x0, x1).empty()) << "blue ink in columns " << x0 << ".." << x1;
}

// The margins are white: the strips left of, between and right of the two
// columns below the centred title lines, the rows above the title and the
// rows below the text.
TEST_P(InfoPictureTest, MarginsAreWhite)
{
    struct Strip {
        int x0, x1, y0, y1;
    };
    const Strip strips[] = {
        {0, 12, 80, 624}, {475, 523, 80, 624}, {986, 999, 80, 624},  // beside the columns
        {0, 999, 0, 15},                                              // above the title
        {0, 999, 621, 624},                                           // below the text
    };
    for (const Strip& s : strips)
        for (int y = s.y0; y <= s.y1; ++y)
            for (int x = s.x0; x <= s.x1; ++x)
                ASSERT_TRUE(IsWhite(picture().pixel(x, y))) << "ink at " << x << ", " << y;
}

// The title and subtitle are centred over the full width, and both columns
// carry text from about row 91 to about row 615.
TEST_P(InfoPictureTest, TitleCentredAndColumnsFilled)
{
    const QImage& image = picture();
    auto inkColumns = [&](int y0, int y1) {
        int left = 1000, right = -1;
        for (int y = y0; y <= y1; ++y)
            for (int x = 0; x < 1000; ++x)
                if (!IsWhite(image.pixel(x, y))) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return std::pair{left, right};
    };
    for (const auto& [y0, y1] : {std::pair{18, 42}, std::pair{52, 76}}) {
        const auto [left, right] = inkColumns(y0, y1);
        ASSERT_GE(right, 0) << "no title line in rows " << y0 << ".." << y1;
        EXPECT_NEAR(left + right, 999, 4) << "title line in rows " << y0 << ".." << y1 << " not centred";
    }
    auto inkRows = [&](int x0, int x1) {
        int top = 1000, bottom = -1;
        for (int y = 80; y < 625; ++y)
            for (int x = x0; x <= x1; ++x)
                if (!IsWhite(image.pixel(x, y))) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return std::pair{top, bottom};
    };
    for (const auto& [x0, x1] : {std::pair{13, 474}, std::pair{524, 985}}) {
        const auto [top, bottom] = inkRows(x0, x1);
        EXPECT_NEAR(top, 91, 4) << "column " << x0;
        EXPECT_GE(bottom, 595) << "column " << x0;
        EXPECT_LE(bottom, 620) << "column " << x0;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, InfoPictureTest, ::testing::ValuesIn(InfoPages), LanguageName);

class ProgramIconTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }
};

TEST_F(ProgramIconTest, HasEverySizeTheDesktopUses)
{
    const QIcon icon = ProgramIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size << " px missing";
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        EXPECT_EQ(image.size(), QSize(size, size));
        // White frame, black inside next to it, at every size.
        EXPECT_TRUE(IsWhite(image.pixel(0, size / 2))) << size;
        EXPECT_TRUE(IsWhite(image.pixel(size / 2, size - 1))) << size;
        const int inside = std::max(1, size / 32) + 1;
        EXPECT_EQ(image.pixel(inside, inside) & 0xffffff, 0u) << size;
    }
}

// The 32-pixel icon: a one-pixel white frame around a black square, white
// lettering only across the middle rows, and no more than 16 colours.
TEST_F(ProgramIconTest, ThirtyTwoPixelDesign)
{
    const QImage image = ProgramIcon().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(32, 32));
    QSet<QRgb> colours;
    int letteringTop = 32, letteringBottom = -1, whiteInside = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb p = image.pixel(x, y) & 0xffffff;
            colours.insert(p);
            const bool frame = x == 0 || y == 0 || x == 31 || y == 31;
            if (frame) {
                EXPECT_TRUE(IsWhite(p)) << "frame at " << x << ", " << y;
                continue;
            }
            EXPECT_TRUE(p == 0 || IsWhite(p)) << "neither black nor white at " << x << ", " << y;
            if (IsWhite(p)) {
                ++whiteInside;
                letteringTop = std::min(letteringTop, y);
                letteringBottom = std::max(letteringBottom, y);
                EXPECT_TRUE(x >= 3 && x <= 28) << "lettering touches the frame at " << x << ", " << y;
            }
        }
    EXPECT_LE(colours.size(), 16);
    // Three characters across the middle: some ink, centred rows, not touching the frame.
    EXPECT_GT(whiteInside, 60);
    EXPECT_GE(letteringTop, 8);
    EXPECT_LE(letteringBottom, 23);
    EXPECT_NEAR(letteringTop + letteringBottom, 31, 2);
    int characters = 0;
    bool previous = false;
    for (int x = 1; x < 31; ++x) {
        bool white = false;
        for (int y = 1; y < 31; ++y)
            white = white || IsWhite(image.pixel(x, y));
        characters += white && !previous;
        previous = white;
    }
    EXPECT_EQ(characters, 3);
}

// A build without a picture is broken: loading one fails loudly instead of
// showing a grey stand-in.
TEST(LoadPicture, FailsLoudlyForAMissingOrWrongPicture)
{
    EXPECT_THROW(LoadPicture(QStringLiteral(":/pictures/no/such/picture.png"), QSize(600, 600)), MissingPicture);
    EXPECT_THROW(LoadPicture(QStringLiteral(":/pictures/info/info_picture.png"), QSize(600, 600)), MissingPicture);
    EXPECT_EQ(LoadPicture(QStringLiteral(":/chart/frame_titles.png"), QSize(600, 600)).format(),
              QImage::Format_RGB32);
}

}  // namespace
