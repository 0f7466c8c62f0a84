// Renders the two axis titles of the chart's frame picture from the bundled
// Liberation Sans and writes them, on the frame's light grey field, as a
// 600 x 600 PNG. The program shows the stored picture, never a font it
// rasterises itself, so the titles look the same on every machine. Run by
// hand when the titles should change:
//
//   orbelin_make_frame_titles assets/chart/frame_titles.png
//
// It refuses to write a picture whose titles miss their ink boxes.
#include "assets/tools/generator.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <optional>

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
// rows below the baseline.
constexpr int LetterPixels = 18;
constexpr int SubscriptPixels = 13;
constexpr int SubscriptDrop = 2;

// What differs between the two titles: the words before "(M", and the
// parentheses, whose size and height are set to the rows each title allows.
struct TitleText {
    QString lead;
    int parenPixels;
    int parenRaise;
};

constexpr int ScratchWidth = 260;
constexpr int ScratchHeight = 40;
constexpr int ScratchBaseline = 30; // first row below the capitals

// Draws "<lead>(M" + subscript S + ")" horizontally, anti-aliased, onto a
// scratch field.
QImage renderTitle(const TitleText& text, qreal letterSpacing)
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
    run(subscript, QStringLiteral("S"), ScratchBaseline + SubscriptDrop);
    run(parens, QStringLiteral(")"), ScratchBaseline - text.parenRaise);
    return scratch;
}

// The letter spacing nearest zero that gives the title its ink width.
std::optional<QImage> renderTitleOfWidth(const TitleText& text, int inkWidth)
{
    for (int step = 0; step <= 100; ++step) {
        for (int sign : {-1, 1}) {
            const qreal spacing = sign * step * 0.01;
            const QImage title = renderTitle(text, spacing);
            if (inkBox(title).width() == inkWidth) {
                std::printf("%s(M_S): letter spacing %+.2f px\n", qPrintable(text.lead), spacing);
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

int writeFrameTitles(const QString& path)
{
    // Below the chart: ink on columns 245 to 390 (centred on the chart's
    // middle column 317), rows 576 to 592, baseline under row 589.
    const Box pulsarBox{245, 576, 390, 592};
    // The parentheses reach one row above the capitals and three below the
    // baseline.
    const TitleText pulsarText{QStringLiteral("Pulsar-Masse "), LetterPixels, 1};
    // Left of the chart, reading upwards: ink on columns 6 to 21 (capitals
    // from column 6, baseline right of column 18), rows 205 to 361, centred
    // on row 283. Here the parentheses end three columns past the baseline
    // and start no further out than the capitals, so they are a size smaller.
    const Box partnerBox{6, 205, 21, 361};
    const TitleText partnerText{QStringLiteral("Partner-Masse "), LetterPixels - 1, 0};

    const auto pulsar = renderTitleOfWidth(pulsarText, pulsarBox.width());
    const auto partner = renderTitleOfWidth(partnerText, partnerBox.bottom - partnerBox.top + 1);
    if (!pulsar || !partner) {
        std::fprintf(stderr, "no letter spacing gives the titles their widths\n");
        return 1;
    }

    QImage frame(600, 600, QImage::Format_RGB32);
    frame.fill(FieldGrey);
    place(frame, *pulsar, pulsarBox.left, pulsarBox.top);
    place(frame, turnedAnticlockwise(*partner), partnerBox.left, partnerBox.top);

    // Each title's own side of the frame: nothing else may carry ink there.
    bool ok = check("horizontal title", inkBox(frame, QRect(0, 565, 600, 35)), pulsarBox);
    ok = check("vertical title", inkBox(frame, QRect(0, 0, 35, 565)), partnerBox) && ok;
    if (!ok)
        return 1;
    if (!frame.save(path, "PNG")) {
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
