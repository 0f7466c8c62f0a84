#pragma once

#include "render/pulsar_chart.h"
#include "render/pulsar_frame.h"

#include <QPointF>
#include <QWidget>

// The pulsar chart filling its widget, painted at the screen's resolution,
// its legend beside the plot when the widget is wide enough to hold it
// there (the plot a little smaller, if need be), else left out: the
// window's side panel names the loci.
// It does not trace: it shows the chart it is given and asks for another
// range as the user zooms (wheel, pinch, + and -) and pans (drag); the owner
// traces the loci for that range and hands the chart back. Double-click and
// Home ask for the pulsar's default range.
class PulsarChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit PulsarChartWidget(QWidget* parent = nullptr);

    // The chart to show, traced for view; both must outlive the next call.
    void Show(const PulsarChart* chart, const PulsarChartView& view);
    const PulsarChartView& View() const { return view_; }
    PulsarChartLayout Layout() const;
    // Where the chart is painted: the widget, or as much of its top as
    // leaves the legend room beside a plot somewhat smaller.
    QSizeF ChartArea() const { return chartArea_; }

    // The range magnified by factor about the device point (widget pixels).
    void ZoomAt(QPointF point, long double factor);
    // The same about the plot's centre, as the keys do.
    void ZoomCentre(long double factor);

    QSize sizeHint() const override { return {640, 640}; }
    QSize minimumSizeHint() const override { return {200, 200}; }

signals:
    void rangeRequested(const MassRange& range);
    void defaultRangeRequested();
    // The masses under the pointer, as text; empty off the plot.
    void pointerMoved(const QString& text);
    // The plot's width in device pixels changed: the loci, traced in cells
    // of a few pixels, want tracing again for it.
    void plotResized();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString PointerTextAt(QPointF point) const;
    void PlaceChart();

    const PulsarChart* chart_ = nullptr;
    int plotPixels_ = 0; // the plot's width in device pixels when last placed with a chart
    PulsarFrame frame_; // the chart in the screen's pixels
    bool frameDrawn_ = false; // for chart_ and view_ as they are
    PulsarChartView view_;
    QSizeF chartArea_;
    LegendPicture legendMeasure_; // the legend's size, for chartArea_
    // A drag: where it started and the range it started from.
    std::optional<QPointF> dragFrom_;
    MassRange dragRange_;
};
