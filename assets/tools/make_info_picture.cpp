// Sets the info picture, a German textbook page on the binary pulsar, and
// writes it as a PNG. The stored PNG is what the program shows; run this only
// to change the page:  orbelin_make_info_picture assets/info/info_picture.png

#include "assets/tools/generator.h"
#include "assets/tools/info_formulas.h"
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

    explicit Page(QPainter& p)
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
            {QStringLiteral("Tmess"), f.Index(f.TDot(), f.S(QStringLiteral("Messung")), 0.5)},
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

bool SetPage(QPainter& painter)
{
    Page page(painter);
    painter.setPen(Qt::black);

    Centred(painter, page.bold,
            QStringLiteral("Orbelin \u2013 das Massendiagramm des Doppelpulsars PSR\u00a01913+16"), 34);
    Centred(painter, page.slanted,
            QStringLiteral("(Ein Test der Allgemeinen Relativit\u00e4tstheorie mit Periastrondrehung, "
                           "Zeitdilatation und Bahnzerfall)"),
            68);

    // Left column.
    const qreal L = LeftColumn;
    page.Paragraph(QStringLiteral(
        "Das Sys|tem PSR~1913+16, rund 21\u202f000 Licht|jahre von uns ent|fernt, be|steht aus zwei "
        "Neu|tro|nen|ster|nen, die ein|an|der auf stark el|lip|ti|schen Bah|nen um|krei|sen. Einer der "
        "beiden ist ein Pul|sar, dessen Sig|na|le auf der Erde emp|fan|gen werden (Puls|fre|quenz "
        "etwa 17~Hz); sein Be|glei|ter ist stumm."),
        L, 5, 102);
    page.Paragraph(QStringLiteral(
        "Die Um|lauf|zeit @T@ und die Ex|zen|tri|zi|tät @e@ der Bah|nen wurden bald nach der "
        "Ent|de|ckung des Sys|tems aus Mes|sun|gen der Radial|ge|schwin|dig|kei|ten be|stimmt, "
        "also aus der Doppler|ver|schie|bung der Pul|se: "
        "@T@@=@{7,752}~Stunden und @e@@=@{0,6171}."),
        L, 4, 202);
    page.Paragraph(QStringLiteral(
        "Die Mas|sen der beiden Kom|po|nen|ten lassen sich aus zwei mess|ba|ren re|la|ti|vis|ti|schen "
        "Ef|fek|ten be|stim|men: aus der Peri|astron|dre|hung, der Dre|hung der Bahn|el|lip|se, "
        "und aus der gra|vi|ta|ti|ven und ge|schwin|dig|keits|ab|hän|gi|gen "
        "Zeit|di|la|ta|ti|on. Für die zeit|li|che Än|de|rung der Lage der El|lip|se, des "
        "Peri|as|tron|win|kels @om@, gilt nach der Re|la|ti|vi|täts|the|o|rie"),
        L, 6, 282);
    qreal baseline = 0;
    const qreal advanceRight = page.Display("advance", PeriastronAdvance(page.display), L, 394, 438,
                                            FormulaBlue, &baseline);
    page.AfterFormula(QStringLiteral(
        "Für die re|la|ti|vis|ti|sche Zeit|di|la|ta|ti|on, die sich in den "
        "Ankunfts|zei|ten der Pul|se zeigt, gilt"),
        advanceRight, L, 2, baseline, 459);
    const qreal dilationRight = page.Display("dilation", TimeDilation(page.display), L, 471, 528, FormulaBlue);
    page.Display("sun", Row({Text(page.body, QStringLiteral("mit")), Space(6), SunAsTime(page.display)}),
                 dilationRight + 18, 471, 528, Qt::black);
    page.Paragraph(QStringLiteral(
        "Dabei sind @mP@ und @mC@ die Mas|sen des Pul|sars und seines Be|glei|ters, an|ge|ge|ben in "
        "Ein|hei|ten der Sonnen|mas|se. Die Größen @wdot@ und @g@ wurden im Laufe der Jahre aus "
        "Mes|sun|gen der Ankunfts|zei|ten der Pul|se be|stimmt."),
        L, 4, 552);

    // Right column.
    const qreal R = RightColumn;
    page.Paragraph(QStringLiteral(
        "Die Mes|sun|gen er|ge|ben @wdot@@=@{4,227}~Grad/Jahr und @g@@=@{4,2992~ms}. Da @T@ und @e@ "
        "be|kannt sind, blei|ben in den beiden Glei|chun|gen oben nur die Mas|sen @mP@ und @mC@ "
        "un|be|kannt. Man fin|det sie, "
        "indem man beide Glei|chun|gen in einem @mP@–@mC@-Dia|gramm als Kur|ven zeich|net: Der "
        "Schnitt|punkt der beiden Gra|phen lie|fert die Mas|sen beider Kom|po|nen|ten."),
        R, 6, 102);
    page.Paragraph(QStringLiteral(
        "Durch die Ab|strah|lung von Gra|vi|ta|ti|ons|wel|len ver|liert das Sys|tem stän|dig Ener|gie, "
        "wo|durch sich seine Um|lauf|zeit ver|kürzt. Die Mes|sun|gen er|ge|ben eine "
        "Ab|nah|me um {2,423}@cdot@@e-12@~s pro Se|kun|de, also @Tmess@@=@@-@{2,423}@cdot@@e-12@. Aus der "
        "Re|la|ti|vi|täts|the|o|rie folgt da|für, er|gänzt um einen klei|nen Kor|rek|tur|term @Tgacc@ "
        "für die Be|schleu|ni|gung des Sys|tems in der Milch|stra|ße,"),
        R, 6, 242);
    page.Display("decay", PeriodDecay(page.display), R, 366, 423, FormulaBlue);
    page.Display("factor", EccentricityFactor(page.display, page.body), R, 436, 470, Qt::black);
    page.Paragraph(QStringLiteral(
        "Auch die For|mel für @Tdot@ lässt sich als Kur|ve im @mP@–@mC@-Dia|gramm dar|stel|len. Setzt "
        "man für die Ab|nah|me der Um|lauf|zeit den Mess|wert {2,423}@cdot@@e-12@ ein, so sollte diese "
        "Kur|ve durch den ge|mein|sa|men Schnitt|punkt der beiden an|de|ren Kur|ven gehen. Genau das zeigt "
        "das Dia|gramm \u2013 eine wei|te|re Be|stä|ti|gung der Ef|fek|te, die die All|ge|mei|ne "
        "Re|la|ti|vi|täts|the|o|rie vor|her|sagt."),
        R, 6, 512);
    return !page.failed;
}

int writeInfoPicture(const QString& path)
{
    QImage picture(PageWidth, PageHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    bool complete = false;
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing);
        complete = SetPage(painter);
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
