#include "app/pulsar/effects_help.h"

#include "app/orbelin_application.h"
#include "assets/fonts.h"
#include "render/pulsar_texts.h"
#include "render/rich_text.h"

#include <QAbstractTextDocumentLayout>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextObjectInterface>
#include <QVBoxLayout>

#include <algorithm>

QUrl EffectsHelpPage(Language language)
{
    return QUrl(language == Language::English ? QStringLiteral("qrc:/help/effects_en.html")
                                              : QStringLiteral("qrc:/help/effects_de.html"));
}

QString EffectAnchor(ConstraintId id)
{
    return QString::fromLatin1(ConstraintOf(id).helpAnchor);
}

namespace {

// The page's words, in points.
constexpr int WordsPoints = 12;

} // namespace

namespace {

// The symbol in the font of the words it stands among, on their baseline.
class SymbolInWords : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument* document, int, const QTextFormat& format) override
    {
        const QFont font = fontOf(document, format);
        return {RichWidth(font, symbol()), QFontMetricsF(font).ascent()};
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                    const QTextFormat& format) override
    {
        painter->save();
        painter->setPen(format.foreground().style() == Qt::NoBrush ? painter->pen().color() : format.foreground().color());
        PaintRich(*painter, fontOf(document, format), symbol(), QPointF(rect.left(), rect.bottom()));
        painter->restore();
    }

private:
    static RichLine symbol() { return SymbolOf(ConstraintId::PeriastronAdvance); }
    // The words' font, in whole pixels: the painter sizes the dot from them.
    // A heading's words are larger by the steps the page's layout takes
    // (an h2 two steps: half as large again).
    static QFont fontOf(const QTextDocument* document, const QTextFormat& format)
    {
        constexpr qreal Steps[] = {0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4};
        QFont font = format.toCharFormat().font().resolve(document->defaultFont());
        const int step = std::clamp(format.intProperty(QTextFormat::FontSizeAdjustment) + 2, 0, 6);
        font.setPointSizeF(font.pointSizeF() * Steps[step]);
        font.setPixelSize(QFontInfo(font).pixelSize());
        return font;
    }
};

} // namespace

EffectsHelpBrowser::EffectsHelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    document()->documentLayout()->registerHandler(SymbolObject, new SymbolInWords(this));
}

void EffectsHelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    QTextBrowser::doSetSource(name, type);
    // Each "symbol:" image becomes the symbol set in its words' font.
    QTextDocument* page = document();
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (!format.isImageFormat() || !format.toImageFormat().name().startsWith(QLatin1String("symbol:")))
                continue;
            // In a heading, in its words' face, weight and size.
            if (block.blockFormat().headingLevel() > 0) {
                const QTextCharFormat words = block.begin().fragment().charFormat();
                format.setFont(words.font(), QTextCharFormat::FontPropertiesSpecifiedOnly);
                format.setProperty(QTextFormat::FontSizeAdjustment, words.property(QTextFormat::FontSizeAdjustment));
            }
            format.setObjectType(SymbolObject);
            QTextCursor cursor(page);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
}

EffectsHelpDialog::EffectsHelpDialog(Language language, QWidget* parent) : QDialog(parent), browser_(new EffectsHelpBrowser(this))
{
    setObjectName(QStringLiteral("effectsHelp"));
    //: The caption of the page that explains the effects.
    setWindowTitle(tr("Die Effekte erklärt – Orbelin"));
    LoadBundledFonts();
    browser_->setObjectName(QStringLiteral("effectsHelpText"));
    browser_->setAccessibleName(tr("Die Effekte erklärt"));
    // The formulas' italics and the page's words in the bundled faces, so
    // every symbol the page uses is drawn, on any machine.
    browser_->document()->setDefaultFont(QFont(SerifFamily, WordsPoints));
    browser_->document()->setDefaultStyleSheet(
        QStringLiteral("h1, h2 { font-family: '%1'; } p.formula { margin: 8px 0; }").arg(SansFamily));
    browser_->setSource(EffectsHelpPage(language));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* column = new QVBoxLayout(this);
    column->addWidget(browser_);
    column->addWidget(buttons);
    resize(720, 640);
}

void EffectsHelpDialog::ShowAt(const QString& anchor)
{
    show();
    raise();
    activateWindow();
    if (anchor.isEmpty())
        browser_->verticalScrollBar()->setValue(0);
    else
        browser_->scrollToAnchor(anchor);
}

EffectsHelpDialog* ShowEffectsHelp(QWidget* window, const QString& anchor)
{
    auto* dialog = window->findChild<EffectsHelpDialog*>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog)
        dialog = new EffectsHelpDialog(ApplicationLanguage(), window);
    dialog->ShowAt(anchor);
    return dialog;
}

#include "effects_help.moc"
