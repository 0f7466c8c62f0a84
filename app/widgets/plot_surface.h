#pragma once

#include <QImage>
#include <QWidget>

// The plot surface: shows the raster last copied onto it. It repaints that
// copy whenever the window system asks, so the chart survives being covered,
// minimised and restored. Before the first copy it paints nothing of its own
// and whatever lies beneath (the frame picture's grid) shows through.
class PlotSurface : public QWidget {
    Q_OBJECT
public:
    explicit PlotSurface(QWidget* parent);

    // Copies the raster onto the surface at (0, 0) and shows it at once.
    void Draw(const QImage& raster);
    // What the surface shows: the last copy, or a null image before the first.
    const QImage& Shown() const { return shown_; }

signals:
    // After every copy onto the surface.
    void drawn();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage shown_;
};
