#include "app/pulsar/symbol_readout.h"

#include "app/pulsar/set_symbols.h"
#include "assets/fonts.h"
#include "physics/constraints.h"
#include "render/pulsar_texts.h"
#include "render/rich_text.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cmath>

namespace {

// Sharp on a screen scaled up to three times, as the legend's swatches.
constexpr qreal PictureRatio = 3;

QString ResourceOf(const Constraint& c) { return QStringLiteral("symbol:") + QLatin1String(c.key); }

// The symbol as the chart paints it, in the bundled face at the text's
// pixel size. The text centres a picture half an x-height above its
// baseline; the picture is made tall enough for the dot above and the index
// below, with the symbol's baseline where the text's falls.
struct SymbolPicture {
    QImage image;
    QSize size; // in the text's pixels
};

SymbolPicture PictureOf(const RichLine& symbol, const QFont& textFont)
{
    QFont font(SansFamily);
    font.setPixelSize(QFontInfo(textFont).pixelSize());
    const QFontMetricsF metrics(font);
    const qreal halfX = QFontMetricsF(textFont).xHeight() / 2;
    const qreal below = 2 * metrics.descent();
    const int height = int(std::ceil(std::max(2 * metrics.ascent() - halfX, 2 * below + halfX)));
    const QSize size(int(std::ceil(RichWidth(font, symbol))) + 1, height);
    return {RichPicture(font, symbol, size, QPointF(0, (height + halfX) / 2), PictureRatio, Qt::black), size};
}

} // namespace

SymbolReadout::SymbolReadout(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
}

void SymbolReadout::SetText(const QString& text)
{
    text_ = text;
    LoadBundledFonts();
    QString html = text.toHtmlEscaped();
    for (const Constraint& c : Constraints) {
        const RichLine symbol = SymbolOf(c.id);
        if (!NeedsSetting(symbol))
            continue;
        const SymbolPicture picture = PictureOf(symbol, font());
        document()->addResource(QTextDocument::ImageResource, QUrl(ResourceOf(c)), picture.image);
        const QSize size = picture.size;
        html.replace(QString::fromUtf8(c.symbol), QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" "
                                                                 "style=\"vertical-align: middle\">")
                                                      .arg(ResourceOf(c))
                                                      .arg(size.width())
                                                      .arg(size.height()));
    }
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    setHtml(html);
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
            if (format.isImageFormat()) {
                const QString key = format.toImageFormat().name().mid(int(QStringLiteral("symbol:").size()));
                const Constraint* c = ConstraintWithKey(key.toStdString().c_str());
                text += c ? QString::fromUtf8(c->symbol) : QString();
            } else {
                text += f.text().mid(from - f.position(), to - from);
            }
        }
        if (block.next().isValid() && selection.selectionEnd() > block.position() + block.length() - 1
            && selection.selectionStart() < block.position() + block.length())
            text += QLatin1Char('\n');
    }
    // The readout's lines are breaks within one paragraph.
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}
