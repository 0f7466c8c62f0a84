#pragma once

#include <QImage>
#include <QWidget>

// A stored picture shown at its natural size from the top-left corner, with
// no stretching, centring or transparency.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(const QImage& picture, QWidget* parent);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage picture_;
};
