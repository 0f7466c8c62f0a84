// Renders the two axis titles of the chart's frame picture from the bundled
// Liberation Sans and writes them, on the frame's light grey field, as a
// 600 x 600 PNG. The program shows the stored picture, never a font it
// rasterises itself, so the titles look the same on every machine. Run by
// hand when the titles should change:
//
//   orbelin_make_frame_titles assets/chart/frame_titles.png
//   orbelin_make_frame_titles --language en assets/chart/frame_titles_en.png
//
// It refuses to write a picture whose titles miss their ink boxes.
#include "assets/frame_title_metrics.h"
#include "assets/tools/generator.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

namespace {

constexpr QRgb FieldGrey = qRgb(212, 212, 212);

// Ink box, edges included.
struct Box {
    int left = 1 << 30;
    int top = 1 << 30;
    int right = -1;
    int bottom = -1;
    bool operator==(const Box&) const = default;
    int width() const { return right - left + 1; }
};

Box inkBox(const QImage& image, const QRect& area)
{
    Box box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != FieldGrey) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
        }
    }
    return box;
}

Box inkBox(const QImage& image)
{
    return inkBox(image, image.rect());
}

QFont titleFont(int pixelSize, qreal letterSpacing)
{
    QFont font(SansFamily);
    font.setPixelSize(pixelSize);
    // Vertical hinting puts the capitals on exactly 13 rows and the small
    // letters on 10, with crisp baselines.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

// The size of the titles' letters and of their subscript S, which sits two
// rows below the baseline: the sizes the vector charts set the titles in.
constexpr int LetterPixels = frame_titles::LetterPixels;
constexpr int SubscriptPixels = frame_titles::IndexPixels;
constexpr int SubscriptDrop = frame_titles::IndexDrop;

// What differs between the two titles: the words before "(M", and the
// parentheses, whose size and height are set to the rows each title allows.
struct TitleText {
    QString lead;
    int parenPixels;
    int parenRaise;
};

// The index of the solar mass M: the German titles' letter S (for Sonne), or
// the astronomers' sign of the Sun, a ring with a dot in its centre, which
// reads in every language.
enum class SolarIndex { LetterS, SunSign };

// One language's pair of titles. A length is the ink length along the title
// where it is prescribed (the letter spacing is then fitted to it); 0 keeps
// the face's own spacing. The last row (column, left of the chart) with ink
// is where the parentheses end, or a descender where one reaches further.
struct Titles {
    TitleText below;
    int belowLength;
    int belowLastRow;
    TitleText left;
    int leftLength;
    int leftLastColumn;
    SolarIndex index;
};

// Below the chart the parentheses reach one row above the capitals and three
// below the baseline. Left of the chart they end three columns past the
// baseline and start no further out than the capitals, so they are a size
// smaller there. The German titles fill columns 245 to 390 and rows 205 to
// 361.
const Titles GermanTitles{{QStringLiteral("Pulsar-Masse "), LetterPixels, 1}, 146, 592,
                          {QStringLiteral("Partner-Masse "), LetterPixels - 1, 0}, 157, 21, SolarIndex::LetterS};
// The "p" of "Companion" descends one column below the parentheses, still
// clear of the tick labels, which begin at column 23. The title left of the
// chart is set closer than the face's spacing, to end clear of the label "2".
const Titles EnglishTitles{{QStringLiteral("Pulsar mass "), LetterPixels, 1}, 0, 592,
                           {QStringLiteral("Companion mass "), LetterPixels - 1, 0},
                           frame_titles::EnglishLeftLength, 22, SolarIndex::SunSign};

constexpr int ScratchWidth = 260;
constexpr int ScratchHeight = 40;
constexpr int ScratchBaseline = 30; // first row below the capitals

// The Sun's sign in the place of the subscript S: a ring on the rows the S
// fills (two below the baseline, nine high), with a dot in its centre; set on
// whole pixels so that ring and dot stay crisp. Returns its advance.
qreal drawSunSign(QPainter& painter, qreal x)
{
    constexpr qreal Diameter = frame_titles::IndexHeight;
    constexpr qreal Ring = frame_titles::SunSignStroke;
    constexpr qreal Side = frame_titles::SunSignSide;
    const qreal left = std::round(x + Side);
    const QPointF centre(left + Diameter / 2, ScratchBaseline + SubscriptDrop - Diameter / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, Ring));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, (Diameter - Ring) / 2, (Diameter - Ring) / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, 1.0, 1.0);
    painter.restore();
    return left - x + Diameter + Side;
}

// Draws "<lead>(M" + index + ")" horizontally, anti-aliased, onto a scratch
// field.
QImage renderTitle(const TitleText& text, SolarIndex index, qreal letterSpacing)
{
    QImage scratch(ScratchWidth, ScratchHeight, QImage::Format_RGB32);
    scratch.fill(FieldGrey);
    QPainter painter(&scratch);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::black);

    const QFont letters = titleFont(LetterPixels, letterSpacing);
    const QFont subscript = titleFont(SubscriptPixels, letterSpacing);
    const QFont parens = titleFont(text.parenPixels, letterSpacing);
    qreal x = 10;
    auto run = [&](const QFont& font, const QString& text, int baseline) {
        painter.setFont(font);
        painter.drawText(QPointF(x, baseline), text);
        x += QFontMetricsF(font).horizontalAdvance(text);
    };
    run(letters, text.lead, ScratchBaseline);
    run(parens, QStringLiteral("("), ScratchBaseline - text.parenRaise);
    run(letters, QStringLiteral("M"), ScratchBaseline);
    if (index == SolarIndex::LetterS)
        run(subscript, QStringLiteral("S"), ScratchBaseline + SubscriptDrop);
    else
        x += drawSunSign(painter, x);
    run(parens, QStringLiteral(")"), ScratchBaseline - text.parenRaise);
    return scratch;
}

// The letter spacing nearest zero that gives the title its ink width; with
// no width prescribed (0), the face's own spacing.
std::optional<QImage> renderTitleOfWidth(const TitleText& text, SolarIndex index, int inkWidth)
{
    const char* indexName = index == SolarIndex::LetterS ? "S" : "sun";
    if (inkWidth == 0) {
        QImage title = renderTitle(text, index, 0);
        std::printf("%s(M_%s): own spacing, %d px long\n", qPrintable(text.lead), indexName,
                    inkBox(title).width());
        return title;
    }
    for (int step = 0; step <= 100; ++step) {
        for (int sign : {-1, 1}) {
            const qreal spacing = sign * step * 0.01;
            const QImage title = renderTitle(text, index, spacing);
            if (inkBox(title).width() == inkWidth) {
                std::printf("%s(M_%s): letter spacing %+.2f px\n", qPrintable(text.lead), indexName, spacing);
                return title;
            }
        }
    }
    return std::nullopt;
}

// Copies the ink box of the scratch title so that its top-left corner lands
// at (left, top) of the frame.
void place(QImage& frame, const QImage& title, int left, int top)
{
    const Box box = inkBox(title);
    for (int y = box.top; y <= box.bottom; ++y)
        for (int x = box.left; x <= box.right; ++x)
            frame.setPixel(left + x - box.left, top + y - box.top, title.pixel(x, y));
}

// A quarter turn anticlockwise: the text then reads from bottom to top.
QImage turnedAnticlockwise(const QImage& image)
{
    QImage turned(image.height(), image.width(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            turned.setPixel(y, image.width() - 1 - x, image.pixel(x, y));
    return turned;
}

bool check(const char* what, const Box& got, const Box& want)
{
    if (got == want)
        return true;
    std::fprintf(stderr, "%s: ink at columns %d..%d, rows %d..%d; wanted %d..%d, %d..%d\n", what,
                 got.left, got.right, got.top, got.bottom, want.left, want.right, want.top,
                 want.bottom);
    return false;
}

// The first and last of `length` pixels centred on `centre`; an even length
// has its extra pixel after the centre.
std::pair<int, int> centredSpan(int centre, int length)
{
    const int first = centre - (length - 1) / 2;
    return {first, first + length - 1};
}

int writeFrameTitles(const QString& path, Language language)
{
    const Titles& titles = language == Language::English ? EnglishTitles : GermanTitles;
    const auto below = renderTitleOfWidth(titles.below, titles.index, titles.belowLength);
    const auto left = renderTitleOfWidth(titles.left, titles.index, titles.leftLength);
    if (!below || !left) {
        std::fprintf(stderr, "no letter spacing gives the titles their widths\n");
        return 1;
    }

    // Below the chart: ink from row 576 (capitals on rows 577 to 589, the
    // baseline under row 589), centred on the chart's middle column 317.
    const auto [belowFirst, belowLast] = centredSpan(317, inkBox(*below).width());
    const Box belowBox{belowFirst, 576, belowLast, titles.belowLastRow};
    // Left of the chart, reading upwards: ink from column 6 (capitals on
    // columns 6 to 18, baseline right of column 18), centred on row 283.
    const auto [leftFirst, leftLast] = centredSpan(283, inkBox(*left).width());
    const Box leftBox{6, leftFirst, titles.leftLastColumn, leftLast};

    QImage frame(600, 600, QImage::Format_RGB32);
    frame.fill(FieldGrey);
    place(frame, *below, belowBox.left, belowBox.top);
    place(frame, turnedAnticlockwise(*left), leftBox.left, leftBox.top);

    // Each title's own side of the frame: nothing else may carry ink there.
    // The capital that begins each title stands exactly on the capitals'
    // rows (columns, when turned).
    bool ok = check("horizontal title", inkBox(frame, QRect(0, 565, 600, 35)), belowBox);
    ok = check("vertical title", inkBox(frame, QRect(0, 0, 35, 565)), leftBox) && ok;
    ok = check("horizontal title's first capital",
               inkBox(frame, QRect(belowBox.left, belowBox.top, 5, 17)),
               Box{belowBox.left, 577, belowBox.left + 4, 589}) && ok;
    ok = check("vertical title's first capital",
               inkBox(frame, QRect(leftBox.left, leftBox.bottom - 4, 16, 5)),
               Box{6, leftBox.bottom - 4, 18, leftBox.bottom}) && ok;
    if (!ok)
        return 1;
    // Grey levels only: stored as one channel, which a chart decodes in a
    // third of the time an RGB file takes.
    const QImage stored = frame.allGray() ? frame.convertToFormat(QImage::Format_Grayscale8) : frame;
    if (!stored.save(path, "PNG", 0)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return RunGenerator(argc, argv, "OUTPUT.png", writeFrameTitles);
}
