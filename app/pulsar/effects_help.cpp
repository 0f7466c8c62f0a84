#include "app/pulsar/effects_help.h"

#include "app/orbelin_application.h"
#include "assets/fonts.h"
#include "render/pulsar_texts.h"
#include "render/rich_text.h"

#include <QDialogButtonBox>
#include <QFontInfo>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

QUrl EffectsHelpPage(Language language)
{
    return QUrl(language == Language::English ? QStringLiteral("qrc:/help/effects_en.html")
                                              : QStringLiteral("qrc:/help/effects_de.html"));
}

QString EffectAnchor(ConstraintId id)
{
    switch (id) {
    case ConstraintId::PeriastronAdvance: return QStringLiteral("omdot");
    case ConstraintId::TimeDilation: return QStringLiteral("gamma");
    case ConstraintId::OrbitalPeriodDecay: return QStringLiteral("pbdot");
    case ConstraintId::ShapiroRange: return QStringLiteral("r");
    case ConstraintId::ShapiroShape: return QStringLiteral("s");
    case ConstraintId::OrthometricAmplitude: return QStringLiteral("h3");
    case ConstraintId::OrthometricRatio: return QStringLiteral("stig");
    case ConstraintId::MassRatio: return QStringLiteral("mass-ratio");
    case ConstraintId::MassFunction: return QStringLiteral("mass-function");
    }
    return {};
}

namespace {

// The page's words, in points; headings as the browser sets an h2: half as
// large again, bold, in the sans face.
constexpr int WordsPoints = 12;
constexpr qreal HeadingScale = 1.5;

} // namespace

QVariant EffectsHelpBrowser::loadResource(int type, const QUrl& name)
{
    if (type != QTextDocument::ImageResource || name.scheme() != QLatin1String("symbol"))
        return QTextBrowser::loadResource(type, name);
    const bool heading = name.path() == QLatin1String("omdot-heading");
    if (!heading && name.path() != QLatin1String("omdot"))
        return {};
    // In pixels as the page's words come out on this screen; the symbol sits
    // on the baseline, so the picture ends there.
    QFont font(heading ? SansFamily : SerifFamily);
    font.setBold(heading);
    font.setPointSizeF(WordsPoints * (heading ? HeadingScale : 1));
    font.setPixelSize(QFontInfo(font).pixelSize());
    const RichLine symbol = SymbolOf(ConstraintId::PeriastronAdvance);
    const QFontMetricsF metrics(font);
    // At the screen's own ratio: the page sets a picture of a higher one
    // smaller than its words.
    return RichPicture(font, symbol, QSizeF(RichWidth(font, symbol), metrics.ascent()).toSize(),
                       QPointF(0, metrics.ascent()), devicePixelRatioF(), palette().color(QPalette::Text));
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
