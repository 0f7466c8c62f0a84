#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// The plot surface: shows the raster last copied onto it. It repaints that
// copy whenever the window system asks, so the chart survives being covered,
// minimised and restored. Before the first copy it paints nothing of its own
// and whatever lies beneath (the frame picture's grid) shows through. Its
// tooltip, where it has one, comes from a tip source.
class PlotSurface : public QWidget {
    Q_OBJECT
public:
    explicit PlotSurface(QWidget* parent);

    // Copies the raster onto the surface at (0, 0) and shows it at once.
    void Draw(const QImage& raster);
    // What the surface shows: the last copy, or a null image before the first.
    const QImage& Shown() const { return shown_; }

    // The tooltip's text for the pixel under the pointer; empty for none.
    using TipSource = std::function<QString(QPoint pixel)>;
    void SetTipSource(TipSource source) { tipSource_ = std::move(source); }

signals:
    // After every copy onto the surface.
    void drawn();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    QImage shown_;
    TipSource tipSource_;
};
