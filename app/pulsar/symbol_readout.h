#pragma once

#include <QString>
#include <QTextEdit>

// The pulsar window's readout: read-only, selectable text whose symbols
// with a dot or an index (ω̇, Ṗb, h3) are set as the chart sets them, for the
// bundled face cannot place the dot over the omega nor lower the b in plain
// text. Copied, the symbols are plain Unicode again.
class SymbolReadout : public QTextEdit {
public:
    explicit SymbolReadout(QWidget* parent = nullptr);

    void SetText(const QString& text);
    // The text as set, with its symbols in plain Unicode.
    QString Text() const { return text_; }

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    QString text_;
};
