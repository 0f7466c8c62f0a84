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
// the omega, so the page names ω̇ as an image "symbol:omdot" (the alt text
// says which), and the browser sets it, in the words' own face and size
// wherever it stands (a heading's or the body's), as the chart's legend
// does: drawn by the painter that draws the words, so at every scale of
// the screen as large as they are.
class EffectsHelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    // The text object type under which the page lays out such a symbol.
    static constexpr int SymbolObject = QTextFormat::UserObject + 1;
    explicit EffectsHelpBrowser(QWidget* parent = nullptr);

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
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
