#pragma once

#include <QWidget>

// A flat group box: filled with its colour, a one-pixel frame whose top edge
// lies on the middle row of the caption, and the caption drawn opaque over
// that line so the frame is broken behind it (leading and trailing spaces
// included). Takes no focus.
class FlatGroupBox : public QWidget {
    Q_OBJECT
public:
    FlatGroupBox(const QString& caption, const QColor& colour, QWidget* parent);
    QString caption() const { return caption_; }
    QColor colour() const { return colour_; }
    QColor captionColour() const { return captionColour_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString caption_;
    QColor colour_;
    QColor captionColour_;
};
