#pragma once

#include "assets/language.h"
#include "physics/constraints.h"

#include <QDialog>
#include <QUrl>

class QTextBrowser;

// The page that explains every effect of the pulsar window: what it is, its
// formula, why its locus has its shape and who measured it; one page per
// language, with an anchor per effect so the legend can open it there.
QUrl EffectsHelpPage(Language language);
QString EffectAnchor(ConstraintId id);

class EffectsHelpDialog : public QDialog {
    Q_OBJECT
public:
    explicit EffectsHelpDialog(Language language, QWidget* parent = nullptr);

    // Shows the page, at the effect's section when an anchor is given.
    void ShowAt(const QString& anchor);
    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

// The window's one help dialog, in the program's language, made on first
// use, shown and raised at the anchor (the top of the page when it is empty).
EffectsHelpDialog* ShowEffectsHelp(QWidget* window, const QString& anchor = {});
