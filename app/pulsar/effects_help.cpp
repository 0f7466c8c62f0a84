#include "app/pulsar/effects_help.h"

#include "app/orbelin_application.h"
#include "assets/fonts.h"

#include <QDialogButtonBox>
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

EffectsHelpDialog::EffectsHelpDialog(Language language, QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("effectsHelp"));
    //: The caption of the page that explains the effects.
    setWindowTitle(tr("Die Effekte erklärt – Orbelin"));
    LoadBundledFonts();
    browser_->setObjectName(QStringLiteral("effectsHelpText"));
    browser_->setAccessibleName(tr("Die Effekte erklärt"));
    // The formulas' italics and the page's words in the bundled faces, so
    // every symbol the page uses is drawn, on any machine.
    browser_->document()->setDefaultFont(QFont(SerifFamily, 12));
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
