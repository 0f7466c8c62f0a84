#pragma once

#include "app/pulsar/pulsar_readout.h"

#include <QHash>
#include <QString>
#include <QTextEdit>

#include <vector>

// The pulsar window's readout: read-only, selectable text whose symbols
// with a dot or an index (ω̇, Ṗb, h3) and powers of ten (10⁻¹²) are set as
// the chart sets them, for the bundled face cannot place the dot over the
// omega, lower the b, nor write a superscript minus in plain text. Copied,
// the symbols are plain Unicode again.
//
// Each line is a paragraph of its own, all of one height whatever symbol
// they hold, a wrapped line indented under its first; a verdict's line in
// its colour (a disagreement also in bold) beside the mark it starts with.
// The readout is as tall as its lines, up to a limit beyond which it
// scrolls.
class SymbolReadout : public QTextEdit {
public:
    explicit SymbolReadout(QWidget* parent = nullptr);

    void SetLines(const std::vector<ReadoutLine>& lines);
    void SetText(const QString& text);
    // The text as set, with its symbols in plain Unicode.
    QString Text() const { return text_; }
    // Taller than this it scrolls.
    void SetMostHeight(int pixels);

    // The colour a verdict's line is written in: the chart's colour-blind-safe
    // palette, grey for not yet a test.
    static QColor VerdictColour(Verdict verdict);

protected:
    QMimeData* createMimeDataFromSelection() const override;
    // On a screen of another pixel ratio the pictures are made again.
    void paintEvent(QPaintEvent* event) override;

private:
    void FitHeight();

    std::vector<ReadoutLine> lines_;
    qreal pictureRatio_ = 0; // the pixel ratio the pictures were made for
    QString text_;
    QHash<QString, QString> pictureTexts_; // a picture's name: the plain text it sets
    int mostHeight_ = 600;
};
