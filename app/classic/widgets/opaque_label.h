#pragma once

#include <QStringList>
#include <QWidget>

// A text label that fills its rectangle with its background colour before
// drawing its text, left- and top-aligned. It sizes itself to its text: one
// line, or, given a fixed width, as many word-wrapped lines as it needs.
class OpaqueLabel : public QWidget {
    Q_OBJECT
public:
    OpaqueLabel(const QString& text, const QFont& font, const QColor& textColour,
                const QColor& background, QWidget* parent);
    // Keeps the width and wraps the text at word boundaries.
    void WrapToWidth(int width);

    QString text() const { return text_; }
    QColor textColour() const { return textColour_; }
    QColor background() const { return background_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int LineHeight() const;
    QStringList Lines() const;

    QString text_;
    QColor textColour_;
    QColor background_;
    bool wrap_ = false;
};
