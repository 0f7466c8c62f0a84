#pragma once

#include <QWidget>

// A panel without caption or border: filled with its colour inside one
// raised bevel line (light top and left edge, dark right and bottom edge).
class BevelPanel : public QWidget {
    Q_OBJECT
public:
    BevelPanel(const QColor& colour, QWidget* parent);
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor colour_;
};
