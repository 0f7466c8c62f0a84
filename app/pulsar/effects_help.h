#pragma once

#include "assets/language.h"
#include "physics/constraints.h"

#include <QDialog>
#include <QUrl>

#include <QTextBrowser>

// The page that explains every effect of the pulsar window: what it is, its
// formula, why its locus has its shape and who measured it; one page per
// language, with an anchor per effect so the legend can open it there.
QUrl EffectsHelpPage(Language language);
QString EffectAnchor(ConstraintId id);

// The page's browser. The bundled faces cannot place a combining dot over
// the omega, so the page names ω̇ as "symbol:omdot" (in the words) and
// "symbol:omdot-heading" (in a heading), and the browser paints it as the
// chart's legend does.
class EffectsHelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl& name) override;
};

class EffectsHelpDialog : public QDialog {
    Q_OBJECT
public:
    explicit EffectsHelpDialog(Language language, QWidget* parent = nullptr);

    // Shows the page, at the effect's section when an anchor is given.
    void ShowAt(const QString& anchor);
    QTextBrowser* Browser() const { return browser_; }

private:
    EffectsHelpBrowser* browser_;
};

// The window's one help dialog, in the program's language, made on first
// use, shown and raised at the anchor (the top of the page when it is empty).
EffectsHelpDialog* ShowEffectsHelp(QWidget* window, const QString& anchor = {});
