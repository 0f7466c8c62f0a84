#include "app/pulsar/symbol_readout.h"

#include "app/pulsar/set_symbols.h"
#include "assets/fonts.h"
#include "physics/constraints.h"
#include "render/rich_text.h"

#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// The symbol as the chart paints it, in the bundled face at the text's
// pixel size. The text centres a picture half an x-height above its
// baseline; the picture is made tall enough for the dot or the exponent
// above and the index below, with the symbol's baseline where the text's
// falls.
struct SymbolPicture {
    QImage image;
    QSize size; // in the text's pixels
};

// At the screen's own pixel ratio: the text layout draws a picture without
// smoothing, and one of more pixels than the screen's would lose a stroke as
// thin as the exponent's minus.
SymbolPicture PictureOf(const RichLine& symbol, const QFont& textFont, const QColor& colour, qreal pixelRatio)
{
    QFont font(SansFamily);
    font.setPixelSize(QFontInfo(textFont).pixelSize());
    font.setBold(textFont.bold());
    const QFontMetricsF metrics(font);
    const qreal halfX = QFontMetricsF(textFont).xHeight() / 2;
    // Above the baseline room for an exponent, which rises past the capitals.
    const qreal above = 1.25 * metrics.ascent(), below = 2 * metrics.descent();
    const int height = int(std::ceil(std::max(2 * above - halfX, 2 * below + halfX)));
    const QSize size(int(std::ceil(RichWidth(font, symbol))) + 1, height);
    return {RichPicture(font, symbol, size, QPointF(0, (height + halfX) / 2), pixelRatio, colour), size};
}

} // namespace

SymbolReadout::SymbolReadout(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Wrapping changes with the width, and with it the height of the lines.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { FitHeight(); });
}

QColor SymbolReadout::VerdictColour(Verdict verdict)
{
    namespace colours = constraint_colours;
    switch (verdict) {
    case Verdict::GivesMasses: return QColor(QRgb(colours::Blue));
    case Verdict::Agrees: return QColor(QRgb(colours::BluishGreen)).darker(125);
    case Verdict::Disagrees: return QColor(QRgb(colours::Vermillion));
    case Verdict::NotATestYet: return QColor(110, 110, 110);
    }
    return Qt::black;
}

void SymbolReadout::SetText(const QString& text)
{
    std::vector<ReadoutLine> lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines.push_back({line, {}});
    SetLines(lines);
}

void SymbolReadout::SetLines(const std::vector<ReadoutLine>& lines)
{
    LoadBundledFonts();
    QStringList texts;
    for (const ReadoutLine& line : lines)
        texts << line.text;
    text_ = texts.join(QLatin1Char('\n'));
    if (&lines != &lines_)
        lines_ = lines;
    pictureRatio_ = devicePixelRatioF();
    pictureTexts_.clear();
    document()->clear();

    const QFontMetricsF metrics(font());
    // One height for every line, with or without a symbol's picture: the
    // text layout then sets every baseline four fifths down its line, so
    // the lines are evenly spaced however tall a picture's (transparent)
    // margins are. The fifth below holds a descender or an index, the rest
    // above an exponent, which rises past the capitals.
    const int lineHeight = int(std::ceil(std::max({metrics.lineSpacing(), 1.2 * metrics.ascent() / 0.8,
                                                   1.2 * metrics.descent() / 0.2})));
    QTextBlockFormat paragraph;
    paragraph.setLineHeight(lineHeight, QTextBlockFormat::FixedHeight);
    const int hanging = int(std::ceil(metrics.horizontalAdvance(QStringLiteral("● "))));
    paragraph.setLeftMargin(hanging);
    paragraph.setTextIndent(-hanging);

    QTextCursor cursor(document());
    bool first = true;
    for (const ReadoutLine& line : lines) {
        if (!first)
            cursor.insertBlock();
        cursor.setBlockFormat(paragraph);
        first = false;
        QTextCharFormat format;
        QColor colour = palette().color(QPalette::Text);
        QFont lineFont = font();
        if (line.verdict) {
            colour = VerdictColour(*line.verdict);
            lineFont.setBold(*line.verdict == Verdict::Disagrees);
            format.setForeground(colour);
            format.setFontWeight(lineFont.bold() ? QFont::Bold : QFont::Normal);
        }
        for (const SymbolPiece& piece : SymbolPieces(line.text)) {
            if (piece.set.empty()) {
                cursor.insertText(piece.text, format);
                continue;
            }
            const SymbolPicture picture = PictureOf(piece.set, lineFont, colour, devicePixelRatioF());
            const QString name = piece.name + QLatin1Char('#') + colour.name() + (lineFont.bold() ? QStringLiteral("-bold") : QString());
            document()->addResource(QTextDocument::ImageResource, QUrl(name), picture.image);
            pictureTexts_.insert(name, piece.text);
            QTextImageFormat image;
            image.setName(name);
            image.setWidth(picture.size.width());
            image.setHeight(picture.size.height());
            image.setVerticalAlignment(QTextCharFormat::AlignMiddle);
            cursor.insertImage(image);
        }
    }
    FitHeight();
}

void SymbolReadout::paintEvent(QPaintEvent* event)
{
    if (pictureRatio_ != 0 && devicePixelRatioF() != pictureRatio_)
        QTimer::singleShot(0, this, [this] { SetLines(lines_); });
    QTextEdit::paintEvent(event);
}

void SymbolReadout::SetMostHeight(int pixels)
{
    mostHeight_ = pixels;
    FitHeight();
}

void SymbolReadout::FitHeight()
{
    const int frame = 2 * frameWidth();
    const int wanted = int(std::ceil(document()->size().height())) + frame;
    const int height = std::min(wanted, mostHeight_);
    setVerticalScrollBarPolicy(wanted > mostHeight_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (height != this->height() || minimumHeight() != height)
        setFixedHeight(height);
}

QMimeData* SymbolReadout::createMimeDataFromSelection() const
{
    const QTextCursor selection = textCursor();
    QString text;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment f = fragment.fragment();
            const int from = std::max(f.position(), selection.selectionStart());
            const int to = std::min(f.position() + f.length(), selection.selectionEnd());
            if (from >= to)
                continue;
            const QTextCharFormat format = f.charFormat();
            if (format.isImageFormat())
                text += pictureTexts_.value(format.toImageFormat().name());
            else
                text += f.text().mid(from - f.position(), to - from);
        }
        if (block.next().isValid() && selection.selectionEnd() > block.position() + block.length() - 1
            && selection.selectionStart() < block.position() + block.length())
            text += QLatin1Char('\n');
    }
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}
