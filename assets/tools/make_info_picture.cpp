// Sets the info picture, a textbook page on the binary pulsar, in German or
// English, and writes it as a PNG. The stored PNGs are what the program shows;
// run this only to change a page:
//
//   orbelin_make_info_picture assets/info/info_picture.png
//   orbelin_make_info_picture --language en assets/info/info_picture_en.png
//
// Both languages share the layout: the same columns, line counts and formula
// rows, so each language's texts (info_texts.cpp) are written to fill them.

#include "assets/tools/generator.h"
#include "assets/tools/info_formulas.h"
#include "assets/tools/info_texts.h"
#include "assets/tools/typeset.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

constexpr int PageWidth = 1000;
constexpr int PageHeight = 625;
constexpr qreal LeftColumn = 13, RightColumn = 524, ColumnWidth = 461;
constexpr qreal Pitch = 20;
const QColor FormulaBlue(0, 0, 255);

void Centred(QPainter& painter, const QFont& font, const QString& text, qreal baseline)
{
    const Box box = Text(font, text);
    box.paint(painter, QPointF(std::round((PageWidth - box.width) / 2), baseline));
}

// Places a display formula so that its ink lies inside the rows given.
qreal BaselineForRows(const Box& box, qreal top, qreal bottom)
{
    return std::round((top + bottom) / 2 + (box.ascent - box.descent) / 2);
}

void Report(const char* what, const Box& box, qreal x, qreal baseline)
{
    std::fprintf(stderr, "%s: x %.0f..%.0f, rows %.0f..%.0f\n", what, x, x + box.width,
                 baseline - box.ascent, baseline + box.descent);
}

struct Page {
    QPainter& painter;
    QFont body, bold, slanted;
    Formula text;     // formula pieces inside the running text
    Formula display;  // the display formulas
    std::map<QString, Box> symbols;
    bool failed = false;

    Page(QPainter& p, const InfoTexts& texts)
        : painter(p), body(Face(SansFamily, 16)), bold(Face(SansFamily, 16, false, true)),
          slanted(Face(SansFamily, 16, true)), text(17, 12), display(18, 13)
    {
        const Formula& f = text;
        symbols = {
            {QStringLiteral("T"), f.I(QStringLiteral("T"))},
            {QStringLiteral("e"), f.I(QStringLiteral("e"))},
            {QStringLiteral("om"), f.I(QStringLiteral("\u03c9"))},
            {QStringLiteral("wdot"), f.OmegaDot()},
            {QStringLiteral("g"), f.I(QStringLiteral("\u03b3"))},
            {QStringLiteral("mP"), f.Mass(QStringLiteral("P"))},
            {QStringLiteral("mC"), f.Mass(QStringLiteral("C"))},
            {QStringLiteral("Tdot"), f.TDot()},
            {QStringLiteral("Tmeasured"), f.Index(f.TDot(), f.S(texts.measuredIndex), 0.5)},
            {QStringLiteral("Tgacc"), f.Index(f.TDot(), f.S(QStringLiteral("gacc")), 0.5)},
            {QStringLiteral("=") , f.Op(QStringLiteral("="), 3.5)},
            {QStringLiteral("-"), f.U(QStringLiteral("\u2212"))},
            {QStringLiteral("e-12"), f.Pow(f.U(QStringLiteral("10")), f.S(QStringLiteral("\u221212")))},
            {QStringLiteral("cdot"), f.Op(QStringLiteral("\u00b7"), 1.5)},
        };
    }

    std::vector<Token> Tokens(const QString& markup) const { return Parse(markup, body, text.upright, symbols); }

    void Paragraph(const QString& markup, qreal left, int lines, qreal firstBaseline)
    {
        std::fprintf(stderr, "paragraph at %.0f, %.0f:\n", left, firstBaseline);
        const LineFrame frame{[left](int) { return left; }, [](int) { return ColumnWidth; },
                              [firstBaseline](int line) { return firstBaseline + line * Pitch; }};
        if (!SetParagraph(painter, Tokens(markup), frame, lines, body)) {
            std::fprintf(stderr, "cannot set in %d lines (%.2f lines long): %s\n", lines,
                         NaturalLength(Tokens(markup), body) / ColumnWidth, qPrintable(markup));
            failed = true;
        }
    }

    // Text that begins on the line of a display formula, right of it, and
    // goes on in full lines from `nextBaseline` on.
    void AfterFormula(const QString& markup, qreal formulaRight, qreal left, int lines, qreal formulaBaseline,
                      qreal nextBaseline)
    {
        std::fprintf(stderr, "text after formula at %.0f:\n", formulaBaseline);
        const qreal indent = formulaRight + 14 - left;
        const LineFrame frame{[=](int line) { return line == 0 ? left + indent : left; },
                              [=](int line) { return line == 0 ? ColumnWidth - indent : ColumnWidth; },
                              [=](int line) { return line == 0 ? formulaBaseline : nextBaseline + (line - 1) * Pitch; }};
        if (!SetParagraph(painter, Tokens(markup), frame, lines, body)) {
            std::fprintf(stderr, "cannot set in %d lines (%.2f lines long): %s\n", lines,
                         NaturalLength(Tokens(markup), body) / ColumnWidth, qPrintable(markup));
            failed = true;
        }
    }

    // Draws a box in the given colour with its ink inside rows top..bottom;
    // returns its right end.
    qreal Display(const char* what, const Box& box, qreal x, qreal top, qreal bottom, const QColor& colour,
                  qreal* baselineOut = nullptr)
    {
        const qreal baseline = BaselineForRows(box, top, bottom);
        painter.setPen(colour);
        box.paint(painter, QPointF(x, baseline));
        painter.setPen(Qt::black);
        Report(what, box, x, baseline);
        if (baselineOut)
            *baselineOut = baseline;
        return x + box.width;
    }
};

bool SetPage(QPainter& painter, const InfoTexts& texts)
{
    Page page(painter, texts);
    painter.setPen(Qt::black);

    Centred(painter, page.bold, texts.title, 34);
    Centred(painter, page.slanted, texts.subtitle, 68);

    // Left column.
    const qreal L = LeftColumn;
    page.Paragraph(texts.system, L, 5, 102);
    page.Paragraph(texts.orbit, L, 4, 202);
    page.Paragraph(texts.effects, L, 6, 282);
    qreal baseline = 0;
    const qreal advanceRight = page.Display("advance", PeriastronAdvance(page.display), L, 394, 438,
                                            FormulaBlue, &baseline);
    page.AfterFormula(texts.afterAdvance, advanceRight, L, 2, baseline, 459);
    const qreal dilationRight = page.Display("dilation", TimeDilation(page.display), L, 471, 528, FormulaBlue);
    page.Display("sun", Row({Text(page.body, texts.with), Space(6), SunAsTime(page.display)}),
                 dilationRight + 18, 471, 528, Qt::black);
    page.Paragraph(texts.masses, L, 4, 552);

    // Right column.
    const qreal R = RightColumn;
    page.Paragraph(texts.measuredValues, R, 6, 102);
    page.Paragraph(texts.decay, R, 6, 242);
    page.Display("decay", PeriodDecay(page.display), R, 366, 423, FormulaBlue);
    page.Display("factor", EccentricityFactor(page.display, Text(page.body, texts.with)), R, 436, 470, Qt::black);
    page.Paragraph(texts.decayCurve, R, 6, 512);
    return !page.failed;
}

int writeInfoPicture(const QString& path, Language language)
{
    QImage picture(PageWidth, PageHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    bool complete = false;
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing);
        complete = SetPage(painter, InfoTextsIn(language));
    }
    // Eight bits per channel, no alpha: the info screen shows a plain 24-bit picture.
    if (!picture.convertToFormat(QImage::Format_RGB888).save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    return complete ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    return RunGenerator(argc, argv, "OUTPUT.png", writeInfoPicture);
}
